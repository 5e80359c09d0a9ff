/*
 * Three plain text boxes for the upload address, user name and password, copied one to one to and
 * from SettingsValues.
 */
#include "shell/settings/FtpPage.h"

#include <QFormLayout>
#include <QLineEdit>

FtpPage::FtpPage(QWidget* parent) : SettingsPage(parent)
{
    auto* form = new QFormLayout(this);
    uploadUrlEdit = new QLineEdit;
    ftpUserNameEdit = new QLineEdit;
    ftpPasswordEdit = new QLineEdit;
    // Masks only what is shown; text() and store still give the password as typed.
    ftpPasswordEdit->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Upload URL"), uploadUrlEdit);
    form->addRow(QStringLiteral("FTP Username"), ftpUserNameEdit);
    form->addRow(QStringLiteral("FTP Password"), ftpPasswordEdit);
}

void FtpPage::load(const settingsdialog::SettingsValues& v)
{
    uploadUrlEdit->setText(v.ftpUrl);
    ftpUserNameEdit->setText(v.ftpUserName);
    ftpPasswordEdit->setText(v.ftpPassword);
}

void FtpPage::store(settingsdialog::SettingsValues& v) const
{
    v.ftpUrl = uploadUrlEdit->text();
    v.ftpUserName = ftpUserNameEdit->text();
    v.ftpPassword = ftpPasswordEdit->text();
}
