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

class frmInput : public QDialog, public dialogs::SharedDialog<frmInput> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmInput>;
public:
    // Type choice, top to bottom as captioned.
    QRadioButton* Option11 = nullptr;  // Button
    QRadioButton* Option1 = nullptr;   // Checkbox
    QRadioButton* Option12 = nullptr;  // File Search
    QRadioButton* Option2 = nullptr;   // Hidden
    QRadioButton* Option3 = nullptr;   // Image
    QRadioButton* Option10 = nullptr;  // Listbox
    QRadioButton* Option4 = nullptr;   // Password
    QRadioButton* Option5 = nullptr;   // Radio
    QRadioButton* Option6 = nullptr;   // Reset
    QRadioButton* Option7 = nullptr;   // Submit
    QRadioButton* Option8 = nullptr;   // Text
    QRadioButton* Option9 = nullptr;   // Textbox

    // Common fields
    QWidget* Picture10 = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtID = nullptr;
    QLineEdit* txtClass = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLineEdit* txtAccess = nullptr;
    QCheckBox* chkDisabled = nullptr;

    // Type panels
    QWidget* Picture1 = nullptr;  // Checkbox
    QLineEdit* Text2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QWidget* Picture2 = nullptr;  // Hidden
    QLineEdit* Text4 = nullptr;
    QWidget* Picture3 = nullptr;  // Image
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text6 = nullptr;
    QWidget* Picture4 = nullptr;  // Listbox
    QComboBox* cboListSize = nullptr;
    QCheckBox* chkMultiple = nullptr;
    platform::FlexGrid* Grid1 = nullptr;
    QLineEdit* txtChange = nullptr;
    QPushButton* cmdListPlus = nullptr;
    QPushButton* cmdListMinus = nullptr;
    QWidget* Picture5 = nullptr;  // Radio
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text12 = nullptr;
    QWidget* Picture6 = nullptr;  // Button, Reset, Submit
    QLineEdit* Text15 = nullptr;
    QWidget* Picture8 = nullptr;  // Text, Password, File Search
    QLineEdit* Text19 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* Text20 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Text21 = nullptr;
    QWidget* Picture9 = nullptr;  // Textbox
    QLineEdit* Text23 = nullptr;
    QLineEdit* Text24 = nullptr;
    QPlainTextEdit* Text26 = nullptr;

    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void HideAll();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Option11_Click();
    void Option12_Click();
    void txtAccess_Change();
    void Grid1_Click();
    void txtChange_Change();
    void cmdListPlus_Click();
    void cmdListMinus_Click();
    void Command1_Click();
    void Command2_Click();

    // The chosen type and every box as the generator reads them.
    InputFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit frmInput(QWidget* parent = nullptr);
    void Form_Load();
    void showPanel(QWidget* panel);
};
