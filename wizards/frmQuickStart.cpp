/*
 * Builds a four-page tabbed dialog that collects the settings for a new page. On OK, fields()
 * packs them into a QuickStartFields, and the markup from generateQuickStart goes to
 * dialogs::acceptAndInsert. The tab bar and the page widgets in picOption are separate, and
 * TabStrip1_Click keeps them in step by showing only the page at the tab's index. Several controls
 * stay hidden or disabled until the check box or text box they depend on changes. The Colors page
 * keeps a live preview: each colour box and its Set Color button recolour one sample label, or the
 * panel behind them, through setSampleColor.
 */
#include "wizards/frmQuickStart.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Each colour row gets its own box filled from dialogs::colorNames().
QComboBox* colorBox()
{
    return dialogs::editableCombo(dialogs::colorNames());
}

void setTextColor(QWidget* w, const QColor& color)
{
    // Works on a copy of the palette and sets it back, because palette() returns it by value. A
    // label's text paints in WindowText.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

void setBackColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    // The Window role only shows when the widget fills its background, which is why Picture1 turns
    // on autoFillBackground.
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

// Filters are description|pattern pairs, and these two are shared by several Find buttons.
const QString kPageFilter = QStringLiteral("HTML Documents (*.htm;*.html)|*.htm;*.html");
const QString kAllFilter = QStringLiteral("All Files (*.*)|*.*");

} // namespace

frmQuickStart::frmQuickStart(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" QuickStart"));
    auto* outer = new QVBoxLayout(this);

    TabStrip1 = new QTabBar(this);
    for (const char* caption : {"Title and Margins", "Colors and Graphics", "META Information", "WebTV"})
        TabStrip1->addTab(QString::fromUtf8(caption));
    outer->addWidget(TabStrip1);

    // stackedPages fills picOption with four page widgets in tab order. The sections below lay out
    // onto picOption[0] to [3], so this call must come first.
    outer->addWidget(dialogs::stackedPages(this, 4, picOption));

    // ---- Title and Margins
    auto* titleForm = new QFormLayout(picOption[0]);
    Combo7 = new QComboBox;
    Combo7->setEditable(true);
    // NoInsert keeps typed text out of the item list, but a typed document type still reaches
    // fields() through currentText().
    Combo7->setInsertPolicy(QComboBox::NoInsert);
    Combo7->addItems(quickStartDocTypes());
    Combo7->setEditText(quickStartDefaultDocType());
    titleForm->addRow(QStringLiteral("Document Type"), Combo7);
    Text1 = dialogs::addBox(titleForm, "Title");
    Text2 = dialogs::addBox(titleForm, "Left Margin (In Pixels)");
    Text3 = dialogs::addBox(titleForm, "Top Margin (In Pixels)");
    chkStyleSheet = new QCheckBox(QStringLiteral("Linked Stylesheet"));
    txtStyleSheet = new QLineEdit;
    cmdStyleSheet = new QPushButton(QStringLiteral("Find"));
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(chkStyleSheet);
    sheetRow->addWidget(txtStyleSheet, 1);
    sheetRow->addWidget(cmdStyleSheet);
    titleForm->addRow(sheetRow);
    // The stylesheet path and its Find button stay hidden until chkStyleSheet is ticked.
    txtStyleSheet->hide();
    cmdStyleSheet->hide();

    // ---- Colors and Graphics
    auto* colorsPage = new QHBoxLayout(picOption[1]);
    auto* rows = new QGridLayout;
    Combo1 = colorBox();
    Combo2 = colorBox();
    Combo3 = colorBox();
    Combo5 = colorBox();
    Combo4 = colorBox();
    struct Row {
        const char* caption;
        QComboBox* box;
        QPushButton** button;
    };
    // Each row ties a caption to its box and to the member that receives its Set Color button.
    // Combo5 comes before Combo4, so the grid reads text, link, visited, active, background, with
    // Command7 and then Command6 in that order.
    const Row colorRows[] = {
        {"Text Color", Combo1, &Command3},      {"Link Color", Combo2, &Command4},
        {"Visited Link Color", Combo3, &Command5}, {"Active Link Color", Combo5, &Command7},
        {"Background Color", Combo4, &Command6},
    };
    int r = 0;
    for (const Row& row : colorRows) {
        *row.button = new QPushButton(QStringLiteral("Set Color"));
        rows->addWidget(new QLabel(QString::fromUtf8(row.caption)), r, 0);
        rows->addWidget(row.box, r, 1);
        rows->addWidget(*row.button, r, 2);
        QComboBox* box = row.box;
        // Both lambdas capture the row's box, so one pair of handlers serves all five rows, and
        // setSampleColor tells them apart by pointer.
        connect(box, &QComboBox::activated, this, [this, box](int index) { colorListClick(box, index); });
        connect(*row.button, &QPushButton::clicked, this, [this, box] { setColorClick(box); });
        ++r;
    }
    Text4 = new QLineEdit;
    Command9 = new QPushButton(QStringLiteral("Find"));
    rows->addWidget(new QLabel(QStringLiteral("Background Image")), r, 0);
    rows->addWidget(Text4, r, 1);
    rows->addWidget(Command9, r, 2);
    Check1 = new QCheckBox(QStringLiteral("Watermark"));
    // Watermark starts disabled, and Text4_Change enables it only while a background image name is
    // present.
    Check1->setEnabled(false);
    rows->addWidget(Check1, r + 1, 1);
    colorsPage->addLayout(rows, 1);

    Picture1 = new QWidget;
    // Without autoFillBackground the panel would not paint the Window colour that setBackColor
    // sets.
    Picture1->setAutoFillBackground(true);
    setBackColor(Picture1, Qt::white);
    auto* samples = new QVBoxLayout(Picture1);
    const QString sample = QStringLiteral("Aa Bb Cc");
    Label9 = new QLabel(sample);
    // The samples start as black text on white, with the link and active-link samples sharing one
    // colour.
    setTextColor(Label9, Qt::black);
    Label10 = new QLabel(sample);
    setTextColor(Label10, QColor(0, 0, 255));
    Label11 = new QLabel(sample);
    setTextColor(Label11, QColor(192, 0, 192));
    Label13 = new QLabel(sample);
    setTextColor(Label13, QColor(0, 0, 255));
    for (QLabel* l : {Label9, Label10, Label11, Label13})
        samples->addWidget(l);
    colorsPage->addWidget(Picture1);

    // ---- META Information
    auto* metaForm = new QFormLayout(picOption[2]);
    txtKeyWords = dialogs::addBox(metaForm, "Document Keywords");
    metaForm->addRow(QString(), new QLabel(QStringLiteral("Separate Words with commas")));
    auto* secondsRow = new QHBoxLayout;
    // The refresh delay starts at 0 and goes to fields() as raw text.
    txtSeconds = new QLineEdit(QStringLiteral("0"));
    txtSeconds->setMaximumWidth(60);
    secondsRow->addWidget(new QLabel(QStringLiteral("Refresh Document After:")));
    secondsRow->addWidget(txtSeconds);
    secondsRow->addWidget(new QLabel(QStringLiteral("Seconds")));
    secondsRow->addStretch();
    metaForm->addRow(secondsRow);
    Check2 = new QCheckBox(QStringLiteral("On Refresh Goto: "));
    txtNewURL = new QLineEdit;
    // txtNewURL and Combo12 start hidden, and Check2_Click and Check3_Click reveal them.
    txtNewURL->hide();
    metaForm->addRow(Check2, txtNewURL);
    Check3 = new QCheckBox(QStringLiteral("Transition (IE)"));
    Combo12 = new QComboBox;
    Combo12->addItems(quickStartTransitions());
    Combo12->hide();
    metaForm->addRow(Check3, Combo12);

    // ---- WebTV
    auto* tvForm = new QFormLayout(picOption[3]);
    // Each WebTV row is a text box plus a Find button. The lambda assigns through its reference
    // parameters, so the members are set before the connects below.
    auto fileRow = [tvForm](const char* label, QLineEdit*& box, QPushButton*& button) {
        box = new QLineEdit;
        button = new QPushButton(QStringLiteral("Find"));
        dialogs::addRowWithButton(tvForm, QString::fromUtf8(label), box, button, 1);
    };
    fileRow("Credits Page", txtTVCredits, Command8);
    fileRow("Instructions Page", txtTVInstruct, Command10);
    fileRow("Graphical Logo", txtTVLogo, Command11);

    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmQuickStart::TabStrip1_Click);
    connect(chkStyleSheet, &QCheckBox::clicked, this, &frmQuickStart::chkStyleSheet_Click);
    connect(Check2, &QCheckBox::clicked, this, &frmQuickStart::Check2_Click);
    connect(Check3, &QCheckBox::clicked, this, &frmQuickStart::Check3_Click);
    connect(Text4, &QLineEdit::textChanged, this, &frmQuickStart::Text4_Change);
    connect(cmdStyleSheet, &QPushButton::clicked, this, &frmQuickStart::cmdStyleSheet_Click);
    connect(Command9, &QPushButton::clicked, this, &frmQuickStart::Command9_Click);
    connect(Command8, &QPushButton::clicked, this, &frmQuickStart::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &frmQuickStart::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &frmQuickStart::Command11_Click);
    connect(Command1, &QPushButton::clicked, this, &frmQuickStart::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmQuickStart::Command2_Click);

    // Starts on the first page. Form_Load runs last because it selects in Combo12, which must
    // already be filled.
    dialogs::showOnlyPage(picOption, 0);
    Form_Load();
}

// Preselects the second transition entry, and fields() passes its index, not its text.
void frmQuickStart::Form_Load() { Combo12->setCurrentIndex(1); }

void frmQuickStart::TabStrip1_Click() { dialogs::showOnlyPage(picOption, TabStrip1->currentIndex()); }

void frmQuickStart::chkStyleSheet_Click()
{
    const bool ticked = chkStyleSheet->isChecked();
    txtStyleSheet->setVisible(ticked);
    cmdStyleSheet->setVisible(ticked);
}

// Flips the URL box's visibility on each click instead of reading the tick. Both start off
// (unticked and hidden), so each click keeps them matched.
void frmQuickStart::Check2_Click() { txtNewURL->setVisible(txtNewURL->isHidden()); }

void frmQuickStart::Check3_Click() { Combo12->setVisible(Combo12->isHidden()); }

// Any non-empty image name enables Watermark. Clearing the name disables it, and fields() then
// reports no watermark even if the box stays ticked.
void frmQuickStart::Text4_Change() { Check1->setEnabled(!Text4->text().isEmpty()); }

void frmQuickStart::setSampleColor(QComboBox* box, quint32 value)
{
    const QColor color = platform::valueToColor(value);
    // Picks the sample by box identity: the background box paints the panel, and each other box
    // recolours its own label.
    if (box == Combo4)
        setBackColor(Picture1, color);
    else if (box == Combo1)
        setTextColor(Label9, color);
    else if (box == Combo2)
        setTextColor(Label10, color);
    else if (box == Combo3)
        setTextColor(Label11, color);
    else if (box == Combo5)
        setTextColor(Label13, color);
}

void frmQuickStart::colorListClick(QComboBox* box, int index)
{
    // An index outside the list is ignored.
    if (index < 0 || index >= box->count())
        return;
    // Only names that html4ColorValue recognises change the sample, and an unknown name leaves it
    // as it was.
    if (const std::optional<quint32> value = html4ColorValue(box->itemText(index)))
        setSampleColor(box, *value);
}

void frmQuickStart::setColorClick(QComboBox* box)
{
    // On cancel nothing changes. After a pick, the sample is painted from lastColor_ and the box
    // shows the returned HTML text.
    const std::optional<QString> html = dialogs::pickColorFrom(lastColor_);
    if (!html)
        return;
    setSampleColor(box, lastColor_);
    box->setEditText(*html);
}

void frmQuickStart::cmdStyleSheet_Click()
{
    dialogs::pickFileNameInto(txtStyleSheet, QStringLiteral("Style Sheet Files (*.CSS)|*.CSS"));
}

void frmQuickStart::Command9_Click() { dialogs::pickFileNameInto(Text4, kAllFilter); }
void frmQuickStart::Command8_Click() { dialogs::pickFileNameInto(txtTVCredits, kPageFilter); }
void frmQuickStart::Command10_Click() { dialogs::pickFileNameInto(txtTVInstruct, kPageFilter); }
void frmQuickStart::Command11_Click() { dialogs::pickFileNameInto(txtTVLogo, kAllFilter); }

QuickStartFields frmQuickStart::fields() const
{
    QuickStartFields f;
    f.docType = Combo7->currentText();
    f.title = Text1->text();
    f.leftMargin = Text2->text();
    f.topMargin = Text3->text();
    f.linkedStyleSheet = chkStyleSheet->isChecked();
    f.styleSheet = txtStyleSheet->text();
    f.textColor = Combo1->currentText();
    f.linkColor = Combo2->currentText();
    f.visitedLinkColor = Combo3->currentText();
    f.activeLinkColor = Combo5->currentText();
    f.backgroundColor = Combo4->currentText();
    f.backgroundImage = Text4->text();
    // Watermark counts only while it is enabled, which needs a background image name.
    f.watermark = Check1->isEnabled() && Check1->isChecked();
    f.keywords = txtKeyWords->text();
    f.seconds = txtSeconds->text();
    f.refreshGoto = Check2->isChecked();
    f.refreshUrl = txtNewURL->text();
    f.transition = Check3->isChecked();
    // The transition is sent as its list index, starting from the entry Form_Load selected.
    f.transitionEntry = Combo12->currentIndex();
    f.tvCredits = txtTVCredits->text();
    f.tvInstructions = txtTVInstruct->text();
    f.tvLogo = txtTVLogo->text();
    return f;
}

void frmQuickStart::Command1_Click()
{
    dialogs::acceptAndInsert(this, generateQuickStart(fields()));
}

// Cancel closes through dialogs::rejectAndFocusEditor rather than a bare reject().
void frmQuickStart::Command2_Click() { dialogs::rejectAndFocusEditor(this); }
