// Opening a large page end to end through openDocumentWindow, until it is shown
// coloured: a document window made, the file read and decoded, the text put
// into the editor, coloured, the colour cache written, the window painted.
//
// A first open (no colour cache) and a reopen (through the cache the first
// open wrote) are timed apart, each beside floors timed in the same process
// on the same text: QPlainTextEdit::setPlainText and, where QScintilla is
// installed, its setText with the HTML lexer and a whole colourise. The
// counters x_plaintext and x_qscintilla are our time divided by theirs.
// The editor's text lives in a QTextDocument: document_x_qscintilla is the
// document's own setPlainText of the text, without a widget, divided by
// QScintilla's time, the least any open through that store can cost.
//
// Every editor compared shows the page in benchsupport::editorViewport of
// text, printed once per editor after its open.
//
// Pages of 1, 5 and 20 MB are generated (CR LF); with --page FILE that one
// file is used for every size argument. The cache and the settings go to a
// private temporary folder, never the user's.
#include "bench/BenchSupport.h"
#include "document/EditorWindow.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>

#ifdef LORVANE_HAVE_QSCINTILLA
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr qsizetype MB = 1024 * 1024;

// The private folders, set before anything reads the environment.
QDir privateFolder()
{
    static const QDir dir = [] {
        const QDir d(benchsupport::scratchFolder());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(d.filePath(QStringLiteral("cache"))));
        qputenv("LORVANE_CONFIG_DIR", QFile::encodeName(d.filePath(QStringLiteral("config"))));
        return d;
    }();
    return dir;
}

// The page file of a size, written once per run (CR LF, UTF-8).
QString pagePath(qsizetype bytes)
{
    static std::map<qsizetype, QString> written;
    const QString given = benchsupport::pageFile();
    if (!given.isEmpty())
        return given;
    auto it = written.find(bytes);
    if (it != written.end())
        return it->second;
    const QString path = privateFolder().filePath(QStringLiteral("page-%1.htm").arg(bytes));
    platform::TextFile::write(path, benchsupport::pageText(bytes), platform::TextEncoding::Utf8,
                              platform::LineEnds::CRLF);
    return written[bytes] = path;
}

void removeColorCaches()
{
    QDir(privateFolder().filePath(QStringLiteral("cache/lorvane/Color-Caching")))
        .removeRecursively();
}

// The main window as the start-up leaves it: shown maximized at a fixed
// size, the document window maximized inside it.
struct Session {
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> main;

    Session(bool withPreviewPane, const QString& path)
    {
        privateFolder();
        platform::BrowserView::setFactory([](QWidget* parent) { return new platform::FakeBrowserView(parent); });
        main = std::make_unique<MainWindow>();
        main->hasPreviewPane = withPreviewPane;
        main->show();
        // Sized with the page open, whose maximized size every later
        // document window takes: its editor shows the benchmarks' viewport
        // beside the scroll bars and panes that a page brings. A window with
        // a preview pane lays its panes out from the size it opens at, so it
        // is opened again until one opens at the size fitted.
        for (int tries = 0; tries < 3 && open(path) && viewportSize() != benchsupport::editorViewport; ++tries) {
            benchsupport::sizeDocumentWindow(*main, benchsupport::editorViewport);
            closeAll();
        }
        closeAll();
        QApplication::processEvents();
    }
    ~Session()
    {
        closeAll();
        main.reset();
        platform::BrowserView::setFactory({});
    }
    // Opens and paints; false when the page did not open.
    bool open(const QString& path)
    {
        if (!main->openDocumentWindow(path))
            return false;
        if (QMdiSubWindow* sub = main->MDIArea->currentSubWindow())
            sub->showMaximized();
        QApplication::processEvents();
        return true;
    }
    // The text area of the document window open.
    QSize viewportSize() const
    {
        const DocumentWindow* form = main->activeDocumentWindow();
        return form ? form->sourceEditor->viewport()->size() : benchsupport::editorViewport;
    }
    void closeAll()
    {
        // Saved and unchanged: it closes without a question.
        main->MDIArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The text area each editor painted the page in, printed after its first
// open of a benchmark: every editor here is sized while empty so that the
// page, once in, shows in benchsupport::editorViewport.
struct ViewportsPrinted {
    bool ours = false;
    bool plain = false;
    bool qscintilla = false;
};
void printViewportOnce(bool& printed, const char* what, QSize size)
{
    if (!printed)
        benchsupport::printViewport(what, size);
    printed = true;
}

// QPlainTextEdit given the text, shown and painted. Its text area is sized
// while it is empty, as the document window's is.
double plainTextSeconds(const QString& text, ViewportsPrinted& printed)
{
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    benchsupport::sizeViewport(&edit, edit.viewport(), benchsupport::emptyViewport(&edit));
    QElapsedTimer t;
    t.start();
    edit.setPlainText(text);
    QApplication::processEvents();
    const double seconds = t.nsecsElapsed() / 1e9;
    printViewportOnce(printed.plain, "bare QPlainTextEdit", edit.viewport()->size());
    return seconds;
}

// A QTextDocument laid out as a QPlainTextEdit's is, given the text; no
// widget, nothing painted.
double documentSeconds(const QString& text)
{
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    QElapsedTimer t;
    t.start();
    document.setPlainText(text);
    return t.nsecsElapsed() / 1e9;
}

#ifdef LORVANE_HAVE_QSCINTILLA
// QScintilla with its HTML lexer given the text, coloured whole, painted;
// its text area sized while it is empty.
double qscintillaSeconds(const QString& text, ViewportsPrinted& printed)
{
    QsciScintilla edit;
    QsciLexerHTML lexer;
    edit.setLexer(&lexer);
    benchsupport::sizeViewport(&edit, edit.viewport(), benchsupport::emptyViewport(&edit));
    QElapsedTimer t;
    t.start();
    edit.setText(text);
    edit.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    QApplication::processEvents();
    const double seconds = t.nsecsElapsed() / 1e9;
    printViewportOnce(printed.qscintilla, "QScintilla", edit.viewport()->size());
    edit.setLexer(nullptr);
    return seconds;
}
#endif

// Times one kind of open per iteration and the floors beside it (a reopen
// also beside a first open).
void timeOpen(benchmark::State& state, bool withPreviewPane, bool reopen)
{
    const qsizetype bytes = state.range(0) * MB;
    const QString path = pagePath(bytes);
    const QString text = platform::TextFile::read(path).text;
    Session s(withPreviewPane, path);

    double ours = 0;
    double first = 0;
    double plain = 0;
    double document = 0;
    double qsci = 0;
    ViewportsPrinted printed;
    // Adds the seconds of one open to `sum`; false when the page did not open.
    const auto timedOpen = [&](double& sum) {
        QElapsedTimer t;
        t.start();
        if (!s.open(path)) {
            state.SkipWithError("the page did not open");
            return false;
        }
        sum += t.nsecsElapsed() / 1e9;
        return true;
    };
    for (auto _ : state) {
        state.PauseTiming();
        removeColorCaches();
        if (reopen) {
            // A first open beside it, which also writes the cache reopened.
            if (!timedOpen(first))
                break;
            s.closeAll();
        }
        state.ResumeTiming();
        if (!timedOpen(ours))
            break;
        state.PauseTiming();
        printViewportOnce(printed.ours, "document window", s.viewportSize());
        s.closeAll();
        plain += plainTextSeconds(text, printed);
        document += documentSeconds(text);
#ifdef LORVANE_HAVE_QSCINTILLA
        qsci += qscintillaSeconds(text, printed);
#endif
        state.ResumeTiming();
    }
    state.counters["MB"] = double(text.size()) / MB;
    if (first > 0)
        state.counters["x_first_open"] = ours / first;
    if (plain > 0)
        state.counters["x_plaintext"] = ours / plain;
    if (qsci > 0) {
        state.counters["x_qscintilla"] = ours / qsci;
        state.counters["document_x_qscintilla"] = document / qsci;
    }
}

void BM_OpenDocumentWindowFirstOpen(benchmark::State& state) { timeOpen(state, false, false); }
BENCHMARK(BM_OpenDocumentWindowFirstOpen)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenDocumentWindowReopen(benchmark::State& state) { timeOpen(state, false, true); }
BENCHMARK(BM_OpenDocumentWindowReopen)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenDocumentWindowFirstOpenWithPreviewPane(benchmark::State& state) { timeOpen(state, true, false); }
BENCHMARK(BM_OpenDocumentWindowFirstOpenWithPreviewPane)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

LORVANE_BENCHMARK_MAIN()
