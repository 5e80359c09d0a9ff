/*
 * Asks whether the frame layout starts with rows or columns, then hands that choice to
 * FrameWizard::showEditor once Next is pressed.
 */
#include "wizards/FrameBuilderDialog.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "wizards/FrameWizard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrameBuilderDialog::FrameBuilderDialog() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Frame Builder"));
    auto* outer = new QVBoxLayout(this);
    auto* stepBox = new QGroupBox(QStringLiteral("Step 1"), this);
    auto* options = new QVBoxLayout(stepBox);
    startWithRowsRadio = new QRadioButton(QStringLiteral("Start With Rows"), stepBox);
    startWithColumnsRadio = new QRadioButton(QStringLiteral("Start With Columns"), stepBox);
    // Starting checked on rows means Next alone opens the rows-first editor; the two radio buttons
    // share a parent box, so checking one clears the other.
    startWithRowsRadio->setChecked(true);
    options->addWidget(startWithRowsRadio);
    options->addWidget(startWithColumnsRadio);
    outer->addWidget(stepBox);

    outer->addLayout(dialogs::okCancelRow(nextButton, cancelButton, this, QStringLiteral("&Next")));

    connect(nextButton, &QPushButton::clicked, this, &FrameBuilderDialog::onNextClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FrameBuilderDialog::onCancelClicked);
}

void FrameBuilderDialog::showModalAndUnload()
{
    bool next = false;
    bool rowsFirst = true;
    {
        // Kept in an inner block so the dialog is gone before the editor opens; the result and
        // radio state are copied out while it still exists.
        FrameBuilderDialog first;
        dialogs::showModal(first);
        // Cancel or closing the window leaves the result rejected and skips the editor.
        next = first.result() == QDialog::Accepted;
        rowsFirst = first.startWithRowsRadio->isChecked();
    }
    if (next)
        FrameWizard::showEditor(rowsFirst);
}

void FrameBuilderDialog::onNextClicked() { accept(); }
void FrameBuilderDialog::onCancelClicked() { reject(); }
