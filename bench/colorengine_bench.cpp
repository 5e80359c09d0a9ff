// Colouring a page and taking an undo step, on the generated 5 MB page or
// --page FILE. The whole-page colouring also runs on a generated 20 MB page,
// where one slow run in a series shows in its p95 and maximum.
#include "bench/BenchSupport.h"
#include "document/ColorEngine.h"
#include "document/UndoHistory.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

constexpr qsizetype MB = 1024 * 1024;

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

// The generated page of a size (or the --page file), made once per run.
const QString& pageOf(qsizetype megabytes)
{
    static std::map<qsizetype, QString> pages;
    auto it = pages.find(megabytes);
    if (it == pages.end())
        it = pages.emplace(megabytes, benchsupport::pageText(megabytes * MB)).first;
    return it->second;
}

// Argument: the page's size in MB. Each run is timed apart: mean_ms, p95_ms
// and max_ms describe the series.
void BM_ColourWholePage(benchmark::State& state)
{
    const QString& text = pageOf(state.range(0));
    const auto s = benchSettings();
    qsizetype runs = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto result = ColorEngine::computeColors(text, s);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        runs = result.runs.size();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["runs"] = double(runs);
    state.counters["mean_ms"] = benchsupport::mean(ms);
    state.counters["p95_ms"] = benchsupport::p95(ms);
    state.counters["max_ms"] = benchsupport::maxOf(ms);
}
BENCHMARK(BM_ColourWholePage)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(12);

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
        history.recordUndoStep(snapshot);
}
BENCHMARK(BM_UndoSnapshotPush)->Unit(benchmark::kMicrosecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
