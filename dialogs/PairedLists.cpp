#include "dialogs/PairedLists.h"

#include <QLineEdit>
#include <QListWidget>

namespace dialogs {

void addPair(QListWidget* first, QListWidget* second, QLineEdit* firstBox, QLineEdit* secondBox)
{
    first->addItem(firstBox->text());
    second->addItem(secondBox->text());
    firstBox->clear();
    secondBox->clear();
}

void followRow(const QListWidget* clicked, QListWidget* other)
{
    if (other->currentRow() != clicked->currentRow())
        other->setCurrentRow(clicked->currentRow());
}

void removeChosenPair(QListWidget* first, QListWidget* second)
{
    const int row = first->currentRow();
    if (row < 0)
        return;
    // Both lists lose the same position, so the pairs stay together; the
    // selection is cleared as a list box's is after a removal, so a second
    // click cannot take away a pair the person never chose.
    delete first->takeItem(row);
    delete second->takeItem(row);
    first->setCurrentRow(-1);
    second->setCurrentRow(-1);
}

} // namespace dialogs
