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

class ListBuilderDialog : public QDialog, public dialogs::SharedDialog<ListBuilderDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ListBuilderDialog>;
public:
    bool UseItemColors = false;

    QRadioButton* definitionListRadio = nullptr;  // "Definition List"
    QRadioButton* orderedListRadio = nullptr;     // "Ordered List"
    QRadioButton* unorderedListRadio = nullptr;   // "UnOrdered List"
    QRadioButton* itemizedListRadio = nullptr;    // "Itemized List"
    QRadioButton* directoryListRadio = nullptr;   // "Directory List"
    QWidget* numberingPanel = nullptr;            // numbering options
    QListWidget* numberingTypeList = nullptr;     // numbering type
    QLabel* numberingTypeLabel = nullptr;         // the chosen numbering type
    QLineEdit* startNumberEdit = nullptr;         // "Starting Number"
    platform::FlexGrid* itemsGrid = nullptr;
    QLineEdit* cellEdit = nullptr;                // the floating cell editor
    QLabel* numberOfRowsLabel = nullptr;          // "Number Of Rows"
    QPushButton* addRowButton = nullptr;
    QPushButton* removeRowButton = nullptr;
    QPushButton* textColorButton = nullptr;       // "Text Color"
    QLabel* colorStateLabel = nullptr;            // colour state
    QPushButton* okButton = nullptr;              // "&OK"
    QPushButton* cancelButton = nullptr;          // "&Cancel"

    void onDefinitionListClicked();
    void onOrderedListClicked();
    void onUnorderedListClicked();
    void onItemizedListClicked();
    void onDirectoryListClicked();
    void onNumberingTypeChanged();
    void onItemsGridClicked();
    void onItemsGridScrolled();
    void onCellEditChanged();
    void onAddRowClicked();
    void onRemoveRowClicked();
    void onTextColorClicked();
    void onOkClicked();
    void onCancelClicked();

    // What the generator reads from the options and the grid.
    ListFields fields() const;

private:
    ListBuilderDialog();
    void loadInitialState();
    void oneColumn(bool numbering);
    // Opens the cell editor on the current cell: its text and colour, with
    // later changes reaching the whole selection.
    void openEditor();
    void setEditorColor(quint32 value);

    quint32 m_lastColor = 0;  // the colour dialog starts from its last colour
};
