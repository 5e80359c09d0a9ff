/*
 * Builds a two-box form for a script's language and source. On OK it hands both texts to
 * generateScriptElement and inserts the result into the active document. Cancel rejects the dialog
 * and returns focus to the editor.
 */
#include "dialogs/frmInsertScript.h"

#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInsertScript::frmInsertScript(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insert Script"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    // Language starts at Javascript, but any typed language name is passed on as it stands.
    cboScript = dialogs::editableCombo({QStringLiteral("Javascript"), QStringLiteral("JScript"),
                                        QStringLiteral("VBScript"), QStringLiteral("VBS")},
                                       QStringLiteral("Javascript"));
    form->addRow(QStringLiteral("Language"), cboScript);
    txtSource = dialogs::addBox(form, "Source");
    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));
    connect(Command1, &QPushButton::clicked, this, &frmInsertScript::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInsertScript::Command2_Click);
}

ScriptFields frmInsertScript::fields() const
{
    // Brace initialisation follows ScriptFields' member order, so the language text fills its
    // first member and the source its second.
    return {cboScript->currentText(), txtSource->text()};
}

void frmInsertScript::Command1_Click()
{
    dialogs::acceptAndInsert(this, generateScriptElement(fields()));
}

void frmInsertScript::Command2_Click() { dialogs::rejectAndFocusEditor(this); }
