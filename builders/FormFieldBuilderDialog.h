#pragma once
// The form field builder ("Form Input"): one form control of twelve types.
// Common fields stay visible; one panel of the chosen type's own fields shows
// at a time. Every opening is a fresh window with the Button type chosen.
#include "builders/InputMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}

class FormFieldBuilderDialog : public QDialog, public dialogs::SharedDialog<FormFieldBuilderDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<FormFieldBuilderDialog>;
public:
    // Type choice, top to bottom as captioned.
    QRadioButton* buttonTypeRadio = nullptr;
    QRadioButton* checkboxTypeRadio = nullptr;
    QRadioButton* fileSearchTypeRadio = nullptr;
    QRadioButton* hiddenTypeRadio = nullptr;
    QRadioButton* imageTypeRadio = nullptr;
    QRadioButton* listboxTypeRadio = nullptr;
    QRadioButton* passwordTypeRadio = nullptr;
    QRadioButton* radioTypeRadio = nullptr;
    QRadioButton* resetTypeRadio = nullptr;
    QRadioButton* submitTypeRadio = nullptr;
    QRadioButton* textTypeRadio = nullptr;
    QRadioButton* textboxTypeRadio = nullptr;

    // Common fields
    QWidget* commonPanel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* idEdit = nullptr;
    QLineEdit* classEdit = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLineEdit* accessKeyEdit = nullptr;
    QCheckBox* disabledCheck = nullptr;

    // Type panels
    QWidget* checkboxPanel = nullptr;
    QLineEdit* checkboxValueEdit = nullptr;
    QCheckBox* checkedCheck = nullptr;
    QWidget* hiddenPanel = nullptr;
    QLineEdit* hiddenValueEdit = nullptr;
    QWidget* imagePanel = nullptr;
    QComboBox* imageAlignCombo = nullptr;
    QLineEdit* imageSourceEdit = nullptr;
    QWidget* listboxPanel = nullptr;
    QComboBox* listSizeCombo = nullptr;
    QCheckBox* multipleCheck = nullptr;
    platform::FlexGrid* optionsGrid = nullptr;
    QLineEdit* optionCellEdit = nullptr;
    QPushButton* addOptionButton = nullptr;
    QPushButton* removeOptionButton = nullptr;
    QWidget* radioPanel = nullptr;
    QLineEdit* radioTextEdit = nullptr;
    QLineEdit* radioValueEdit = nullptr;
    QWidget* buttonPanel = nullptr;  // Button, Reset, Submit
    QLineEdit* buttonLabelEdit = nullptr;
    QWidget* textPanel = nullptr;    // Text, Password, File Search
    QLineEdit* textWidthEdit = nullptr;
    QLabel* maxLengthLabel = nullptr;
    QLineEdit* maxLengthEdit = nullptr;
    QLabel* textValueLabel = nullptr;
    QLineEdit* textValueEdit = nullptr;
    QWidget* textboxPanel = nullptr;
    QLineEdit* textboxWidthEdit = nullptr;
    QLineEdit* textboxHeightEdit = nullptr;
    QPlainTextEdit* textboxValueEdit = nullptr;

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void HideAll();
    void onCheckboxTypeClicked();
    void onHiddenTypeClicked();
    void onImageTypeClicked();
    void onPasswordTypeClicked();
    void onRadioTypeClicked();
    void onResetTypeClicked();
    void onSubmitTypeClicked();
    void onTextTypeClicked();
    void onTextboxTypeClicked();
    void onListboxTypeClicked();
    void onButtonTypeClicked();
    void onFileSearchTypeClicked();
    void onAccessKeyChanged();
    void onOptionsGridClicked();
    void onOptionCellEditChanged();
    void onAddOptionClicked();
    void onRemoveOptionClicked();
    void onOkClicked();
    void onCancelClicked();

    // The chosen type and every box as the generator reads them.
    InputFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit FormFieldBuilderDialog(QWidget* parent = nullptr);
    void loadInitialState();
    void showPanel(QWidget* panel);
};
