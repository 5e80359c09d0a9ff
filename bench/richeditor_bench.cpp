// The source editor on a large page: opening it, typing into it, reading its
// text after a keystroke, and colouring the whole page at once.
#include "bench/BenchSupport.h"
#include "platform/RichEditor.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

using platform::ColorRun;
using platform::ColorRuns;
using platform::RichEditor;

namespace {

const QString& page()
{
    static const QString text = benchsupport::pageText();
    return text;
}

std::unique_ptr<RichEditor> shownEditor()
{
    auto e = std::make_unique<RichEditor>();
    e->resize(1000, 700);
    e->show();
    QApplication::processEvents();
    return e;
}

// Tags in one colour, the text between them in another: about one run every
// ten characters, as colouring a whole page gives.
void typeX(RichEditor* e)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(e, &press);
    QApplication::sendEvent(e, &release);
}

ColorRuns pageRuns(const QString& text)
{
    ColorRuns runs;
    qsizetype start = 0;
    bool inTag = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!inTag && c == u'<') {
            if (i > start)
                runs.append(ColorRun{start, i - start, 0x202020, false});
            start = i;
            inTag = true;
        } else if (inTag && c == u'>') {
            runs.append(ColorRun{start, i + 1 - start, 0x800000, true});
            start = i + 1;
            inTag = false;
        }
    }
    if (start < text.size())
        runs.append(ColorRun{start, text.size() - start, 0x202020, false});
    return runs;
}

void BM_OpenPage(benchmark::State& state)
{
    auto e = shownEditor();
    for (auto _ : state) {
        e->setText(page());
        QApplication::processEvents();
    }
    state.counters["bytes"] = double(page().size());
}
BENCHMARK(BM_OpenPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TypeCharacterInTheMiddle(benchmark::State& state)
{
    auto e = shownEditor();
    e->setText(page());
    e->setSelStart(e->lineStart(e->lineCount() / 2) + 3);
    QApplication::processEvents();
    for (auto _ : state)
        typeX(e.get());
}
BENCHMARK(BM_TypeCharacterInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_TextAfterTypedCharacter(benchmark::State& state)
{
    auto e = shownEditor();
    e->setText(page());
    e->setSelStart(e->lineStart(e->lineCount() / 2) + 3);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        typeX(e.get());
        state.ResumeTiming();
        const QString text = e->Text();
        benchmark::DoNotOptimize(text.constData()[text.size() / 2]);
    }
}
BENCHMARK(BM_TextAfterTypedCharacter)->Unit(benchmark::kMicrosecond)->Iterations(500);

// Typing and then reading the text, as the typing logic does per keystroke:
// the copy the reader held is released before the next edit.
void BM_TypeThenReadText(benchmark::State& state)
{
    auto e = shownEditor();
    e->setText(page());
    e->setSelStart(e->lineStart(e->lineCount() / 2) + 3);
    QApplication::processEvents();
    for (auto _ : state) {
        typeX(e.get());
        const QString text = e->Text();
        benchmark::DoNotOptimize(text.constData()[text.size() / 2]);
    }
}
BENCHMARK(BM_TypeThenReadText)->Unit(benchmark::kMicrosecond);

void BM_ApplyPageColorRuns(benchmark::State& state)
{
    auto e = shownEditor();
    const ColorRuns runs = pageRuns(page());
    for (auto _ : state) {
        state.PauseTiming();
        e->setText(page());
        QApplication::processEvents();
        state.ResumeTiming();
        e->applyColorRuns(runs);
        QApplication::processEvents();
    }
    state.counters["runs"] = double(runs.size());
}
BENCHMARK(BM_ApplyPageColorRuns)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReadColorRuns(benchmark::State& state)
{
    auto e = shownEditor();
    e->setText(page());
    e->applyColorRuns(pageRuns(page()));
    for (auto _ : state)
        benchmark::DoNotOptimize(e->colorRuns().size());
}
BENCHMARK(BM_ReadColorRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

LORVANE_BENCHMARK_MAIN()
