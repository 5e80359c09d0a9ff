#include "builders/DelimitedTable.h"

#include "platform/FlexGrid.h"

#include <algorithm>

DelimitedTable splitDelimited(const QString& text, QChar separator)
{
    DelimitedTable table;
    QStringList line{QString()};
    bool fieldDropped = false;  // the line has run past the last field the grid takes
    auto endLine = [&] {
        if (table.lines.size() >= MaxImportedLines) {
            table.truncated = true;
            return;
        }
        table.columns = std::max(table.columns, int(line.size()));
        table.lines.append(line);
    };
    for (const QChar c : text) {
        if (c == u'\n') {
            endLine();
            line = QStringList{QString()};
            fieldDropped = false;
        } else if (c == u'\r') {
            continue;
        } else if (c == separator) {
            if (line.size() < MaxImportedFields) {
                line.append(QString());
            } else {
                fieldDropped = true;
                table.truncated = true;
            }
        } else if (!fieldDropped) {
            line.last().append(c);
        }
    }
    // The last line counts whether or not a line feed ends it: after a final
    // line feed it is the empty row the grid keeps at the bottom.
    endLine();
    if (qint64(table.rows()) * table.columns > MaxImportedCells) {
        table.columns = int(MaxImportedCells / table.rows());
        table.fieldLimit = table.columns;
        table.truncated = true;
        for (QStringList& cells : table.lines)
            if (cells.size() > table.columns)
                cells.resize(table.columns);
    }
    return table;
}

void fillGrid(platform::FlexGrid& grid, const DelimitedTable& table)
{
    grid.Clear();
    grid.setRows(table.rows() + 1);
    grid.setCols(table.columns + 1);
    grid.setRow(1);
    grid.setCol(1);
    for (int r = 0; r < table.rows(); ++r) {
        const QStringList& cells = table.lines[r];
        for (int c = 0; c < cells.size(); ++c) {
            if (cells[c].isEmpty())
                continue;
            grid.setTextMatrix(r + 1, c + 1, cells[c]);
            grid.setCellAlignmentAt(r + 1, c + 1, Qt::AlignLeft | Qt::AlignTop);
        }
    }
}
