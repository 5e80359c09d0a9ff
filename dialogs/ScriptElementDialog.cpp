/*
 * Builds the Insert Script window: an editable language list that starts on Javascript, and a
 * one-line source box. OK collects both through fields, turns them into a script element with
 * generateScriptElement and inserts it. Cancel closes the window without inserting and gives the
 * focus back to the editor.
 */
#include "dialogs/ScriptElementDialog.h"

#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ScriptElementDialog::ScriptElementDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insert Script"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    // The list is editable, so a language other than the four offered is passed on as typed.
    languageCombo = dialogs::editableCombo({QStringLiteral("Javascript"), QStringLiteral("JScript"),
                                        QStringLiteral("VBScript"), QStringLiteral("VBS")},
                                       QStringLiteral("Javascript"));
    form->addRow(QStringLiteral("Language"), languageCombo);
    sourceEdit = dialogs::addBox(form, "Source");
    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));
    connect(okButton, &QPushButton::clicked, this, &ScriptElementDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ScriptElementDialog::onCancelClicked);
}

ScriptFields ScriptElementDialog::fields() const
{
    return {languageCombo->currentText(), sourceEdit->text()};
}

void ScriptElementDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateScriptElement(fields()));
}

void ScriptElementDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }
