// Find and replace on a whole page: "Find Next" when the text is absent scans
// the page twice (the search wraps once); "Replace All" rewrites every tag of
// one kind. Bytes per second count the bytes of the page's file (UTF-8, CR LF
// line ends), one per byte however many characters they make.
#include "bench/BenchSupport.h"
#include "document/SearchReplace.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

const QString& page()
{
    static const QString text = benchsupport::pageText();
    return text;
}

// The size of the page's file: the --page file's own, else the generated
// page as it would be saved.
qsizetype fileBytes(const QString& text)
{
    static const qsizetype bytes = benchsupport::pageFile().isEmpty()
                                       ? text.toUtf8().size()
                                       : QFileInfo(benchsupport::pageFile()).size();
    return bytes;
}

void setBytes(benchmark::State& state, const QString& text)
{
    state.SetBytesProcessed(state.iterations() * fileBytes(text));
}

void BM_FindNextAbsent(benchmark::State& state)
{
    const QString& text = page();
    const bool matchCase = state.range(0) != 0;
    const QString needle = QStringLiteral("<blink-not-there>");
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchReplace::findNext(text, needle, 0, matchCase));
    setBytes(state, text);
}
BENCHMARK(BM_FindNextAbsent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllTags(benchmark::State& state)
{
    const QString& text = page();
    const bool matchCase = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SearchReplace::replaceAll(text, QStringLiteral("<td"), QStringLiteral("<th"), matchCase));
    setBytes(state, text);
}
BENCHMARK(BM_ReplaceAllTags)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
