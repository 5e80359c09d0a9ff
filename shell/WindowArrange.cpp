/*
 * Computes tiling rectangles and minimized-icon positions from a count and the area's size alone,
 * moving no windows itself; callers apply the results, one entry per window in order, and a count
 * of zero or less gives an empty list.
 */
#include "shell/WindowArrange.h"

#include <algorithm>

namespace WindowArrange {

QList<QRect> tile(int count, const QSize& area, bool horizontally)
{
    QList<QRect> out;
    if (count <= 0)
        return out;
    const int total = horizontally ? area.height() : area.width();
    // Integer division, at least 1: three windows over 100 pixels give a step of 33, and a count
    // above the pixel count never gives zero-sized windows.
    const int step = std::max(1, total / count);
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        // The last window takes the remainder: with three over 100 it starts at 66 and is 34 long.
        const int length = i == count - 1 ? std::max(1, total - start) : step;
        out << (horizontally ? QRect(0, start, area.width(), length) : QRect(start, 0, length, area.height()));
    }
    return out;
}

QList<QPoint> icons(int count, const QSize& area, const QSize& icon)
{
    QList<QPoint> out;
    // Guarded twice so a zero icon width or a narrow area still puts one icon per row.
    const int perRow = std::max(1, area.width() / std::max(1, icon.width()));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        out << QPoint(column * icon.width(), area.height() - (row + 1) * icon.height());
    }
    return out;
}

} // namespace WindowArrange
