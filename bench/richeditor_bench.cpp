// The source editor on a large page: opening it, typing into it, reading its
// text after a keystroke, colouring the whole page at once, and making it
// wider and narrower, and painting a page that is one long line (each
// beside a bare QPlainTextEdit, x_bare); and the
// memory a page open in a document window takes beside a bare
// QPlainTextEdit holding it.
#include "bench/BenchSupport.h"
#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>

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
    benchsupport::sizeViewport(e.get(), e->viewport(), benchsupport::editorViewport);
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

// A letter or a Return typed into the middle of a coloured page of 1 or 20
// MB and taken back with Backspace, no paint: what the box itself does per
// pair of keys, and how that grows with the page. Arguments: megabytes, 0
// for a letter or 1 for Return.
void BM_KeyInColouredPage(benchmark::State& state)
{
    static std::map<qsizetype, QString> pages;
    QString& text = pages[state.range(0)];
    if (text.isEmpty())
        text = benchsupport::pageText(state.range(0) * 1024 * 1024);
    auto e = shownEditor();
    e->setText(text);
    e->applyColorRuns(pageRuns(text));
    e->setSelStart(e->lineStart(e->lineCount() / 2) + 3);
    QApplication::processEvents();
    const bool enter = state.range(1) != 0;
    QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_X, Qt::NoModifier,
                    enter ? QStringLiteral("\r") : QStringLiteral("x"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString());
    for (auto _ : state) {
        QApplication::sendEvent(e.get(), &press);
        QApplication::sendEvent(e.get(), &back);
    }
    state.SetLabel(enter ? "return" : "letter");
}
BENCHMARK(BM_KeyInColouredPage)
    ->ArgsProduct({{1, 20}, {0, 1}})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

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

// A bare QPlainTextEdit beside `e`: the same size, lines unwrapped, holding
// `text` with LF line ends, shown and painted.
std::unique_ptr<QPlainTextEdit> bareBeside(RichEditor& e, const QString& text)
{
    auto bare = std::make_unique<QPlainTextEdit>();
    bare->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Both sized with their text in: the scroll bars a text brings (a
    // vertical one for a page, a horizontal one for a long line) are then
    // beside the text area, not in it.
    bare->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    benchsupport::sizeViewport(&e, e.viewport(), benchsupport::editorViewport);
    benchsupport::sizeViewport(bare.get(), bare->viewport(), e.viewport()->size());
    benchsupport::printViewport("RichEditor", e.viewport()->size());
    benchsupport::printViewport("bare QPlainTextEdit", bare->viewport()->size());
    QApplication::processEvents();
    bare->viewport()->repaint();
    return bare;
}

// Each iteration times `step` (seconds) on our widget, then on the bare one:
// the iteration's time is ours, x_bare ours divided by the bare editor's.
void timeBesideBare(benchmark::State& state, QWidget& ours, QWidget& bare,
                    const std::function<void(QWidget&, int)>& step)
{
    const auto timed = [&step](QWidget& w, int i) {
        QElapsedTimer t;
        t.start();
        step(w, i);
        return double(t.nsecsElapsed()) / 1e9;
    };
    double oursTotal = 0;
    double bareTotal = 0;
    int i = 0;
    for (auto _ : state) {
        const double s = timed(ours, i);
        oursTotal += s;
        bareTotal += timed(bare, i++);
        state.SetIterationTime(s);
    }
    if (bareTotal > 0)
        state.counters["x_bare"] = oursTotal / bareTotal;
}

// One step of a splitter drag: the editor 8 pixels wider or narrower, and
// painted. Lines don't wrap, as in the document window.
void BM_ResizeStep(benchmark::State& state)
{
    auto e = shownEditor();
    e->setText(page());
    const auto bare = bareBeside(*e, page());
    timeBesideBare(state, *e, *bare, [](QWidget& w, int i) {
        w.resize(w.width() + (i % 2 ? -8 : 8), w.height());
        QApplication::processEvents();
    });
}
BENCHMARK(BM_ResizeStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// A minified page: 1 MB on one line, coloured, painted again as the caret's
// blink paints it. Beside a bare QPlainTextEdit holding the same line.
void BM_OneLinePagePaint(benchmark::State& state)
{
    const QString line = QString(page()).remove(QLatin1String("\r\n")).left(1024 * 1024);
    auto e = shownEditor();
    e->setText(line);
    e->applyColorRuns(pageRuns(line));
    e->viewport()->repaint();
    const auto bare = bareBeside(*e, line);
    timeBesideBare(state, *e->viewport(), *bare->viewport(), [](QWidget& viewport, int) { viewport.repaint(); });
}
BENCHMARK(BM_OneLinePagePaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Every line of the page shown once, a page at a time, as a reader paging
// down does: each page painted, then what the editor left for the event
// loop done.
void scrollThrough(QPlainTextEdit* e)
{
    QScrollBar* bar = e->verticalScrollBar();
    for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep())) {
        bar->setValue(v);
        e->viewport()->repaint();
        QApplication::processEvents();
    }
}

// A page opened as the user opens it (read from its file, coloured, shown
// in a maximized document window, the editor's text area the benchmarks'
// viewport), beside the same file read into a bare
// QPlainTextEdit. Colour cache in a folder of its own. With a second
// argument of 1 both are then scrolled through, end to end, a page at a
// time and painted at each. Counters in MB: ours_peak, ours_held, bare_peak,
// bare_held, and the ratios peak_x, held_x.
void BM_PageMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    QString path = benchsupport::pageFile();
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("page.htm"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(benchsupport::pageText(state.range(0) * 1024 * 1024).toUtf8()) < 0) {
            state.SkipWithError("cannot write the page");
            return;
        }
    } else {
        state.SetLabel(path.toStdString());
    }
    const bool scroll = state.range(1) != 0;
    auto main = std::make_unique<MainWindow>();
    main->hasPreviewPane = false;
    main->AddTags();
    main->show();
    // The editor of a document window shows the benchmarks' viewport once
    // the page is in; the next document window, maximized, takes the same
    // size.
    if (!main->openDocumentWindow()
        || !benchsupport::sizeDocumentWindow(*main, benchsupport::emptyViewport(main->activeDocumentWindow()->sourceEditor))) {
        state.SkipWithError("the document window's editor cannot take the viewport's size");
        return;
    }
    delete main->MDIArea->activeSubWindow();
    QApplication::processEvents();
    // The first page of a run sets up what every later one uses (fonts,
    // glyph caches, the reference tree's lists, the heaps of the threads
    // that read and colour pages): the figures are those of a second one,
    // opened afresh too (a colour cache of its own).
    for (int pass = 0; pass < 2; ++pass) {
        qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache%1").arg(pass)).toLocal8Bit());
        const benchsupport::Footprint bare = benchsupport::footprint([&] {
            auto* e = new QPlainTextEdit;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                e->setPlainText(QString::fromUtf8(f.readAll()));
            benchsupport::sizeViewport(e, e->viewport(), benchsupport::editorViewport);
            if (pass == 1)
                benchsupport::printViewport("bare QPlainTextEdit", e->viewport()->size());
            e->viewport()->repaint();
            if (scroll)
                scrollThrough(e);
            return std::function<void()>([e] { delete e; });
        });
        const benchsupport::Footprint ours = benchsupport::footprint([&] {
            main->openDocumentWindow(path);
            // Maximized, as the start-up leaves a document window: alone in
            // the main window, it opens at a size of its own.
            if (QMdiSubWindow* sub = main->MDIArea->currentSubWindow())
                sub->showMaximized();
            main->activeDocumentWindow()->sourceEditor->viewport()->repaint();
            if (pass == 1)
                benchsupport::printViewport("document window",
                                            main->activeDocumentWindow()->sourceEditor->viewport()->size());
            if (scroll)
                scrollThrough(main->activeDocumentWindow()->sourceEditor);
            return std::function<void()>([&main] { delete main->MDIArea->activeSubWindow(); });
        });
        if (pass == 0)
            continue;
        for (auto _ : state)
            benchmark::DoNotOptimize(ours.peak);
        state.counters["ours_peak"] = ours.peak;
        state.counters["ours_held"] = ours.held;
        state.counters["bare_peak"] = bare.peak;
        state.counters["bare_held"] = bare.held;
        state.counters["peak_x"] = bare.peak > 0 ? ours.peak / bare.peak : 0;
        state.counters["held_x"] = bare.held > 0 ? ours.held / bare.held : 0;
    }
}
BENCHMARK(BM_PageMemory)
    ->Args({5, 0})
    ->Args({20, 0})
    ->Args({5, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
