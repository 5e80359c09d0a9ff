/*
 * Builds the Horizontal Rule form and, on OK, sends its values through generateHRule and
 * acceptAndInsert into the active document. Set Color runs the colour picker into the colour box;
 * Cancel only rejects.
 */
#include "dialogs/HRule.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

HRule::HRule(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Horizontal Rule"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    cboColor = dialogs::editableCombo(dialogs::colorNames());
    Command2 = new QPushButton(QStringLiteral("Set Color"));
    dialogs::addRowWithButton(form, QStringLiteral("Color"), cboColor, Command2, 1);
    // Height starts at 4 and width at 100%, the same as the HRuleFields defaults.
    cboHeight = dialogs::editableCombo(dialogs::numberItems(1, 10), QStringLiteral("4"));
    form->addRow(QStringLiteral("Height (Pixels)"), cboHeight);
    cboWidth = dialogs::editableCombo(dialogs::numberItems(10, 100, 10, QStringLiteral("%")), QStringLiteral("100%"));
    form->addRow(QStringLiteral("Width"), cboWidth);
    // Both check boxes start unticked, as noShade and raised do in HRuleFields.
    chkNoshade = new QCheckBox(QStringLiteral("Not Shaded"));
    form->addRow(chkNoshade);
    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvLayout = new QVBoxLayout(webTv);
    chkTVRaised = new QCheckBox(QStringLiteral("Raised Horizontal Divider"));
    webTvLayout->addWidget(chkTVRaised);
    outer->addWidget(webTv);

    outer->addLayout(dialogs::okCancelRow(cmdOK, cmdCancel, this));
    connect(Command2, &QPushButton::clicked, this, &HRule::Command2_Click);
    connect(cmdOK, &QPushButton::clicked, this, &HRule::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &HRule::cmdCancel_Click);
}

void HRule::Command2_Click()
{
    dialogs::pickColorInto(cboColor);
}

// The combos are editable, so typed values pass through unchanged, e.g. a height of "3" or a width
// of "50%".
HRuleFields HRule::fields() const
{
    HRuleFields f;
    f.color = cboColor->currentText();
    f.height = cboHeight->currentText();
    f.width = cboWidth->currentText();
    f.noShade = chkNoshade->isChecked();
    f.raised = chkTVRaised->isChecked();
    return f;
}

void HRule::cmdOK_Click()
{
    // The rule is built from the form at the moment OK is pressed.
    dialogs::acceptAndInsert(this, generateHRule(fields()));
}

// Closes without inserting anything.
void HRule::cmdCancel_Click() { reject(); }
