/*
 * Builds the list builder window in code, connects each control to its handler, and ends by
 * running Form_Load, which chooses Ordered List and "Regular Numbers". Items are never typed into
 * the grid directly. A QLineEdit floats over the current cell, and each keystroke copies its text
 * into that cell, so the grid alone holds every item's text and colour. Row 0 is a fixed row that
 * fields() skips: it reads rows 1 onward, taking column 0 as the item and column 1 as the
 * definition. OK turns those fields into markup with generateList and inserts it. Cancel rejects
 * and hands focus back to the editor.
 */
#include "builders/frmLists.h"

#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "shell/Universal.h"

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

// Width in twips of the single list column. The two definition-list columns, 1310 + 2550, add up
// to the same 3860.
constexpr int OneColumnTwips = 3860;

// Sets the label's WindowText palette role, so its text shows red. It is used for the
// chosen-numbering readout and the colour-state readout.
QLabel* redLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(pal);
    return label;
}

} // namespace

frmLists::frmLists() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("The List Builder"));
    auto* outer = new QHBoxLayout(this);

    // ---- left: the list type and its numbering
    auto* left = new QVBoxLayout;
    Option1 = new QRadioButton(QStringLiteral("Definition List"), this);
    Option2 = new QRadioButton(QStringLiteral("Ordered List"), this);
    Option3 = new QRadioButton(QStringLiteral("UnOrdered List"), this);
    Option4 = new QRadioButton(QStringLiteral("Itemized List"), this);
    Option5 = new QRadioButton(QStringLiteral("Directory List"), this);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4, Option5})
        left->addWidget(o);
    Picture1 = new QWidget(this);
    auto* numbering = new QVBoxLayout(Picture1);
    numbering->addWidget(new QLabel(QStringLiteral("Type:"), Picture1));
    List1 = new QListWidget(Picture1);
    List1->addItems({QStringLiteral("Large Letters"), QStringLiteral("Small Letters"),
                     QStringLiteral("Large Roman Numerals"), QStringLiteral("Small Roman Numerals"),
                     QStringLiteral("Regular Numbers")});
    numbering->addWidget(List1);
    Label4 = redLabel(QStringLiteral("Regular Numbers"), Picture1);
    numbering->addWidget(Label4);
    numbering->addWidget(new QLabel(QStringLiteral("Starting Number"), Picture1));
    Text3 = new QLineEdit(QStringLiteral("1"), Picture1);
    numbering->addWidget(Text3);
    left->addWidget(Picture1);
    left->addStretch();
    outer->addLayout(left);

    // ---- right: the grid with its floating editor, rows and colours
    auto* right = new QVBoxLayout;
    auto* gridArea = new QWidget(this);
    auto* gridLayout = new QGridLayout(gridArea);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    Grid1 = new platform::FlexGrid(gridArea);
    // Two rows: fixed row 0 and one item row. cmdMinus_Click never goes below these two.
    Grid1->setRows(2);
    Grid1->setCols(1);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    // The grid is never edited in place. All typing goes through Text1, which openEditor places
    // over the clicked cell.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setMinimumSize(280, 220);
    gridLayout->addWidget(Grid1, 0, 0);
    // Not in the layout: it floats over the current cell.
    Text1 = new QLineEdit(gridArea);
    Text1->hide();
    right->addWidget(gridArea);

    auto* rows = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Number Of Rows"), this);
    cmdPlus = new QPushButton(QStringLiteral("+"), this);
    cmdMinus = new QPushButton(QStringLiteral("-"), this);
    rows->addWidget(Label3);
    rows->addWidget(cmdPlus);
    rows->addWidget(cmdMinus);
    rows->addStretch();
    right->addLayout(rows);
    auto* colors = new QHBoxLayout;
    Command3 = new QPushButton(QStringLiteral("Text Color"), this);
    Label5 = redLabel(QStringLiteral("No Colors Set"), this);
    colors->addWidget(Command3);
    colors->addWidget(Label5);
    colors->addStretch();
    right->addLayout(colors);
    right->addLayout(dialogs::okCancelRow(Command1, Command2, this));
    outer->addLayout(right);

    connect(Option1, &QRadioButton::clicked, this, &frmLists::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmLists::Option2_Click);
    connect(Option3, &QRadioButton::clicked, this, &frmLists::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &frmLists::Option4_Click);
    connect(Option5, &QRadioButton::clicked, this, &frmLists::Option5_Click);
    // The row number this signal carries is dropped. List1_Click reads the current item itself, so
    // mouse and keyboard selection both update Label4.
    connect(List1, &QListWidget::currentRowChanged, this, &frmLists::List1_Click);
    connect(Grid1, &platform::FlexGrid::Click, this, &frmLists::Grid1_Click);
    connect(Grid1, &platform::FlexGrid::Scroll, this, &frmLists::Grid1_Scroll);
    connect(Text1, &QLineEdit::textChanged, this, &frmLists::Text1_Change);
    connect(cmdPlus, &QPushButton::clicked, this, &frmLists::cmdPlus_Click);
    connect(cmdMinus, &QPushButton::clicked, this, &frmLists::cmdMinus_Click);
    connect(Command3, &QPushButton::clicked, this, &frmLists::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &frmLists::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmLists::Command2_Click);

    Form_Load();
}

void frmLists::Form_Load()
{
    UseItemColors = false;
    Grid1->setColWidth(0, OneColumnTwips);
    // setChecked does not emit clicked, so the handler is called by hand to set up the one-column
    // layout.
    Option2->setChecked(true);
    Option2_Click();
    Picture1->show();
    // setCurrentRow emits currentRowChanged, which already runs List1_Click. The explicit call
    // that follows sets the same text again.
    List1->setCurrentRow(List1->count() - 1);  // "Regular Numbers"
    List1_Click();
}

// Shared by the four non-definition types. It cuts the grid to one full-width column, shows the
// numbering panel only for Ordered List, and hides the editor, whose cell may have been in the
// dropped column.
void frmLists::oneColumn(bool numbering)
{
    Grid1->setCols(1);
    Grid1->setColWidth(0, OneColumnTwips);
    Picture1->setVisible(numbering);
    Text1->hide();
}

// Definition list: a 1310-twip term column and a 2550-twip definition column. The numbering panel
// is hidden because it applies only to Ordered List.
void frmLists::Option1_Click()
{
    // Dropping column 1 emptied it; it comes back blank.
    Grid1->setCols(2);
    Grid1->setColWidth(0, 1310);
    Grid1->setColWidth(1, 2550);
    Picture1->hide();
    Text1->hide();
}

void frmLists::Option2_Click() { oneColumn(true); }
void frmLists::Option3_Click() { oneColumn(false); }
void frmLists::Option4_Click() { oneColumn(false); }
void frmLists::Option5_Click() { oneColumn(false); }

// With no current item, Label4 keeps its previous text.
void frmLists::List1_Click()
{
    if (QListWidgetItem* item = List1->currentItem())
        Label4->setText(item->text());
}

// Changes only the editor's text colour. The cell's stored colour is set separately through Grid1.
void frmLists::setEditorColor(quint32 value)
{
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Text, platform::valueToColor(value));
    Text1->setPalette(pal);
}

void frmLists::openEditor()
{
    // Setting Text1's text at the next step fires Text1_Change, which writes it back with
    // setCellText. Under Single fill that write reaches only the current cell, so loading the
    // editor does not copy this cell's text across the selection. Repeat is restored before any
    // typing happens.
    Grid1->setFillStyle(platform::FlexGrid::FillStyle::Single);
    Text1->setText(Grid1->CellText());
    Universal::MoveEditToCell(*Text1, *Grid1);
    Grid1->setFillStyle(platform::FlexGrid::FillStyle::Repeat);
    Text1->setFocus();
    Text1->selectAll();
    setEditorColor(Grid1->CellForeColor());
}

void frmLists::Grid1_Click()
{
    // Every clicked cell is set to left/top alignment before the editor opens over it.
    Grid1->setCellAlignmentAt(Grid1->Row(), Grid1->Col(), Qt::AlignLeft | Qt::AlignTop);
    openEditor();
}

// Scrolling moves the cell out from under the editor, so the editor is moved back onto the current
// cell.
void frmLists::Grid1_Scroll() { Universal::MoveEditToCell(*Text1, *Grid1); }

// Every change is written straight into the grid, and fields() reads only the grid. With Repeat
// fill the text goes to the whole selection.
void frmLists::Text1_Change() { Grid1->setCellText(Text1->text()); }

// Adds one empty item row. This handler sets no upper limit.
void frmLists::cmdPlus_Click() { Grid1->setRows(Grid1->Rows() + 1); }

void frmLists::cmdMinus_Click()
{
    // A row is removed only if two rows remain afterwards. With 3 rows (fixed row plus two items)
    // it drops to 2; with 2 it stays at 2, so one item row is always left.
    if (Grid1->Rows() - 1 >= 2)
        Grid1->setRows(Grid1->Rows() - 1);
    // The editor comes back over the current cell with that cell's own text:
    // left with the text of a row that is gone, the next keystroke would
    // copy it over this cell.
    openEditor();
}

void frmLists::Command3_Click()
{
    // The dialog opens on the last colour chosen in this window. A cancelled dialog returns
    // nothing, and nothing changes.
    const std::optional<quint32> chosen = platform::Dialogs::current().chooseColor(m_lastColor);
    if (!chosen)
        return;
    m_lastColor = *chosen;
    setEditorColor(*chosen);
    Grid1->setCellForeColor(*chosen);
    // Once set, UseItemColors stays true for this window. Only Form_Load sets it to false.
    UseItemColors = true;
    Label5->setText(QStringLiteral("Using Selected Colors"));
}

ListFields frmLists::fields() const
{
    ListFields f;
    // Option2 is the fallback branch, so Ordered is the result when none of the other buttons is
    // checked. The "Itemized List" button maps to Type::Menu.
    if (Option1->isChecked())
        f.type = ListFields::Type::Definition;
    else if (Option3->isChecked())
        f.type = ListFields::Type::Unordered;
    else if (Option4->isChecked())
        f.type = ListFields::Type::Menu;
    else if (Option5->isChecked())
        f.type = ListFields::Type::Directory;
    else
        f.type = ListFields::Type::Ordered;
    f.start = Text3->text();
    // With no current numbering item, f.numbering keeps the default that ListFields gives it.
    if (const QListWidgetItem* chosen = List1->currentItem())
        f.numbering = numberingType(chosen->text());
    f.useItemColors = UseItemColors;
    for (int r = 1; r < Grid1->Rows(); ++r) {
        ListItem item;
        item.text = Grid1->TextMatrix(r, 0);
        item.color = Grid1->cellForeColorAt(r, 0);
        item.definition = Grid1->TextMatrix(r, 1);
        item.definitionColor = Grid1->cellForeColorAt(r, 1);
        f.items << item;
    }
    return f;
}

void frmLists::Command1_Click()
{
    // The markup is generated from fields() as the argument, before acceptAndInsert runs.
    dialogs::acceptAndInsert(this, generateList(fields()));
}

void frmLists::Command2_Click() { dialogs::rejectAndFocusEditor(this); }
