// The automatic preview writes the whole page once per refresh interval, and
// every help page passes through the page-or-address decision.
#include "bench/BenchSupport.h"
#include "document/PreviewCopy.h"
#include "platform/Paths.h"
#include "shell/PageDisplay.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_PreviewCopyMake(benchmark::State& state)
{
    const QString page = benchsupport::pageText();
    for (auto _ : state) {
        PreviewCopy::Copy copy = PreviewCopy::make("/site/page.html", "/site", page, PreviewCopy::Trigger::Timer, 300);
        benchmark::DoNotOptimize(copy.content.data());
    }
    state.SetBytesProcessed(state.iterations() * page.size() * qint64(sizeof(QChar)));
}
BENCHMARK(BM_PreviewCopyMake)->Unit(benchmark::kMillisecond);

// Argument: 0 a UTF-8 document, 1 a Windows-1252 one (checked whole before
// it is written in its own code page).
void BM_PreviewCopyWrite(benchmark::State& state)
{
    const QString page = benchsupport::pageText();
    const auto encoding = state.range(0) == 0 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Windows1252;
    QTemporaryDir dir;
    const PreviewCopy::Copy copy =
        PreviewCopy::make(platform::joinPath(dir.path(), "page.html"), dir.path(), page, PreviewCopy::Trigger::Timer, 300);
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewCopy::write(copy, encoding));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_PreviewCopyWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A page text must be told from an address without reading it whole.
void BM_IsAddressOnPageText(benchmark::State& state)
{
    const QString page = benchsupport::pageText();
    const QString program = platform::programFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(PageDisplay::isAddress(page, program));
}
BENCHMARK(BM_IsAddressOnPageText);

} // namespace

LORVANE_BENCHMARK_MAIN()
