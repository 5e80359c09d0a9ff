/*
 * Builds the special-effects dialog: a tab bar over four stacked pages (3D text, sloped text,
 * gradient divider, gradient text), each with its own form of boxes, combos and colour swatches. A
 * click on a swatch reaches eventFilter, which opens a colour chooser that rewrites that swatch.
 * On OK, generate() reads only the page that is showing and calls that page's generator. A refused
 * result is shown in a message box and the dialog stays open; otherwise the text goes to
 * dialogs::acceptAndInsert.
 */
#include "dialogs/CStuff.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

CStuff::CStuff(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Special Effects"));
    auto* outer = new QVBoxLayout(this);

    TabStrip1 = new QTabBar(this);
    // Tab order has to match page order: tab i selects pages_[i], and generate() switches on the
    // same indices.
    const char* const tabs[][2] = {
        {"3D Text", "Creates 3-D Text"},
        {"Sloped Text", "Creates a line of sloped text"},
        {"Gradient Divider", "Creates a horizontal gradient divider"},
        {"Gradient Text", "Creates a line of text with gradient coloring"},
    };
    for (const auto& tab : tabs) {
        const int i = TabStrip1->addTab(QString::fromUtf8(tab[0]));
        TabStrip1->setTabToolTip(i, QString::fromUtf8(tab[1]));
    }
    outer->addWidget(TabStrip1);

    // stackedPages fills pages_ with four pages, and formsOn returns one form per page in the same
    // order, so forms[k] lays out pages_[k].
    outer->addWidget(dialogs::stackedPages(this, 4, pages_));
    const QList<QFormLayout*> forms = dialogs::formsOn(pages_);
    Picture4 = pages_[0];
    Picture1 = pages_[1];
    Picture2 = pages_[2];
    Picture3 = pages_[3];

    Text17 = dialogs::addBox(forms[0], "Text Displayed:");
    Combo4 = dialogs::editableCombo({}, QStringLiteral("Arial"));
    forms[0]->addRow(QStringLiteral("Font"), Combo4);
    Combo5 = dialogs::editableCombo(dialogs::numberItems(10, 48, 2), QStringLiteral("30"));
    forms[0]->addRow(QStringLiteral("Font Size"), Combo5);
    Label22 = makeSwatch(0xC0C0C0);
    forms[0]->addRow(QStringLiteral("Back Color"), Label22);
    Label23 = makeSwatch(0xC00000);  // #0000C0
    forms[0]->addRow(QStringLiteral("Front Color"), Label23);

    Text1 = dialogs::addBox(forms[1], "Text Displayed");
    Combo1 = dialogs::editableCombo(dialogs::numberItems(1, 7), QStringLiteral("1"));
    forms[1]->addRow(QStringLiteral("Smallest Font"), Combo1);
    Combo2 = dialogs::editableCombo(dialogs::numberItems(1, 7), QStringLiteral("1"));
    forms[1]->addRow(QStringLiteral("Largest Font"), Combo2);

    Text2 = dialogs::addBox(forms[2], "Height (In Pixels)", "5");
    Text3 = dialogs::addBox(forms[2], "Steps", "10");
    lblDivGradient1 = makeSwatch(0x000000);
    forms[2]->addRow(QStringLiteral("Color 1"), lblDivGradient1);
    lblDivGradient2 = makeSwatch(0xFFFFFF);
    forms[2]->addRow(QStringLiteral("Color 2"), lblDivGradient2);

    Text16 = dialogs::addBox(forms[3], "Text");
    Combo3 = dialogs::editableCombo({QStringLiteral("8pt"), QStringLiteral("12pt"), QStringLiteral("14pt"),
                                     QStringLiteral("16pt"), QStringLiteral("18pt"), QStringLiteral("20pt"),
                                     QStringLiteral("22pt"), QStringLiteral("24pt"), QStringLiteral("48pt")},
                                    QStringLiteral("12pt"));
    forms[3]->addRow(QStringLiteral("Font-Size"), Combo3);
    lblGradient1 = makeSwatch(0x000000);
    forms[3]->addRow(QStringLiteral("Color 1"), lblGradient1);
    lblGradient2 = makeSwatch(0xFFFFFF);
    forms[3]->addRow(QStringLiteral("Color 2"), lblGradient2);

    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    connect(TabStrip1, &QTabBar::currentChanged, this, &CStuff::TabStrip1_Click);
    connect(Text3, &QLineEdit::textChanged, this, &CStuff::Text3_Change);
    connect(Command1, &QPushButton::clicked, this, &CStuff::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CStuff::Command2_Click);

    dialogs::showOnlyPage(pages_, 0);
    Form_Load();
}

QLabel* CStuff::makeSwatch(quint32 value)
{
    QLabel* swatch = dialogs::colorSwatch(value, this);
    // Each swatch is recorded so that eventFilter can recognise clicks on it.
    swatches_ << swatch;
    return swatch;
}

quint32 CStuff::swatchColor(const QLabel* swatch)
{
    return dialogs::swatchColor(swatch);
}

bool CStuff::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse release on a recorded swatch opens the colour chooser and returns true, which
    // consumes the event; any other event or object goes on to QDialog's filter.
    if (event->type() == QEvent::MouseButtonRelease)
        for (QLabel* swatch : swatches_)
            if (watched == swatch) {
                swatch_Click(swatch);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void CStuff::Form_Load()
{
    Text1->setText(dialogs::activeSelection());
    Combo4->addItems(dialogs::screenFonts());
    // Adding fonts to the empty combo selects the first one, so the index is cleared and the text
    // set back to Arial.
    Combo4->setCurrentIndex(-1);
    Combo4->setEditText(QStringLiteral("Arial"));
}

// The current tab index is the page index to show.
void CStuff::TabStrip1_Click() { dialogs::showOnlyPage(pages_, TabStrip1->currentIndex()); }

void CStuff::Text3_Change()
{
    // When vb::Val reads the text as zero (for example "0"), the box is reset to "1". That setText
    // fires this handler again, and because "1" reads as nonzero it returns at once.
    if (vb::Val(Text3->text()) != 0)
        return;
    // Replaced and selected, so the next keystroke types over the 1.
    Text3->setText(QStringLiteral("1"));
    Text3->selectAll();
}

void CStuff::swatch_Click(QLabel* swatch)
{
    // Only a confirmed choice changes the swatch. The mask keeps the low 24 bits, so 0x12ABCDEF is
    // stored as 0xABCDEF.
    if (const std::optional<quint32> value = platform::Dialogs::current().chooseColor(0))
        dialogs::setSwatchColor(swatch, *value & 0xFFFFFF);
}

EffectResult CStuff::generate() const
{
    // Pages 1 to 3 map to their own generators; page 0 and any other index fall through to the 3D
    // text generator.
    switch (dialogs::shownPage(pages_)) {
    case 1:
        return generateSlopedText({Text1->text(), Combo1->currentText(), Combo2->currentText()});
    case 2:
        return generateGradientDivider(
            {Text2->text(), Text3->text(), swatchColor(lblDivGradient1), swatchColor(lblDivGradient2)});
    case 3:
        return generateGradientText(
            {Text16->text(), Combo3->currentText(), swatchColor(lblGradient1), swatchColor(lblGradient2)});
    default:
        return generate3DText(
            {Text17->text(), Combo4->currentText(), Combo5->currentText(), swatchColor(Label22), swatchColor(Label23)});
    }
}

void CStuff::Command1_Click()
{
    const EffectResult result = generate();
    // A refused result shows its refusal text and leaves the dialog open with its inputs.
    if (result.refused()) {
        MsgBox(result.refusal);
        return;
    }
    dialogs::acceptAndInsert(this, result.text);
}

void CStuff::Command2_Click() { reject(); }
