/*
 * Builds the form builder window and turns its boxes into the frame of a form element. fields()
 * reads every box and list into a FormFields; OK passes it to generateForm, closes the window,
 * focuses the active editor and inserts the text there. The e-mail button asks for an address,
 * lets applyMailHandling rewrite a copy of the fields and writes back only what that sets. accept
 * and reject both end in done, which gives the main window its input back.
 */
#include "builders/FormBuilderDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FormBuilderDialog::FormBuilderDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form Builder"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);

    nameEdit = dialogs::addBox(form, "Name");
    idEdit = dialogs::addBox(form, "ID");
    classEdit = dialogs::addBox(form, "Class");
    titleEdit = dialogs::addBox(form, "Title");
    actionEdit = dialogs::addBox(form, "URL which processes the actions of the form");
    useEmailButton = new QPushButton(QStringLiteral("Use E-mail For Form Handling"));
    form->addRow(useEmailButton);
    methodCombo = dialogs::editableList({QStringLiteral("GET"), QStringLiteral("POST")});
    form->addRow(QStringLiteral("Method"), methodCombo);
    targetCombo = dialogs::editableList(
        {QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"), QStringLiteral("_top")});
    form->addRow(QStringLiteral("Target"), targetCombo);
    encTypeCombo = dialogs::editableList(
        {QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("multipart/form-data")});
    form->addRow(QStringLiteral("EncType"), encTypeCombo);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(okButton, &QPushButton::clicked, this, &FormBuilderDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FormBuilderDialog::onCancelClicked);
    connect(useEmailButton, &QPushButton::clicked, this, &FormBuilderDialog::onUseEmailClicked);
}

FormFields FormBuilderDialog::fields() const
{
    FormFields f;
    f.name = nameEdit->text();
    f.id = idEdit->text();
    f.className = classEdit->text();
    f.title = titleEdit->text();
    f.action = actionEdit->text();
    f.method = methodCombo->currentText();
    f.target = targetCombo->currentText();
    f.enctype = encTypeCombo->currentText();
    return f;
}

void FormBuilderDialog::onOkClicked()
{
    // The boxes are read into the text before accept() closes the window.
    const QString text = generateForm(fields());
    accept();
    dialogs::focusActiveEditor();
    dialogs::insertIntoActiveDocument(text);
}

void FormBuilderDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }

void FormBuilderDialog::onUseEmailClicked()
{
    const QString address = platform::StandardDialogs::current().input(QStringLiteral("Enter E-mail address"));
    FormFields f = fields();
    applyMailHandling(f, address);
    // An empty answer leaves every box as it was: applyMailHandling changes nothing for it, and
    // this return skips the write-back.
    if (address.isEmpty())
        return;
    // Only the four fields applyMailHandling sets are written back; for an address x the action
    // becomes "mailto:x?subject=Posted Data", the method POST, the encoding multipart/form-data
    // and the name MailForm.
    actionEdit->setText(f.action);
    methodCombo->setCurrentText(f.method);
    encTypeCombo->setCurrentText(f.enctype);
    nameEdit->setText(f.name);
}

void FormBuilderDialog::done(int result)
{
    QDialog::done(result);
    dialogs::enableMainWindow();
}
