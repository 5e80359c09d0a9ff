#include "shell/Universal.h"

#include <QTableWidget>

namespace Universal {

std::optional<QString> ColorToHTML(qint64 value)
{
    if (value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    // Padding comes before the byte pairs are swapped: 4095 is "000FFF",
    // written red first as "#FF0F00".
    const QString hex = QString::number(value, 16).toUpper().rightJustified(6, QLatin1Char('0'));
    return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

QString GetWindowsDir() { return QStringLiteral("/usr"); }

bool MoveEditToCell(QWidget& textBox, QTableWidget& grid)
{
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid())
        return false;
    const QRect cell = grid.visualRect(current);
    // The cell rectangle is in viewport coordinates; the box lives beside the
    // grid in the grid's parent.
    const QPoint topLeft = grid.viewport()->mapTo(&grid, cell.topLeft()) + grid.pos();
    textBox.move(topLeft);
    // The column's width, not the visual rectangle, which leaves out the grid line.
    textBox.resize(grid.columnWidth(current.column()), textBox.height());
    textBox.setVisible(true);
    return true;
}

} // namespace Universal
