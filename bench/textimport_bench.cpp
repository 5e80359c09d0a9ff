// The text conversions on a whole page: the case commands run changeTagCase
// over the document, the imports run textToXhtml and RichTextToXHTML over a
// whole file.
#include "bench/BenchSupport.h"
#include "document/TextImport.h"
#include "platform/RichText.h"

#include <benchmark/benchmark.h>

namespace {

const QString& page()
{
    static const QString text = benchsupport::pageText();
    return text;
}

void BM_ChangeTagCaseLower(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextImport::changeTagCase(text, false, QStringLiteral("ASP")));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ChangeTagCaseLower)->Unit(benchmark::kMillisecond);

void BM_ChangeTagCaseUpper(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextImport::changeTagCase(text, true, QStringLiteral("ASP")));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ChangeTagCaseUpper)->Unit(benchmark::kMillisecond);

void BM_TextToXHTML(benchmark::State& state)
{
    const QString& text = page();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextImport::textToXhtml(text));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_TextToXHTML)->Unit(benchmark::kMillisecond);

// The page as imported rich text: a format change about every 40 characters,
// as a document with coloured and bold words has.
void BM_RichTextToXHTML(benchmark::State& state)
{
    platform::RichDocument doc;
    doc.text = page();
    const qsizetype n = doc.text.size();
    for (qsizetype start = 0, k = 0; start < n; start += 40, ++k) {
        platform::CharFormat f;
        f.bold = k % 3 == 1;
        f.color = k % 2 ? 255u : 0u;
        f.fontSize = k % 5 == 4 ? 12 : 0;
        doc.runs.append({start, std::min<qsizetype>(40, n - start), f});
    }
    doc.paragraphs.fill(platform::ParagraphFormat{}, doc.text.count(QLatin1String("\r\n")) + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextImport::RichTextToXHTML(doc));
    state.SetBytesProcessed(state.iterations() * n * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_RichTextToXHTML)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
