#include "tools/VisualEdit.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "document/PreviewCopy.h"
#include "platform/Dialogs.h"
#include "platform/HtmlEditSurface.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"
#include "shell/Universal.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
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

QPointer<VisualEdit>& shared()
{
    static QPointer<VisualEdit> w;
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

const int kPopperCommands[4] = {HtmlEditSurface::Cut, HtmlEditSurface::Copy, HtmlEditSurface::Paste,
                                HtmlEditSurface::Delete};

const QString kCannotSave = QStringLiteral("Cannot save file.  It may be locked or read-only.");
const QString kSaveQuestion = QStringLiteral("Save changes to document");

// How long closing waits for the engine to hand over the edited page.
constexpr int kSaveWaitMs = 15000;

QString websiteFolder()
{
    MDIform1* main = MDIform1::instance();
    return main ? main->File2.Path : QString();
}

// With a byte-order mark the engine reads the page as UTF-8 whatever its
// markup says; read any other way, every non-ASCII character would come back
// changed on Yes.
bool writeHandOver(const QString& path, const QString& page, const QObject* owner)
{
    return PreviewCopy::write({path, page}, platform::TextEncoding::Utf8Bom, owner);
}

// The engine writes the page asynchronously. Closing waits for it, so that
// whatever follows the close (a quit's document prompts above all) sees the
// page already taken back.
bool saveAndWait(HtmlEditSurface& surface, const QString& path)
{
    auto result = std::make_shared<std::optional<bool>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    surface.saveDocument(path, [result, waiting](bool ok) {
        *result = ok;
        if (waiting)
            waiting->quit();
    });
    if (!result->has_value()) {
        QTimer::singleShot(kSaveWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return result->value_or(false);
}

} // namespace

VisualEdit* VisualEdit::instance()
{
    VisualEdit* w = shared();
    return w && !w->unloaded_ ? w : nullptr;
}

bool VisualEdit::openOn(DocumentWindow* form, Opener opener)
{
    if (!form || !form->Text1)
        return false;
    const QString text = form->Text1->Text();
    if (const std::optional<QString> why = visualedit::refusal(text)) {
        MsgBox(*why);
        return false;
    }
    // Named as the preview copy, so that it is never the document's own file.
    const QString path = PreviewCopy::copyPath(form->caption(), websiteFolder());
    if (!writeHandOver(path, text, form)) {
        // An old hand-over file would be shown, and taken back, as this document.
        MsgBox(kCannotSave);
        return false;
    }
    if (opener == Opener::PreviewTab)
        form->MyPath = path;

    VisualEdit* w = instance();
    const bool fresh = !w;
    if (fresh) {
        w = new VisualEdit(form, path, text);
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

VisualEdit::VisualEdit(DocumentWindow* target, const QString& handOver, const QString& page)
    : QDialog(nullptr), target_(target), handOver_(handOver), page_(page)
{
    setWindowTitle(QStringLiteral("Visual QV"));
    const int rowHeight = twipsToPixels(360);

    int x = 0;
    FontNameCombo = new QComboBox(this);
    FontNameCombo->setToolTip(QStringLiteral("Sets Font Name"));
    FontNameCombo->setGeometry(x, 0, twipsToPixels(1695), rowHeight);
    x += FontNameCombo->width();
    FontSizeCombo = new QComboBox(this);
    FontSizeCombo->setToolTip(QStringLiteral("Sets Font Size"));
    FontSizeCombo->setGeometry(x, 0, twipsToPixels(615), rowHeight);
    for (int i = 1; i <= 7; ++i)
        FontSizeCombo->addItem(QString::number(i));
    x += FontSizeCombo->width();

    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setToolTip(QString::fromUtf8(kTools[i].tip));
        b->setText(QString::fromUtf8(kTools[i].caption));
        b->setGeometry(x, 0, twipsToPixels(kTools[i].widthTwips), twipsToPixels(375));
        x += b->width();
        connect(b, &QToolButton::clicked, this, [this, i] { texttool_Click(i); });
        texttool << b;
    }
    QFont font = texttool[0]->font();
    font.setBold(true);
    texttool[0]->setFont(font);
    font = texttool[1]->font();
    font.setItalic(true);
    texttool[1]->setFont(font);
    font = texttool[2]->font();
    font.setUnderline(true);
    texttool[2]->setFont(font);

    Command1 = new QToolButton(this);
    Command1->setText(QStringLiteral("A"));
    Command1->setToolTip(QStringLiteral("Inserts a Hyperlink"));
    Command1->setGeometry(x, 0, twipsToPixels(375), twipsToPixels(375));
    connect(Command1, &QToolButton::clicked, this, &VisualEdit::Command1_Click);

    DHTMLEdit1 = HtmlEditSurface::create(this);
    DHTMLEdit1->move(0, rowHeight);
    connect(DHTMLEdit1, &HtmlEditSurface::documentComplete, this, &VisualEdit::surfaceLoaded);
    connect(DHTMLEdit1, &HtmlEditSurface::showContextMenu, this, &VisualEdit::DHTMLEdit1_ShowContextMenu);

    mnuPopMenu = new QMenu(QStringLiteral("PopMenu"), this);
    const char* items[] = {"&Cut", "Cop&y", "&Paste", "&Delete"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = mnuPopMenu->addAction(QString::fromUtf8(items[i]));
        connect(a, &QAction::triggered, this, [this, i] { Popper_Click(i); });
        Popper << a;
    }

    Timer1 = new QTimer(this);
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, &VisualEdit::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(2000);
    connect(Timer2, &QTimer::timeout, this, &VisualEdit::Timer2_Timer);
    connect(FontNameCombo, &QComboBox::activated, this, &VisualEdit::FontNameCombo_Click);
    connect(FontSizeCombo, &QComboBox::activated, this, &VisualEdit::FontSizeCombo_Click);

    resize(std::max(x + Command1->width(), twipsToPixels(9600)), twipsToPixels(7200));
    Form_Load();
    Timer1->start();
    Timer2->start();
}

VisualEdit::~VisualEdit() = default;

void VisualEdit::Form_Load()
{
    if (MDIform1* main = MDIform1::instance())
        FontNameCombo->addItems(main->List6);
    FontNameCombo->setCurrentIndex(-1);
    FontSizeCombo->setCurrentIndex(-1);
}

void VisualEdit::Timer1_Timer()
{
    // Written again right before the load: the preview pane shares the file
    // and may have put its own copy, scroll script and all, there meanwhile.
    // Stays on while the file cannot be written or read: the next tick tries
    // again.
    if (writeHandOver(handOver_, page_, target_) && DHTMLEdit1->loadDocument(handOver_))
        Timer1->stop();
}

void VisualEdit::surfaceLoaded(bool ok)
{
    // A page that would not show is loaded again at the next tick.
    if (!ok && !unloaded_)
        Timer1->start();
}

void VisualEdit::Timer2_Timer()
{
    FontNameCombo->setCurrentIndex(-1);
    FontSizeCombo->setCurrentIndex(-1);
}

void VisualEdit::texttool_Click(int Index)
{
    if (Index < 0 || Index >= 10)
        return;
    const ToolRow& row = kTools[Index];
    if (row.command == HtmlEditSurface::ForeColor) {
        const std::optional<quint32> colour = platform::Dialogs::current().chooseColor();
        const std::optional<QString> html = colour ? Universal::ColorToHTML(*colour) : std::nullopt;
        if (html)
            DHTMLEdit1->execCommand(row.command, row.option, *html);
    } else {
        DHTMLEdit1->execCommand(row.command, row.option);
    }
    DHTMLEdit1->setFocus();
}

void VisualEdit::Command1_Click() { DHTMLEdit1->execCommand(HtmlEditSurface::Hyperlink, HtmlEditSurface::OptionDefault); }

void VisualEdit::Popper_Click(int Index)
{
    if (Index >= 0 && Index < 4)
        DHTMLEdit1->execCommand(kPopperCommands[Index], HtmlEditSurface::OptionDefault);
}

void VisualEdit::FontNameCombo_Click()
{
    Timer2->stop();
    if (FontNameCombo->currentIndex() < 0)
        return;
    DHTMLEdit1->execCommand(HtmlEditSurface::FontName, HtmlEditSurface::OptionDontPrompt,
                            FontNameCombo->currentText());
    Timer2->start();
}

void VisualEdit::FontSizeCombo_Click()
{
    Timer2->stop();
    if (FontSizeCombo->currentIndex() < 0)
        return;
    DHTMLEdit1->execCommand(HtmlEditSurface::FontSize, HtmlEditSurface::OptionDontPrompt,
                            qint32(FontSizeCombo->currentIndex() + 1));
    Timer2->start();
}

void VisualEdit::DHTMLEdit1_ShowContextMenu(const QPoint& globalPos) { mnuPopMenu->popup(globalPos); }

void VisualEdit::Form_Resize()
{
    if (isMinimized())
        return;
    const QRect frame = frameGeometry();
    const auto size = visualedit::surfaceSize(platform::pixelsToTwips(frame.width()),
                                              platform::pixelsToTwips(frame.height()));
    if (size)
        DHTMLEdit1->resize(twipsToPixels(size->width), twipsToPixels(size->height));
}

void VisualEdit::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void VisualEdit::done(int result)
{
    // False only while the question is already on screen.
    if (!Form_Unload())
        return;
    QDialog::done(result);
}

bool VisualEdit::closeForQuit()
{
    VisualEdit* w = instance();
    if (!w)
        return true;
    if (!w->Form_Unload(true))
        return false;
    w->close();
    return true;
}

bool VisualEdit::Form_Unload(bool mayCancel)
{
    if (unloaded_)
        return true;
    if (asking_)
        return false;
    const bool loading = Timer1->isActive();
    Timer1->stop();
    Timer2->stop();
    asking_ = true;
    platform::Dialogs& ask = platform::Dialogs::current();
    const platform::Answer answer = mayCancel ? ask.yesNoCancel(kSaveQuestion) : ask.yesNo(kSaveQuestion);
    asking_ = false;
    if (mayCancel && answer == platform::Answer::Cancel) {
        if (loading)
            Timer1->start();
        Timer2->start();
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

void VisualEdit::keepPage()
{
    // Before the page has loaded the surface holds nothing of the document
    // (taking that back would empty it), and nothing can have been edited.
    if (!DHTMLEdit1->isLoaded()) {
        MsgBox(QStringLiteral("The page has not loaded yet: the document is left as it was."));
        return;
    }
    if (!saveAndWait(*DHTMLEdit1, handOver_)) {
        MsgBox(kCannotSave);
        return;
    }
    takeBackPage();
}

void VisualEdit::takeBackPage()
{
    MDIform1* main = MDIform1::instance();
    if (!main)
        return;
    DocumentWindow* form = target_;
    const bool fresh = !form;
    if (fresh) {
        // The document it was opened on has been closed meanwhile: the page
        // goes into a new document rather than nowhere.
        if (!main->NewForm())
            return;
        form = main->ActiveForm();
        if (!form)
            return;
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        // The page goes back into the document it came from, which becomes
        // the active one so that colouring reaches it; the user may have
        // moved to another document meanwhile.
        if (main->MDIArea)
            main->MDIArea->setActiveSubWindow(sub);
    }
    form->usingKeys = false;
    if (!fresh) {
        form->ProcessUndo();
        form->ResetRedo();
    }
    const bool loaded = form->Text1->LoadFile(handOver_, platform::RichTextBox::FileFormat::Text);
    // What the engine wrote is the program's too: it goes with the document.
    PreviewCopy::rememberAsOnDisk(handOver_, form);
    if (!loaded) {
        MsgBox(QStringLiteral("Cannot load the edited page"));
        return;
    }
    form->Saver = false;
    main->TextStart = 0;
    main->TextLength = 0;
    if (main->ActiveForm() == form)
        main->Smartcolor();
}

void MDIform1::mnuVisualItem_Click() { VisualEdit::openOn(ActiveForm(), VisualEdit::Opener::ToolsMenu); }
