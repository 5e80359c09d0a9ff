#include "dialogs/frmInsertScript.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<frmInsertScript>& shared()
{
    static QPointer<frmInsertScript> p;
    return p;
}

} // namespace

frmInsertScript::frmInsertScript(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insert Script"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    cboScript = dialogs::editableCombo({QStringLiteral("Javascript"), QStringLiteral("JScript"),
                                        QStringLiteral("VBScript"), QStringLiteral("VBS")},
                                       QStringLiteral("Javascript"));
    form->addRow(QStringLiteral("Language"), cboScript);
    txtSource = new QLineEdit;
    form->addRow(QStringLiteral("Source"), txtSource);
    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));
    connect(Command1, &QPushButton::clicked, this, &frmInsertScript::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInsertScript::Command2_Click);
}

frmInsertScript& frmInsertScript::instance()
{
    if (!shared())
        shared() = new frmInsertScript;
    return *shared();
}

void frmInsertScript::showModalAndUnload()
{
    dialogs::showModal(instance());
    delete shared().data();
}

ScriptFields frmInsertScript::fields() const
{
    return {cboScript->currentText(), txtSource->text()};
}

void frmInsertScript::Command1_Click()
{
    const QString text = generateScriptElement(fields());
    accept();
    dialogs::insertIntoActiveDocument(text);
}

void frmInsertScript::Command2_Click()
{
    reject();
    dialogs::focusActiveEditor();
}
