// Multi-file replace on a folder of pages: each file is read, decoded,
// replaced, encoded and saved atomically. Each run turns "<td" into "<TD" and
// the next back again (case must match), so every run writes every file.
// The files are the --page file or the generated page, split into 20 pages.
#include "bench/BenchSupport.h"
#include "platform/TextFile.h"
#include "tools/PowerReplace.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_ReplaceInFolder(benchmark::State& state)
{
    const QString text = benchsupport::pageText();
    QTemporaryDir dir;
    powerreplace::Request request;
    request.folder = dir.path();
    const int files = 20;
    const qsizetype part = text.size() / files + 1;
    qint64 bytes = 0;
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("page%1.htm").arg(i);
        const QString slice = text.mid(i * part, part);
        platform::TextFile::write(dir.filePath(name), slice, platform::TextEncoding::Utf8, platform::LineEnds::CRLF);
        request.names << name;
        bytes += slice.toUtf8().size();
    }
    request.matchCase = true;
    bool up = true;
    for (auto _ : state) {
        request.find = up ? QStringLiteral("<td") : QStringLiteral("<TD");
        request.replacement = up ? QStringLiteral("<TD") : QStringLiteral("<td");
        benchmark::DoNotOptimize(powerreplace::replaceInFiles(request));
        up = !up;
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ReplaceInFolder)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
