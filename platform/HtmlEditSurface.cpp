#include "platform/HtmlEditSurface.h"

#include "platform/StandardDialogs.h"
#include "platform/ProgramFile.h"
#include "platform/SafeWebPage.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace platform {

namespace {

// The page goes back over the file it was loaded from, a file of the
// program's beside the document: with that file's permission bits, and
// never through a link planted under its name meanwhile.
bool writeEditedPage(const QString& path, const QByteArray& bytes)
{
    const unsigned mode = QFileInfo(path).isSymLink() ? kPrivateFileMode : permissionBitsOf(path);
    return writeProgramFile(path, bytes, mode);
}

bool needsValue(int id)
{
    switch (id) {
    case HtmlEditSurface::ForeColor:
    case HtmlEditSurface::FontName:
    case HtmlEditSurface::FontSize:
    case HtmlEditSurface::Hyperlink:
    case HtmlEditSurface::Image:
        return true;
    default:
        return false;
    }
}

QString promptFor(int id)
{
    switch (id) {
    case HtmlEditSurface::Hyperlink: return QStringLiteral("Link address:");
    case HtmlEditSurface::Image: return QStringLiteral("Picture address:");
    case HtmlEditSurface::ForeColor: return QStringLiteral("Text colour:");
    case HtmlEditSurface::FontName: return QStringLiteral("Font name:");
    default: return QStringLiteral("Font size (1 to 7):");
    }
}

const char* scriptCommandName(int id)
{
    switch (id) {
    case HtmlEditSurface::Bold: return "bold";
    case HtmlEditSurface::Italic: return "italic";
    case HtmlEditSurface::Underline: return "underline";
    case HtmlEditSurface::JustifyLeft: return "justifyLeft";
    case HtmlEditSurface::JustifyCenter: return "justifyCenter";
    case HtmlEditSurface::JustifyRight: return "justifyRight";
    case HtmlEditSurface::OrderedList: return "insertOrderedList";
    case HtmlEditSurface::UnorderedList: return "insertUnorderedList";
    case HtmlEditSurface::ForeColor: return "foreColor";
    case HtmlEditSurface::Image: return "insertImage";
    case HtmlEditSurface::Hyperlink: return "createLink";
    case HtmlEditSurface::Delete: return "delete";
    case HtmlEditSurface::FontName: return "fontName";
    case HtmlEditSurface::FontSize: return "fontSize";
    default: return nullptr;
    }
}

// The page's nodes outside <html> (its doctype, comments before and after)
// are kept, so a save loses no more than the engine's own reformatting. The
// HTML parser turns an "<?xml …?>" declaration into a comment "<!--?xml …?-->";
// such a comment is written back as the declaration it was.
const char kSerializeScript[] = R"JS((function () {
  var parts = [];
  var nodes = document.childNodes;
  for (var i = 0; i < nodes.length; ++i) {
    var n = nodes[i];
    if (n.nodeType === Node.DOCUMENT_TYPE_NODE) {
      var s = '<!DOCTYPE ' + n.name;
      if (n.publicId) s += ' PUBLIC "' + n.publicId + '"';
      if (n.systemId) s += (n.publicId ? '' : ' SYSTEM') + ' "' + n.systemId + '"';
      parts.push(s + '>');
    } else if (n.nodeType === Node.COMMENT_NODE) {
      var d = n.data;
      if (d.length >= 2 && d.charAt(0) === '?' && d.charAt(d.length - 1) === '?') parts.push('<' + d + '>');
      else parts.push('<!--' + d + '-->');
    } else if (n.nodeType === Node.ELEMENT_NODE) {
      parts.push(n.outerHTML);
    }
  }
  return parts.join('\n');
})())JS";

HtmlEditSurface::Factory& factory()
{
    static HtmlEditSurface::Factory f;
    return f;
}

// The engine asks the view itself for a context menu; the surface reports
// the request instead of showing the engine's own menu.
class MenuReportingView final : public QWebEngineView {
public:
    std::function<void(const QPoint&)> onContextMenu;
    using QWebEngineView::QWebEngineView;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (onContextMenu)
            onContextMenu(e->globalPos());
        e->accept();
    }
};

} // namespace

QString scriptStringLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('<') || u < 0x20
            || u == 0x2028 || u == 0x2029 || u == 0x7F)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += QLatin1Char('"');
    return out;
}

std::optional<EditCall> editCallFor(int id, int option, const QVariant& arg,
                                    const std::function<QString(const QString& prompt, const QString& proposal)>& ask)
{
    EditCall call;
    switch (id) {
    case HtmlEditSurface::Cut: call.kind = EditCall::Kind::Cut; return call;
    case HtmlEditSurface::Copy: call.kind = EditCall::Kind::Copy; return call;
    case HtmlEditSurface::Paste: call.kind = EditCall::Kind::Paste; return call;
    default: break;
    }
    const char* name = scriptCommandName(id);
    if (!name)
        return std::nullopt;
    call.command = QString::fromLatin1(name);
    if (!needsValue(id))
        return call;

    QString value = arg.isValid() && !arg.isNull() ? arg.toString() : QString();
    // A link or a picture is asked for unless the caller said never to
    // prompt, with the given address as the proposal; any other value only
    // when it was left out and the caller asked for a prompt.
    const bool address = id == HtmlEditSurface::Hyperlink || id == HtmlEditSurface::Image;
    const bool prompt = address ? option != HtmlEditSurface::OptionDontPrompt
                                : option == HtmlEditSurface::OptionPrompt && value.isEmpty();
    if (prompt && ask)
        value = ask(promptFor(id), value);
    if (value.isEmpty())
        return std::nullopt;
    if (id == HtmlEditSurface::FontSize) {
        bool ok = false;
        const int size = value.trimmed().toInt(&ok);
        if (!ok || size < 1 || size > 7)
            return std::nullopt;
        value = QString::number(size);
    }
    call.value = value;
    call.hasValue = true;
    return call;
}

QString editScript(const EditCall& call)
{
    return QStringLiteral("document.execCommand(%1, false, %2)")
        .arg(scriptStringLiteral(call.command),
             call.hasValue ? scriptStringLiteral(call.value) : QStringLiteral("null"));
}

HtmlEditSurface* HtmlEditSurface::create(QWidget* parent)
{
    if (factory())
        return factory()(parent);
    return new WebHtmlEditSurface(parent);
}

void HtmlEditSurface::setFactory(Factory f) { factory() = std::move(f); }

struct WebHtmlEditSurface::Private {
    MenuReportingView* view = nullptr;
    bool loaded = false;
    // The page as the engine wrote it right after loading: a save of an
    // unchanged page differs from the file loaded (the engine's own
    // markup), never from this.
    QString loadedMarkup;
};

WebHtmlEditSurface::WebHtmlEditSurface(QWidget* parent)
    : HtmlEditSurface(parent), d_(std::make_unique<Private>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d_->view = new MenuReportingView(this);
    d_->view->setPage(makeSafeWebPage(d_->view));
    layout->addWidget(d_->view);
    setFocusProxy(d_->view);

    // The page being edited is the user's source, not a program to run:
    // its scripts stay off. Our own editing scripts run in a world of their
    // own, which the setting does not reach.
    QWebEngineSettings* s = d_->view->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);

    d_->view->onContextMenu = [this](const QPoint& pos) { emit showContextMenu(pos); };
    connect(d_->view, &QWebEngineView::loadStarted, this, [this] { d_->loaded = false; });
    connect(d_->view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok) {
            emit documentComplete(false);
            return;
        }
        // Scripts of one world run in order, so every command sent after
        // this finds the page editable.
        QPointer<WebHtmlEditSurface> self(this);
        runScript(QStringLiteral("document.designMode = 'on'; document.designMode === 'on' ? ")
                      + QString::fromLatin1(kSerializeScript) + QStringLiteral(" : null"),
                  [self](const QVariant& page) {
                      if (!self)
                          return;
                      self->d_->loaded = page.typeId() == QMetaType::QString;
                      self->d_->loadedMarkup = page.toString();
                      emit self->documentComplete(self->d_->loaded);
                  });
    });
}

WebHtmlEditSurface::~WebHtmlEditSurface() = default;

bool WebHtmlEditSurface::loadDocument(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    d_->loaded = false;
    d_->view->setUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

void WebHtmlEditSurface::runScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (done)
        d_->view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                        [done](const QVariant& v) { done(v); });
    else
        d_->view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void WebHtmlEditSurface::saveDocument(const QString& path, std::function<void(bool ok)> done)
{
    if (!d_->loaded) {
        if (done)
            done(false);
        return;
    }
    runScript(QString::fromLatin1(kSerializeScript), [path, done](const QVariant& result) {
        bool ok = result.typeId() == QMetaType::QString;
        if (ok) {
            // With a byte-order mark the page reads back as UTF-8 whatever
            // character set its own markup names.
            const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + result.toString().toUtf8();
            ok = writeEditedPage(path, bytes);
        }
        if (done)
            done(ok);
    });
}

bool WebHtmlEditSurface::execCommand(int id, int option, const QVariant& arg)
{
    if (!d_->loaded)
        return false;
    const std::optional<EditCall> call = editCallFor(
        id, option, arg, [](const QString& prompt, const QString& proposal) {
            return StandardDialogs::current().input(prompt, StandardDialogs::appTitle(), proposal);
        });
    if (!call)
        return false;
    QWebEnginePage* page = d_->view->page();
    switch (call->kind) {
    case EditCall::Kind::Cut: page->triggerAction(QWebEnginePage::Cut); break;
    case EditCall::Kind::Copy: page->triggerAction(QWebEnginePage::Copy); break;
    case EditCall::Kind::Paste: page->triggerAction(QWebEnginePage::Paste); break;
    case EditCall::Kind::Script: runScript(editScript(*call)); break;
    }
    return true;
}

bool WebHtmlEditSurface::isLoaded() const { return d_->loaded; }

void WebHtmlEditSurface::checkEdited(std::function<void(bool edited)> done)
{
    if (!d_->loaded) {
        if (done)
            done(false);
        return;
    }
    QPointer<WebHtmlEditSurface> self(this);
    runScript(QString::fromLatin1(kSerializeScript), [self, done](const QVariant& page) {
        // A page that cannot be read counts as edited: the save then says
        // what went wrong instead of the edits being dropped unasked.
        const bool edited = !self || page.typeId() != QMetaType::QString || page.toString() != self->d_->loadedMarkup;
        if (done)
            done(edited);
    });
}

bool FakeHtmlEditSurface::loadDocument(const QString& path)
{
    if (failLoads)
        return false;
    loads << path;
    loaded = false;
    return true;
}

void FakeHtmlEditSurface::saveDocument(const QString& path, std::function<void(bool ok)> done)
{
    bool ok = loaded && !failSaves;
    if (ok) {
        ok = writeEditedPage(path, markup.toUtf8());
    }
    if (ok)
        saves << path;
    if (done)
        done(ok);
}

bool FakeHtmlEditSurface::execCommand(int id, int option, const QVariant& arg)
{
    commands.push_back({id, option, arg});
    return loaded;
}

void FakeHtmlEditSurface::checkEdited(std::function<void(bool edited)> done)
{
    if (done)
        done(loaded && markup != loadedMarkup);
}

void FakeHtmlEditSurface::completeLoad(bool ok)
{
    loaded = ok;
    loadedMarkup = markup;
    emit documentComplete(ok);
}

} // namespace platform
