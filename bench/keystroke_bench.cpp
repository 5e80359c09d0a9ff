// Keystrokes typed into a large coloured page through a real document window:
// key down, key press, the editor's own handling and key up, then a paint of
// the editor (offscreen). Beside it, the same keys into a bare QPlainTextEdit
// holding the same text, measured in the same run. Each benchmark reports the
// mean, 95th percentile and maximum of one keystroke in milliseconds.
//
// Arguments: page size in MB, caret position in percent of the text.
#include "bench/BenchSupport.h"
#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "shell/MDIform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// The start of a line near `percent` of the text: typing lands in plain text
// or between tags, as it mostly does.
qsizetype caretAt(const QString& text, int percent)
{
    const qsizetype p = text.indexOf(QLatin1String("\r\n"), text.size() * percent / 100);
    return p < 0 ? text.size() : p + 2;
}

// Words, blanks, a line break and a completed tag: what typing a page is made of.
struct Stroke {
    Qt::Key key;
    char ch;
};
const std::vector<Stroke>& strokes()
{
    static const std::vector<Stroke> s = [] {
        std::vector<Stroke> v;
        for (char c : QByteArrayLiteral("some words typed "))
            if (c)
                v.push_back({Qt::Key_unknown, c});
        v.push_back({Qt::Key_Return, 0});
        for (char c : QByteArrayLiteral("<b>"))
            if (c)
                v.push_back({Qt::Key_unknown, c});
        v.push_back({Qt::Key_End, 0});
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

void report(benchmark::State& state, std::vector<double>& ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    state.counters["mean_ms"] = sum / double(ms.size());
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.95))];
    state.counters["max_ms"] = ms.back();
}

// Types the strokes one per iteration, each handled and painted, and reports
// the times of single keys.
void typeAndPaint(benchmark::State& state, QPlainTextEdit* edit)
{
    std::vector<double> ms;
    size_t i = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        const Stroke& s = strokes()[i++ % strokes().size()];
        timer.start();
        press(edit, s);
        edit->viewport()->repaint();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1000);
        ms.push_back(elapsed);
    }
    report(state, ms);
}

void BM_KeystrokeDocumentWindow(benchmark::State& state)
{
    const QString& text = page(state.range(0));
    auto main = std::make_unique<MDIform1>();
    main->UseIE = false;
    main->AddTags();
    main->resize(1200, 900);
    main->show();
    if (!main->NewForm()) {
        state.SkipWithError("no document window");
        return;
    }
    DocumentWindow* form = main->ActiveForm();
    platform::RichEditor* ed = form->Text1;
    ed->setText(text);
    main->Smartcolor();
    ed->setSelStart(caretAt(text, int(state.range(1))));
    form->usingKeys = false;
    form->KeyPass = -3;
    ed->setFocus();
    QApplication::processEvents();

    typeAndPaint(state, ed);
}
BENCHMARK(BM_KeystrokeDocumentWindow)
    ->Args({1, 50})
    ->Args({5, 50})
    ->Args({5, 95})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_KeystrokeBarePlainTextEdit(benchmark::State& state)
{
    const QString& text = page(state.range(0));
    QPlainTextEdit edit;
    edit.resize(1180, 800);
    edit.setUndoRedoEnabled(false);
    edit.setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    edit.show();
    QTextCursor c = edit.textCursor();
    const qsizetype caret = caretAt(text, int(state.range(1)));
    c.setPosition(int(caret - QStringView(text).left(caret).count(QLatin1String("\r\n"))));
    edit.setTextCursor(c);
    edit.setFocus();
    QApplication::processEvents();

    typeAndPaint(state, &edit);
}
BENCHMARK(BM_KeystrokeBarePlainTextEdit)
    ->Args({1, 50})
    ->Args({5, 50})
    ->Args({5, 95})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
