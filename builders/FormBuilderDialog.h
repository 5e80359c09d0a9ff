#pragma once
// The form builder ("Form Builder"): the frame of a `form` element. Every
// opening is a fresh window with empty fields.
#include "builders/FormMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class FormBuilderDialog : public QDialog, public dialogs::SharedDialog<FormBuilderDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<FormBuilderDialog>;
public:
    QLineEdit* nameEdit = nullptr;
    QLineEdit* idEdit = nullptr;
    QLineEdit* classEdit = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLineEdit* actionEdit = nullptr;    // URL which processes the actions of the form
    QComboBox* methodCombo = nullptr;   // Method
    QComboBox* targetCombo = nullptr;   // Target
    QComboBox* encTypeCombo = nullptr;  // EncType

    QPushButton* useEmailButton = nullptr;  // Use E-mail For Form Handling
    QPushButton* okButton = nullptr;        // OK
    QPushButton* cancelButton = nullptr;    // Cancel

    void onOkClicked();
    void onCancelClicked();
    void onUseEmailClicked();

    FormFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit FormBuilderDialog(QWidget* parent = nullptr);
};
