// A minified page: the generated page of 1, 4 or 8 MB with its line ends
// taken out, one line, open in a real document window (coloured), beside a
// bare QPlainTextEdit and, where it is installed, QScintilla with its HTML
// lexer holding the same line. Every editor shows benchsupport::editorViewport
// of text, the caret in the middle of the line and in view.
//
// BM_OneLineBlink: the caret's blink, a repaint of the caret's place. An
// editor that cannot show the caret's place (Qt's line positions end past
// 2^25 pixels: a line of 8 MB is wider, and its view does not scroll)
// repaints its whole text area instead, and reports *_caret_shown 0.
// BM_OneLineKey: a letter typed in the middle of the line until the editor is
// quiet (its paint done and nothing left for the event loop, the caret's
// blink off so that it does not count).
//
// Counters in milliseconds: ours_*, bare_*, qsci_* with _mean, _p95, _max
// and _first (the first after the open); x_bare and x_qsci are our mean
// divided by theirs. viewport_w and viewport_h are the text area measured.
#include "bench/BenchSupport.h"
#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QThread>

#ifdef LORVANE_HAVE_QSCINTILLA
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr qsizetype MB = 1024 * 1024;

const QString& oneLinePage(qsizetype megabytes)
{
    static std::map<qsizetype, QString> pages;
    auto it = pages.find(megabytes);
    if (it == pages.end()) {
        QString text = benchsupport::pageText(megabytes * MB * 21 / 20);
        text.remove(QLatin1String("\r\n"));
        text.truncate(megabytes * MB);
        it = pages.emplace(megabytes, std::move(text)).first;
    }
    return it->second;
}

void typeLetter(QWidget* w)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(w, &up);
}

// The processor time this thread has used, in nanoseconds: on a loaded
// machine a step of the event loop can take long on the clock while it
// does nothing.
qint64 threadNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Milliseconds from the start of `act` until the editor is quiet: `act`
// done, the viewport painted, and then the event loop idle for half a
// second (a step of the loop that uses over 2 ms of processor counts as
// work).
double untilQuiet(QWidget* viewport, const std::function<void()>& act)
{
    QElapsedTimer t;
    t.start();
    act();
    viewport->repaint();
    qint64 last = t.nsecsElapsed();
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 500) {
        const qint64 before = threadNanoseconds();
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (threadNanoseconds() - before > 2000000) {
            last = t.nsecsElapsed();
            idle.restart();
        } else {
            QThread::msleep(2);
        }
    }
    return double(last) / 1e6;
}

double timedMs(const std::function<void()>& act)
{
    QElapsedTimer t;
    t.start();
    act();
    return double(t.nsecsElapsed()) / 1e6;
}

// One editor under measure: what a blink repaints, how a key reaches it.
struct Editor {
    QWidget* window = nullptr;
    QWidget* viewport = nullptr;
    QWidget* keys = nullptr;
    std::function<QRect()> caret;
    std::vector<double> ms;
    bool caretShown = true;
};

// The document window, the bare editor and QScintilla, each holding the page.
struct Session {
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<QPlainTextEdit> bare;
#ifdef LORVANE_HAVE_QSCINTILLA
    std::unique_ptr<QsciScintilla> qsci;
    std::unique_ptr<QsciLexerHTML> lexer;
#endif
    std::vector<Editor> editors;  // ours, bare, qsci
    QSize viewport;

    explicit Session(const QString& line)
    {
        QApplication::setCursorFlashTime(0);
        const qsizetype middle = line.size() / 2;
        main = std::make_unique<MainWindow>();
        main->hasPreviewPane = false;
        main->AddTags();
        main->show();
        if (!main->openDocumentWindow())
            return;
        DocumentWindow* form = main->activeDocumentWindow();
        platform::RichEditor* ed = form->sourceEditor;
        if (!benchsupport::fitDocumentWindow(*main))
            return;
        viewport = ed->viewport()->size();
        ed->setText(line);
        main->recolour();
        QApplication::processEvents();
        ed->setSelStart(middle);
        form->usingKeys = false;
        form->keyFromPress = -3;
        ed->setFocus();
        QApplication::processEvents();
        editors.push_back({main.get(), ed->viewport(), ed, [ed] { return ed->cursorRect(); }, {}});

        bare = std::make_unique<QPlainTextEdit>();
        bare->setUndoRedoEnabled(false);
        bare->setLineWrapMode(QPlainTextEdit::NoWrap);
        bare->setFont(ed->font());
        bare->setPlainText(line);
        benchsupport::fitViewport(bare.get(), bare->viewport(), viewport, "bare QPlainTextEdit");
        QTextCursor c = bare->textCursor();
        c.setPosition(int(middle));
        bare->setTextCursor(c);
        QApplication::processEvents();
        QPlainTextEdit* b = bare.get();
        editors.push_back({b, b->viewport(), b, [b] { return b->cursorRect(); }, {}});

#ifdef LORVANE_HAVE_QSCINTILLA
        qsci = std::make_unique<QsciScintilla>();
        lexer = std::make_unique<QsciLexerHTML>();
        lexer->setDefaultFont(ed->font());
        qsci->setLexer(lexer.get());
        qsci->setText(line);
        qsci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
        benchsupport::fitViewport(qsci.get(), qsci->viewport(), viewport, "QScintilla");
        // Positions are bytes of UTF-8; the generated page is ASCII.
        qsci->SendScintilla(QsciScintilla::SCI_GOTOPOS, ulong(middle));
        qsci->setFocus();
        QApplication::processEvents();
        QsciScintilla* q = qsci.get();
        editors.push_back({q, q->viewport(), q, [q] {
                               const long pos = q->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
                               const int x = int(q->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos));
                               const int y = int(q->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos));
                               const int h = int(q->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL, 0L));
                               return QRect(x - 1, y, 3, h);
                           }, {}});
#endif
    }
    ~Session()
    {
        if (main) {
            // Unsaved: the document window goes without a question.
            if (DocumentWindow* form = main->activeDocumentWindow())
                form->sourceEditor->document()->setModified(false);
        }
        QApplication::setCursorFlashTime(1000);
    }
};

using benchsupport::maxOf;
using benchsupport::mean;
using benchsupport::p95;

void report(benchmark::State& state, const Session& s)
{
    static const char* const names[] = {"ours", "bare", "qsci"};
    for (size_t i = 0; i < s.editors.size(); ++i) {
        const std::vector<double>& ms = s.editors[i].ms;
        const std::string name = names[i];
        state.counters[name + "_first"] = ms.empty() ? 0 : ms.front();
        state.counters[name + "_mean"] = mean(ms);
        state.counters[name + "_p95"] = p95(ms);
        state.counters[name + "_max"] = maxOf(ms);
        state.counters[name + "_caret_shown"] = s.editors[i].caretShown ? 1 : 0;
    }
    const double ours = mean(s.editors[0].ms);
    if (s.editors.size() > 1 && mean(s.editors[1].ms) > 0)
        state.counters["x_bare"] = ours / mean(s.editors[1].ms);
    if (s.editors.size() > 2 && mean(s.editors[2].ms) > 0)
        state.counters["x_qsci"] = ours / mean(s.editors[2].ms);
    state.counters["viewport_w"] = s.viewport.width();
    state.counters["viewport_h"] = s.viewport.height();
}

// Runs `step` on each editor in turn per iteration; the iteration's time is ours.
void measure(benchmark::State& state, const std::function<double(Editor&)>& step)
{
    const QString& line = oneLinePage(state.range(0));
    Session s(line);
    if (s.editors.empty()) {
        state.SkipWithError("the document window's editor cannot take the viewport's size");
        return;
    }
    for (auto _ : state) {
        for (Editor& e : s.editors)
            e.ms.push_back(step(e));
        state.SetIterationTime(s.editors[0].ms.back() / 1000);
    }
    report(state, s);
}

void BM_OneLineBlink(benchmark::State& state)
{
    measure(state, [](Editor& e) {
        QRect r = e.caret().adjusted(-1, 0, 1, 0);
        e.caretShown = e.viewport->rect().intersects(r);
        if (!e.caretShown)
            r = e.viewport->rect();
        return timedMs([&] { e.viewport->repaint(r); });
    });
}
BENCHMARK(BM_OneLineBlink)->Arg(1)->Arg(4)->Arg(8)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OneLineKey(benchmark::State& state)
{
    measure(state, [](Editor& e) { return untilQuiet(e.viewport, [&] { typeLetter(e.keys); }); });
}
BENCHMARK(BM_OneLineKey)->Arg(1)->Arg(4)->Arg(8)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
