#include "tools/VisualEditorWindow.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "document/PreviewCopy.h"
#include "platform/StandardDialogs.h"
#include "platform/HtmlEditSurface.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "seams/DocumentsHost.h"
#include "seams/EditorHost.h"
#include "seams/MarkupInsertion.h"
#include "seams/WebsiteFolders.h"
#include "platform/Universal.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

using platform::HtmlEditSurface;
using platform::twipsToPixels;

namespace visualedit {

bool hasServerScript(QStringView text)
{
    if (text.contains(QLatin1String("<%")))
        return true;
    for (qsizetype i = text.indexOf(QLatin1String("<?")); i >= 0; i = text.indexOf(QLatin1String("<?"), i + 2)) {
        // "<?xml" and "<?xml-stylesheet" are XML's own; PHP and the short
        // server tags never begin with "xml".
        if (!text.mid(i + 2, 3).startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<QString> refusal(const QString& text)
{
    if (text.contains(QLatin1String("<FRAMESET"), Qt::CaseInsensitive))
        return QStringLiteral("Cannot load Frameset documents");
    if (hasServerScript(text))
        return QStringLiteral("Cannot load documents with server scripts");
    return std::nullopt;
}

std::optional<SurfaceSize> surfaceSize(double windowWidth, double windowHeight)
{
    const SurfaceSize size{windowWidth - 100, windowHeight - 360 - 400};
    if (size.width <= 0 || size.height <= 0)
        return std::nullopt;
    return size;
}

} // namespace visualedit

namespace {

QPointer<VisualEditorWindow>& shared()
{
    static QPointer<VisualEditorWindow> w;
    return w;
}

struct ToolRow {
    const char* tip;
    const char* caption;  // the buttons carry short captions where pictures were
    int widthTwips;
    int command;
    int option;
};

const ToolRow kTools[10] = {
    {"Bolds Text", "B", 375, HtmlEditSurface::Bold, HtmlEditSurface::OptionDontPrompt},
    {"Italicizes Text", "I", 375, HtmlEditSurface::Italic, HtmlEditSurface::OptionDontPrompt},
    {"Underlines Text", "U", 375, HtmlEditSurface::Underline, HtmlEditSurface::OptionDontPrompt},
    {"Left Alignment", "L", 375, HtmlEditSurface::JustifyLeft, HtmlEditSurface::OptionDontPrompt},
    {"Center Alignment", "C", 375, HtmlEditSurface::JustifyCenter, HtmlEditSurface::OptionDontPrompt},
    {"Right Alignment", "R", 375, HtmlEditSurface::JustifyRight, HtmlEditSurface::OptionDontPrompt},
    {"Ordered List", "1,2,3", 585, HtmlEditSurface::OrderedList, HtmlEditSurface::OptionDontPrompt},
    {"Bulleted List", "o", 390, HtmlEditSurface::UnorderedList, HtmlEditSurface::OptionDontPrompt},
    {"Sets ForeColor", "Fc", 375, HtmlEditSurface::ForeColor, HtmlEditSurface::OptionDontPrompt},
    {"Inserts a picture", "Im", 375, HtmlEditSurface::Image, HtmlEditSurface::OptionPrompt},
};

const int kPopupCommands[4] = {HtmlEditSurface::Cut, HtmlEditSurface::Copy, HtmlEditSurface::Paste,
                                HtmlEditSurface::Delete};

const QString kCannotSave = QStringLiteral("Cannot save file.  It may be locked or read-only.");
const QString kSaveQuestion = QStringLiteral("Save changes to document");

// How long closing waits for the engine to hand over the edited page.
constexpr int kSaveWaitMs = 15000;

QString websiteFolder()
{
    WebsiteFolders* folders = WebsiteFolders::instance();
    return folders ? folders->managerFolder() : QString();
}

// With a byte-order mark the engine reads the page as UTF-8 whatever its
// markup says; read any other way, every non-ASCII character would come back
// changed on Yes.
bool writeHandOver(const QString& path, const QString& page, const DocumentWindow* owner)
{
    const unsigned mode = owner ? PreviewCopy::copyMode(owner->caption()) : platform::kPrivateFileMode;
    return PreviewCopy::write({path, page, mode}, platform::TextEncoding::Utf8Bom, owner);
}

// The engine answers asynchronously. Closing waits for it, so that whatever
// follows the close (a quit's document prompts above all) sees the page
// already taken back. nullopt when no answer came in time.
std::optional<bool> waitForAnswer(const std::function<void(std::function<void(bool)>)>& ask)
{
    auto result = std::make_shared<std::optional<bool>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    ask([result, waiting](bool answer) {
        *result = answer;
        if (waiting)
            waiting->quit();
    });
    if (!result->has_value()) {
        QTimer::singleShot(kSaveWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return *result;
}

bool saveAndWait(HtmlEditSurface& surface, const QString& path)
{
    return waitForAnswer([&](std::function<void(bool)> done) { surface.saveDocument(path, std::move(done)); })
        .value_or(false);
}

// Whether the user changed the page. An unchanged page is never taken back:
// the engine's markup would rewrite the user's source (tags lower-cased,
// entities turned into characters) for nothing.
bool editedAndWait(HtmlEditSurface& surface)
{
    return waitForAnswer([&](std::function<void(bool)> done) { surface.checkEdited(std::move(done)); })
        .value_or(true);
}

} // namespace

VisualEditorWindow* VisualEditorWindow::instance()
{
    VisualEditorWindow* w = shared();
    return w && !w->unloaded_ ? w : nullptr;
}

bool VisualEditorWindow::openOn(DocumentWindow* form, Opener opener)
{
    if (!form || !form->sourceEditor)
        return false;
    const QString text = form->sourceEditor->Text();
    if (const std::optional<QString> why = visualedit::refusal(text)) {
        showMessage(*why);
        return false;
    }
    // Named as the preview copy, so that it is never the document's own file.
    const QString path = PreviewCopy::freeCopyPath(form->caption(), websiteFolder());
    if (!writeHandOver(path, text, form)) {
        // An old hand-over file would be shown, and taken back, as this document.
        showMessage(kCannotSave);
        return false;
    }
    if (opener == Opener::PreviewTab)
        form->MyPath = path;

    VisualEditorWindow* w = instance();
    const bool fresh = !w;
    if (fresh) {
        w = new VisualEditorWindow(form, path, text);
        shared() = w;
    }
    if (opener == Opener::ToolsMenu || !fresh) {
        w->show();
        w->raise();
        w->activateWindow();
    } else {
        w->setModal(true);
        dialogs::showModal(*w);
    }
    return true;
}

VisualEditorWindow::VisualEditorWindow(DocumentWindow* target, const QString& handOver, const QString& page)
    : QDialog(nullptr), target_(target), handOver_(handOver), page_(page)
{
    setWindowTitle(QStringLiteral("Visual QV"));
    const int rowHeight = twipsToPixels(360);

    int x = 0;
    fontNameCombo = new QComboBox(this);
    fontNameCombo->setToolTip(QStringLiteral("Sets Font Name"));
    fontNameCombo->setGeometry(x, 0, twipsToPixels(1695), rowHeight);
    x += fontNameCombo->width();
    fontSizeCombo = new QComboBox(this);
    fontSizeCombo->setToolTip(QStringLiteral("Sets Font Size"));
    fontSizeCombo->setGeometry(x, 0, twipsToPixels(615), rowHeight);
    for (int i = 1; i <= 7; ++i)
        fontSizeCombo->addItem(QString::number(i));
    x += fontSizeCombo->width();

    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setToolTip(QString::fromUtf8(kTools[i].tip));
        b->setText(QString::fromUtf8(kTools[i].caption));
        b->setGeometry(x, 0, twipsToPixels(kTools[i].widthTwips), twipsToPixels(375));
        x += b->width();
        connect(b, &QToolButton::clicked, this, [this, i] { onFormatButtonClicked(i); });
        formatButtons << b;
    }
    QFont font = formatButtons[0]->font();
    font.setBold(true);
    formatButtons[0]->setFont(font);
    font = formatButtons[1]->font();
    font.setItalic(true);
    formatButtons[1]->setFont(font);
    font = formatButtons[2]->font();
    font.setUnderline(true);
    formatButtons[2]->setFont(font);

    hyperlinkButton = new QToolButton(this);
    hyperlinkButton->setText(QStringLiteral("A"));
    hyperlinkButton->setToolTip(QStringLiteral("Inserts a Hyperlink"));
    hyperlinkButton->setGeometry(x, 0, twipsToPixels(375), twipsToPixels(375));
    connect(hyperlinkButton, &QToolButton::clicked, this, &VisualEditorWindow::onHyperlinkClicked);

    editSurface = HtmlEditSurface::create(this);
    editSurface->move(0, rowHeight);
    connect(editSurface, &HtmlEditSurface::documentComplete, this, &VisualEditorWindow::surfaceLoaded);
    connect(editSurface, &HtmlEditSurface::showContextMenu, this, &VisualEditorWindow::onEditSurfaceContextMenu);

    popupMenu = new QMenu(QStringLiteral("PopMenu"), this);
    const char* items[] = {"&Cut", "Cop&y", "&Paste", "&Delete"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = popupMenu->addAction(QString::fromUtf8(items[i]));
        connect(a, &QAction::triggered, this, [this, i] { onPopupActionTriggered(i); });
        popupActions << a;
    }

    loadTimer = new QTimer(this);
    loadTimer->setInterval(400);
    connect(loadTimer, &QTimer::timeout, this, &VisualEditorWindow::onLoadTimeout);
    fontBoxClearTimer = new QTimer(this);
    fontBoxClearTimer->setInterval(2000);
    connect(fontBoxClearTimer, &QTimer::timeout, this, &VisualEditorWindow::onFontBoxClearTimeout);
    connect(fontNameCombo, &QComboBox::activated, this, &VisualEditorWindow::onFontNameComboActivated);
    connect(fontSizeCombo, &QComboBox::activated, this, &VisualEditorWindow::onFontSizeComboActivated);

    resize(std::max(x + hyperlinkButton->width(), twipsToPixels(9600)), twipsToPixels(7200));
    fillFontNames();
    loadTimer->start();
    fontBoxClearTimer->start();
}

VisualEditorWindow::~VisualEditorWindow() = default;

void VisualEditorWindow::fillFontNames()
{
    if (EditorHost* editorHost = EditorHost::instance())
        fontNameCombo->addItems(editorHost->screenFonts());
    fontNameCombo->setCurrentIndex(-1);
    fontSizeCombo->setCurrentIndex(-1);
}

void VisualEditorWindow::onLoadTimeout()
{
    // Written again right before the load: the preview pane shares the file
    // and may have put its own copy, scroll script and all, there meanwhile.
    // Stays on while the file cannot be written or read: the next tick tries
    // again.
    if (writeHandOver(handOver_, page_, target_) && editSurface->loadDocument(handOver_))
        loadTimer->stop();
}

void VisualEditorWindow::surfaceLoaded(bool ok)
{
    // A page that would not show is loaded again at the next tick.
    if (!ok && !unloaded_)
        loadTimer->start();
}

void VisualEditorWindow::onFontBoxClearTimeout()
{
    fontNameCombo->setCurrentIndex(-1);
    fontSizeCombo->setCurrentIndex(-1);
}

void VisualEditorWindow::onFormatButtonClicked(int index)
{
    if (index < 0 || index >= 10)
        return;
    const ToolRow& row = kTools[index];
    if (row.command == HtmlEditSurface::ForeColor) {
        const std::optional<quint32> colour = platform::StandardDialogs::current().chooseColor();
        const std::optional<QString> html = colour ? Universal::htmlColorText(*colour) : std::nullopt;
        if (html)
            editSurface->execCommand(row.command, row.option, *html);
    } else {
        editSurface->execCommand(row.command, row.option);
    }
    editSurface->setFocus();
}

void VisualEditorWindow::onHyperlinkClicked()
{
    editSurface->execCommand(HtmlEditSurface::Hyperlink, HtmlEditSurface::OptionDefault);
}

void VisualEditorWindow::onPopupActionTriggered(int index)
{
    if (index >= 0 && index < 4)
        editSurface->execCommand(kPopupCommands[index], HtmlEditSurface::OptionDefault);
}

void VisualEditorWindow::onFontNameComboActivated()
{
    fontBoxClearTimer->stop();
    if (fontNameCombo->currentIndex() < 0)
        return;
    editSurface->execCommand(HtmlEditSurface::FontName, HtmlEditSurface::OptionDontPrompt,
                            fontNameCombo->currentText());
    fontBoxClearTimer->start();
}

void VisualEditorWindow::onFontSizeComboActivated()
{
    fontBoxClearTimer->stop();
    if (fontSizeCombo->currentIndex() < 0)
        return;
    editSurface->execCommand(HtmlEditSurface::FontSize, HtmlEditSurface::OptionDontPrompt,
                            qint32(fontSizeCombo->currentIndex() + 1));
    fontBoxClearTimer->start();
}

void VisualEditorWindow::onEditSurfaceContextMenu(const QPoint& globalPos) { popupMenu->popup(globalPos); }

void VisualEditorWindow::fitSurfaceToWindow()
{
    if (isMinimized())
        return;
    const QRect frame = frameGeometry();
    const auto size = visualedit::surfaceSize(platform::pixelsToTwips(frame.width()),
                                              platform::pixelsToTwips(frame.height()));
    if (size)
        editSurface->resize(twipsToPixels(size->width), twipsToPixels(size->height));
}

void VisualEditorWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    fitSurfaceToWindow();
}

void VisualEditorWindow::done(int result)
{
    // False only while the question is already on screen.
    if (!askAndClose())
        return;
    QDialog::done(result);
}

bool VisualEditorWindow::closeForQuit()
{
    VisualEditorWindow* w = instance();
    if (!w)
        return true;
    if (!w->askAndClose(true))
        return false;
    w->close();
    return true;
}

bool VisualEditorWindow::askAndClose(bool mayCancel)
{
    if (unloaded_)
        return true;
    if (asking_)
        return false;
    const bool loading = loadTimer->isActive();
    loadTimer->stop();
    fontBoxClearTimer->stop();
    asking_ = true;
    platform::StandardDialogs& ask = platform::StandardDialogs::current();
    const platform::Answer answer = mayCancel ? ask.yesNoCancel(kSaveQuestion) : ask.yesNo(kSaveQuestion);
    asking_ = false;
    if (mayCancel && answer == platform::Answer::Cancel) {
        if (loading)
            loadTimer->start();
        fontBoxClearTimer->start();
        return false;
    }
    unloaded_ = true;
    if (answer == platform::Answer::Yes)
        keepPage();
    else
        dialogs::enableMainWindow();
    deleteLater();
    return true;
}

void VisualEditorWindow::keepPage()
{
    // Before the page has loaded the surface holds nothing of the document
    // (taking that back would empty it), and nothing can have been edited.
    if (!editSurface->isLoaded()) {
        showMessage(QStringLiteral("The page has not loaded yet: the document is left as it was."));
        return;
    }
    // Its document closed meanwhile, the page still goes into a new one.
    if (target_ && !editedAndWait(*editSurface))
        return;
    if (!saveAndWait(*editSurface, handOver_)) {
        showMessage(kCannotSave);
        return;
    }
    takeBackPage();
}

void VisualEditorWindow::takeBackPage()
{
    DocumentsHost* host = DocumentsHost::instance();
    MarkupInsertion* insertion = MarkupInsertion::instance();
    if (!host || !insertion)
        return;
    DocumentWindow* form = target_;
    const bool fresh = !form;
    if (fresh) {
        // The document it was opened on has been closed meanwhile: the page
        // goes into a new document rather than nowhere.
        if (!host->openDocumentWindow())
            return;
        form = host->activeDocumentWindow();
        if (!form)
            return;
    } else {
        // The page goes back into the document it came from, which becomes
        // the active one so that colouring reaches it; the user may have
        // moved to another document meanwhile.
        host->activateDocument(form);
    }
    form->usingKeys = false;
    if (!fresh) {
        form->recordUndoStep();
        form->clearRedo();
    }
    form->hideCompletionPopup();
    const bool loaded = form->sourceEditor->LoadFile(handOver_, platform::RichTextBox::FileFormat::Text);
    // What the engine wrote is the program's too: it goes with the document.
    PreviewCopy::rememberAsOnDisk(handOver_, form);
    if (!loaded) {
        showMessage(QStringLiteral("Cannot load the edited page"));
        return;
    }
    if (host->activeDocumentWindow() == form)
        insertion->recolour();
}
