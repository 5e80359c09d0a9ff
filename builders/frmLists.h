#pragma once
// The list builder ("The List Builder"): items typed into a one-column grid
// (two for a definition list: term and definition), optional text colours
// per item, and the list type with its numbering. OK inserts the list at the
// caret of the active document. Each opening starts afresh.
#include "builders/ListMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace platform { class FlexGrid; }

class frmLists : public QDialog, public dialogs::SharedDialog<frmLists> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmLists>;
public:
    bool UseItemColors = false;

    QRadioButton* Option1 = nullptr;  // "Definition List"
    QRadioButton* Option2 = nullptr;  // "Ordered List"
    QRadioButton* Option3 = nullptr;  // "UnOrdered List"
    QRadioButton* Option4 = nullptr;  // "Itemized List"
    QRadioButton* Option5 = nullptr;  // "Directory List"
    QWidget* Picture1 = nullptr;      // numbering options
    QListWidget* List1 = nullptr;     // numbering type
    QLabel* Label4 = nullptr;         // the chosen numbering type
    QLineEdit* Text3 = nullptr;       // "Starting Number"
    platform::FlexGrid* Grid1 = nullptr;
    QLineEdit* Text1 = nullptr;       // the floating cell editor
    QLabel* Label3 = nullptr;         // "Number Of Rows"
    QPushButton* cmdPlus = nullptr;
    QPushButton* cmdMinus = nullptr;
    QPushButton* Command3 = nullptr;  // "Text Color"
    QLabel* Label5 = nullptr;         // colour state
    QPushButton* Command1 = nullptr;  // "&OK"
    QPushButton* Command2 = nullptr;  // "&Cancel"

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void List1_Click();
    void Grid1_Click();
    void Grid1_Scroll();
    void Text1_Change();
    void cmdPlus_Click();
    void cmdMinus_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

    // What the generator reads from the options and the grid.
    ListFields fields() const;

private:
    frmLists();
    void Form_Load();
    void oneColumn(bool numbering);
    // Opens the cell editor on the current cell: its text and colour, with
    // later changes reaching the whole selection.
    void openEditor();
    void setEditorColor(quint32 value);

    quint32 m_lastColor = 0;  // the colour dialog starts from its last colour
};
