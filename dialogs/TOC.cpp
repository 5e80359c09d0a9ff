#include "dialogs/TOC.h"

#include "dialogs/ElementDialogParts.h"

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
    connect(List1, &QListWidget::currentRowChanged, this, &TOC::List1_Click);
    connect(List2, &QListWidget::currentRowChanged, this, &TOC::List2_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &TOC::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &TOC::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &TOC::cmdCancel_Click);
}

void TOC::cmdAdd_Click()
{
    List1->addItem(txtTitle->text());
    List2->addItem(txtURL->text());
    txtTitle->clear();
    txtURL->clear();
}

void TOC::List1_Click()
{
    if (List2->currentRow() != List1->currentRow())
        List2->setCurrentRow(List1->currentRow());
}

void TOC::List2_Click()
{
    if (List1->currentRow() != List2->currentRow())
        List1->setCurrentRow(List2->currentRow());
}

void TOC::cmdRemove_Click()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    // Both lists lose the same position, so titles and addresses stay
    // paired; the selection is cleared as a list box's is after a removal,
    // so a second click cannot take away a pair the person never chose.
    delete List1->takeItem(row);
    delete List2->takeItem(row);
    List1->setCurrentRow(-1);
    List2->setCurrentRow(-1);
}

TOCFields TOC::fields() const
{
    TOCFields f;
    f.header = txtHeader->text();
    const int count = std::min(List1->count(), List2->count());
    for (int i = 0; i < count; ++i)
        f.entries.append({List1->item(i)->text(), List2->item(i)->text()});
    return f;
}

void TOC::cmdOK_Click()
{
    const QString page = generateTOC(fields());
    accept();
    dialogs::insertIntoActiveDocument(page);
}

void TOC::cmdCancel_Click() { reject(); }
