// The delimited importer on any text and separator: a table within the
// grid's limits whose lines hold no more cells than it has columns.
#include "builders/DelimitedTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    static const char separators[] = {',', ';', '\t', ' ', '|', '"', '\n', '\r'};
    const QChar separator = QLatin1Char(separators[in.below(int(sizeof separators))]);
    const DelimitedTable t = splitDelimited(in.restText(), separator);
    if (t.rows() > MaxImportedLines || t.columns > MaxImportedFields || t.columns < 1)
        fuzzsupport::fail("the table went past the grid's limits");
    for (const QStringList& line : t.lines)
        if (line.size() > t.columns)
            fuzzsupport::fail("a line holds more cells than the table has columns");
    return 0;
}
