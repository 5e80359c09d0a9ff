#pragma once
// Where the Window menu's arrangements put the document windows, as plain
// rectangles in the document area's pixels. Cascading is the area's own.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace WindowArrange {

// Tiling n windows: horizontally one above another, full width; vertically
// side by side, full height. Left-over pixels go to the last window.
QList<QRect> tile(int count, const QSize& area, bool horizontally);

// Minimized windows in a row along the area's bottom edge, left to right,
// starting a new row above when one is full.
QList<QPoint> icons(int count, const QSize& area, const QSize& icon);

} // namespace WindowArrange
