#include "tools/VisualEdit.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/Dialogs.h"
#include "platform/HtmlEditSurface.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"
#include "shell/PageDisplay.h"
#include "shell/Universal.h"

#include <QAction>
#include <QComboBox>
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

} // namespace

QString VisualEdit::handOverPath()
{
    MDIform1* main = MDIform1::instance();
    return PageDisplay::handOverFilePath(main ? main->File2.Path : QString());
}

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
    // With a byte-order mark the engine reads the page as UTF-8 whatever its
    // markup says; read any other way, every non-ASCII character would come
    // back changed on Yes.
    const QString path = handOverPath();
    if (!platform::TextFile::write(path, text, platform::TextEncoding::Utf8Bom, platform::LineEnds::CRLF)) {
        // An old hand-over file would be shown, and taken back, as this document.
        MsgBox(kCannotSave);
        return false;
    }
    if (opener == Opener::PreviewTab)
        form->MyPath = path;

    VisualEdit* w = instance();
    const bool fresh = !w;
    if (fresh) {
        w = new VisualEdit(form);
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

VisualEdit::VisualEdit(DocumentWindow* target) : QDialog(nullptr), target_(target)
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
    // Stays on while the file cannot be read: the next tick tries again.
    if (DHTMLEdit1->loadDocument(handOverPath()))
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
    if (!unloaded_)
        Form_Unload();
    QDialog::done(result);
}

void VisualEdit::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    Timer1->stop();
    Timer2->stop();
    const platform::Answer answer = platform::Dialogs::current().yesNo(QStringLiteral("Save changes to document"));
    if (answer != platform::Answer::Yes) {
        dialogs::enableMainWindow();
        deleteLater();
        return;
    }
    // Before the page has loaded the surface holds nothing of the document:
    // taking that back would empty it.
    if (!DHTMLEdit1->isLoaded() || !target_) {
        deleteLater();
        return;
    }
    QPointer<VisualEdit> self(this);
    DHTMLEdit1->saveDocument(handOverPath(), [self](bool ok) {
        if (!self)
            return;
        if (ok)
            self->takeBackPage();
        else
            MsgBox(kCannotSave);
        self->deleteLater();
    });
}

void VisualEdit::takeBackPage()
{
    DocumentWindow* form = target_;
    MDIform1* main = MDIform1::instance();
    if (!form || !main)
        return;
    // The page goes back into the document it came from, which becomes the
    // active one so that colouring reaches it; the user may have moved to
    // another document meanwhile.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        if (main->MDIArea)
            main->MDIArea->setActiveSubWindow(sub);
    form->usingKeys = false;
    form->ProcessUndo();
    form->ResetRedo();
    if (!form->Text1->LoadFile(handOverPath(), platform::RichTextBox::FileFormat::Text)) {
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
