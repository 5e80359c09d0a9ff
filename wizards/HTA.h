#pragma once
// The HTML application wizard ("New HTML Application"): the name, version,
// window border, state, icon and window switches of an HTML application
// become the skeleton of its page. One shared instance, made on first use and
// destroyed when it closes.
#include "dialogs/SharedDialog.h"
#include "wizards/HTAMarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class HTA : public QDialog, public dialogs::SharedDialog<HTA> {
    Q_OBJECT
    friend class dialogs::SharedDialog<HTA>;
public:
    QLineEdit* txtName = nullptr;         // "Application Name"
    QLineEdit* txtVersion = nullptr;      // "Version"
    QComboBox* cboBorder = nullptr;       // editable
    QComboBox* cboBorderStyle = nullptr;  // editable
    QComboBox* cboState = nullptr;        // editable
    QLineEdit* txtIcon = nullptr;
    QPushButton* Command3 = nullptr;      // "&Find"
    QCheckBox* chkCaption = nullptr;
    QCheckBox* chkMaximize = nullptr;
    QCheckBox* chkMinimize = nullptr;
    QCheckBox* chkShowInTaskbar = nullptr;
    QCheckBox* chkSingle = nullptr;
    QCheckBox* chksysmenu = nullptr;
    QPushButton* Command2 = nullptr;      // "&OK"
    QPushButton* Command1 = nullptr;      // "&Cancel"

    void Command3_Click();
    void Command2_Click();
    void Command1_Click();

    HTAFields fields() const;

private:
    explicit HTA(QWidget* parent = nullptr);
};
