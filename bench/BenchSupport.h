#pragma once
// Helpers shared by the benchmark programs. Each program accepts
// `--page FILE` to measure a page of the user's choice; without it a
// generated XHTML page is used.
#include <QString>

#include <functional>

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

// Runs the registered benchmarks with a QApplication on the offscreen
// platform; strips --page from the arguments first.
int runBenchmarks(int argc, char** argv);

} // namespace benchsupport

#define LORVANE_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
