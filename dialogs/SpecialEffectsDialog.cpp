/*
 * Builds a four-tab dialog whose pages each feed one generator from SpecialEffectsMarkup. Colour
 * choices are QLabel swatches registered by makeSwatch; eventFilter routes a mouse release on any
 * of them to onSwatchClicked, which opens the standard colour dialog. generate picks the generator
 * that matches the page showing and packs that page's boxes into its fields struct. onOkClicked
 * then either shows the refusal or inserts the text.
 */
#include "dialogs/SpecialEffectsDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/NumberText.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

SpecialEffectsDialog::SpecialEffectsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Special Effects"));
    auto* outer = new QVBoxLayout(this);

    pageTabBar = new QTabBar(this);
    // Each row holds a tab title and its tooltip, and the row order fixes the tab indices that
    // generate switches on.
    const char* const tabs[][2] = {
        {"3D Text", "Creates 3-D Text"},
        {"Sloped Text", "Creates a line of sloped text"},
        {"Gradient Divider", "Creates a horizontal gradient divider"},
        {"Gradient Text", "Creates a line of text with gradient coloring"},
    };
    for (const auto& tab : tabs) {
        const int i = pageTabBar->addTab(QString::fromUtf8(tab[0]));
        pageTabBar->setTabToolTip(i, QString::fromUtf8(tab[1]));
    }
    outer->addWidget(pageTabBar);

    // Fills pages_ with four pages in tab order; the named page pointers below simply alias its
    // entries.
    outer->addWidget(dialogs::stackedPages(this, 4, pages_));
    const QList<QFormLayout*> forms = dialogs::formsOn(pages_);
    text3DPage = pages_[0];
    slopedTextPage = pages_[1];
    gradientDividerPage = pages_[2];
    gradientTextPage = pages_[3];

    text3DEdit = dialogs::addBox(forms[0], "Text Displayed:");
    // Created with no items and Arial as its text; loadInitialState adds the screen fonts
    // afterwards.
    text3DFontCombo = dialogs::editableCombo({}, QStringLiteral("Arial"));
    forms[0]->addRow(QStringLiteral("Font"), text3DFontCombo);
    text3DFontSizeCombo = dialogs::editableCombo(dialogs::numberItems(10, 48, 2), QStringLiteral("30"));
    forms[0]->addRow(QStringLiteral("Font Size"), text3DFontSizeCombo);
    // Uses makeSwatch rather than colorSwatch directly, so the label joins swatches_ and its
    // clicks reach onSwatchClicked.
    text3DBackColorLabel = makeSwatch(0xC0C0C0);
    forms[0]->addRow(QStringLiteral("Back Color"), text3DBackColorLabel);
    text3DFrontColorLabel = makeSwatch(0xC00000);  // #0000C0
    forms[0]->addRow(QStringLiteral("Front Color"), text3DFrontColorLabel);

    slopedTextEdit = dialogs::addBox(forms[1], "Text Displayed");
    smallestFontCombo = dialogs::editableCombo(dialogs::numberItems(1, 7), QStringLiteral("1"));
    forms[1]->addRow(QStringLiteral("Smallest Font"), smallestFontCombo);
    largestFontCombo = dialogs::editableCombo(dialogs::numberItems(1, 7), QStringLiteral("1"));
    forms[1]->addRow(QStringLiteral("Largest Font"), largestFontCombo);

    // Defaults are 5 pixels and 10 steps, and 10 steps give the divider 12 cells.
    dividerHeightEdit = dialogs::addBox(forms[2], "Height (In Pixels)", "5");
    dividerStepsEdit = dialogs::addBox(forms[2], "Steps", "10");
    dividerColor1Label = makeSwatch(0x000000);
    forms[2]->addRow(QStringLiteral("Color 1"), dividerColor1Label);
    dividerColor2Label = makeSwatch(0xFFFFFF);
    forms[2]->addRow(QStringLiteral("Color 2"), dividerColor2Label);

    gradientTextEdit = dialogs::addBox(forms[3], "Text");
    gradientFontSizeCombo = dialogs::editableCombo({QStringLiteral("8pt"), QStringLiteral("12pt"), QStringLiteral("14pt"),
                                                    QStringLiteral("16pt"), QStringLiteral("18pt"), QStringLiteral("20pt"),
                                                    QStringLiteral("22pt"), QStringLiteral("24pt"), QStringLiteral("48pt")},
                                                   QStringLiteral("12pt"));
    forms[3]->addRow(QStringLiteral("Font-Size"), gradientFontSizeCombo);
    gradientColor1Label = makeSwatch(0x000000);
    forms[3]->addRow(QStringLiteral("Color 1"), gradientColor1Label);
    gradientColor2Label = makeSwatch(0xFFFFFF);
    forms[3]->addRow(QStringLiteral("Color 2"), gradientColor2Label);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(pageTabBar, &QTabBar::currentChanged, this, &SpecialEffectsDialog::onPageTabClicked);
    connect(dividerStepsEdit, &QLineEdit::textChanged, this, &SpecialEffectsDialog::onDividerStepsChanged);
    connect(okButton, &QPushButton::clicked, this, &SpecialEffectsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SpecialEffectsDialog::onCancelClicked);

    dialogs::showOnlyPage(pages_, 0);
    loadInitialState();
}

QLabel* SpecialEffectsDialog::makeSwatch(quint32 value)
{
    QLabel* swatch = dialogs::colorSwatch(value, this);
    swatches_ << swatch;
    return swatch;
}

quint32 SpecialEffectsDialog::swatchColor(const QLabel* swatch)
{
    return dialogs::swatchColor(swatch);
}

bool SpecialEffectsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Handles only a mouse release on a registered swatch, consuming it by returning true; every
    // other event, and releases on other watched objects, go to QDialog's filter.
    if (event->type() == QEvent::MouseButtonRelease)
        for (QLabel* swatch : swatches_)
            if (watched == swatch) {
                onSwatchClicked(swatch);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void SpecialEffectsDialog::loadInitialState()
{
    dialogs::setWholeText(slopedTextEdit, dialogs::activeSelection());
    text3DFontCombo->addItems(dialogs::screenFonts());
    // Clears the index before setting the edit text, so Arial shows rather than whichever font the
    // list puts first.
    text3DFontCombo->setCurrentIndex(-1);
    text3DFontCombo->setEditText(QStringLiteral("Arial"));
}

void SpecialEffectsDialog::onPageTabClicked() { dialogs::showOnlyPage(pages_, pageTabBar->currentIndex()); }

void SpecialEffectsDialog::onDividerStepsChanged()
{
    // Text whose leading number reads as 0, such as "0", is replaced by 1. Setting the text fires
    // this slot again, but it then reads 1 and returns, so there is no loop.
    if (numbertext::leadingNumber(dividerStepsEdit->text()) != 0)
        return;
    // Replaced and selected, so the next keystroke types over the 1.
    dividerStepsEdit->setText(QStringLiteral("1"));
    dividerStepsEdit->selectAll();
}

void SpecialEffectsDialog::onSwatchClicked(QLabel* swatch)
{
    // A cancelled colour dialog leaves the swatch as it was; a chosen value keeps only its low 24
    // bits, the 0x00BBGGRR form that swatchColor reads back.
    if (const std::optional<quint32> value = platform::StandardDialogs::current().chooseColor(0))
        dialogs::setSwatchColor(swatch, *value & 0xFFFFFF);
}

EffectResult SpecialEffectsDialog::generate() const
{
    // Index 0, and any index not listed, builds 3D text.
    switch (dialogs::shownPage(pages_)) {
    case 1:
        return generateSlopedText(
            {slopedTextEdit->text(), smallestFontCombo->currentText(), largestFontCombo->currentText()});
    case 2:
        return generateGradientDivider({dividerHeightEdit->text(), dividerStepsEdit->text(),
                                        swatchColor(dividerColor1Label), swatchColor(dividerColor2Label)});
    case 3:
        return generateGradientText({gradientTextEdit->text(), gradientFontSizeCombo->currentText(),
                                     swatchColor(gradientColor1Label), swatchColor(gradientColor2Label)});
    default:
        return generate3DText({text3DEdit->text(), text3DFontCombo->currentText(), text3DFontSizeCombo->currentText(),
                               swatchColor(text3DBackColorLabel), swatchColor(text3DFrontColorLabel)});
    }
}

void SpecialEffectsDialog::onOkClicked()
{
    const EffectResult result = generate();
    // On a refusal the dialog stays open with its boxes unchanged, so the user can correct them
    // and press OK again.
    if (result.refused()) {
        showMessage(result.refusal);
        return;
    }
    dialogs::acceptAndInsert(this, result.text);
}

void SpecialEffectsDialog::onCancelClicked() { reject(); }
