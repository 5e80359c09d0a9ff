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

class ScriptElementDialog : public QDialog, public dialogs::SharedDialog<ScriptElementDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ScriptElementDialog>;
public:
    QComboBox* languageCombo = nullptr;   // Language
    QLineEdit* sourceEdit = nullptr;      // Source
    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onOkClicked();
    void onCancelClicked();

    ScriptFields fields() const;

private:
    explicit ScriptElementDialog(QWidget* parent = nullptr);
};
