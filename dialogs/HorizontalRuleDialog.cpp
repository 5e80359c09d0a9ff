/*
 * Builds the Horizontal Rule form and turns it into one hr element: OK reads the combos and check
 * boxes into HRuleFields, generateHRule makes the markup and acceptAndInsert puts it into the
 * active document. Set Color runs the colour picker into the colour box, and Cancel only rejects.
 */
#include "dialogs/HorizontalRuleDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

HorizontalRuleDialog::HorizontalRuleDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Horizontal Rule"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    colorCombo = dialogs::editableCombo(dialogs::colorNames());
    setColorButton = new QPushButton(QStringLiteral("Set Color"));
    dialogs::addRowWithButton(form, QStringLiteral("Color"), colorCombo, setColorButton, 1);
    // Preselects 4 for the height and 100% for the width, the same values HRuleFields uses by
    // default.
    heightCombo = dialogs::editableCombo(dialogs::numberItems(1, 10), QStringLiteral("4"));
    form->addRow(QStringLiteral("Height (Pixels)"), heightCombo);
    widthCombo = dialogs::editableCombo(dialogs::numberItems(10, 100, 10, QStringLiteral("%")), QStringLiteral("100%"));
    form->addRow(QStringLiteral("Width"), widthCombo);
    // Unticked at start, matching noShade = false.
    noShadeCheck = new QCheckBox(QStringLiteral("Not Shaded"));
    form->addRow(noShadeCheck);
    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvLayout = new QVBoxLayout(webTv);
    webTvRaisedCheck = new QCheckBox(QStringLiteral("Raised Horizontal Divider"));
    webTvLayout->addWidget(webTvRaisedCheck);
    outer->addWidget(webTv);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));
    connect(setColorButton, &QPushButton::clicked, this, &HorizontalRuleDialog::onSetColorClicked);
    connect(okButton, &QPushButton::clicked, this, &HorizontalRuleDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &HorizontalRuleDialog::onCancelClicked);
}

void HorizontalRuleDialog::onSetColorClicked()
{
    dialogs::pickColorInto(colorCombo);
}

// Editable combos give typed text as well as picked items, e.g. a width typed as "75%" is written
// as "75%".
HRuleFields HorizontalRuleDialog::fields() const
{
    HRuleFields f;
    f.color = colorCombo->currentText();
    f.height = heightCombo->currentText();
    f.width = widthCombo->currentText();
    f.noShade = noShadeCheck->isChecked();
    f.raised = webTvRaisedCheck->isChecked();
    return f;
}

void HorizontalRuleDialog::onOkClicked()
{
    // The markup reflects the form at the moment OK is pressed.
    dialogs::acceptAndInsert(this, generateHRule(fields()));
}

// Closes the dialog without inserting anything.
void HorizontalRuleDialog::onCancelClicked() { reject(); }
