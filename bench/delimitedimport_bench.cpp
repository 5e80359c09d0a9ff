// The delimited-text import: cutting a large file into cells, and filling
// the table builder's grid with them.
#include "BenchSupport.h"
#include "builders/DelimitedTable.h"
#include "platform/FlexGrid.h"

#include <benchmark/benchmark.h>

namespace {

// Builds `lines` rows of `fields` cells named "cell row.column", comma-separated, each row ending
// in CR LF. No cell contains a comma or quote.
QString csv(int lines, int fields)
{
    QString out;
    for (int r = 0; r < lines; ++r) {
        for (int c = 0; c < fields; ++c) {
            if (c)
                out += u',';
            out += QStringLiteral("cell %1.%2").arg(r).arg(c);
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

void BM_SplitDelimited(benchmark::State& state)
{
    const QString text = csv(int(state.range(0)), 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(splitDelimited(text, u','));
    // The factor 2 turns UTF-16 units into bytes.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_SplitDelimited)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FillGrid(benchmark::State& state)
{
    // The table is split once outside the loop, so only the filling is timed; the same grid is
    // refilled on each iteration.
    const DelimitedTable table = splitDelimited(csv(int(state.range(0)), 12), u',');
    platform::FlexGrid grid;
    for (auto _ : state)
        fillGrid(grid, table);
    // The items counted are cells: rows times 12 fields.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 12);
}
BENCHMARK(BM_FillGrid)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
