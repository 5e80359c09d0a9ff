#pragma once
// The cell editor of the builders' grids: a text box, hidden until a cell is
// clicked, that floats over the grid's current cell. Opening copies the cell's
// text into the box and selects it all; the owner calls writeBack() from the
// box's change event, so every change reaches the grid at once (the current
// cell, or the whole selection when the grid's fill style is Repeat).
//
// The grid keeps line breaks as CR LF; the box works with its own.
#include <QString>

class QPlainTextEdit;

namespace platform {

class FlexGrid;

class GridEditor {
public:
    // The box must share the grid's parent, as it is placed in that parent's
    // coordinates.
    GridEditor(FlexGrid& grid, QPlainTextEdit& box) : m_grid(grid), m_box(box) {}

    // Over the current cell: its left and top, the column's width plus
    // `extraWidthTwips`, the row's height. Visibility is left alone.
    void place(int extraWidthTwips = 0);

    // Shows the box with the current cell's text, all selected. The copy goes
    // to the current cell alone (its change event writes the same text back);
    // afterwards the grid's fill style is Repeat when `reachSelection`, so
    // later changes reach every selected cell, else Single.
    void open(bool reachSelection);

    // The box's text into the grid, under the grid's fill style.
    void writeBack();

    // The box's text with CR LF line breaks.
    QString text() const;

private:
    FlexGrid& m_grid;
    QPlainTextEdit& m_box;
};

} // namespace platform
