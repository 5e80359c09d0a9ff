#pragma once
// "Insert Internet Searches": one fixed search form (or the portal link list)
// chosen from a list.
#include "dialogs/SearchEngineSnippets.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class SearchEngineDialog : public QDialog, public dialogs::SharedDialog<SearchEngineDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<SearchEngineDialog>;
public:
    QListWidget* searchesList = nullptr;
    QPushButton* okButton = nullptr;      // Ok
    QPushButton* cancelButton = nullptr;  // Cancel

    void onOkClicked();
    void onSearchesListDoubleClicked();
    void onCancelClicked();

    SearchEngineFields fields() const;

private:
    explicit SearchEngineDialog(QWidget* parent = nullptr);
};
