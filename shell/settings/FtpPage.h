#pragma once
// "FTP": where Upload sends the site, and as whom.
#include "shell/settings/SettingsPage.h"

class QLineEdit;

class FtpPage : public SettingsPage {
    Q_OBJECT
public:
    explicit FtpPage(QWidget* parent = nullptr);

    void load(const settingsdialog::SettingsValues& v) override;
    void store(settingsdialog::SettingsValues& v) const override;

    QLineEdit* uploadUrlEdit = nullptr;      // FTP address
    QLineEdit* ftpUserNameEdit = nullptr;    // user name
    QLineEdit* ftpPasswordEdit = nullptr;    // password
};
