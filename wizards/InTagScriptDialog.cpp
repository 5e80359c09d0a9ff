/*
 * Runs the in-tag script form. The constructor fills the language and event combos from the
 * InTagScript lists and connects OK and Cancel. onOkClicked checks that the event and code are
 * filled, builds the attribute text, closes the dialog and then writes the text into the active
 * document of the DocumentsHost instance.
 */
#include "wizards/InTagScriptDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "seams/DocumentsHost.h"
#include "wizards/InTagScript.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InTagScriptDialog::InTagScriptDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("In-tag Scripts"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    languageCombo = new QComboBox(this);
    languageCombo->setEditable(true);
    languageCombo->addItems(scriptLanguageNames());
    languageCombo->setCurrentText(QStringLiteral("Javascript"));
    eventCombo = new QComboBox(this);
    eventCombo->setEditable(true);
    eventCombo->addItems(scriptEventNames());
    // Resetting both the index and the text leaves the event box empty. The user must then choose
    // or type an event before OK gets past the check.
    eventCombo->setCurrentIndex(-1);
    eventCombo->setCurrentText(QString());
    codeEdit = new QLineEdit(this);
    form->addRow(QStringLiteral("Language"), languageCombo);
    form->addRow(QStringLiteral("Event"), eventCombo);
    form->addRow(QStringLiteral("Code"), codeEdit);
    outer->addLayout(form);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(okButton, &QPushButton::clicked, this, &InTagScriptDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &InTagScriptDialog::onCancelClicked);
}

void InTagScriptDialog::onOkClicked()
{
    // The braced values follow the member order of InTagScriptFields: language, event, code.
    const InTagScriptFields fields{languageCombo->currentText(), eventCombo->currentText(), codeEdit->text()};
    if (!fields.complete()) {
        // With a box left empty, the dialog stays open so it can be filled in.
        showMessage(inTagScriptIncompleteMessage());
        return;
    }
    // The text is built while the controls are still read, before accept() closes the dialog.
    const QString text = generateInTagScript(fields);
    accept();
    // Without a document there is nothing to write into; the Tools menu is
    // off then, so only a caller that ignores it gets here.
    DocumentsHost* main = DocumentsHost::instance();
    // Any of the host, the active window or its source editor may be missing. The dialog is
    // already closed by then, so the call simply ends without writing.
    DocumentWindow* form = main ? main->activeDocumentWindow() : nullptr;
    if (!form || !form->sourceEditor)
        return;
    dialogs::writeIntoDocument(*form, text);
}

void InTagScriptDialog::onCancelClicked() { reject(); }
