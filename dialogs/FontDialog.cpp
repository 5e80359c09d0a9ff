/*
 * Builds the Font Wizard form, fills both font-name boxes with the screen fonts and, on OK, hands
 * the boxes plus the active document's selection to generateFont and inserts the result through
 * acceptAndInsert. Choose runs a colour picker seeded from lastColor_ and writes the picked colour
 * into the colour box. Cancel rejects the dialog and hands focus back to the editor.
 */
#include "dialogs/FontDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FontDialog::FontDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Font Wizard"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    fontSizeCombo = new QComboBox;
    // Sizes 1 to 7, not editable; index -1 leaves the box blank, so an empty size reaches
    // FontFields unless one is picked.
    fontSizeCombo->addItems(dialogs::numberItems(1, 7));
    fontSizeCombo->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Font Size"), fontSizeCombo);

    fontColorCombo = dialogs::editableCombo(dialogs::colorNames());
    chooseButton = new QPushButton(QStringLiteral("Choose"));
    dialogs::addRowWithButton(form, QStringLiteral("Font Color"), fontColorCombo, chooseButton, 1);

    // Created empty; loadScreenFonts fills both face boxes at the end of the constructor, once the
    // whole form exists.
    primaryFontCombo = dialogs::editableCombo({});
    form->addRow(QStringLiteral("Primary Font Name"), primaryFontCombo);
    secondaryFontCombo = dialogs::editableCombo({});
    form->addRow(QStringLiteral("Secondary Font Name"), secondaryFontCombo);

    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvForm = new QFormLayout(webTv);
    webTvEffectCombo = dialogs::editableCombo({QStringLiteral("emboss"), QStringLiteral("relief"), QStringLiteral("shadow")});
    webTvForm->addRow(QStringLiteral("Effect"), webTvEffectCombo);
    webTvTransparencyCombo = dialogs::editableCombo(dialogs::numberItems(0, 100, 10));
    webTvForm->addRow(QStringLiteral("Transparency"), webTvTransparencyCombo);
    outer->addWidget(webTv);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(chooseButton, &QPushButton::clicked, this, &FontDialog::onChooseClicked);
    connect(okButton, &QPushButton::clicked, this, &FontDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FontDialog::onCancelClicked);
    // Runs last, after both face boxes have been created.
    loadScreenFonts();
}

void FontDialog::loadScreenFonts()
{
    const QStringList fonts = dialogs::screenFonts();
    primaryFontCombo->addItems(fonts);
    secondaryFontCombo->addItems(fonts);
    // addItems selects the first font; clearing the index and the edit text leaves both boxes
    // blank, so no face is written unless the user picks or types one.
    primaryFontCombo->setCurrentIndex(-1);
    secondaryFontCombo->setCurrentIndex(-1);
    primaryFontCombo->setEditText(QString());
    secondaryFontCombo->setEditText(QString());
}

void FontDialog::onChooseClicked()
{
    // A cancelled picker gives an empty optional and the colour box keeps its text.
    if (const std::optional<QString> html = dialogs::pickColorFrom(lastColor_))
        fontColorCombo->setEditText(*html);
}

FontFields FontDialog::fields() const
{
    FontFields f;
    // Every box is read as text, typed or picked; empty ones pass as empty strings for
    // generateFont to handle.
    f.size = fontSizeCombo->currentText();
    f.color = fontColorCombo->currentText();
    f.primaryFace = primaryFontCombo->currentText();
    f.secondaryFace = secondaryFontCombo->currentText();
    f.effect = webTvEffectCombo->currentText();
    f.transparency = webTvTransparencyCombo->currentText();
    // Read on each fields() call, so the text wrapped is the selection at that moment.
    f.selection = dialogs::activeSelection();
    return f;
}

void FontDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateFont(fields()));
}

// Unlike a plain reject, this also returns keyboard focus to the editor.
void FontDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }
