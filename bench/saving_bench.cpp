// Saving and printing a page (the generated 5 MB page or --page FILE): the
// bytes a save writes, and a page printed to a PDF file.
#include "bench/BenchSupport.h"
#include "platform/RichBuffer.h"
#include "shell/DocumentFile.h"
#include "platform/Universal.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_SaveDocument(benchmark::State& state)
{
    const QString text = benchsupport::pageText();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.htm"));
    for (auto _ : state) {
        const bool ok = DocumentFile::write(path, text, platform::TextEncoding::Windows1252, platform::LineEnds::LF);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_PrintToPdf(benchmark::State& state)
{
    // A tenth of the page: printing lays out every line on the printer.
    const QString text = benchsupport::pageText(512 * 1024);
    platform::RichBuffer box;
    box.setText(text);
    QTemporaryDir folder;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
        benchmark::DoNotOptimize(Universal::PrintRichText(box, 1440, 1440, 1440, 1440, printer));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

LORVANE_BENCHMARK_MAIN()
