#pragma once
// "Insert Internet Searches": one fixed search form (or the portal link list)
// chosen from a list.
#include "dialogs/SearchEngineSnippets.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class frmSearchEngines : public QDialog, public dialogs::SharedDialog<frmSearchEngines> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmSearchEngines>;
public:
    QListWidget* List1 = nullptr;
    QPushButton* Command2 = nullptr;  // Ok
    QPushButton* Command1 = nullptr;  // Cancel

    void Command2_Click();
    void List1_DblClick();
    void Command1_Click();

    SearchEngineFields fields() const;

private:
    explicit frmSearchEngines(QWidget* parent = nullptr);
};
