/*
 * Runs the "Insert Internet Searches" dialog. Its list is filled from searchEngineEntries(), and
 * OK or a double-click inserts the snippet generateSearchEngine builds from the chosen entry.
 */
#include "dialogs/frmSearchEngines.h"

#include "dialogs/ElementDialogParts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSearchEngines::frmSearchEngines(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insert Internet Searches"));
    auto* outer = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    List1->addItems(searchEngineEntries());
    // Nothing starts current or selected, so OK without a pick leaves the entry at its default.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    outer->addWidget(List1);

    outer->addLayout(dialogs::okCancelRow(Command2, Command1, this, QStringLiteral("&Ok")));

    connect(Command2, &QPushButton::clicked, this, &frmSearchEngines::Command2_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmSearchEngines::List1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &frmSearchEngines::Command1_Click);
}

SearchEngineFields frmSearchEngines::fields() const
{
    SearchEngineFields f;
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    // Only the first selected item is read.
    if (!selected.isEmpty())
        f.entry = selected.first()->text();
    return f;
}

void frmSearchEngines::Command2_Click()
{
    dialogs::acceptAndInsert(this, generateSearchEngine(fields()));
}

// A double-click behaves exactly like OK.
void frmSearchEngines::List1_DblClick() { Command2_Click(); }

void frmSearchEngines::Command1_Click() { reject(); }
