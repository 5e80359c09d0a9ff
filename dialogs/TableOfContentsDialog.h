#pragma once
// The table-of-contents page ("Table of Contents"): pairs of page title and
// address, kept in two side-by-side lists, become a page of links. One shared
// instance, made on first use and destroyed when it closes.
#include "dialogs/SharedDialog.h"
#include "dialogs/TOCMarkup.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class TableOfContentsDialog : public QDialog, public dialogs::SharedDialog<TableOfContentsDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<TableOfContentsDialog>;
public:
    QLineEdit* headerTextEdit = nullptr;
    QLineEdit* pageTitleEdit = nullptr;
    QLineEdit* urlEdit = nullptr;
    QPushButton* addPageButton = nullptr;
    QListWidget* titlesList = nullptr;
    QListWidget* addressesList = nullptr;  // position by position with the titles
    QPushButton* removePageButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void onAddPageClicked();
    void onTitlesListChanged();
    void onAddressesListChanged();
    void onRemovePageClicked();
    void onOkClicked();
    void onCancelClicked();

    TOCFields fields() const;

private:
    explicit TableOfContentsDialog(QWidget* parent = nullptr);
};
