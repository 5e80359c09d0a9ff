/*
 * Builds the table-of-contents window and reads it back. A header box, an add-page group with
 * title and URL boxes, and two side-by-side lists hold the pages: titles on the left, addresses on
 * the right. Selecting a row in either list calls followRow with that list first and the other
 * second. OK gathers the header and the rows present in both lists into TOCFields, turns them into
 * a page with generateTOC and hands the result to acceptAndInsert. The dialogs helpers do the list
 * work; this class wires widgets to them.
 */
#include "dialogs/TableOfContentsDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "dialogs/PairedLists.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TableOfContentsDialog::TableOfContentsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Table of Contents"));
    auto* outer = new QVBoxLayout(this);

    auto* headerForm = new QFormLayout;
    headerTextEdit = new QLineEdit(this);
    // "Add Page", which Qt makes the window's default button, would add an
    // empty page for a Return typed after the header.
    dialogs::keepReturnInBox(headerTextEdit);
    headerForm->addRow(QStringLiteral("Header Text"), headerTextEdit);
    outer->addLayout(headerForm);

    auto* addFrame = new QGroupBox(QStringLiteral("Add Page"), this);
    auto* addForm = new QFormLayout(addFrame);
    pageTitleEdit = new QLineEdit(addFrame);
    urlEdit = new QLineEdit(addFrame);
    addPageButton = new QPushButton(QStringLiteral("&Add Page"), addFrame);
    addForm->addRow(QStringLiteral("Page Title"), pageTitleEdit);
    addForm->addRow(QStringLiteral("URL"), urlEdit);
    addForm->addRow(addPageButton);
    outer->addWidget(addFrame);

    auto* lists = new QHBoxLayout;
    titlesList = new QListWidget(this);
    addressesList = new QListWidget(this);
    lists->addWidget(titlesList);
    lists->addWidget(addressesList);
    outer->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    removePageButton = new QPushButton(QStringLiteral("&Remove Page"), this);
    buttons->addWidget(removePageButton);
    buttons->addStretch();
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    connect(addPageButton, &QPushButton::clicked, this, &TableOfContentsDialog::onAddPageClicked);
    // Each list's row change is routed to its own handler, which passes that list first, so either
    // column can lead the selection.
    connect(titlesList, &QListWidget::currentRowChanged, this, &TableOfContentsDialog::onTitlesListChanged);
    connect(addressesList, &QListWidget::currentRowChanged, this, &TableOfContentsDialog::onAddressesListChanged);
    connect(removePageButton, &QPushButton::clicked, this, &TableOfContentsDialog::onRemovePageClicked);
    connect(okButton, &QPushButton::clicked, this, &TableOfContentsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &TableOfContentsDialog::onCancelClicked);
}

void TableOfContentsDialog::onAddPageClicked()
{
    // The title box feeds titlesList and the URL box feeds addressesList; swapping either pair
    // would put addresses under titles.
    dialogs::addPair(titlesList, addressesList, pageTitleEdit, urlEdit);
}

void TableOfContentsDialog::onTitlesListChanged()
{
    dialogs::followRow(titlesList, addressesList);
}

void TableOfContentsDialog::onAddressesListChanged()
{
    dialogs::followRow(addressesList, titlesList);
}

void TableOfContentsDialog::onRemovePageClicked()
{
    // The titles list goes first here too, the same order every helper call in this file uses.
    dialogs::removeChosenPair(titlesList, addressesList);
}

TOCFields TableOfContentsDialog::fields() const
{
    TOCFields f;
    f.header = headerTextEdit->text();
    // Rows are read only up to the shorter list. With two titles and four addresses, two entries
    // come out and the last two addresses are ignored.
    const int count = std::min(titlesList->count(), addressesList->count());
    for (int i = 0; i < count; ++i)
        f.entries.append({titlesList->item(i)->text(), addressesList->item(i)->text()});
    return f;
}

void TableOfContentsDialog::onOkClicked()
{
    // The fields are read at the moment OK is pressed. generateTOC writes the typed header and
    // titles into the page unchanged, so markup typed into a box lands in the page as markup.
    dialogs::acceptAndInsert(this, generateTOC(fields()));
}

// Cancel rejects without building any markup.
void TableOfContentsDialog::onCancelClicked() { reject(); }
