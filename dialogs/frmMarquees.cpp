/*
 * Builds the marquee dialog on three tab pages (text attributes, movement, size and placement) and
 * on OK passes every box to generateMarquee for insertion. stackedPages creates the pages into
 * Pictures, and formsOn gives one form per page, so forms[0] to forms[2] follow tab order.
 * Switching tabs only changes which page is visible, so fields() reads all the boxes. Form_Load
 * fills the font list and copies the active document's selection into the message box while the
 * dialog is being built. Both Set Color buttons go through pickColorInto and share lastColor_.
 */
#include "dialogs/frmMarquees.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Turns a brace list of UTF-8 literals into a QStringList, which keeps the long option lists below
// short.
QStringList texts(std::initializer_list<const char*> items)
{
    QStringList out;
    // Items keep their given order, and that order is the order the combo box shows.
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

} // namespace

frmMarquees::frmMarquees(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Marquees"));
    auto* outer = new QVBoxLayout(this);

    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("&Text Attributes"));
    TabStrip1->addTab(QStringLiteral("&Movement"));
    TabStrip1->addTab(QStringLiteral("&Size and Placement"));
    outer->addWidget(TabStrip1);

    // Three pages, one per tab added above, filled into Pictures in tab order.
    outer->addWidget(dialogs::stackedPages(this, 3, Pictures));
    // The indexes 0, 1 and 2 used below assume formsOn returns one form for each of the three
    // pages.
    const QList<QFormLayout*> forms = dialogs::formsOn(Pictures);

    // One colour list is shared by the font colour and background colour boxes.
    const QStringList colors = dialogs::colorNames();
    cboFontFace = dialogs::editableCombo({});
    forms[0]->addRow(QStringLiteral("Font Name"), cboFontFace);
    // Sizes carry their unit in the text, so "12pt" reaches the generator as written; a typed
    // value without a unit stays unitless.
    Combo9 = dialogs::editableCombo(texts({"8pt", "10pt", "12pt", "14pt", "16pt", "18pt", "20pt", "22pt", "24pt", "48pt"}));
    forms[0]->addRow(QStringLiteral("Font Size"), Combo9);
    Combo8 = dialogs::editableCombo(colors);
    Command4 = new QPushButton(QStringLiteral("Set Color"));
    dialogs::addRowWithButton(forms[0], QStringLiteral("Font Color"), Combo8, Command4, 1);
    Combo3 = dialogs::editableCombo(colors);
    Command3 = new QPushButton(QStringLiteral("Set Color"));
    dialogs::addRowWithButton(forms[0], QStringLiteral("Background Color"), Combo3, Command3, 1);
    Text1 = dialogs::addBox(forms[0], "Your Message");
    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvForm = new QFormLayout(webTv);
    cboTVTrans = dialogs::editableCombo(dialogs::numberItems(0, 100, 10));
    webTvForm->addRow(QStringLiteral("Transparency"), cboTVTrans);
    forms[0]->addRow(webTv);

    // Behavior and Direction start at SCROLL and LEFT, while the loop and scroll boxes start
    // empty.
    Combo2 = dialogs::editableCombo(texts({"SCROLL", "SLIDE", "ALTERNATE"}), QStringLiteral("SCROLL"));
    forms[1]->addRow(QStringLiteral("Behavior"), Combo2);
    Combo4 = dialogs::editableCombo(texts({"LEFT", "RIGHT", "UP", "DOWN"}), QStringLiteral("LEFT"));
    forms[1]->addRow(QStringLiteral("Direction"), Combo4);
    // INFINITE heads the loop list as text alongside the numeric counts.
    Combo5 = dialogs::editableCombo(texts({"INFINITE", "1", "2", "3", "4", "5", "10", "20", "50", "100", "1000"}));
    forms[1]->addRow(QStringLiteral("Loop"), Combo5);
    Combo6 = dialogs::editableCombo(texts({"5", "10", "15", "20", "25", "30", "50", "70", "100", "300", "500", "1000"}));
    forms[1]->addRow(QStringLiteral("Scroll Amount (In Pixels)"), Combo6);
    Combo7 = dialogs::editableCombo(texts({"10", "20", "30", "40", "50", "100", "200", "300", "500", "1000", "2000",
                                           "3000", "4000", "5000", "10000"}));
    forms[1]->addRow(QStringLiteral("Scroll Delay (Milliseconds)"), Combo7);

    // Alignment has no default item, so it is empty until one is picked or typed.
    Combo1 = dialogs::editableCombo(texts({"TOP", "MIDDLE", "BOTTOM"}));
    forms[2]->addRow(QStringLiteral("Alignment"), Combo1);
    Text7 = dialogs::addBox(forms[2], "VSpace (In Pixels)");
    Text8 = dialogs::addBox(forms[2], "Width (In Pixels)");
    Text2 = dialogs::addBox(forms[2], "Height (In Pixels)");
    Text3 = dialogs::addBox(forms[2], "Hspace (In Pixels)");

    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmMarquees::TabStrip1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmMarquees::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmMarquees::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmMarquees::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMarquees::Command2_Click);

    // Only the first page is visible at the start, matching the tab bar's first tab.
    dialogs::showOnlyPage(Pictures, 0);
    Form_Load();
}

void frmMarquees::Form_Load()
{
    cboFontFace->addItems(dialogs::screenFonts());
    // Adding fonts to the empty box would select the first one, so index and edit text are cleared
    // to leave the face empty.
    cboFontFace->setCurrentIndex(-1);
    cboFontFace->setEditText(QString());
    // The message starts from the selection as it was when the dialog was built, not when OK is
    // pressed.
    Text1->setText(dialogs::activeSelection());
}

void frmMarquees::TabStrip1_Click() { dialogs::showOnlyPage(Pictures, TabStrip1->currentIndex()); }

void frmMarquees::pickColorInto(QComboBox* box)
{
    // The dialog opens on lastColor_, so a colour picked for one box is offered first for the
    // other; only a returned colour changes the box.
    if (const std::optional<QString> html = dialogs::pickColorFrom(lastColor_))
        box->setEditText(*html);
}

// Command3 sets the background colour and Command4 the font colour.
void frmMarquees::Command3_Click() { pickColorInto(Combo3); }
void frmMarquees::Command4_Click() { pickColorInto(Combo8); }

MarqueeFields frmMarquees::fields() const
{
    MarqueeFields f;
    f.fontFace = cboFontFace->currentText();
    f.fontSize = Combo9->currentText();
    f.fontColor = Combo8->currentText();
    f.align = Combo1->currentText();
    f.behavior = Combo2->currentText();
    f.bgcolor = Combo3->currentText();
    f.direction = Combo4->currentText();
    f.height = Text2->text();
    f.hspace = Text3->text();
    f.loop = Combo5->currentText();
    f.scrollAmount = Combo6->currentText();
    f.scrollDelay = Combo7->currentText();
    f.vspace = Text7->text();
    f.width = Text8->text();
    f.transparency = cboTVTrans->currentText();
    // The message is whatever the box holds at OK time, including any edits made to the copied
    // selection.
    f.message = Text1->text();
    return f;
}

void frmMarquees::Command1_Click()
{
    dialogs::acceptAndInsert(this, generateMarquee(fields()));
}

void frmMarquees::Command2_Click() { dialogs::rejectAndFocusEditor(this); }
