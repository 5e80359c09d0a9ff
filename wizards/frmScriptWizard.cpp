/*
 * Hosts eight tabbed script builders, one page each, plus a Cancel button, and TabStrip1_Click
 * shows the page at the tab's index. Each build*Page method lays out one page and wires its
 * buttons. Each page's OK collects its widgets into a fields struct, passes that to the matching
 * generate* function and hands the text to closeAndInsert. The Random Text and Linkbox pages edit
 * FlexGrid cells through a GridEditor, which floats a plain text box over the current cell and
 * writes typed text back. The Changing Background swatches are labels, so eventFilter turns mouse
 * releases on them into clicks.
 */
#include "wizards/frmScriptWizard.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditor.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "wizards/ScriptSnippets.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <iterator>

namespace {

// Parents the button to the page, so it is owned and deleted with that page.
QPushButton* button(QWidget* page, const char* caption)
{
    return new QPushButton(QString::fromUtf8(caption), page);
}

// Converts twips to pixels by integer division, so any remainder below one pixel is dropped.
int pixels(int twips) { return twips / platform::TwipsPerPixel; }

// A grid and the text box that floats over its current cell share this
// area; the box stays out of the layout so it can sit on top.
QWidget* gridArea(QWidget* page, platform::FlexGrid*& grid, QPlainTextEdit*& editor)
{
    auto* area = new QWidget(page);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    grid = new platform::FlexGrid(area);
    layout->addWidget(grid);
    editor = new QPlainTextEdit(area);
    // With both scroll bars off, the box shows only text when it is sized over a cell.
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden until a grid click or cell change opens it.
    editor->hide();
    return area;
}

// A grid of text rows as the wizard starts it: no fixed rows or columns.
void shapeGrid(platform::FlexGrid* grid, int rows, int cols)
{
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setCols(cols);
    grid->setRows(rows);
    // The current cell starts at the top-left, which is where the editor first lands.
    grid->setRow(0);
    grid->setCol(0);
}

} // namespace

frmScriptWizard::frmScriptWizard(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Premade Scripts"));
    auto* outer = new QVBoxLayout(this);

    TabStrip1 = new QTabBar(this);
    for (const char* caption : {"Premade Scripts", "Popup Image", "Random Background Color IVB Script)",
                                "Random Text (VB Script)", "Linkbox", "Scrolling Status Bar Message",
                                "Image Rollover Link", "Changing Background"})
        TabStrip1->addTab(QString::fromUtf8(caption));
    TabStrip1->setExpanding(false);
    outer->addWidget(TabStrip1);

    // Page pointers are listed in tab order. The second tab uses Picture7 and the last uses
    // Picture8, so member numbers do not follow tab positions.
    QWidget** inTabOrder[] = {&Picture1, &Picture7, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6, &Picture8};
    outer->addWidget(dialogs::stackedPages(this, int(std::size(inTabOrder)), Pages));
    // stackedPages has filled Pages. Copying each widget into its member must come before the
    // build calls, which lay out onto those members.
    for (qsizetype i = 0; i < Pages.size(); ++i)
        *inTabOrder[i] = Pages[i];

    buildSnippetPage();
    buildPopupImagePage();
    buildRandomBackgroundPage();
    buildRandomTextPage();
    buildLinkBoxPage();
    buildScrollingMessagePage();
    buildRolloverPage();
    buildChangingBackgroundPage();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Cancel is the only dialog-wide button, and each page has its own OK.
    Command6 = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(Command6);
    outer->addLayout(buttons);

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmScriptWizard::TabStrip1_Click);
    connect(Command6, &QPushButton::clicked, this, &frmScriptWizard::Command6_Click);

    dialogs::showOnlyPage(Pages, 0);
    // Form_Load comes after the build calls because it sizes grids they create.
    Form_Load();
}

// Defined in this file, which includes GridEditor.h, so the unique_ptr editor members are
// destroyed where GridEditor is a complete type.
frmScriptWizard::~frmScriptWizard() = default;

void frmScriptWizard::buildSnippetPage()
{
    auto* layout = new QGridLayout(Picture1);
    layout->addWidget(new QLabel(QStringLiteral("JavaScript"), Picture1), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("VBScript"), Picture1), 0, 1);
    List1 = new QListWidget(Picture1);
    List1->addItems(javaScriptSnippetNames());
    List2 = new QListWidget(Picture1);
    List2->addItems(vbScriptSnippetNames());
    // Tall enough for the whole JavaScript list without scrolling.
    for (QListWidget* list : {List1, List2})
        list->setMinimumHeight(list->sizeHintForRow(0) * int(javaScriptSnippetNames().size()) +
                               2 * list->frameWidth() + 4);
    layout->addWidget(List1, 1, 0);
    layout->addWidget(List2, 1, 1);
    // A double-click inserts the current item straight away, because this page has no separate OK.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
}

void frmScriptWizard::buildPopupImagePage()
{
    auto* layout = new QHBoxLayout(Picture7);
    auto* form = new QFormLayout;
    // The ID starts as Popup1 and the beginning width as 2. The ending width is filled in when an
    // image is found.
    popupTxtID = dialogs::addBox(form, "ID", "Popup1");
    popupTxtImage = dialogs::addBox(form, "Image");
    popupTxtBegin = dialogs::addBox(form, "Beginning Width (Pixels)", "2");
    popupTxtEnd = dialogs::addBox(form, "Ending Width      (Pixels)");
    Command5 = button(Picture7, "&Find");
    Command1 = button(Picture7, "&OK");
    form->addRow(Command5);
    form->addRow(Command1);
    layout->addLayout(form);
    Image1 = new QLabel(Picture7);
    // The preview keeps at least this size when no image is shown.
    Image1->setMinimumSize(120, 120);
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1);
    connect(Command5, &QPushButton::clicked, this, &frmScriptWizard::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &frmScriptWizard::Command1_Click);
}

void frmScriptWizard::buildRandomBackgroundPage()
{
    auto* layout = new QHBoxLayout(Picture2);
    BCList1 = new QListWidget(Picture2);
    layout->addWidget(BCList1);
    auto* side = new QVBoxLayout;
    BCCommand1 = button(Picture2, "Add Color");
    BCCommand2 = button(Picture2, "Remove Color");
    BCOk = button(Picture2, "&OK");
    side->addWidget(BCCommand1);
    side->addWidget(BCCommand2);
    side->addStretch();
    side->addWidget(BCOk);
    layout->addLayout(side);
    connect(BCCommand1, &QPushButton::clicked, this, &frmScriptWizard::BCCommand1_Click);
    connect(BCCommand2, &QPushButton::clicked, this, &frmScriptWizard::BCCommand2_Click);
    connect(BCOk, &QPushButton::clicked, this, &frmScriptWizard::BCOk_Click);
}

void frmScriptWizard::buildRandomTextPage()
{
    auto* layout = new QHBoxLayout(Picture3);
    layout->addWidget(gridArea(Picture3, TextGrid1, TextText1));
    shapeGrid(TextGrid1, 2, 1);
    // The editor is built on the grid and text box made just above, so it comes after gridArea and
    // shapeGrid.
    TextEditor = std::make_unique<platform::GridEditor>(*TextGrid1, *TextText1);
    auto* side = new QVBoxLayout;
    cmdTextPlus = button(Picture3, "+");
    cmdTextMinus = button(Picture3, "-");
    TextCommand2 = button(Picture3, "&OK");
    side->addWidget(cmdTextPlus);
    side->addWidget(cmdTextMinus);
    side->addStretch();
    side->addWidget(TextCommand2);
    layout->addLayout(side);
    connect(TextGrid1, &platform::FlexGrid::Click, this, &frmScriptWizard::TextGrid1_Click);
    connect(TextText1, &QPlainTextEdit::textChanged, this, &frmScriptWizard::TextText1_Change);
    connect(cmdTextPlus, &QPushButton::clicked, this, &frmScriptWizard::cmdTextPlus_Click);
    connect(cmdTextMinus, &QPushButton::clicked, this, &frmScriptWizard::cmdTextMinus_Click);
    connect(TextCommand2, &QPushButton::clicked, this, &frmScriptWizard::TextCommand2_Click);
}

void frmScriptWizard::buildLinkBoxPage()
{
    auto* layout = new QVBoxLayout(Picture4);
    auto* form = new QFormLayout;
    LBText1 = dialogs::addBox(form, "Name", "LinkBox");
    LBtxtCaption = dialogs::addBox(form, "Displayed Caption");
    layout->addLayout(form);
    auto* headings = new QHBoxLayout;
    headings->addWidget(new QLabel(QStringLiteral("Listing"), Picture4));
    headings->addWidget(new QLabel(QStringLiteral("Link Address"), Picture4));
    layout->addLayout(headings);
    auto* row = new QHBoxLayout;
    row->addWidget(gridArea(Picture4, LBGrid1, LBText3));
    // One starting row with two columns: the listing text and its link address.
    shapeGrid(LBGrid1, 1, 2);
    LBEditor = std::make_unique<platform::GridEditor>(*LBGrid1, *LBText3);
    auto* side = new QVBoxLayout;
    cmdLBPlus = button(Picture4, "+");
    cmdLBMinus = button(Picture4, "-");
    LBCommand1 = button(Picture4, "&OK");
    side->addWidget(cmdLBPlus);
    side->addWidget(cmdLBMinus);
    side->addStretch();
    side->addWidget(LBCommand1);
    row->addLayout(side);
    layout->addLayout(row);
    connect(LBGrid1, &platform::FlexGrid::Click, this, &frmScriptWizard::LBGrid1_Click);
    connect(LBGrid1, &platform::FlexGrid::RowColChange, this, &frmScriptWizard::LBGrid1_RowColChange);
    connect(LBText3, &QPlainTextEdit::textChanged, this, &frmScriptWizard::LBText3_Change);
    connect(cmdLBPlus, &QPushButton::clicked, this, &frmScriptWizard::cmdLBPlus_Click);
    connect(cmdLBMinus, &QPushButton::clicked, this, &frmScriptWizard::cmdLBMinus_Click);
    connect(LBCommand1, &QPushButton::clicked, this, &frmScriptWizard::LBCommand1_Click);
}

void frmScriptWizard::buildScrollingMessagePage()
{
    auto* form = new QFormLayout(Picture5);
    txtMessage = dialogs::addBox(form, "The Message");
    cmdScrollOK = button(Picture5, "&OK");
    form->addRow(cmdScrollOK);
    connect(cmdScrollOK, &QPushButton::clicked, this, &frmScriptWizard::cmdScrollOK_Click);
}

void frmScriptWizard::buildRolloverPage()
{
    auto* layout = new QGridLayout(Picture6);
    txtMainImage = new QLineEdit(Picture6);
    txtRollImage = new QLineEdit(Picture6);
    txtRollURL = new QLineEdit(Picture6);
    Command2 = button(Picture6, "Find Image");
    Command3 = button(Picture6, "Find Image");
    Command4 = button(Picture6, "&OK");
    layout->addWidget(new QLabel(QStringLiteral("Main Image"), Picture6), 0, 0);
    layout->addWidget(txtMainImage, 0, 1);
    layout->addWidget(Command2, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Mouseover Image"), Picture6), 1, 0);
    layout->addWidget(txtRollImage, 1, 1);
    layout->addWidget(Command3, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Link URL"), Picture6), 2, 0);
    layout->addWidget(txtRollURL, 2, 1);
    layout->addWidget(Command4, 3, 2);
    connect(Command2, &QPushButton::clicked, this, &frmScriptWizard::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmScriptWizard::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmScriptWizard::Command4_Click);
}

void frmScriptWizard::buildChangingBackgroundPage()
{
    auto* form = new QFormLayout(Picture8);
    lblCBColor1 = new QLabel(Picture8);
    lblCBColor2 = new QLabel(Picture8);
    for (QLabel* label : {lblCBColor1, lblCBColor2}) {
        label->setMinimumSize(60, 20);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);  // a white swatch on a light window needs an edge
        label->setCursor(Qt::PointingHandCursor);
        // The dialog filters the swatches' events because a QLabel has no clicked signal;
        // eventFilter handles them.
        label->installEventFilter(this);
    }
    // Paints the starting values of CBColor1 and CBColor2, so the swatches match what OK would
    // send.
    showLabelColor(lblCBColor1, CBColor1);
    showLabelColor(lblCBColor2, CBColor2);
    form->addRow(QStringLiteral("Color 1"), lblCBColor1);
    form->addRow(QStringLiteral("Color 2"), lblCBColor2);
    // Steps starts at 20 and is checked by changingBackgroundSteps when OK is pressed.
    txtCBSteps = dialogs::addBox(form, "Steps", "20");
    Command7 = button(Picture8, "&OK");
    form->addRow(Command7);
    connect(Command7, &QPushButton::clicked, this, &frmScriptWizard::Command7_Click);
}

void frmScriptWizard::Form_Load()
{
    // Widths here are in the grid's own units. Only the Linkbox grid's widget width goes through
    // pixels(), because setFixedWidth is QWidget's pixel-based call.
    TextGrid1->setColWidth(0, 3495);
    LBGrid1->setFixedWidth(pixels(5800));
    LBGrid1->setColWidth(0, 2750);
    LBGrid1->setColWidth(1, 2750);
}

bool frmScriptWizard::eventFilter(QObject* watched, QEvent* event)
{
    // A release on either swatch runs its click handler and is consumed. Every other event, and
    // releases on other objects, go to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblCBColor1) {
            lblCBColor1_Click();
            return true;
        }
        if (watched == lblCBColor2) {
            lblCBColor2_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every page's OK path sends its generated text through here.
void frmScriptWizard::closeAndInsert(const QString& text) { dialogs::acceptAndInsert(this, text); }

void frmScriptWizard::TabStrip1_Click() { dialogs::showOnlyPage(Pages, TabStrip1->currentIndex()); }

// ---- Premade Scripts

void frmScriptWizard::List1_DblClick()
{
    const QListWidgetItem* item = List1->currentItem();
    // A current item that is not selected counts as no choice, and an empty name then goes to
    // generateScriptSnippet.
    const bool selected = item && item->isSelected();
    closeAndInsert(generateScriptSnippet({ScriptSnippetFields::List::JavaScript, selected ? item->text() : QString()}));
}

void frmScriptWizard::List2_DblClick()
{
    const QListWidgetItem* item = List2->currentItem();
    const bool selected = item && item->isSelected();
    closeAndInsert(generateScriptSnippet({ScriptSnippetFields::List::VBScript, selected ? item->text() : QString()}));
}

// Cancel goes through rejectAndFocusEditor rather than a bare reject().
void frmScriptWizard::Command6_Click() { dialogs::rejectAndFocusEditor(this); }

// ---- Popup Image

void frmScriptWizard::Command5_Click()
{
    const std::optional<QString> path =
        dialogs::pickFile(QStringLiteral("Image Files (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp"));
    if (!path)
        return;
    // Only the file name, without its folder, is stored. It is set before the image is read, so an
    // unreadable file still fills the Image box.
    popupTxtImage->setText(QFileInfo(*path).fileName());
    QImageReader reader(*path);
    const QImage picture = reader.read();
    // If decoding fails, the preview and the ending width keep their old values.
    if (picture.isNull())
        return;
    Image1->setPixmap(QPixmap::fromImage(picture));
    // The ending width becomes the image's pixel width: a picture 300 pixels wide fills in 300.
    popupTxtEnd->setText(QString::number(picture.width()));
}

PopupImageFields frmScriptWizard::popupImageFields() const
{
    return {popupTxtID->text(), popupTxtImage->text(), popupTxtBegin->text(), popupTxtEnd->text()};
}

void frmScriptWizard::Command1_Click()
{
    const PopupImageFields fields = popupImageFields();
    // An incomplete set shows popupImageIncompleteMessage and leaves the dialog open for
    // correction.
    if (!fields.complete()) {
        MsgBox(popupImageIncompleteMessage());
        return;
    }
    closeAndInsert(generatePopupImage(fields));
}

// ---- Random Background Color

void frmScriptWizard::BCCommand1_Click()
{
    // A cancelled colour chooser adds nothing, and each pick is appended as text.
    if (const std::optional<QString> color = dialogs::pickColor())
        BCList1->addItem(*color);
}

void frmScriptWizard::BCCommand2_Click()
{
    QListWidgetItem* item = BCList1->currentItem();
    // Removes only a selected item. Deleting a QListWidgetItem takes it out of the list.
    if (item && item->isSelected())
        delete item;
}

RandomBackgroundFields frmScriptWizard::randomBackgroundFields() const
{
    RandomBackgroundFields f;
    // Colours go out in list order, and an empty list is passed on as is.
    for (int i = 0; i < BCList1->count(); ++i)
        f.colors << BCList1->item(i)->text();
    return f;
}

void frmScriptWizard::BCOk_Click() { closeAndInsert(generateRandomBackground(randomBackgroundFields())); }

// ---- Random Text

void frmScriptWizard::TextGrid1_Click()
{
    TextEditor->place();
    // Moves the text box over the clicked cell, opens it there and gives it focus, so typing edits
    // that cell.
    TextEditor->open(false);
    TextText1->setFocus();
}

// Every keystroke copies the box's text back into the grid cell, so the grid holds what OK will
// read.
void frmScriptWizard::TextText1_Change() { TextEditor->writeBack(); }

void frmScriptWizard::cmdTextPlus_Click() { TextGrid1->setRows(TextGrid1->Rows() + 1); }

void frmScriptWizard::cmdTextMinus_Click()
{
    // The minus button never takes the grid below one row.
    if (TextGrid1->Rows() > 1)
        TextGrid1->setRows(TextGrid1->Rows() - 1);
}

RandomTextFields frmScriptWizard::randomTextFields() const
{
    RandomTextFields f;
    // Reads column 0 of every row, empty rows included.
    for (int r = 0; r < TextGrid1->Rows(); ++r)
        f.texts << TextGrid1->TextMatrix(r, 0);
    return f;
}

void frmScriptWizard::TextCommand2_Click() { closeAndInsert(generateRandomText(randomTextFields())); }

// ---- Linkbox

void frmScriptWizard::LBGrid1_Click()
{
    LBEditor->place();
    LBEditor->open(false);
    LBText3->setFocus();
}

void frmScriptWizard::LBGrid1_RowColChange()
{
    // Moving the current cell also moves the box, so a person types into the
    // cell they see it over.
    LBEditor->place();
    LBEditor->open(false);
    LBText3->setFocus();
}

void frmScriptWizard::LBText3_Change() { LBEditor->writeBack(); }

void frmScriptWizard::cmdLBPlus_Click() { LBGrid1->setRows(LBGrid1->Rows() + 1); }

void frmScriptWizard::cmdLBMinus_Click()
{
    if (LBGrid1->Rows() > 1)
        LBGrid1->setRows(LBGrid1->Rows() - 1);
}

LinkBoxFields frmScriptWizard::linkBoxFields() const
{
    LinkBoxFields f;
    f.name = LBText1->text();
    f.caption = LBtxtCaption->text();
    // Each row yields a listing and address pair in grid order, empty cells included.
    for (int r = 0; r < LBGrid1->Rows(); ++r)
        f.rows << LinkBoxFields::Row{LBGrid1->TextMatrix(r, 0), LBGrid1->TextMatrix(r, 1)};
    return f;
}

void frmScriptWizard::LBCommand1_Click() { closeAndInsert(generateLinkBox(linkBoxFields())); }

// ---- Scrolling Status Bar Message

void frmScriptWizard::cmdScrollOK_Click() { closeAndInsert(generateScrollingMessage({txtMessage->text()})); }

// ---- Image Rollover Link

void frmScriptWizard::Command2_Click()
{
    // The chosen file name lands in txtMainImage, and Command3 does the same for the mouseover
    // image.
    dialogs::pickFileNameInto(txtMainImage, QStringLiteral("All Files|*.*"));
}

void frmScriptWizard::Command3_Click()
{
    dialogs::pickFileNameInto(txtRollImage, QStringLiteral("All Files|*.*"));
}

ImageRolloverFields frmScriptWizard::imageRolloverFields(const QString& name) const
{
    // The name comes from the caller, and Command4_Click passes the value of randomRolloverName()
    // at each OK.
    return {name, txtMainImage->text(), txtRollImage->text(), txtRollURL->text()};
}

void frmScriptWizard::Command4_Click() { closeAndInsert(generateImageRollover(imageRolloverFields(randomRolloverName()))); }

// ---- Changing Background

void frmScriptWizard::showLabelColor(QLabel* label, quint32 value)
{
    QPalette pal = label->palette();
    // The colour shows because buildChangingBackgroundPage turned on autoFillBackground for both
    // swatches.
    pal.setColor(QPalette::Window, platform::valueToColor(value));
    label->setPalette(pal);
}

void frmScriptWizard::lblCBColor1_Click()
{
    // The chooser starts from 0 rather than the current swatch colour. A cancel leaves both the
    // value and the swatch unchanged.
    if (const std::optional<quint32> value = platform::Dialogs::current().chooseColor(0)) {
        // Masks to the low 24 bits, so a returned 0x12FF8000 is stored as 0xFF8000.
        CBColor1 = *value & 0xFFFFFF;
        showLabelColor(lblCBColor1, CBColor1);
    }
}

void frmScriptWizard::lblCBColor2_Click()
{
    if (const std::optional<quint32> value = platform::Dialogs::current().chooseColor(0)) {
        CBColor2 = *value & 0xFFFFFF;
        showLabelColor(lblCBColor2, CBColor2);
    }
}

ChangingBackgroundFields frmScriptWizard::changingBackgroundFields() const
{
    return {CBColor1, CBColor2, txtCBSteps->text()};
}

void frmScriptWizard::Command7_Click()
{
    const ChangingBackgroundFields fields = changingBackgroundFields();
    // Steps text that changingBackgroundSteps rejects shows a message and keeps the dialog open.
    // The colours are sent as stored.
    if (!changingBackgroundSteps(fields.steps)) {
        MsgBox(changingBackgroundStepsMessage());
        return;
    }
    closeAndInsert(generateChangingBackground(fields));
}
