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

class HtmlApplicationDialog : public QDialog, public dialogs::SharedDialog<HtmlApplicationDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<HtmlApplicationDialog>;
public:
    QLineEdit* applicationNameEdit = nullptr;  // "Application Name"
    QLineEdit* versionEdit = nullptr;          // "Version"
    QComboBox* borderCombo = nullptr;          // editable
    QComboBox* borderStyleCombo = nullptr;     // editable
    QComboBox* windowStateCombo = nullptr;     // editable
    QLineEdit* iconEdit = nullptr;
    QPushButton* findButton = nullptr;         // "&Find"
    QCheckBox* windowCaptionCheck = nullptr;
    QCheckBox* maximizeButtonCheck = nullptr;
    QCheckBox* minimizeButtonCheck = nullptr;
    QCheckBox* showInTaskbarCheck = nullptr;
    QCheckBox* singleInstanceCheck = nullptr;
    QCheckBox* systemMenuVisibleCheck = nullptr;
    QPushButton* okButton = nullptr;           // "&OK"
    QPushButton* cancelButton = nullptr;       // "&Cancel"

    void onFindClicked();
    void onOkClicked();
    void onCancelClicked();

    HTAFields fields() const;

private:
    explicit HtmlApplicationDialog(QWidget* parent = nullptr);
};
