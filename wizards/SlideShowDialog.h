#pragma once
// The slide show wizard ("Slide Show Wizard"): pictures and their captions,
// kept in two side-by-side lists, become a page that shows them one at a
// time. One shared instance, made on first use and destroyed when it closes.
#include "dialogs/SharedDialog.h"
#include "wizards/SlideShowMarkup.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class SlideShowDialog : public QDialog, public dialogs::SharedDialog<SlideShowDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<SlideShowDialog>;
public:
    QGroupBox* addImageBox = nullptr;         // "Add Image"
    QLineEdit* sourceEdit = nullptr;          // picture address of the next entry
    QPushButton* findButton = nullptr;        // "Find"
    QLineEdit* captionEdit = nullptr;
    QPushButton* addItemButton = nullptr;     // "Add Item"
    QListWidget* sourcesList = nullptr;       // sources
    QListWidget* captionsList = nullptr;      // captions, position by position
    QPushButton* removeItemButton = nullptr;  // "Remove Item"
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;      // "&Cancel"

    void onFindClicked();
    void onAddItemClicked();
    void onRemoveItemClicked();
    void onSourcesListChanged();
    void onCaptionsListChanged();
    void onOkClicked();
    void onCancelClicked();

    SlideShowFields fields() const;

private:
    explicit SlideShowDialog(QWidget* parent = nullptr);
};
