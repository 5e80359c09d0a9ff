/*
 * Runs a two-list picker: fields from autoform::catalogue() move from the multi-select Available
 * list into the single-select Chosen list, where they are reordered or removed before OK builds
 * the form. Every edit of Chosen goes the same way. chosen() copies the list into a QStringList,
 * an autoform function changes that copy and returns the row to select, and setChosen() rebuilds
 * the widget from it. Double-clicks reuse the button handlers, and OK hands fields() to
 * generateAutoForm and inserts the result through dialogs::acceptAndInsert.
 */
#include "wizards/frmAutoForm.h"

#include "dialogs/ElementDialogParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmAutoForm::frmAutoForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("AutoForm"));
    auto* outer = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Form Name"), this));
    txtName = new QLineEdit(this);
    nameRow->addWidget(txtName);
    outer->addLayout(nameRow);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Available Fields"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Chosen Fields"), this), 0, 2);
    lstAvailable = new QListWidget(this);
    // Several fields can be sent across in one transfer, while Chosen stays single-select because
    // Up, Down and Remove act on one row.
    lstAvailable->setSelectionMode(QAbstractItemView::MultiSelection);
    lstAvailable->addItems(autoform::catalogue());
    lists->addWidget(lstAvailable, 1, 0);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    cmdTransfer = new QPushButton(QStringLiteral("--->"), this);
    cmdRemove = new QPushButton(QStringLiteral("<---"), this);
    middle->addWidget(cmdTransfer);
    middle->addWidget(cmdRemove);
    middle->addStretch();
    lists->addLayout(middle, 1, 1);

    lstChosen = new QListWidget(this);
    lstChosen->setSelectionMode(QAbstractItemView::SingleSelection);
    lists->addWidget(lstChosen, 1, 2);

    auto* order = new QVBoxLayout;
    order->addStretch();
    cmdUp = new QPushButton(QStringLiteral("+"), this);
    cmdDown = new QPushButton(QStringLiteral("-"), this);
    order->addWidget(cmdUp);
    order->addWidget(cmdDown);
    order->addStretch();
    lists->addLayout(order, 1, 3);
    outer->addLayout(lists);

    // okCancelRow fills in cmdOK and cmdCancel, so it has to run before the connect calls below
    // use them.
    outer->addLayout(dialogs::okCancelRow(cmdOK, cmdCancel, this));

    connect(cmdTransfer, &QPushButton::clicked, this, &frmAutoForm::cmdTransfer_Click);
    connect(lstAvailable, &QListWidget::itemDoubleClicked, this, &frmAutoForm::lstAvailable_DblClick);
    connect(cmdRemove, &QPushButton::clicked, this, &frmAutoForm::cmdRemove_Click);
    connect(lstChosen, &QListWidget::itemDoubleClicked, this, &frmAutoForm::lstChosen_DblClick);
    connect(cmdUp, &QPushButton::clicked, this, &frmAutoForm::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmAutoForm::cmdDown_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAutoForm::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAutoForm::cmdCancel_Click);
}

// Reads the Chosen rows top to bottom, and fields() passes this order on unchanged.
QStringList frmAutoForm::chosen() const
{
    QStringList items;
    for (int i = 0; i < lstChosen->count(); ++i)
        items << lstChosen->item(i)->text();
    return items;
}

void frmAutoForm::setChosen(const QStringList& items, int selected)
{
    lstChosen->clear();
    lstChosen->addItems(items);
    // A negative row leaves no current item, and the selection is cleared too, so the handlers
    // that test selectedItems() find nothing picked.
    lstChosen->setCurrentRow(selected);
    if (selected < 0)
        lstChosen->clearSelection();
}

void frmAutoForm::cmdTransfer_Click()
{
    // Catalogue order, whatever order the user picked them in.
    QStringList selected;
    for (int i = 0; i < lstAvailable->count(); ++i)
        if (lstAvailable->item(i)->isSelected())
            selected << lstAvailable->item(i)->text();
    // autoform::transfer adds the picked names to the copy. An unchanged count means no name was
    // added, and the widget is then left as it was instead of being rebuilt.
    QStringList items = chosen();
    autoform::transfer(items, selected);
    if (items.size() == lstChosen->count())
        return;
    // The highlighted row index survives the rebuild. With row 1 of [A, B] selected and one name
    // added, setChosen gets three names and row 1. With nothing selected it gets -1.
    const int keep = lstChosen->selectedItems().isEmpty() ? -1 : lstChosen->currentRow();
    setChosen(items, keep);
}

void frmAutoForm::lstAvailable_DblClick() { cmdTransfer_Click(); }

void frmAutoForm::cmdRemove_Click()
{
    if (lstChosen->selectedItems().isEmpty())
        return;
    QStringList items = chosen();
    // autoform::remove deletes that row from the copy and returns the row to select afterwards.
    const int next = autoform::remove(items, lstChosen->currentRow());
    setChosen(items, next);
}

void frmAutoForm::lstChosen_DblClick() { cmdRemove_Click(); }

void frmAutoForm::cmdUp_Click()
{
    if (lstChosen->selectedItems().isEmpty())
        return;
    QStringList items = chosen();
    // The returned row goes to setChosen, so the next click acts on the row it names.
    const int next = autoform::moveUp(items, lstChosen->currentRow());
    setChosen(items, next);
}

void frmAutoForm::cmdDown_Click()
{
    if (lstChosen->selectedItems().isEmpty())
        return;
    QStringList items = chosen();
    const int next = autoform::moveDown(items, lstChosen->currentRow());
    setChosen(items, next);
}

AutoFormFields frmAutoForm::fields() const { return {txtName->text(), chosen()}; }

void frmAutoForm::cmdOK_Click()
{
    dialogs::acceptAndInsert(this, generateAutoForm(fields()));
}

void frmAutoForm::cmdCancel_Click() { reject(); }
