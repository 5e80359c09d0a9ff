// The colour cache's RTF both ways on a coloured page: every tag its own run
// in a colour by kind (tables, links, others bold), the text between plain.
#include "bench/BenchSupport.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// The page's text and its colour runs, built together once and shared by every benchmark in this
// file.
struct ColouredPage {
    QString text;
    ColorRuns runs;
};

const ColouredPage& page()
{
    // Built on first call and kept in a function-local static, so the scan below runs once per
    // process, not per benchmark.
    static const ColouredPage coloured = [] {
        ColouredPage p;
        p.text = benchsupport::pageText();
        qsizetype pos = 0;
        // Extends the runs from `pos` to `end`, merging into the last run when colour and bold
        // match, so "<td><td>" gives one run, not two.
        auto add = [&](qsizetype end, quint32 color, bool bold) {
            // Empty or backward ranges add nothing, such as a tag that starts right where the last
            // run ended.
            if (end <= pos)
                return;
            if (!p.runs.isEmpty() && p.runs.back().color == color && p.runs.back().bold == bold)
                p.runs.back().length += end - pos;
            else
                p.runs.append(ColorRun{pos, end - pos, color, bold});
            pos = end;
        };
        while (pos < p.text.size()) {
            const qsizetype open = p.text.indexOf(QLatin1Char('<'), pos);
            if (open < 0)
                break;
            // Text before a tag is plain: colour 0, not bold.
            add(open, 0, false);
            qsizetype close = p.text.indexOf(QLatin1Char('>'), open);
            // A '<' with no later '>' makes the tag run to the end of the text.
            close = close < 0 ? p.text.size() : close + 1;
            const QChar kind = open + 1 < p.text.size() ? p.text.at(open + 1) : QChar();
            // The colour depends only on the character after '<': "<a href>" gets 0xFF0000, while
            // a closing tag such as "</a>" starts with '/' and takes the default.
            const quint32 color = kind == u't' ? 0x008000 : kind == u'a' ? 0xFF0000 : kind == u'!' ? 0x808080 : 0x800000;
            add(close, color, kind == u'b');
        }
        // Covers text after the last tag, or the whole page when it has no '<'.
        add(p.text.size(), 0, false);
        return p;
    }();
    return coloured;
}

void BM_WriteColorRtf(benchmark::State& state)
{
    const ColouredPage& p = page();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = writeColorRtf(p.text, p.runs, QStringLiteral("Courier New"), 8.5);
        // Only the last iteration's size reaches the rtf_bytes counter.
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["runs"] = double(p.runs.size());
    state.counters["rtf_bytes"] = double(bytes);
}
BENCHMARK(BM_WriteColorRtf)->Unit(benchmark::kMillisecond);

void BM_ReadColorRtf(benchmark::State& state)
{
    const ColouredPage& p = page();
    const QByteArray rtf = writeColorRtf(p.text, p.runs, QStringLiteral("Courier New"), 8.5);
    for (auto _ : state) {
        const ColorDocument doc = readColorRtf(rtf);
        benchmark::DoNotOptimize(doc.runs.constData());
        // The run count is checked on every pass so a reader that loses runs fails the benchmark
        // instead of timing less work.
        if (doc.runs.size() != p.runs.size())
            state.SkipWithError("the colour runs did not read back");
    }
    state.counters["runs"] = double(p.runs.size());
}
BENCHMARK(BM_ReadColorRtf)->Unit(benchmark::kMillisecond);

// The full reader and writer on the same page, as a rich-text import of a
// large file would use them.
void BM_ReadRtf(benchmark::State& state)
{
    const ColouredPage& p = page();
    const QByteArray rtf = writeColorRtf(p.text, p.runs, QStringLiteral("Courier New"), 8.5);
    for (auto _ : state) {
        const RichDocument doc = readRtf(rtf);
        benchmark::DoNotOptimize(doc.runs.constData());
    }
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& state)
{
    const ColouredPage& p = page();
    RichDocument doc;
    doc.text = p.text;
    // Each colour run becomes a format run with the same start, length, colour and bold, the other
    // format fields false, empty or zero.
    for (const ColorRun& r : p.runs)
        doc.runs.append(FormatRun{r.start, r.length, CharFormat{r.color, r.bold, false, false, false, {}, 0}});
    for (auto _ : state) {
        const QByteArray rtf = writeRtf(doc);
        benchmark::DoNotOptimize(rtf.constData());
    }
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
