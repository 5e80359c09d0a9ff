// Opening the visual editor checks the whole document for framesets and
// server blocks, then writes it to the hand-over file; both run while the
// user waits for the window.
#include "bench/BenchSupport.h"
#include "document/PreviewCopy.h"
#include "tools/VisualEditorWindow.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The page with its server blocks taken out, so that the check reads it to
// the end as it does for every page it accepts.
QString acceptedPage()
{
    QString page = benchsupport::pageText();
    page.replace(QLatin1String("<%"), QLatin1String("&lt;%"));
    page.replace(QLatin1String("<?"), QLatin1String("&lt;?"));
    return page;
}

void BM_VisualEditRefusal(benchmark::State& state)
{
    const QString page = acceptedPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(visualedit::refusal(page));
    state.SetBytesProcessed(state.iterations() * page.size() * qint64(sizeof(QChar)));
}
BENCHMARK(BM_VisualEditRefusal)->Unit(benchmark::kMillisecond);

void BM_VisualEditHandOverWrite(benchmark::State& state)
{
    const QString page = acceptedPage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("caching.htm"));
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewCopy::write({path, page}, platform::TextEncoding::Utf8Bom));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_VisualEditHandOverWrite)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
