#pragma once
// The script element dialog ("Insert Script"): an empty `script` element
// whose body hides the script in comments of its language. One shared
// instance, made on first use and destroyed when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmInsertScript : public QDialog, public dialogs::SharedDialog<frmInsertScript> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmInsertScript>;
public:
    QComboBox* cboScript = nullptr;  // Language
    QLineEdit* txtSource = nullptr;  // Source
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel

    void Command1_Click();
    void Command2_Click();

    ScriptFields fields() const;

private:
    explicit frmInsertScript(QWidget* parent = nullptr);
};
