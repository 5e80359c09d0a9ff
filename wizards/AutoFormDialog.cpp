/*
 * Lets the user pick catalogue fields into an ordered chosen list and writes a form from them.
 * Every change copies the chosen texts out with chosen(), applies one autoform list operation to
 * the copy, and rebuilds the widget with setChosen using the row that operation returns; the
 * widget is never edited in place. OK passes the form name and the chosen texts to
 * generateAutoForm and inserts the result.
 */
#include "wizards/AutoFormDialog.h"

#include "dialogs/ElementDialogParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

AutoFormDialog::AutoFormDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("AutoForm"));
    auto* outer = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Form Name"), this));
    formNameEdit = new QLineEdit(this);
    // The name comes before the fields: Return would press OK and write a
    // form without any.
    dialogs::keepReturnInBox(formNameEdit);
    nameRow->addWidget(formNameEdit);
    outer->addLayout(nameRow);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Available Fields"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Chosen Fields"), this), 0, 2);
    availableFieldsList = new QListWidget(this);
    // Multi-selection lets one transfer move several fields at once.
    availableFieldsList->setSelectionMode(QAbstractItemView::MultiSelection);
    availableFieldsList->addItems(autoform::catalogue());
    lists->addWidget(availableFieldsList, 1, 0);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    transferButton = new QPushButton(QStringLiteral("--->"), this);
    removeButton = new QPushButton(QStringLiteral("<---"), this);
    middle->addWidget(transferButton);
    middle->addWidget(removeButton);
    middle->addStretch();
    lists->addLayout(middle, 1, 1);

    chosenFieldsList = new QListWidget(this);
    // Single selection: remove, up and down all act on the one current row.
    chosenFieldsList->setSelectionMode(QAbstractItemView::SingleSelection);
    lists->addWidget(chosenFieldsList, 1, 2);

    auto* order = new QVBoxLayout;
    order->addStretch();
    upButton = new QPushButton(QStringLiteral("+"), this);
    downButton = new QPushButton(QStringLiteral("-"), this);
    order->addWidget(upButton);
    order->addWidget(downButton);
    order->addStretch();
    lists->addLayout(order, 1, 3);
    outer->addLayout(lists);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(transferButton, &QPushButton::clicked, this, &AutoFormDialog::onTransferClicked);
    connect(availableFieldsList, &QListWidget::itemDoubleClicked, this, &AutoFormDialog::onAvailableFieldsListDoubleClicked);
    connect(removeButton, &QPushButton::clicked, this, &AutoFormDialog::onRemoveClicked);
    connect(chosenFieldsList, &QListWidget::itemDoubleClicked, this, &AutoFormDialog::onChosenFieldsListDoubleClicked);
    connect(upButton, &QPushButton::clicked, this, &AutoFormDialog::onUpClicked);
    connect(downButton, &QPushButton::clicked, this, &AutoFormDialog::onDownClicked);
    connect(okButton, &QPushButton::clicked, this, &AutoFormDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &AutoFormDialog::onCancelClicked);
}

QStringList AutoFormDialog::chosen() const
{
    QStringList items;
    // Rows in display order, which is the order the form writes them in.
    for (int i = 0; i < chosenFieldsList->count(); ++i)
        items << chosenFieldsList->item(i)->text();
    return items;
}

void AutoFormDialog::setChosen(const QStringList& items, int selected)
{
    chosenFieldsList->clear();
    chosenFieldsList->addItems(items);
    // A negative row leaves no current item, and clearSelection also drops any highlight that
    // remains.
    chosenFieldsList->setCurrentRow(selected);
    if (selected < 0)
        chosenFieldsList->clearSelection();
}

void AutoFormDialog::onTransferClicked()
{
    // Catalogue order, whatever order the user picked them in.
    QStringList selected;
    // Scanning by index gives catalogue order; fields that are already chosen are skipped by
    // transfer.
    for (int i = 0; i < availableFieldsList->count(); ++i)
        if (availableFieldsList->item(i)->isSelected())
            selected << availableFieldsList->item(i)->text();
    QStringList items = chosen();
    autoform::transfer(items, selected);
    // Equal size means every selected field was already chosen; returning here leaves the widget
    // and its selection untouched.
    if (items.size() == chosenFieldsList->count())
        return;
    // The current row can be set while nothing is highlighted, so it is kept only when a row is
    // actually selected; new fields are appended, so the kept row still points at the same text.
    const int keep = chosenFieldsList->selectedItems().isEmpty() ? -1 : chosenFieldsList->currentRow();
    setChosen(items, keep);
}

void AutoFormDialog::onAvailableFieldsListDoubleClicked() { onTransferClicked(); }

void AutoFormDialog::onRemoveClicked()
{
    // Without a highlighted row there is nothing to remove; currentRow alone is not trusted.
    if (chosenFieldsList->selectedItems().isEmpty())
        return;
    QStringList items = chosen();
    // The returned row keeps a selection near the removed entry, or is -1 once the list is empty.
    const int next = autoform::remove(items, chosenFieldsList->currentRow());
    setChosen(items, next);
}

void AutoFormDialog::onChosenFieldsListDoubleClicked() { onRemoveClicked(); }

void AutoFormDialog::onUpClicked()
{
    if (chosenFieldsList->selectedItems().isEmpty())
        return;
    QStringList items = chosen();
    // The selection follows the moved item, so repeated clicks keep moving the same field.
    const int next = autoform::moveUp(items, chosenFieldsList->currentRow());
    setChosen(items, next);
}

void AutoFormDialog::onDownClicked()
{
    if (chosenFieldsList->selectedItems().isEmpty())
        return;
    QStringList items = chosen();
    const int next = autoform::moveDown(items, chosenFieldsList->currentRow());
    setChosen(items, next);
}

AutoFormFields AutoFormDialog::fields() const { return {formNameEdit->text(), chosen()}; }

void AutoFormDialog::onOkClicked()
{
    // Runs with whatever has been entered, including an empty name or no chosen fields.
    dialogs::acceptAndInsert(this, generateAutoForm(fields()));
}

void AutoFormDialog::onCancelClicked() { reject(); }
