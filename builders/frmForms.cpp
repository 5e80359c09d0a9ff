/*
 * Collects the attributes of a form element and inserts the markup generateForm makes from them
 * into the active document. fields() copies every box and list into a FormFields record; OK builds
 * the text from it before closing, while the e-mail button sends that record through
 * applyMailHandling and writes the changed action, method, encoding and name back into the boxes.
 */
#include "builders/frmForms.h"

#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmForms::frmForms(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form Builder"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    txtName = dialogs::addBox(form, "Name");
    txtID = dialogs::addBox(form, "ID");
    txtClass = dialogs::addBox(form, "Class");
    txtTitle = dialogs::addBox(form, "Title");
    Text1 = dialogs::addBox(form, "URL which processes the actions of the form");
    Command3 = new QPushButton(QStringLiteral("Use E-mail For Form Handling"));
    form->addRow(Command3);
    // The lists are editable, so a value not offered here is taken as typed.
    Combo3 = dialogs::editableList({QStringLiteral("GET"), QStringLiteral("POST")});
    form->addRow(QStringLiteral("Method"), Combo3);
    Combo1 = dialogs::editableList(
        {QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"), QStringLiteral("_top")});
    form->addRow(QStringLiteral("Target"), Combo1);
    Combo2 = dialogs::editableList({QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("multipart/form-data")});
    form->addRow(QStringLiteral("EncType"), Combo2);

    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    connect(Command1, &QPushButton::clicked, this, &frmForms::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmForms::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmForms::Command3_Click);
}

FormFields frmForms::fields() const
{
    FormFields f;
    f.name = txtName->text();
    f.id = txtID->text();
    f.className = txtClass->text();
    f.title = txtTitle->text();
    f.action = Text1->text();
    f.method = Combo3->currentText();
    f.target = Combo1->currentText();
    f.enctype = Combo2->currentText();
    return f;
}

void frmForms::Command1_Click()
{
    // The text is built while the boxes still hold their values, then the dialog closes and the
    // editor takes focus before the insert.
    const QString text = generateForm(fields());
    accept();
    dialogs::focusActiveEditor();
    dialogs::insertIntoActiveDocument(text);
}

void frmForms::Command2_Click() { dialogs::rejectAndFocusEditor(this); }

void frmForms::Command3_Click()
{
    const QString address = platform::Dialogs::current().input(QStringLiteral("Enter E-mail address"));
    FormFields f = fields();
    applyMailHandling(f, address);
    // An empty address leaves every box untouched: the record changed by applyMailHandling is a
    // copy and is dropped.
    if (address.isEmpty())
        return;
    Text1->setText(f.action);
    Combo3->setCurrentText(f.method);
    Combo2->setCurrentText(f.enctype);
    txtName->setText(f.name);
}

void frmForms::done(int result)
{
    QDialog::done(result);
    dialogs::enableMainWindow();
}
