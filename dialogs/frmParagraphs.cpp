/*
 * Runs a small rich-text editor whose content becomes a paragraph in the active document. It
 * offers a File and Edit menu, a toolbar for alignment, bullets, faces, colour, font name and
 * size, and the RichEditor box Text1. Changes go through m_undo's edit(), so the dialog's own
 * history records them, and both the Undo menu item and the Undo key call m_undo->undo(). Caret
 * moves by mouse release or arrow keys call syncLists, which sets the font name and size lists
 * from the selection. On OK, TextImport converts the box's rich document to XHTML,
 * generateParagraph wraps it, and the result is inserted once the dialog has closed.
 */
#include "dialogs/frmParagraphs.h"

#include "dialogs/ElementDialogParts.h"
#include "dialogs/ParagraphMarkup.h"
#include "dialogs/RichBoxUndo.h"
#include "document/TextImport.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "shell/MDIform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Copy writes and Paste reads the clipboard under this format name, so RTF is the only rich format
// that Paste accepts.
const QString RtfMime = QStringLiteral("text/rtf");
// description|pattern pairs, shared by Open and Save; the extension of the chosen name picks the
// format through paragraphFileFormat.
const QString FileFilter = QStringLiteral("Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt");
constexpr int MarginAllowance = 500;  // twips between the wrap width and the box's edge

// Makes a button whose caption font gets the one change that face applies, so B, I, U and S each
// show their own style. Capture-free lambdas convert to this plain function pointer.
QPushButton* faceButton(QWidget* parent, const QString& caption, void (*face)(QFont&))
{
    auto* b = new QPushButton(caption, parent);
    QFont f = b->font();
    face(f);
    b->setFont(f);
    return b;
}

} // namespace

frmParagraphs::frmParagraphs(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Paragraph Builder"));
    setSizeGripEnabled(true);
    auto* outer = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuOpenItem = file->addAction(QStringLiteral("Open Text or RTF File"));
    mnuSaveItem = file->addAction(QStringLiteral("Save Text or RTF File"));
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    mnuUndoItem = edit->addAction(QStringLiteral("&Undo"));
    edit->addSeparator();
    mnuCutItem = edit->addAction(QStringLiteral("&Cut"));
    mnuCopyItem = edit->addAction(QStringLiteral("Cop&y"));
    mnuPasteItem = edit->addAction(QStringLiteral("&Paste"));
    edit->addSeparator();
    mnuSelectItem = edit->addAction(QStringLiteral("&Select All"));
    outer->setMenuBar(bar);

    auto* tools = new QHBoxLayout;
    // The alignment buttons show standard arrow icons with no text; their tooltips name the
    // alignment.
    Command4 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QString(), this);
    Command5 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), this);
    Command6 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString(), this);
    Command4->setToolTip(QStringLiteral("Left"));
    Command5->setToolTip(QStringLiteral("Center"));
    Command6->setToolTip(QStringLiteral("Right"));
    // The bullet button's caption is set in Form_Load.
    Command3 = new QPushButton(this);
    Command8 = faceButton(this, QStringLiteral("&B"), [](QFont& f) { f.setBold(true); });
    Command10 = faceButton(this, QStringLiteral("&I"), [](QFont& f) { f.setItalic(true); });
    Command11 = faceButton(this, QStringLiteral("&U"), [](QFont& f) { f.setUnderline(true); });
    Command12 = faceButton(this, QStringLiteral("&S"), [](QFont& f) { f.setStrikeOut(true); });
    Command13 = new QPushButton(QStringLiteral("Font Color"), this);
    for (QPushButton* b : {Command4, Command5, Command6, Command3, Command8, Command10, Command11, Command12, Command13}) {
        // With autoDefault off, none of these buttons becomes the default that Enter presses while
        // it has focus.
        b->setAutoDefault(false);
        tools->addWidget(b);
    }
    tools->addWidget(new QLabel(QStringLiteral("Font Name"), this));
    Combo2 = new QComboBox(this);
    // The lists are not editable, so a font name or size can only come from their items.
    Combo2->setEditable(false);
    tools->addWidget(Combo2, 1);
    tools->addWidget(new QLabel(QStringLiteral("Font Size"), this));
    Combo1 = new QComboBox(this);
    Combo1->setEditable(false);
    tools->addWidget(Combo1);
    outer->addLayout(tools);

    Text1 = new platform::RichEditor(this);
    // Sets the box's starting face, size and colours, which text typed before any toolbar change
    // uses.
    Text1->setDefaultFormat(QStringLiteral("Times New Roman"), 12, 0, 0xFFFFFF);
    // The box's Undo is its own, not a document's. Qt's history would not do:
    // colour and weight are kept beside Qt's formats, so its Undo after Bold
    // took back the typed text instead.
    m_undo = std::make_unique<RichBoxUndo>(*Text1);
    // m_undo is told of every caret or selection move, whether it comes from keys, the mouse or
    // code.
    connect(Text1, &QPlainTextEdit::cursorPositionChanged, this, [this] { m_undo->caretMoved(); });
    connect(Text1, &QPlainTextEdit::selectionChanged, this, [this] { m_undo->caretMoved(); });
    // Keys arrive at the box itself but mouse clicks arrive at its viewport, so eventFilter
    // watches both.
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
    outer->addWidget(Text1, 1);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    outer->addLayout(buttons);

    connect(Command8, &QPushButton::clicked, this, &frmParagraphs::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &frmParagraphs::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &frmParagraphs::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &frmParagraphs::Command12_Click);
    connect(Command3, &QPushButton::clicked, this, &frmParagraphs::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmParagraphs::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmParagraphs::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmParagraphs::Command6_Click);
    connect(Command13, &QPushButton::clicked, this, &frmParagraphs::Command13_Click);
    connect(Combo1, &QComboBox::activated, this, &frmParagraphs::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &frmParagraphs::Combo2_Click);
    connect(mnuOpenItem, &QAction::triggered, this, &frmParagraphs::mnuOpenItem_Click);
    connect(mnuSaveItem, &QAction::triggered, this, &frmParagraphs::mnuSaveItem_Click);
    connect(mnuUndoItem, &QAction::triggered, this, &frmParagraphs::mnuUndoItem_Click);
    connect(mnuCutItem, &QAction::triggered, this, &frmParagraphs::mnuCutItem_Click);
    connect(mnuCopyItem, &QAction::triggered, this, &frmParagraphs::mnuCopyItem_Click);
    connect(mnuPasteItem, &QAction::triggered, this, &frmParagraphs::mnuPasteItem_Click);
    connect(mnuSelectItem, &QAction::triggered, this, &frmParagraphs::mnuSelectItem_Click);
    connect(Command1, &QPushButton::clicked, this, &frmParagraphs::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmParagraphs::Command2_Click);

    // Form_Load fills the lists, so it runs after they are created; the initial size then triggers
    // resizeEvent, which sets the wrap margin.
    Form_Load();
    resize(640, 420);
}

frmParagraphs::~frmParagraphs() = default;

void frmParagraphs::Form_Load()
{
    Combo1->addItems(paragraphFontSizes());
    Combo1->setCurrentIndex(-1);
    // The bullet button's caption is one character converted from code page 1252, code 149.
    Command3->setText(QString(platform::charFromCp1252(149)));
    // The font name list is copied from the main window's List6, and without a main window it
    // stays empty.
    if (MDIform1* main = MDIform1::instance())
        Combo2->addItems(main->List6);
    Combo2->setCurrentIndex(-1);
}

void frmParagraphs::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Converts the box's pixel width to twips and subtracts the allowance, with 1 as the floor.
    // For example, 1000 twips of width gives a margin of 500, and any width of 500 twips or less
    // gives 1.
    const int widthTwips = Text1->width() * platform::TwipsPerPixel;
    Text1->setRightMargin(std::max(widthTwips - MarginAllowance, 1));
}

bool frmParagraphs::eventFilter(QObject* watched, QEvent* e)
{
    // The lists are synced on release, after a click or drag has set the new caret and selection.
    if (watched == Text1->viewport() && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        syncLists(true);
    if (watched == Text1 && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Undo)) {
        m_undo->undo();
        return true;
    }
    // Arrow keys are synced on release, once the caret has moved.
    if (watched == Text1 && e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
            syncLists(false);
    }
    // All other events, and the two sync cases above, pass on unchanged.
    return QDialog::eventFilter(watched, e);
}

// ---- toolbar

void frmParagraphs::Command8_Click()
{
    // Each face button reads the selection's current state, sets toggledState of it inside editBox
    // as one undoable change, and then refocuses the box.
    editBox([this] { Text1->setSelBold(toggledState(Text1->SelBold())); });
}

void frmParagraphs::Command10_Click()
{
    editBox([this] { Text1->setSelItalic(toggledState(Text1->SelItalic())); });
}

void frmParagraphs::Command11_Click()
{
    editBox([this] { Text1->setSelUnderline(toggledState(Text1->SelUnderline())); });
}

void frmParagraphs::Command12_Click()
{
    editBox([this] { Text1->setSelStrike(toggledState(Text1->SelStrike())); });
}

void frmParagraphs::Command3_Click()
{
    editBox([this] { Text1->setSelBullet(toggledState(Text1->SelBullet())); });
}

void frmParagraphs::Command4_Click()
{
    editBox([this] { Text1->setSelAlignment(platform::Alignment::Left); });
}

void frmParagraphs::Command5_Click()
{
    editBox([this] { Text1->setSelAlignment(platform::Alignment::Center); });
}

void frmParagraphs::Command6_Click()
{
    editBox([this] { Text1->setSelAlignment(platform::Alignment::Right); });
}

void frmParagraphs::Command13_Click()
{
    // The colour is chosen before editBox, so the change only applies it; with no colour the
    // lambda does nothing, yet the box still gets focus back.
    const std::optional<quint32> color = platform::Dialogs::current().chooseColor();
    editBox([&] {
        if (color)
            Text1->setSelColor(*color);
    });
}

void frmParagraphs::Combo1_Click()
{
    editBox([this] {
        // A size is applied only when a list item is selected, and its text is read as a number,
        // so "12" becomes 12.0.
        if (Combo1->currentIndex() >= 0)
            Text1->setSelFontSize(Combo1->currentText().toDouble());
    });
}

void frmParagraphs::Combo2_Click()
{
    editBox([this] {
        // A face is applied only when a list item is selected.
        if (Combo2->currentIndex() >= 0)
            Text1->setSelFontName(Combo2->currentText());
    });
}

void frmParagraphs::editBox(const std::function<void()>& change)
{
    // Recording the change through m_undo first and then refocusing lets the user keep typing in
    // the box after any toolbar click.
    m_undo->edit(change);
    Text1->setFocus();
}

void frmParagraphs::syncLists(bool fromMouse)
{
    const std::optional<QString> name = Text1->SelFontName();
    // A plain mouse click with no selection leaves the name list alone, while arrow keys and
    // selecting drags update it. A missing name also leaves it unchanged.
    if (name && !(fromMouse && Text1->SelLength() == 0)) {
        // A name not in the list leaves the current item as it was.
        const int item = Combo2->findText(*name);
        if (item >= 0)
            Combo2->setCurrentIndex(item);
    }
    if (const std::optional<double> size = Text1->SelFontSize()) {
        // fontSizeItem maps the size to a list index, and a negative result leaves the size list
        // unchanged.
        const int item = fontSizeItem(*size);
        if (item >= 0)
            Combo1->setCurrentIndex(item);
    }
}

// ---- files

void frmParagraphs::mnuOpenItem_Click()
{
    platform::FileDialogOptions options;
    options.filter = FileFilter;
    const QStringList chosen = platform::Dialogs::current().openFiles(options);
    // Cancelling, or an empty first name, leaves the box untouched.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    bool loaded = false;
    // Loading runs inside edit(), so Undo can bring back the text that was there before; loaded is
    // captured by reference to report success.
    m_undo->edit([&] { loaded = Text1->LoadFile(chosen.first(), paragraphFileFormat(chosen.first())); });
    if (!loaded)
        return;
    // After a successful load the wrap margin is set again with the same formula as resizeEvent.
    const int widthTwips = Text1->width() * platform::TwipsPerPixel;
    Text1->setRightMargin(std::max(widthTwips - MarginAllowance, 1));
    // The caret goes to the start of the loaded text with nothing selected.
    Text1->select(0, 0);
}

void frmParagraphs::mnuSaveItem_Click()
{
    platform::FileDialogOptions options;
    options.filter = FileFilter;
    const QString chosen = platform::chooseSaveFile(options);
    if (chosen.isEmpty())
        return;
    // A failed save returns before the file is shown as written.
    if (!Text1->SaveFile(chosen, paragraphFileFormat(chosen)))
        return;
    platform::FileListBox::showWritten(chosen);
}

// ---- edit

void frmParagraphs::mnuUndoItem_Click()
{
    // Focus goes back to the box before undoing, since the menu had taken it.
    Text1->setFocus();
    m_undo->undo();
}

void frmParagraphs::copySelection()
{
    // Only the selected part, with its formatting, is copied: start SelStart, length SelLength.
    const platform::RichDocument part =
        sliceRichDocument(Text1->richDocument(), Text1->SelStart(), Text1->SelLength());
    auto* data = new QMimeData;
    // The slice is stored both as RTF and as plain text, so targets without RTF support can still
    // paste the text.
    data->setData(RtfMime, platform::writeRtf(part));
    data->setText(part.text);
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void frmParagraphs::mnuCutItem_Click()
{
    // Copying happens outside edit(), since only the deletion changes the box and needs to be
    // undoable.
    copySelection();
    m_undo->edit([this] { Text1->setSelText(QString()); });
}

void frmParagraphs::mnuCopyItem_Click()
{
    copySelection();
}

void frmParagraphs::mnuPasteItem_Click()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Without RTF on the clipboard nothing is pasted, even when plain text is available.
    if (!data || !data->hasFormat(RtfMime))
        return;
    const platform::RichDocument pasted = platform::readRtf(data->data(RtfMime));
    // The insertion point is captured before the edit, because replacing the document can move the
    // selection.
    const qsizetype at = Text1->SelStart();
    m_undo->edit([&] {
        Text1->setRichDocument(spliceRichDocument(Text1->richDocument(), at, Text1->SelLength(), pasted));
        // The caret lands after the pasted text: pasting 3 characters at position 5 leaves it at 8
        // with no selection.
        Text1->select(at + pasted.text.size(), 0);
    });
}

void frmParagraphs::mnuSelectItem_Click()
{
    Text1->select(0, Text1->length() + 3);
}

// ---- OK and Cancel

void frmParagraphs::Command1_Click()
{
    // The markup is built from the box before the dialog closes.
    const QString text = generateParagraph(TextImport::RichTextToXHTML(Text1->richDocument()));
    accept();
    // The dialog is accepted and the editor focused before inserting, so the text goes into the
    // document that is active once the dialog is gone.
    dialogs::focusActiveEditor();
    dialogs::insertIntoActiveDocument(text);
}

// Cancel discards the box's content and returns focus to the editor.
void frmParagraphs::Command2_Click() { dialogs::rejectAndFocusEditor(this); }
