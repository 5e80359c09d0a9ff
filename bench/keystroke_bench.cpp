// Keystrokes typed into a large coloured page through a real document window
// (maximized in the main window, sized so that the editor shows
// benchsupport::editorViewport of text): key down, key press, the editor's own
// handling and key up, then a paint of the editor (offscreen). Beside it, in
// the same benchmark, the same keys go into a bare QPlainTextEdit holding the
// same text with the same viewport size, one key into each in turn, so that
// both meet the same machine at the same moment.
//
// Arguments: page size in MB, caret position in percent of the text. With
// `--page FILE` that one file is measured and the size is not used: the
// benchmarks are named after the file instead.
//
// Counters per kind of key (letter, return, lt "<", gt ">", end), times of
// one keystroke in milliseconds: <kind>_ms and <kind>_p95 for the document
// window, <kind>_bare_ms and <kind>_bare_p95 for the bare editor, and
// <kind>_x and <kind>_p95_x, the document window's mean and 95th percentile
// divided by the bare editor's, and <kind>_max, the slowest. The benchmark's
// own time is the document window's. A first round of the keys goes before
// the timed ones: first_key_ms is its first key (the first after the open),
// first_ms the whole round, max_ms the slowest key of all, first round
// included (the same _bare figures for the bare editor). viewport_w and
// viewport_h are the document window's text area measured, viewport_bare_w
// and viewport_bare_h the bare editor's; both are editorViewport with the
// page in, printed once per editor before the keys.
#include "bench/BenchSupport.h"
#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString& page(qsizetype megabytes)
{
    static std::map<qsizetype, QString> pages;
    auto it = pages.find(megabytes);
    if (it == pages.end())
        it = pages.emplace(megabytes, benchsupport::pageText(megabytes * 1024 * 1024)).first;
    return it->second;
}

// The start of a paragraph line near `percent` of the text (of any line when
// the page has none there): typing lands between tags, as it mostly does,
// and in the same context on every page, not in a script body on one and in
// plain text on another. On a generated page it is the paragraph of links,
// so that the lines shown around it, with as many colours, are alike on
// every page: a key's paint depends on the colours on screen.
qsizetype caretAt(const QString& text, int percent)
{
    const qsizetype from = text.size() * percent / 100;
    qsizetype p = text.indexOf(QLatin1String("\r\n<p>Go to "), from);
    if (p < 0)
        p = text.indexOf(QLatin1String("\r\n<p>"), from);
    if (p < 0)
        p = text.indexOf(QLatin1String("\r\n"), from);
    return p < 0 ? text.size() : p + 2;
}

enum Kind { Letter, Return, Lt, Gt, End, KindCount };
constexpr std::array<const char*, KindCount> kindNames{"letter", "return", "lt", "gt", "end"};

// Words, blanks, a line break and a completed tag: what typing a page is made of.
struct Stroke {
    Qt::Key key;
    char ch;
    Kind kind;
};
const std::vector<Stroke>& strokes()
{
    static const std::vector<Stroke> s = [] {
        std::vector<Stroke> v;
        for (char c : QByteArrayLiteral("some words typed "))
            if (c)
                v.push_back({Qt::Key_unknown, c, Letter});
        v.push_back({Qt::Key_Return, 0, Return});
        v.push_back({Qt::Key_unknown, '<', Lt});
        v.push_back({Qt::Key_unknown, 'b', Letter});
        v.push_back({Qt::Key_unknown, '>', Gt});
        v.push_back({Qt::Key_End, 0, End});
        return v;
    }();
    return s;
}

// A key pressed and released as the window system delivers it.
void press(QWidget* w, const Stroke& s)
{
    Qt::Key key = s.key;
    QString text;
    if (s.ch) {
        text = QString(QLatin1Char(s.ch));
        key = s.ch >= 'a' && s.ch <= 'z' ? Qt::Key(Qt::Key_A + (s.ch - 'a')) : Qt::Key(s.ch);
    } else if (key == Qt::Key_Return) {
        text = QStringLiteral("\r");
    }
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

// One key handled and painted; milliseconds.
double strokeTime(QPlainTextEdit* edit, const Stroke& s)
{
    QElapsedTimer timer;
    timer.start();
    press(edit, s);
    edit->viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Times {
    std::array<std::vector<double>, KindCount> ms;
};

using benchsupport::maxOf;
using benchsupport::mean;
using benchsupport::p95;

void report(benchmark::State& state, const Times& ours, const Times& bare)
{
    for (int k = 0; k < KindCount; ++k) {
        const std::string name = kindNames[size_t(k)];
        const double om = mean(ours.ms[size_t(k)]);
        const double op = p95(ours.ms[size_t(k)]);
        const double bm = mean(bare.ms[size_t(k)]);
        const double bp = p95(bare.ms[size_t(k)]);
        state.counters[name + "_ms"] = om;
        state.counters[name + "_p95"] = op;
        state.counters[name + "_bare_ms"] = bm;
        state.counters[name + "_bare_p95"] = bp;
        state.counters[name + "_max"] = maxOf(ours.ms[size_t(k)]);
        state.counters[name + "_bare_max"] = maxOf(bare.ms[size_t(k)]);
        state.counters[name + "_x"] = bm > 0 ? om / bm : 0;
        state.counters[name + "_p95_x"] = bp > 0 ? op / bp : 0;
    }
}

void BM_Keystroke(benchmark::State& state)
{
    const QString& text = page(state.range(0));
    const int percent = int(state.range(1));
    if (!benchsupport::pageFile().isEmpty())
        state.SetLabel(QFileInfo(benchsupport::pageFile()).fileName().toStdString());

    auto main = std::make_unique<MainWindow>();
    main->hasPreviewPane = false;
    main->AddTags();
    main->show();
    if (!main->openDocumentWindow()) {
        state.SkipWithError("no document window");
        return;
    }
    DocumentWindow* form = main->activeDocumentWindow();
    platform::RichEditor* ed = form->sourceEditor;
    // The editor's own copy of the text, as after an open: the file's
    // text is let go once the editor has it.
    ed->setText(QString(text.constData(), text.size()));
    main->recolour();
    // Sized with the page in, so that the text area measured is
    // editorViewport beside the scroll bars the page brings.
    if (!benchsupport::sizeDocumentWindow(*main, benchsupport::editorViewport)) {
        state.SkipWithError("the document window's editor cannot take the viewport's size");
        return;
    }
    // Both editors show the top of the page before the caret goes into it,
    // as after an open. Which lines Qt has laid out decides how wide it
    // takes the page to be, and so which Return makes it measure every
    // line again: shown only around the caret, the document window met that
    // on the first timed Return and the bare editor never did.
    QApplication::processEvents();
    ed->setSelStart(caretAt(text, percent));
    form->usingKeys = false;
    form->keyFromPress = -3;
    ed->setFocus();
    QApplication::processEvents();

    QPlainTextEdit bare;
    bare.setUndoRedoEnabled(false);
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.setFont(ed->font());
    bare.setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    if (!benchsupport::sizeViewport(&bare, bare.viewport(), ed->viewport()->size())) {
        state.SkipWithError("the bare editor's viewport cannot take the document window's size");
        return;
    }
    QTextCursor c = bare.textCursor();
    const qsizetype caret = caretAt(text, percent);
    c.setPosition(int(caret - QStringView(text).left(caret).count(QLatin1String("\r\n"))));
    bare.setTextCursor(c);
    QApplication::processEvents();
    benchsupport::printViewport("document window", ed->viewport()->size());
    benchsupport::printViewport("bare QPlainTextEdit", bare.viewport()->size());

    // The first keys after an open pay once for what typing then reuses
    // (the editor's room to grow its copy, Qt's buffers): timed apart, as
    // first_ms and first_bare_ms, so that the means are those of typing.
    double maxOurs = 0;
    double maxBare = 0;
    const auto firstRound = [](QPlainTextEdit* edit, double& slowest, double& firstKey) {
        double sum = 0;
        for (const Stroke& s : strokes()) {
            const double ms = strokeTime(edit, s);
            if (sum == 0)
                firstKey = ms;
            sum += ms;
            slowest = std::max(slowest, ms);
        }
        return sum;
    };
    double firstKey = 0;
    state.counters["first_ms"] = firstRound(ed, maxOurs, firstKey);
    state.counters["first_key_ms"] = firstKey;
    state.counters["first_bare_ms"] = firstRound(&bare, maxBare, firstKey);
    state.counters["first_key_bare_ms"] = firstKey;

    Times ours;
    Times plain;
    size_t i = 0;
    for (auto _ : state) {
        const Stroke& s = strokes()[i++ % strokes().size()];
        const double mine = strokeTime(ed, s);
        ours.ms[s.kind].push_back(mine);
        const double theirs = strokeTime(&bare, s);
        plain.ms[s.kind].push_back(theirs);
        maxOurs = std::max(maxOurs, mine);
        maxBare = std::max(maxBare, theirs);
        state.SetIterationTime(mine / 1000);
    }
    report(state, ours, plain);
    state.counters["max_ms"] = maxOurs;
    state.counters["max_bare_ms"] = maxBare;
    state.counters["viewport_w"] = ed->viewport()->width();
    state.counters["viewport_h"] = ed->viewport()->height();
    state.counters["viewport_bare_w"] = bare.viewport()->width();
    state.counters["viewport_bare_h"] = bare.viewport()->height();
}

void registerBenchmarks(bool onePage)
{
    std::vector<int> sizes{1, 5, 20};
    if (onePage)
        sizes = {0};  // one file, whatever its size
    for (int size : sizes)
        for (int percent : {50, 95})
            benchmark::RegisterBenchmark("BM_Keystroke", BM_Keystroke)
                ->Args({size, percent})
                ->Iterations(2200)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    // The shared runner reads the page file (and takes it out of the
    // arguments); which benchmarks exist depends on whether there is one.
    bool onePage = false;
    for (int i = 1; i < argc; ++i)
        onePage = onePage || (std::strcmp(argv[i], "--page") == 0 && i + 1 < argc)
                  || std::strncmp(argv[i], "--page=", 7) == 0;
    registerBenchmarks(onePage);
    return benchsupport::runBenchmarks(argc, argv);
}
