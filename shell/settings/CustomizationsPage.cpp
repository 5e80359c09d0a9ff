/*
 * Edits the six custom buttons' captions and texts in a 7 by 3 grid whose first row and column are
 * heading cells, plus a list of custom items. The grid is not edited in place: a click copies a
 * cell into the line edit below, and every change of that edit is written back into the grid's
 * current cell. load and store move values between grid rows 1 to 6 and SettingsValues indexes 0
 * to 5. Adding or deleting a list item emits customListChanged.
 */
#include "shell/settings/CustomizationsPage.h"

#include "platform/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CustomizationsPage::CustomizationsPage(QWidget* parent) : SettingsPage(parent)
{
    auto* v = new QVBoxLayout(this);
    // Row 0 and column 0 are real cells holding the headings, so data row
    // r of the custom buttons is grid row r + 1.
    customButtonsGrid = new QTableWidget(7, 3);
    customButtonsGrid->horizontalHeader()->hide();
    customButtonsGrid->verticalHeader()->hide();
    customButtonsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    customButtonsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto heading = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Enabled but neither selectable nor editable, so heading cells cannot be picked.
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    };
    customButtonsGrid->setItem(0, 0, heading(QString()));
    customButtonsGrid->setItem(0, 1, heading(QStringLiteral("Caption")));
    customButtonsGrid->setItem(0, 2, heading(QStringLiteral("Text Inserted")));
    for (int r = 1; r <= 6; ++r) {
        customButtonsGrid->setItem(r, 0, heading(QStringLiteral("Button%1").arg(r)));
        customButtonsGrid->setItem(r, 1, new QTableWidgetItem);
        customButtonsGrid->setItem(r, 2, new QTableWidgetItem);
    }
    customButtonsGrid->setColumnWidth(1, platform::twipsToPixels(1000));
    customButtonsGrid->setColumnWidth(2, platform::twipsToPixels(2615));
    // All seven rows in view, headings included.
    customButtonsGrid->setMinimumHeight(7 * customButtonsGrid->verticalHeader()->defaultSectionSize() + 2 * customButtonsGrid->frameWidth());
    customCellEdit = new QLineEdit;
    v->addWidget(customButtonsGrid);
    v->addWidget(customCellEdit);
    connect(customButtonsGrid, &QTableWidget::cellClicked, this, &CustomizationsPage::onCustomButtonsGridClicked);
    connect(customCellEdit, &QLineEdit::textChanged, this, &CustomizationsPage::onCustomCellEditChanged);

    auto* box = new QGroupBox(QStringLiteral("Custom List"));
    auto* bv = new QVBoxLayout(box);
    customItemsList = new QListWidget;
    customItemEdit = new QLineEdit;
    auto* addCustomItem = new QPushButton(QStringLiteral("Add"));
    auto* deleteCustomItem = new QPushButton(QStringLiteral("Delete"));
    bv->addWidget(customItemsList);
    bv->addWidget(customItemEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addCustomItem);
    buttons->addWidget(deleteCustomItem);
    bv->addLayout(buttons);
    v->addWidget(box);
    connect(addCustomItem, &QPushButton::clicked, this, &CustomizationsPage::onAddCustomItemClicked);
    connect(deleteCustomItem, &QPushButton::clicked, this, &CustomizationsPage::onDeleteCustomItemClicked);
}

void CustomizationsPage::load(const settingsdialog::SettingsValues& v)
{
    for (int r = 0; r < 6; ++r) {
        // Index r of the values lands in grid row r + 1; the constructor made every item of rows 1
        // to 6, so item() returns one here.
        customButtonsGrid->item(r + 1, 1)->setText(v.captions[size_t(r)]);
        customButtonsGrid->item(r + 1, 2)->setText(v.texts[size_t(r)]);
    }
    // The load fills the text of button 6 last; that cell stays current.
    customButtonsGrid->setCurrentCell(6, 2);
    customItemsList->clear();
    customItemsList->addItems(v.customList);
}

void CustomizationsPage::store(settingsdialog::SettingsValues& v) const
{
    for (int r = 0; r < 6; ++r) {
        v.captions[size_t(r)] = customButtonsGrid->item(r + 1, 1)->text();
        v.texts[size_t(r)] = customButtonsGrid->item(r + 1, 2)->text();
    }
    v.customList = itemsOf(customItemsList);
}

void CustomizationsPage::onAddCustomItemClicked()
{
    if (customItemEdit->text().isEmpty())
        return;
    // Empty input adds nothing and emits nothing; otherwise the signal goes out before the item is
    // added.
    emit customListChanged();
    customItemsList->addItem(customItemEdit->text());
    customItemEdit->clear();
}

void CustomizationsPage::onDeleteCustomItemClicked()
{
    // Needs a current row that is also selected; a current item left unselected is not deleted.
    if (customItemsList->currentRow() < 0 || !customItemsList->currentItem()->isSelected())
        return;
    emit customListChanged();
    // takeItem hands the item back out of the list, so it is deleted here.
    delete customItemsList->takeItem(customItemsList->currentRow());
}

void CustomizationsPage::onCustomButtonsGridClicked(int row, int col)
{
    // The headings cannot become the current cell.
    if (row < 1 || col < 1)
        return;
    // Making the clicked cell current is what ties the edit below to it in
    // onCustomCellEditChanged.
    customButtonsGrid->setCurrentCell(row, col);
    // setText fires textChanged, so onCustomCellEditChanged writes this same text back into the
    // cell.
    customCellEdit->setText(customButtonsGrid->item(row, col)->text());
    customCellEdit->setFocus();
    customCellEdit->selectAll();
}

void CustomizationsPage::onCustomCellEditChanged()
{
    const int row = customButtonsGrid->currentRow();
    const int col = customButtonsGrid->currentColumn();
    // After load the current cell is (6, 2), so typing before any click edits button 6's inserted
    // text.
    if (row >= 1 && col >= 1)
        customButtonsGrid->item(row, col)->setText(customCellEdit->text());
}
