#pragma once
// A delimited text cut into the cells the table builder's grid receives. Line
// feeds end lines, carriage returns are ignored, every separator starts a new
// cell; quotation marks are ordinary characters. A text that ends with a line
// feed keeps one empty line after it, as the grid shows it.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform { class FlexGrid; }

// The grid holds at most this many data rows and data columns: the builder's
// row and column counters are 16-bit.
inline constexpr int MaxImportedLines = 32767;
inline constexpr int MaxImportedFields = 32767;
// Lines times columns: the grid and the builder hold every cell, filled or
// not, at about 35 bytes each (60 million cells took 2.1 GB), so one very
// wide line among many short ones could exhaust memory. Past this the
// columns are cut to fit.
inline constexpr qint64 MaxImportedCells = qint64(1) << 22;

struct DelimitedTable {
    // One entry per line; a line holds only the cells up to its last field.
    QList<QStringList> lines;
    int columns = 1;        // fields of the widest line
    bool truncated = false; // lines or fields beyond the limits were left out
    int fieldLimit = MaxImportedFields; // the cells of each line kept at most

    int rows() const { return int(lines.size()); }
};

DelimitedTable splitDelimited(const QString& text, QChar separator);

// Clears `grid`, sizes it to one data row per line and one data column per
// field of the widest line beside the fixed row and column, and writes the
// cells (left and top aligned where they hold text).
void fillGrid(platform::FlexGrid& grid, const DelimitedTable& table);
