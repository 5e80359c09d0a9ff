/*
 * Builds the Insert Parameters window: an edit box above a two-column FlexGrid of names and
 * values, buttons that add and remove rows, and OK/Cancel. Clicking a cell copies its text into
 * the box, and every change in the box is written back to the grid's current cell. OK hands all
 * rows to generateParams and inserts the result. Every way the dialog closes passes through done,
 * which gives the main window its input back.
 */
#include "dialogs/ParameterDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "dialogs/ElementMarkup.h"
#include "platform/FlexGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ParameterDialog::ParameterDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insert Parameters"));
    auto* outer = new QVBoxLayout(this);

    cellEdit = new QLineEdit(this);
    dialogs::keepReturnInBox(cellEdit);
    outer->addWidget(cellEdit);

    auto* labels = new QHBoxLayout;
    // The stretch factors 3000 and 1750 match the column widths set in setColumnWidths, so each
    // label sits roughly over its column.
    labels->addWidget(new QLabel(QStringLiteral("Parameter Name")), 3000);
    labels->addWidget(new QLabel(QStringLiteral("Parameter Value")), 1750);
    outer->addLayout(labels);

    parametersGrid = new platform::FlexGrid(this);
    // No header row or column: every row is a parameter.
    parametersGrid->setFixedRows(0);
    parametersGrid->setFixedCols(0);
    parametersGrid->setCols(2);
    // The grid starts with one row and cell (0, 0) current, so text typed before any click has a
    // cell to land in.
    parametersGrid->setRows(1);
    parametersGrid->setRow(0);
    parametersGrid->setCol(0);
    outer->addWidget(parametersGrid, 1);

    auto* rowButtons = new QHBoxLayout;
    addRowButton = new QPushButton(QStringLiteral("+"), this);
    removeRowButton = new QPushButton(QStringLiteral("-"), this);
    rowButtons->addWidget(addRowButton);
    rowButtons->addWidget(removeRowButton);
    rowButtons->addStretch();
    outer->addLayout(rowButtons);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(addRowButton, &QPushButton::clicked, this, &ParameterDialog::onAddRowClicked);
    connect(removeRowButton, &QPushButton::clicked, this, &ParameterDialog::onRemoveRowClicked);
    connect(parametersGrid, &platform::FlexGrid::Click, this, &ParameterDialog::onParametersGridClicked);
    connect(cellEdit, &QLineEdit::textChanged, this, &ParameterDialog::onCellEditChanged);
    connect(okButton, &QPushButton::clicked, this, &ParameterDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ParameterDialog::onCancelClicked);
    setColumnWidths();
}

void ParameterDialog::setColumnWidths()
{
    parametersGrid->setColWidth(0, 3000);
    parametersGrid->setColWidth(1, 1750);
}

void ParameterDialog::onAddRowClicked() { parametersGrid->setRows(parametersGrid->Rows() + 1); }

void ParameterDialog::onRemoveRowClicked()
{
    // The last row is never removed, so the grid always keeps at least one row.
    if (parametersGrid->Rows() >= 2)
        parametersGrid->setRows(parametersGrid->Rows() - 1);
}

void ParameterDialog::onParametersGridClicked()
{
    // Setting the text fires textChanged, which writes the same text back to the cell. selectAll
    // then lets the next keystroke replace the whole value.
    cellEdit->setText(parametersGrid->CellText());
    cellEdit->setFocus();
    cellEdit->selectAll();
}

// Each keystroke updates the cell, so the grid holds what the box shows.
void ParameterDialog::onCellEditChanged() { parametersGrid->setCellText(cellEdit->text()); }

QList<QPair<QString, QString>> ParameterDialog::rows() const
{
    QList<QPair<QString, QString>> out;
    // Every row is included, even an empty one, as a (name, value) pair.
    for (int r = 0; r < parametersGrid->Rows(); ++r)
        out.append({parametersGrid->TextMatrix(r, 0), parametersGrid->TextMatrix(r, 1)});
    return out;
}

void ParameterDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateParams(rows()));
}

void ParameterDialog::onCancelClicked() { reject(); }

void ParameterDialog::done(int result)
{
    // In Qt both accept and reject end in done, so re-enabling the main window here covers OK,
    // Cancel and closing the window.
    QDialog::done(result);
    dialogs::enableMainWindow();
}
