/*
 * Builds the list builder window and keeps its grid and options in step. Row 0 of the grid is a
 * fixed header, so items live from row 1 down. A line editor floats over the clicked cell and
 * copies each change into the grid. Colours are applied to the cell it covers. Switching list type
 * changes the column count and shows the numbering panel only for ordered lists. OK reads the
 * radio buttons, numbering and grid through fields(), passes the result to generateList and hands
 * the text to acceptAndInsert.
 */
#include "builders/ListBuilderDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "platform/Universal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Equals the two definition-list widths, 1310 + 2550, so the grid keeps the same total width when
// the type changes.
constexpr int OneColumnTwips = 3860;

QLabel* redLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(pal);
    return label;
}

} // namespace

ListBuilderDialog::ListBuilderDialog() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("The List Builder"));
    auto* outer = new QHBoxLayout(this);

    // ---- left: the list type and its numbering
    auto* left = new QVBoxLayout;
    definitionListRadio = new QRadioButton(QStringLiteral("Definition List"), this);
    orderedListRadio = new QRadioButton(QStringLiteral("Ordered List"), this);
    unorderedListRadio = new QRadioButton(QStringLiteral("UnOrdered List"), this);
    itemizedListRadio = new QRadioButton(QStringLiteral("Itemized List"), this);
    directoryListRadio = new QRadioButton(QStringLiteral("Directory List"), this);
    for (QRadioButton* o :
         {definitionListRadio, orderedListRadio, unorderedListRadio, itemizedListRadio, directoryListRadio})
        left->addWidget(o);
    numberingPanel = new QWidget(this);
    auto* numbering = new QVBoxLayout(numberingPanel);
    numbering->addWidget(new QLabel(QStringLiteral("Type:"), numberingPanel));
    numberingTypeList = new QListWidget(numberingPanel);
    // These texts must match the names numberingType compares against, since any other text writes
    // type "1"; the last entry is the one chosen at start.
    numberingTypeList->addItems({QStringLiteral("Large Letters"), QStringLiteral("Small Letters"),
                     QStringLiteral("Large Roman Numerals"), QStringLiteral("Small Roman Numerals"),
                     QStringLiteral("Regular Numbers")});
    numbering->addWidget(numberingTypeList);
    numberingTypeLabel = redLabel(QStringLiteral("Regular Numbers"), numberingPanel);
    numbering->addWidget(numberingTypeLabel);
    numbering->addWidget(new QLabel(QStringLiteral("Starting Number"), numberingPanel));
    startNumberEdit = new QLineEdit(QStringLiteral("1"), numberingPanel);
    numbering->addWidget(startNumberEdit);
    left->addWidget(numberingPanel);
    left->addStretch();
    outer->addLayout(left);

    // ---- right: the grid with its floating editor, rows and colours
    auto* right = new QVBoxLayout;
    auto* gridArea = new QWidget(this);
    auto* gridLayout = new QGridLayout(gridArea);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    itemsGrid = new platform::FlexGrid(gridArea);
    // Two rows with one fixed means a header row plus one item row, the least the remove button
    // allows.
    itemsGrid->setRows(2);
    itemsGrid->setCols(1);
    itemsGrid->setFixedRows(1);
    itemsGrid->setFixedCols(0);
    itemsGrid->horizontalHeader()->hide();
    itemsGrid->verticalHeader()->hide();
    // Cells are never edited in place; all typing goes through cellEdit, which writes back to the
    // grid.
    itemsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    itemsGrid->setMinimumSize(280, 220);
    gridLayout->addWidget(itemsGrid, 0, 0);
    // Not in the layout: it floats over the current cell.
    cellEdit = new QLineEdit(gridArea);
    dialogs::keepReturnInBox(cellEdit);
    cellEdit->hide();
    right->addWidget(gridArea);

    auto* rows = new QHBoxLayout;
    numberOfRowsLabel = new QLabel(QStringLiteral("Number Of Rows"), this);
    addRowButton = new QPushButton(QStringLiteral("+"), this);
    removeRowButton = new QPushButton(QStringLiteral("-"), this);
    rows->addWidget(numberOfRowsLabel);
    rows->addWidget(addRowButton);
    rows->addWidget(removeRowButton);
    rows->addStretch();
    right->addLayout(rows);
    auto* colors = new QHBoxLayout;
    textColorButton = new QPushButton(QStringLiteral("Text Color"), this);
    colorStateLabel = redLabel(QStringLiteral("No Colors Set"), this);
    colors->addWidget(textColorButton);
    colors->addWidget(colorStateLabel);
    colors->addStretch();
    right->addLayout(colors);
    right->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));
    outer->addLayout(right);

    connect(definitionListRadio, &QRadioButton::clicked, this, &ListBuilderDialog::onDefinitionListClicked);
    connect(orderedListRadio, &QRadioButton::clicked, this, &ListBuilderDialog::onOrderedListClicked);
    connect(unorderedListRadio, &QRadioButton::clicked, this, &ListBuilderDialog::onUnorderedListClicked);
    connect(itemizedListRadio, &QRadioButton::clicked, this, &ListBuilderDialog::onItemizedListClicked);
    connect(directoryListRadio, &QRadioButton::clicked, this, &ListBuilderDialog::onDirectoryListClicked);
    connect(numberingTypeList, &QListWidget::currentRowChanged, this, &ListBuilderDialog::onNumberingTypeChanged);
    connect(itemsGrid, &platform::FlexGrid::Click, this, &ListBuilderDialog::onItemsGridClicked);
    connect(itemsGrid, &platform::FlexGrid::Scroll, this, &ListBuilderDialog::onItemsGridScrolled);
    connect(cellEdit, &QLineEdit::textChanged, this, &ListBuilderDialog::onCellEditChanged);
    connect(addRowButton, &QPushButton::clicked, this, &ListBuilderDialog::onAddRowClicked);
    connect(removeRowButton, &QPushButton::clicked, this, &ListBuilderDialog::onRemoveRowClicked);
    connect(textColorButton, &QPushButton::clicked, this, &ListBuilderDialog::onTextColorClicked);
    connect(okButton, &QPushButton::clicked, this, &ListBuilderDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ListBuilderDialog::onCancelClicked);

    // Runs after the connections, so the change signal from setCurrentRow already reaches
    // onNumberingTypeChanged.
    loadInitialState();
}

void ListBuilderDialog::loadInitialState()
{
    UseItemColors = false;
    itemsGrid->setColWidth(0, OneColumnTwips);
    // setChecked does not emit clicked, so the ordered-list setup is called directly.
    orderedListRadio->setChecked(true);
    onOrderedListClicked();
    numberingPanel->show();
    numberingTypeList->setCurrentRow(numberingTypeList->count() - 1);  // "Regular Numbers"
    // Called directly as well, so the label shows the row's text whether or not the row change was
    // signalled.
    onNumberingTypeChanged();
}

void ListBuilderDialog::oneColumn(bool numbering)
{
    // Cutting to one column drops any definitions typed in column 1; the editor is hidden because
    // the cell under it may no longer exist.
    itemsGrid->setCols(1);
    itemsGrid->setColWidth(0, OneColumnTwips);
    numberingPanel->setVisible(numbering);
    cellEdit->hide();
}

void ListBuilderDialog::onDefinitionListClicked()
{
    // Dropping column 1 emptied it; it comes back blank.
    itemsGrid->setCols(2);
    itemsGrid->setColWidth(0, 1310);
    itemsGrid->setColWidth(1, 2550);
    numberingPanel->hide();
    cellEdit->hide();
}

void ListBuilderDialog::onOrderedListClicked() { oneColumn(true); }
void ListBuilderDialog::onUnorderedListClicked() { oneColumn(false); }
void ListBuilderDialog::onItemizedListClicked() { oneColumn(false); }
void ListBuilderDialog::onDirectoryListClicked() { oneColumn(false); }

void ListBuilderDialog::onNumberingTypeChanged()
{
    // With no current row the label keeps its previous text.
    if (QListWidgetItem* item = numberingTypeList->currentItem())
        numberingTypeLabel->setText(item->text());
}

void ListBuilderDialog::setEditorColor(quint32 value)
{
    QPalette pal = cellEdit->palette();
    pal.setColor(QPalette::Text, platform::valueToColor(value));
    cellEdit->setPalette(pal);
}

void ListBuilderDialog::openEditor()
{
    // Single fill while the text is read and the editor is placed ties both to the current cell
    // alone; the switch back to Repeat comes only afterwards.
    itemsGrid->setFillStyle(platform::FlexGrid::FillStyle::Single);
    cellEdit->setText(itemsGrid->CellText());
    Universal::MoveEditToCell(*cellEdit, *itemsGrid);
    itemsGrid->setFillStyle(platform::FlexGrid::FillStyle::Repeat);
    cellEdit->setFocus();
    cellEdit->selectAll();
    // The colour is taken last, from the current cell, so a newly clicked cell shows its own
    // colour rather than the previous cell's.
    setEditorColor(itemsGrid->CellForeColor());
}

void ListBuilderDialog::onItemsGridClicked()
{
    // Each clicked cell is made left and top aligned, whatever it had before, and then the editor
    // opens over it.
    itemsGrid->setCellAlignmentAt(itemsGrid->Row(), itemsGrid->Col(), Qt::AlignLeft | Qt::AlignTop);
    openEditor();
}

// Moves the editor with the grid so it stays over the same cell while scrolling; its text is left
// as it is.
void ListBuilderDialog::onItemsGridScrolled() { Universal::MoveEditToCell(*cellEdit, *itemsGrid); }

// Runs on every keystroke, and also when openEditor loads a cell's text into the editor.
void ListBuilderDialog::onCellEditChanged() { itemsGrid->setCellText(cellEdit->text()); }

void ListBuilderDialog::onAddRowClicked() { itemsGrid->setRows(itemsGrid->Rows() + 1); }

void ListBuilderDialog::onRemoveRowClicked()
{
    // Never below two rows: with 3 rows it drops to 2, with 2 it stays, keeping the header and one
    // item row.
    if (itemsGrid->Rows() - 1 >= 2)
        itemsGrid->setRows(itemsGrid->Rows() - 1);
    // The editor comes back over the current cell with that cell's own text:
    // left with the text of a row that is gone, the next keystroke would
    // copy it over this cell.
    openEditor();
}

void ListBuilderDialog::onTextColorClicked()
{
    const std::optional<quint32> chosen = platform::StandardDialogs::current().chooseColor(m_lastColor);
    // Cancelling the colour dialog changes nothing, and an earlier choice of colours stays in
    // force.
    if (!chosen)
        return;
    m_lastColor = *chosen;
    setEditorColor(*chosen);
    itemsGrid->setCellForeColor(*chosen);
    // Once set, this stays true for the rest of the dialog's life, and fields() then passes every
    // item's stored colours to the generator.
    UseItemColors = true;
    colorStateLabel->setText(QStringLiteral("Using Selected Colors"));
}

ListFields ListBuilderDialog::fields() const
{
    ListFields f;
    // Ordered is the fallback when none of the other four is checked; Itemized List maps to Menu.
    if (definitionListRadio->isChecked())
        f.type = ListFields::Type::Definition;
    else if (unorderedListRadio->isChecked())
        f.type = ListFields::Type::Unordered;
    else if (itemizedListRadio->isChecked())
        f.type = ListFields::Type::Menu;
    else if (directoryListRadio->isChecked())
        f.type = ListFields::Type::Directory;
    else
        f.type = ListFields::Type::Ordered;
    f.start = startNumberEdit->text();
    // With no current row the numbering keeps the ListFields default.
    if (const QListWidgetItem* chosen = numberingTypeList->currentItem())
        f.numbering = numberingType(chosen->text());
    f.useItemColors = UseItemColors;
    // Starts at 1 because row 0 is the fixed header; column 1 is read for every list type, and
    // only generateList decides whether definitions are used.
    for (int r = 1; r < itemsGrid->Rows(); ++r) {
        ListItem item;
        item.text = itemsGrid->TextMatrix(r, 0);
        item.color = itemsGrid->cellForeColorAt(r, 0);
        item.definition = itemsGrid->TextMatrix(r, 1);
        item.definitionColor = itemsGrid->cellForeColorAt(r, 1);
        f.items << item;
    }
    return f;
}

void ListBuilderDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateList(fields()));
}

void ListBuilderDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }
