/*
 * Shows the first step of the frame builder and, after Next, opens the frame editor for rows first
 * or columns first as chosen.
 */
#include "wizards/FormWizard.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "wizards/FrameEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FormWizard::FormWizard() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Frame Builder"));
    auto* outer = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("Step 1"), this);
    auto* options = new QVBoxLayout(Frame1);
    optRows = new QRadioButton(QStringLiteral("Start With Rows"), Frame1);
    optColumns = new QRadioButton(QStringLiteral("Start With Columns"), Frame1);
    // Rows first is the default, so pressing Next without a change opens the rows-first editor.
    optRows->setChecked(true);
    options->addWidget(optRows);
    options->addWidget(optColumns);
    outer->addWidget(Frame1);

    outer->addLayout(dialogs::okCancelRow(Command2, Command1, this, QStringLiteral("&Next")));

    connect(Command2, &QPushButton::clicked, this, &FormWizard::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &FormWizard::Command1_Click);
}

void FormWizard::showModalAndUnload()
{
    bool next = false;
    bool rowsFirst = true;
    {
        // The first window lives only in this block, so it is destroyed before the editor appears;
        // its result and choice are read before that.
        FormWizard first;
        dialogs::showModal(first);
        // Closing the window any way other than Next counts as not accepted, so no editor opens.
        next = first.result() == QDialog::Accepted;
        rowsFirst = first.optRows->isChecked();
    }
    if (next)
        FrameEditor::showEditor(rowsFirst);
}

void FormWizard::Command2_Click() { accept(); }
void FormWizard::Command1_Click() { reject(); }
