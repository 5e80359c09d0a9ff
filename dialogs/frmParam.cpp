/*
 * Builds and runs the "Insert Parameters" dialog: a grid of parameter names and values, an edit
 * box above it, and +/- buttons that add or drop rows. Clicking a cell loads its text into the
 * box. Each edit in the box is written back to that cell. OK passes every row to generateParams
 * and inserts the result. Every close also re-enables the main window.
 */
#include "dialogs/frmParam.h"

#include "dialogs/ElementDialogParts.h"
#include "dialogs/ElementMarkup.h"
#include "platform/FlexGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmParam::frmParam(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insert Parameters"));
    auto* outer = new QVBoxLayout(this);

    Text1 = new QLineEdit(this);
    outer->addWidget(Text1);

    auto* labels = new QHBoxLayout;
    // The stretch factors use the same numbers as the column widths in Form_Load, so the headings
    // share the width about 3000:1750 (roughly 63% and 37%), like the columns below them.
    labels->addWidget(new QLabel(QStringLiteral("Parameter Name")), 3000);
    labels->addWidget(new QLabel(QStringLiteral("Parameter Value")), 1750);
    outer->addLayout(labels);

    Grid1 = new platform::FlexGrid(this);
    // No header row or column: every row is a parameter.
    Grid1->setFixedRows(0);
    Grid1->setFixedCols(0);
    Grid1->setCols(2);
    // One row with cell (0,0) current, so text typed before any click goes into the first name
    // cell.
    Grid1->setRows(1);
    Grid1->setRow(0);
    Grid1->setCol(0);
    outer->addWidget(Grid1, 1);

    auto* rowButtons = new QHBoxLayout;
    cmdPlus = new QPushButton(QStringLiteral("+"), this);
    cmdMinus = new QPushButton(QStringLiteral("-"), this);
    rowButtons->addWidget(cmdPlus);
    rowButtons->addWidget(cmdMinus);
    rowButtons->addStretch();
    outer->addLayout(rowButtons);

    outer->addLayout(dialogs::okCancelRow(Command2, Command1, this));

    connect(cmdPlus, &QPushButton::clicked, this, &frmParam::cmdPlus_Click);
    connect(cmdMinus, &QPushButton::clicked, this, &frmParam::cmdMinus_Click);
    connect(Grid1, &platform::FlexGrid::Click, this, &frmParam::Grid1_Click);
    connect(Text1, &QLineEdit::textChanged, this, &frmParam::Text1_Change);
    connect(Command2, &QPushButton::clicked, this, &frmParam::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmParam::Command1_Click);
    Form_Load();
}

void frmParam::Form_Load()
{
    Grid1->setColWidth(0, 3000);
    Grid1->setColWidth(1, 1750);
}

void frmParam::cmdPlus_Click() { Grid1->setRows(Grid1->Rows() + 1); }

void frmParam::cmdMinus_Click()
{
    // The grid always keeps at least one row: with one row left, "-" does nothing.
    if (Grid1->Rows() >= 2)
        Grid1->setRows(Grid1->Rows() - 1);
}

void frmParam::Grid1_Click()
{
    // The text is selected so that typing replaces the cell's content rather than adding to it.
    Text1->setText(Grid1->CellText());
    Text1->setFocus();
    Text1->selectAll();
}

// Every change rewrites the whole current cell. The setText in Grid1_Click also fires this,
// writing the same text back.
void frmParam::Text1_Change() { Grid1->setCellText(Text1->text()); }

QList<QPair<QString, QString>> frmParam::rows() const
{
    QList<QPair<QString, QString>> out;
    // Blank rows are included too; what to do with them is left to generateParams.
    for (int r = 0; r < Grid1->Rows(); ++r)
        out.append({Grid1->TextMatrix(r, 0), Grid1->TextMatrix(r, 1)});
    return out;
}

void frmParam::Command2_Click()
{
    dialogs::acceptAndInsert(this, generateParams(rows()));
}

void frmParam::Command1_Click() { reject(); }

void frmParam::done(int result)
{
    QDialog::done(result);
    dialogs::enableMainWindow();
}
