// The table generator on any grid and settings: one table framed by its
// comments.
#include "builders/TableMarkup.h"
#include "tests/fuzz/FuzzSupport.h"

// Reads every field from the input in a fixed order: the text settings first, then four flags,
// then the grid shape, then each column's width and each row's height and cells. The result is
// checked only for its framing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    TableFields f;
    // The fourteen text settings take the input's '\x01'-ended fields in this array's order, so
    // reordering it changes which bytes reach which setting.
    QString* const settings[] = {&f.align, &f.border, &f.borderColor, &f.cellPadding, &f.cellSpacing,
                                 &f.frame, &f.rules, &f.gradAngle, &f.gradColor, &f.transparency,
                                 &f.tableWidth, &f.title, &f.textAlign, &f.textVAlign};
    for (QString* s : settings)
        *s = in.textUntil('\x01');
    f.percentWidth = in.flag();
    f.cellHeights = in.flag();
    f.transparentBackgrounds = in.flag();
    f.textColors = in.flag();
    // Adding one keeps the grid at least one row and one column even when below returns zero.
    const int rows = in.below(6) + 1;
    const int columns = in.below(6) + 1;
    for (int c = 0; c < columns; ++c)
        f.columnWidths.append(in.below(20000) - 100);
    for (int r = 0; r < rows; ++r) {
        f.rowHeights.append(in.below(20000) - 100);
        QList<TableCell> cells;
        for (int c = 0; c < columns; ++c) {
            TableCell cell;
            cell.fontSize = in.below(100) - 2;
            // The byte's place in the 32-bit colour is chosen by below(3), so each byte of the
            // colour is tried on its own.
            cell.foreColor = quint32(in.byte()) << (8 * in.below(3));
            cell.backColor = quint32(in.below(3));
            // The image ends at '\x02' and the text at '\x03', so both can hold '\x01', and the
            // text can also hold '\x02'.
            cell.image = in.textUntil('\x02');
            cell.text = in.textUntil('\x03');
            cells.append(cell);
        }
        f.cells.append(cells);
    }
    const QString table = generateTable(f);
    // Only the leading CR LF and the closing comment are checked; nothing between them is.
    if (!table.startsWith(QStringLiteral("\r\n")) || !table.endsWith(QStringLiteral("<!-- End Table -->")))
        fuzzsupport::fail("the table is not framed by its comments");
    return 0;
}
