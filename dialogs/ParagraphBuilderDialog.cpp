/*
 * A rich-text box with a toolbar and menus in which a paragraph is formatted; OK turns its
 * contents into XHTML, wraps it with generateParagraph and inserts it into the active document.
 * Every change to the box goes through m_undo->edit, directly or by editBox, so RichBoxUndo can
 * take it back, and caret moves are reported to it. The font lists follow the caret through
 * syncLists, called from the event filter on a left mouse release or an arrow key release. Copy
 * and cut put RTF and plain text on the clipboard; paste takes only RTF. The wrap margin is set on
 * resize and after a file opens.
 */
#include "dialogs/ParagraphBuilderDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "dialogs/ParagraphMarkup.h"
#include "dialogs/RichBoxUndo.h"
#include "document/TextImport.h"
#include "platform/Cp1252.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "seams/EditorHost.h"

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

// Copy writes this format and paste reads only this one, so a clipboard holding only plain text is
// not pasted.
const QString RtfMime = QStringLiteral("text/rtf");
const QString FileFilter = QStringLiteral("Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt");
// The right margin is the box width in twips less this: a box 3000 twips wide gets 2500, and one
// narrower than 501 twips gets 1.
constexpr int MarginAllowance = 500;  // twips between the wrap width and the box's edge

// Each style button shows its own effect on its caption; face changes a copy of the button's font,
// which is then set back.
QPushButton* faceButton(QWidget* parent, const QString& caption, void (*face)(QFont&))
{
    auto* b = new QPushButton(caption, parent);
    QFont f = b->font();
    face(f);
    b->setFont(f);
    return b;
}

} // namespace

ParagraphBuilderDialog::ParagraphBuilderDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Paragraph Builder"));
    setSizeGripEnabled(true);
    auto* outer = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    openAction = file->addAction(QStringLiteral("Open Text or RTF File"));
    saveAction = file->addAction(QStringLiteral("Save Text or RTF File"));
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    undoAction = edit->addAction(QStringLiteral("&Undo"));
    edit->addSeparator();
    cutAction = edit->addAction(QStringLiteral("&Cut"));
    copyAction = edit->addAction(QStringLiteral("Cop&y"));
    pasteAction = edit->addAction(QStringLiteral("&Paste"));
    edit->addSeparator();
    selectAllAction = edit->addAction(QStringLiteral("&Select All"));
    outer->setMenuBar(bar);

    auto* tools = new QHBoxLayout;
    alignLeftButton = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QString(), this);
    alignCenterButton = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), this);
    alignRightButton = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString(), this);
    alignLeftButton->setToolTip(QStringLiteral("Left"));
    alignCenterButton->setToolTip(QStringLiteral("Center"));
    alignRightButton->setToolTip(QStringLiteral("Right"));
    bulletsButton = new QPushButton(this);
    // The lambdas capture nothing, so each converts to the plain function pointer faceButton
    // takes.
    boldButton = faceButton(this, QStringLiteral("&B"), [](QFont& f) { f.setBold(true); });
    italicButton = faceButton(this, QStringLiteral("&I"), [](QFont& f) { f.setItalic(true); });
    underlineButton = faceButton(this, QStringLiteral("&U"), [](QFont& f) { f.setUnderline(true); });
    strikeButton = faceButton(this, QStringLiteral("&S"), [](QFont& f) { f.setStrikeOut(true); });
    fontColorButton = new QPushButton(QStringLiteral("Font Color"), this);
    for (QPushButton* b : {alignLeftButton, alignCenterButton, alignRightButton, bulletsButton, boldButton, italicButton,
                           underlineButton, strikeButton, fontColorButton}) {
        // A toolbar button that gets focus then does not become the dialog's default and take the
        // Enter key.
        b->setAutoDefault(false);
        tools->addWidget(b);
    }
    tools->addWidget(new QLabel(QStringLiteral("Font Name"), this));
    fontNameCombo = new QComboBox(this);
    // Lists cannot be typed into; the handlers act only when an item is chosen.
    fontNameCombo->setEditable(false);
    tools->addWidget(fontNameCombo, 1);
    tools->addWidget(new QLabel(QStringLiteral("Font Size"), this));
    fontSizeCombo = new QComboBox(this);
    fontSizeCombo->setEditable(false);
    tools->addWidget(fontSizeCombo);
    outer->addLayout(tools);

    paragraphEdit = new platform::RichEditor(this);
    paragraphEdit->setDefaultFormat(QStringLiteral("Times New Roman"), 12, 0, 0xFFFFFF);
    // The box's Undo is its own, not a document's. Qt's history would not do:
    // colour and weight are kept beside Qt's formats, so its Undo after Bold
    // took back the typed text instead.
    m_undo = std::make_unique<RichBoxUndo>(*paragraphEdit);
    // Both the caret and the selection changing are reported, so RichBoxUndo can tell separate
    // edits apart.
    connect(paragraphEdit, &QPlainTextEdit::cursorPositionChanged, this, [this] { m_undo->caretMoved(); });
    connect(paragraphEdit, &QPlainTextEdit::selectionChanged, this, [this] { m_undo->caretMoved(); });
    // Key presses reach the editor itself, while mouse clicks land on its viewport, so both are
    // watched.
    paragraphEdit->installEventFilter(this);
    paragraphEdit->viewport()->installEventFilter(this);
    outer->addWidget(paragraphEdit, 1);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    connect(boldButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onBoldClicked);
    connect(italicButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onItalicClicked);
    connect(underlineButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onUnderlineClicked);
    connect(strikeButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onStrikeClicked);
    connect(bulletsButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onBulletsClicked);
    connect(alignLeftButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onAlignLeftClicked);
    connect(alignCenterButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onAlignCenterClicked);
    connect(alignRightButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onAlignRightClicked);
    connect(fontColorButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onFontColorClicked);
    // activated fires only on the person's choice, not on setCurrentIndex, so syncLists moving the
    // lists does not reformat the text.
    connect(fontSizeCombo, &QComboBox::activated, this, &ParagraphBuilderDialog::onFontSizeChanged);
    connect(fontNameCombo, &QComboBox::activated, this, &ParagraphBuilderDialog::onFontNameChanged);
    connect(openAction, &QAction::triggered, this, &ParagraphBuilderDialog::onOpenTriggered);
    connect(saveAction, &QAction::triggered, this, &ParagraphBuilderDialog::onSaveTriggered);
    connect(undoAction, &QAction::triggered, this, &ParagraphBuilderDialog::onUndoTriggered);
    connect(cutAction, &QAction::triggered, this, &ParagraphBuilderDialog::onCutTriggered);
    connect(copyAction, &QAction::triggered, this, &ParagraphBuilderDialog::onCopyTriggered);
    connect(pasteAction, &QAction::triggered, this, &ParagraphBuilderDialog::onPasteTriggered);
    connect(selectAllAction, &QAction::triggered, this, &ParagraphBuilderDialog::onSelectAllTriggered);
    connect(okButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ParagraphBuilderDialog::onCancelClicked);

    loadFontLists();
    resize(640, 420);
}

ParagraphBuilderDialog::~ParagraphBuilderDialog() = default;

void ParagraphBuilderDialog::loadFontLists()
{
    fontSizeCombo->addItems(paragraphFontSizes());
    // Sizes start with none chosen until the caret reports one.
    fontSizeCombo->setCurrentIndex(-1);
    // The bullet button's caption is one character from code page 1252.
    bulletsButton->setText(QString(platform::charFromCp1252(149)));
    // Without an editor host the font list stays empty.
    if (EditorHost* main = EditorHost::instance())
        fontNameCombo->addItems(main->screenFonts());
    fontNameCombo->setCurrentIndex(-1);
}

void ParagraphBuilderDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int widthTwips = paragraphEdit->width() * platform::TwipsPerPixel;
    // std::max keeps the margin at least 1 however narrow the box becomes.
    paragraphEdit->setRightMargin(std::max(widthTwips - MarginAllowance, 1));
}

bool ParagraphBuilderDialog::eventFilter(QObject* watched, QEvent* e)
{
    // A left-button release means the caret has moved by mouse, so the lists follow it with
    // fromMouse set.
    if (watched == paragraphEdit->viewport() && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        syncLists(true);
    // The Undo shortcut goes to RichBoxUndo; returning true stops the editor's own undo from
    // running.
    if (watched == paragraphEdit && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Undo)) {
        m_undo->undo();
        return true;
    }
    // On release the caret has already moved, so the lists read its new position.
    if (watched == paragraphEdit && e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
            syncLists(false);
    }
    return QDialog::eventFilter(watched, e);
}

// ---- toolbar

void ParagraphBuilderDialog::onBoldClicked()
{
    // The current state is toggled and the change recorded by editBox.
    editBox([this] { paragraphEdit->setSelBold(toggledState(paragraphEdit->SelBold())); });
}

void ParagraphBuilderDialog::onItalicClicked()
{
    editBox([this] { paragraphEdit->setSelItalic(toggledState(paragraphEdit->SelItalic())); });
}

void ParagraphBuilderDialog::onUnderlineClicked()
{
    editBox([this] { paragraphEdit->setSelUnderline(toggledState(paragraphEdit->SelUnderline())); });
}

void ParagraphBuilderDialog::onStrikeClicked()
{
    editBox([this] { paragraphEdit->setSelStrike(toggledState(paragraphEdit->SelStrike())); });
}

void ParagraphBuilderDialog::onBulletsClicked()
{
    editBox([this] { paragraphEdit->setSelBullet(toggledState(paragraphEdit->SelBullet())); });
}

void ParagraphBuilderDialog::onAlignLeftClicked()
{
    editBox([this] { paragraphEdit->setSelAlignment(platform::Alignment::Left); });
}

void ParagraphBuilderDialog::onAlignCenterClicked()
{
    editBox([this] { paragraphEdit->setSelAlignment(platform::Alignment::Center); });
}

void ParagraphBuilderDialog::onAlignRightClicked()
{
    editBox([this] { paragraphEdit->setSelAlignment(platform::Alignment::Right); });
}

void ParagraphBuilderDialog::onFontColorClicked()
{
    // The colour is chosen before the edit; a cancelled choice still passes through editBox but
    // changes nothing.
    const std::optional<quint32> color = platform::StandardDialogs::current().chooseColor();
    editBox([&] {
        if (color)
            paragraphEdit->setSelColor(*color);
    });
}

void ParagraphBuilderDialog::onFontSizeChanged()
{
    editBox([this] {
        // Skipped when nothing is chosen, index -1.
        if (fontSizeCombo->currentIndex() >= 0)
            paragraphEdit->setSelFontSize(fontSizeCombo->currentText().toDouble());
    });
}

void ParagraphBuilderDialog::onFontNameChanged()
{
    editBox([this] {
        if (fontNameCombo->currentIndex() >= 0)
            paragraphEdit->setSelFontName(fontNameCombo->currentText());
    });
}

void ParagraphBuilderDialog::editBox(const std::function<void()>& change)
{
    // Focus goes back to the box after a toolbar click or list choice.
    m_undo->edit(change);
    paragraphEdit->setFocus();
}

void ParagraphBuilderDialog::syncLists(bool fromMouse)
{
    const std::optional<QString> name = paragraphEdit->SelFontName();
    // A mouse click with no selection leaves the font name list as it was; the size list is still
    // updated.
    if (name && !(fromMouse && paragraphEdit->SelLength() == 0)) {
        const int item = fontNameCombo->findText(*name);
        if (item >= 0)
            fontNameCombo->setCurrentIndex(item);
    }
    if (const std::optional<double> size = paragraphEdit->SelFontSize()) {
        // fontSizeItem returns -1 when no list item matches, which leaves the list untouched.
        const int item = fontSizeItem(*size);
        if (item >= 0)
            fontSizeCombo->setCurrentIndex(item);
    }
}

// ---- files

void ParagraphBuilderDialog::onOpenTriggered()
{
    platform::FileDialogOptions options;
    options.filter = FileFilter;
    const QStringList chosen = platform::StandardDialogs::current().openFiles(options);
    // A cancelled dialog or an empty first path does nothing.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    bool loaded = false;
    // Loading is recorded so it can be undone; a failed load stops here.
    m_undo->edit([&] { loaded = paragraphEdit->LoadFile(chosen.first(), paragraphFileFormat(chosen.first())); });
    if (!loaded)
        return;
    // Same margin as resizeEvent, set again for the loaded text.
    const int widthTwips = paragraphEdit->width() * platform::TwipsPerPixel;
    paragraphEdit->setRightMargin(std::max(widthTwips - MarginAllowance, 1));
    // The caret goes to the start of the loaded text.
    paragraphEdit->select(0, 0);
}

void ParagraphBuilderDialog::onSaveTriggered()
{
    platform::FileDialogOptions options;
    options.filter = FileFilter;
    const QString chosen = platform::chooseSaveFile(options);
    if (chosen.isEmpty())
        return;
    // The format is chosen from the file name; the written file is shown only after a successful
    // save.
    if (!paragraphEdit->SaveFile(chosen, paragraphFileFormat(chosen)))
        return;
    platform::FileListBox::showWritten(chosen);
}

// ---- edit

void ParagraphBuilderDialog::onUndoTriggered()
{
    // Focus first, so the box is active when its text reverts.
    paragraphEdit->setFocus();
    m_undo->undo();
}

void ParagraphBuilderDialog::copySelection()
{
    // Only the selection's span is cut out of the document, and it is written both as RTF and as
    // plain text.
    const platform::RichDocument part =
        sliceRichDocument(paragraphEdit->richDocument(), paragraphEdit->SelStart(), paragraphEdit->SelLength());
    auto* data = new QMimeData;
    data->setData(RtfMime, platform::writeRtf(part));
    data->setText(part.text);
    // The clipboard takes ownership of the mime data.
    QApplication::clipboard()->setMimeData(data);
}

void ParagraphBuilderDialog::onCutTriggered()
{
    // Copied before removal, so the clipboard holds what is cut.
    copySelection();
    m_undo->edit([this] { paragraphEdit->setSelText(QString()); });
}

void ParagraphBuilderDialog::onCopyTriggered()
{
    copySelection();
}

void ParagraphBuilderDialog::onPasteTriggered()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(RtfMime))
        return;
    const platform::RichDocument pasted = platform::readRtf(data->data(RtfMime));
    // Start is read before the document is replaced; pasting 3 characters at 5 leaves the caret at
    // 8.
    const qsizetype at = paragraphEdit->SelStart();
    m_undo->edit([&] {
        paragraphEdit->setRichDocument(
            spliceRichDocument(paragraphEdit->richDocument(), at, paragraphEdit->SelLength(), pasted));
        paragraphEdit->select(at + pasted.text.size(), 0);
    });
}

void ParagraphBuilderDialog::onSelectAllTriggered()
{
    paragraphEdit->select(0, paragraphEdit->length() + 3);
}

// ---- OK and Cancel

void ParagraphBuilderDialog::onOkClicked()
{
    // The markup is built from the box before the dialog is accepted; focus then goes to the
    // active editor before the text is inserted there.
    const QString text = generateParagraph(TextImport::RichTextToXHTML(paragraphEdit->richDocument()));
    accept();
    dialogs::focusActiveEditor();
    dialogs::insertIntoActiveDocument(text);
}

// Cancel inserts nothing and returns focus to the editor.
void ParagraphBuilderDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }
