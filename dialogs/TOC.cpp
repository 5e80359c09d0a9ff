/*
 * Builds the table-of-contents window and reads it back. Titles and addresses are entered into two
 * side-by-side lists, and selecting a row in either list calls followRow for the other list. OK
 * reads the header and the rows present in both lists, passes them to generateTOC and hands the
 * result to acceptAndInsert. The dialogs helpers do the adding, row-following, removing and
 * inserting; this class wires its widgets to them and gathers the fields.
 */
#include "dialogs/TOC.h"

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

TOC::TOC(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Table of Contents"));
    auto* outer = new QVBoxLayout(this);

    auto* headerForm = new QFormLayout;
    txtHeader = new QLineEdit(this);
    headerForm->addRow(QStringLiteral("Header Text"), txtHeader);
    outer->addLayout(headerForm);

    auto* addFrame = new QGroupBox(QStringLiteral("Add Page"), this);
    auto* addForm = new QFormLayout(addFrame);
    txtTitle = new QLineEdit(addFrame);
    txtURL = new QLineEdit(addFrame);
    cmdAdd = new QPushButton(QStringLiteral("&Add Page"), addFrame);
    addForm->addRow(QStringLiteral("Page Title"), txtTitle);
    addForm->addRow(QStringLiteral("URL"), txtURL);
    addForm->addRow(cmdAdd);
    outer->addWidget(addFrame);

    auto* lists = new QHBoxLayout;
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    lists->addWidget(List1);
    lists->addWidget(List2);
    outer->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    cmdRemove = new QPushButton(QStringLiteral("&Remove Page"), this);
    buttons->addWidget(cmdRemove);
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    connect(cmdAdd, &QPushButton::clicked, this, &TOC::cmdAdd_Click);
    // Both lists report row changes, and each handler passes its own list first, so whichever list
    // the person clicks leads and the other follows.
    connect(List1, &QListWidget::currentRowChanged, this, &TOC::List1_Click);
    connect(List2, &QListWidget::currentRowChanged, this, &TOC::List2_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &TOC::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &TOC::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &TOC::cmdCancel_Click);
}

void TOC::cmdAdd_Click()
{
    // The title box goes with List1 and the URL box with List2, the same order as the two lists'
    // roles.
    dialogs::addPair(List1, List2, txtTitle, txtURL);
}

void TOC::List1_Click()
{
    dialogs::followRow(List1, List2);
}

void TOC::List2_Click()
{
    dialogs::followRow(List2, List1);
}

void TOC::cmdRemove_Click()
{
    dialogs::removeChosenPair(List1, List2);
}

TOCFields TOC::fields() const
{
    TOCFields f;
    f.header = txtHeader->text();
    // Only rows present in both lists become entries. With three titles and two addresses, the
    // third title is left out.
    const int count = std::min(List1->count(), List2->count());
    for (int i = 0; i < count; ++i)
        f.entries.append({List1->item(i)->text(), List2->item(i)->text()});
    return f;
}

void TOC::cmdOK_Click()
{
    // The page is built from whatever fields() reads at the moment OK is pressed.
    dialogs::acceptAndInsert(this, generateTOC(fields()));
}

// Cancel only rejects, so no markup is built or inserted.
void TOC::cmdCancel_Click() { reject(); }
