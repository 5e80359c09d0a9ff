/*
 * Places a plain-text editor over the grid's current cell and moves text between them. place turns
 * the cell's twip position and size into pixels, offset by the grid's own position. open loads the
 * current cell's text into the editor with its line breaks normalized and selects it all. It then
 * sets the fill style, so that writeBack's setCellText reaches either the current cell alone or
 * every cell of the selection.
 */
#include "platform/GridEditor.h"

#include "platform/FlexGrid.h"
#include "platform/PlainTextBoxText.h"
#include "platform/Twips.h"

#include <QPlainTextEdit>
#include <cmath>

namespace platform {

namespace {
// Rounds twips to the nearest whole pixel.
int px(qint64 twips) { return int(std::llround(twips / double(TwipsPerPixel))); }
} // namespace

void GridEditor::place(int extraWidthTwips)
{
    const int row = m_grid.Row();
    const int col = m_grid.Col();
    const QPoint origin = m_grid.pos();
    const qint64 left = m_grid.ColPos(col);
    const qint64 top = m_grid.RowPos(row);
    // Width and height are differences of rounded edges, matching the grid's drawing of each edge
    // at its rounded twip position, so the box lines up with the drawn cell lines.
    m_box.setGeometry(origin.x() + px(left), origin.y() + px(top),
                      px(left + m_grid.ColWidth(col) + extraWidthTwips) - px(left),
                      px(top + m_grid.RowHeight(row)) - px(top));
}

void GridEditor::open(bool reachSelection)
{
    m_grid.setFillStyle(FlexGrid::FillStyle::Single);
    m_box.show();
    QString cell = m_grid.CellText();
    // CRLF pairs and lone CRs both become LF, so the editor shows each line break once.
    cell.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    cell.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_box.setPlainText(cell);
    m_box.selectAll();
    // Repeat makes writeBack fill the whole selection with the edited text; Single writes only the
    // current cell.
    m_grid.setFillStyle(reachSelection ? FlexGrid::FillStyle::Repeat : FlexGrid::FillStyle::Single);
}

void GridEditor::writeBack() { m_grid.setCellText(text()); }

QString GridEditor::text() const { return plainTextBoxText(m_box); }

} // namespace platform
