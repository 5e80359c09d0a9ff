// The table builder's OK on large grids: markup for every cell, with text
// that needs escaping, colours and percentage widths.
#include "BenchSupport.h"
#include "builders/TableMarkup.h"

#include <benchmark/benchmark.h>

namespace {

// Every column is 1900 wide and every row 300 high, and each cell's text carries its own row and
// column, so no two cells are alike.
TableFields grid(int rows, int cols)
{
    TableFields f;
    for (int c = 0; c < cols; ++c)
        f.columnWidths << 1900;
    for (int r = 0; r < rows; ++r) {
        f.rowHeights << 300;
        QList<TableCell> row(cols);
        for (int c = 0; c < cols; ++c) {
            row[c].text = QStringLiteral("cell %1,%2 <b>  \"x\"\r\nsecond line").arg(r).arg(c);
            // Distinct for every cell while there are fewer than 997 columns: row 2, column 5
            // gives 2 * 997 + 5 = 1999.
            row[c].backColor = quint32(r * 997 + c);
        }
        f.cells << row;
    }
    f.cellPadding = QStringLiteral("3");
    f.textAlign = QStringLiteral("LEFT");
    f.transparentBackgrounds = false;
    f.textColors = true;
    f.percentWidth = true;
    f.tableWidth = QStringLiteral("100%");
    return f;
}

void BM_GenerateTable(benchmark::State& state)
{
    const TableFields f = grid(int(state.range(0)), 17);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateTable(f));
    // Items are cells, so Arg(1000) counts 17,000 per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 17);
}
BENCHMARK(BM_GenerateTable)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

LORVANE_BENCHMARK_MAIN();
