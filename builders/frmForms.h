#pragma once
// The form builder ("Form Builder"): the frame of a `form` element. Every
// opening is a fresh window with empty fields.
#include "builders/FormMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmForms : public QDialog, public dialogs::SharedDialog<frmForms> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmForms>;
public:
    QLineEdit* txtName = nullptr;
    QLineEdit* txtID = nullptr;
    QLineEdit* txtClass = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLineEdit* Text1 = nullptr;   // URL which processes the actions of the form
    QComboBox* Combo3 = nullptr;  // Method
    QComboBox* Combo1 = nullptr;  // Target
    QComboBox* Combo2 = nullptr;  // EncType

    QPushButton* Command3 = nullptr;  // Use E-mail For Form Handling
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    FormFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit frmForms(QWidget* parent = nullptr);
};
