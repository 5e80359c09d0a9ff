// Colouring a page and taking an undo step, on the generated 5 MB page or
// --page FILE.
#include "bench/BenchSupport.h"
#include "document/ColorEngine.h"
#include "document/UndoHistory.h"

#include <benchmark/benchmark.h>

namespace {

ColorEngine::ColorSettings benchSettings()
{
    ColorEngine::ColorSettings s;
    s.colors.tableTags = 8388736; s.colors.frameTags = 192; s.colors.linkTags = 8388608; s.colors.commentsAndScripts = 8421504; s.colors.otherTags = 32768; s.colors.serverScripts = 6776628;
    return s;
}

const QString& page()
{
    static const QString text = benchsupport::pageText();
    return text;
}

void BM_ColourWholePage(benchmark::State& state)
{
    const QString& text = page();
    const auto s = benchSettings();
    qsizetype runs = 0;
    for (auto _ : state) {
        auto result = ColorEngine::computeColors(text, s);
        runs = result.runs.size();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["runs"] = double(runs);
}
BENCHMARK(BM_ColourWholePage)->Unit(benchmark::kMillisecond);

// Recolouring over the colours a first pass left, as after a whole-text command.
void BM_RecolourWholePage(benchmark::State& state)
{
    const QString& text = page();
    const auto s = benchSettings();
    const auto first = ColorEngine::computeColors(text, s);
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorEngine::computeColors(text, s, first.runs));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_RecolourWholePage)->Unit(benchmark::kMillisecond);

// Ten lines in the middle, as after an insertion.
void BM_ColourTenLinesInTheMiddle(benchmark::State& state)
{
    const QString& text = page();
    auto s = benchSettings();
    const auto current = ColorEngine::computeColors(text, s).runs;
    qsizetype start = text.indexOf(QLatin1String("\r\n"), text.size() / 2) + 2;
    qsizetype end = start;
    for (int line = 0; line < 10; ++line)
        end = text.indexOf(QLatin1String("\r\n"), end) + 2;
    s.range.start = start;
    s.range.length = end - start;
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorEngine::computeColors(text, s, current));
    state.SetBytesProcessed(state.iterations() * s.range.length);
}
BENCHMARK(BM_ColourTenLinesInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_UndoSnapshotPush(benchmark::State& state)
{
    const QString& text = page();
    const UndoSnapshot snapshot{text, ColorEngine::computeColors(text, benchSettings()).runs, 1000};
    UndoHistory history(UndoHistory::Window::WithPreview);
    for (auto _ : state)
        history.ProcessUndo(snapshot);
}
BENCHMARK(BM_UndoSnapshotPush)->Unit(benchmark::kMicrosecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
