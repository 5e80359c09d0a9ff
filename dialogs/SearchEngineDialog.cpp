/*
 * Builds the Insert Internet Searches window: a list of search engine entries with nothing
 * selected at first, plus OK/Cancel. OK, or a double-click on an entry, inserts the markup that
 * generateSearchEngine builds from the selected entry. Cancel closes the window without inserting
 * anything.
 */
#include "dialogs/SearchEngineDialog.h"

#include "dialogs/ElementDialogParts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SearchEngineDialog::SearchEngineDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insert Internet Searches"));
    auto* outer = new QVBoxLayout(this);
    searchesList = new QListWidget(this);
    searchesList->addItems(searchEngineEntries());
    // With no current row and no selection, pressing OK before picking anything passes an empty
    // entry on.
    searchesList->setCurrentRow(-1);
    searchesList->clearSelection();
    outer->addWidget(searchesList);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this, QStringLiteral("&Ok")));

    connect(okButton, &QPushButton::clicked, this, &SearchEngineDialog::onOkClicked);
    connect(searchesList, &QListWidget::itemDoubleClicked, this, &SearchEngineDialog::onSearchesListDoubleClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SearchEngineDialog::onCancelClicked);
}

SearchEngineFields SearchEngineDialog::fields() const
{
    SearchEngineFields f;
    const QList<QListWidgetItem*> selected = searchesList->selectedItems();
    // If several items are selected only the first counts; with none selected the entry keeps its
    // default value.
    if (!selected.isEmpty())
        f.entry = selected.first()->text();
    return f;
}

void SearchEngineDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateSearchEngine(fields()));
}

// A double-click inserts the selected entry just as OK does.
void SearchEngineDialog::onSearchesListDoubleClicked() { onOkClicked(); }

void SearchEngineDialog::onCancelClicked() { reject(); }
