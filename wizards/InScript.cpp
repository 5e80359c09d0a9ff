/*
 * Runs the in-tag script form. The constructor fills the language and event combos from the
 * InTagScript lists and wires OK and Cancel. OK checks the fields, builds the attribute text,
 * closes the dialog and then writes the text into the main window's active document.
 */
#include "wizards/InScript.h"

#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "shell/MDIform1.h"
#include "wizards/InTagScript.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InScript::InScript(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("In-tag Scripts"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboLanguage = new QComboBox(this);
    cboLanguage->setEditable(true);
    cboLanguage->addItems(scriptLanguageNames());
    cboLanguage->setCurrentText(QStringLiteral("Javascript"));
    cboEvent = new QComboBox(this);
    cboEvent->setEditable(true);
    cboEvent->addItems(scriptEventNames());
    // Clearing both the index and the text leaves the event box blank, so an event must be picked
    // or typed before OK gets past the check.
    cboEvent->setCurrentIndex(-1);
    cboEvent->setCurrentText(QString());
    txtString = new QLineEdit(this);
    form->addRow(QStringLiteral("Language"), cboLanguage);
    form->addRow(QStringLiteral("Event"), cboEvent);
    form->addRow(QStringLiteral("Code"), txtString);
    outer->addLayout(form);

    outer->addLayout(dialogs::okCancelRow(Command2, Command1, this));

    connect(Command2, &QPushButton::clicked, this, &InScript::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &InScript::Command1_Click);
}

void InScript::Command2_Click()
{
    // The braced order follows InTagScriptFields: language, event, code.
    const InTagScriptFields fields{cboLanguage->currentText(), cboEvent->currentText(), txtString->text()};
    if (!fields.complete()) {
        // When the form is incomplete, the dialog stays open for correction.
        MsgBox(inTagScriptIncompleteMessage());
        return;
    }
    // The text is built from the controls before accept() closes the dialog.
    const QString text = generateInTagScript(fields);
    accept();
    // Without a document there is nothing to write into; the Tools menu is
    // off then, so only a caller that ignores it gets here.
    MDIform1* main = MDIform1::instance();
    // Either lookup may come up empty, and the form may lack its editor. In each case the dialog
    // has already closed, but nothing is written.
    DocumentWindow* form = main ? main->ActiveForm() : nullptr;
    if (!form || !form->Text1)
        return;
    dialogs::writeIntoDocument(*form, text);
}

void InScript::Command1_Click() { reject(); }
