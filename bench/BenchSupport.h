#pragma once
// Helpers shared by the benchmark programs. Each program accepts
// `--page FILE` to measure a page of the user's choice; without it a
// generated XHTML page is used.
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class MainWindow;
class QAbstractScrollArea;
class QWidget;

namespace benchsupport {

// The page to measure, with CR LF line ends: the --page file, or a generated
// XHTML page of about `bytes` bytes (tables, links, comments, scripts, styles
// and server blocks, about one tag every ten characters).
QString pageText(qsizetype bytes = 5 * 1024 * 1024);

// The --page file, or "" when none was given.
QString pageFile();

// A private temporary folder for the whole run, removed when the program
// ends, whatever the benchmarks leave alive: pages of many megabytes are
// written into it.
QString scratchFolder();

// Peak and held resident memory in MB of what `open` builds, measured from
// a trimmed heap with the peak reset (Linux: "5" into clear_refs). `open`
// returns what closes it again.
struct Footprint {
    double peak = 0;
    double held = 0;
};
Footprint footprint(const std::function<std::function<void()>()>& open);

// The text area every editor benchmark measures, ours and the bare editors
// alike: what a maximized window on an ordinary screen shows of a page. The
// offscreen platform does not maximize, so windows are sized to it.
constexpr QSize editorViewport{1200, 600};

// Resizes `window` until `viewport`, a widget inside it, is `size`; false
// when it cannot be made that size. Prints the size measured, named after
// `what`, so that every figure can be read against it.
bool fitViewport(QWidget* window, QWidget* viewport, QSize size, const char* what);
// The same without printing, for a benchmark that prints the size its
// editor shows once the page is in (printViewport).
bool sizeViewport(QWidget* window, QWidget* viewport, QSize size);

// The text area to give an editor while it is empty so that it shows
// editorViewport once a page taller than that is in: the vertical scroll bar
// the page brings takes its width from the text area.
QSize emptyViewport(const QAbstractScrollArea* editor);

// Prints the text area an editor measured with, named after `what`: once
// per editor, after the open, so that every figure is read against the
// size the page was shown at.
void printViewport(const char* what, QSize size);

// Maximizes the active document window in `main`, as the start-up does, and
// sizes `main` so that the document's editor shows editorViewport of text.
bool fitDocumentWindow(MainWindow& main);
// The same to a text area of `size`, without printing.
bool sizeDocumentWindow(MainWindow& main, QSize size);

// Summaries of a series of timings; each is 0 for an empty series. p95 is
// the value 95 % of the series stays at or below (the largest for short ones).
double mean(const std::vector<double>& v);
double p95(std::vector<double> v);
double maxOf(const std::vector<double>& v);

// Runs the registered benchmarks with a QApplication on the offscreen
// platform; strips --page from the arguments first.
int runBenchmarks(int argc, char** argv);

} // namespace benchsupport

#define LORVANE_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
