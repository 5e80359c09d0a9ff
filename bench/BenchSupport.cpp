/*
 * Supplies what the benchmark programs share: the page text, window sizing, memory readings and
 * timing summaries. runBenchmarks has to run first. It moves --page into g_pageFile, which
 * pageText and pageFile read later. It also picks the offscreen platform when none is set and
 * makes the QApplication that every processEvents call here needs. The sizing helpers resize an
 * outer window by its inner viewport's shortfall until the viewport matches. footprint reads /proc
 * before and after an open that the caller supplies.
 */
#include "bench/BenchSupport.h"
#include "document/EditorWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace benchsupport {
namespace {
// Set only by runBenchmarks; empty means the generated page is used.
QString g_pageFile;

QString generatePage(qsizetype bytes)
{
    // A fixed seed gives the same paragraphs, and so the same input, on every run.
    QRandomGenerator rng(42);
    QString out;
    // The loop can pass `bytes` by one section, and the closing tags come after it, so the extra
    // room avoids a regrowth.
    out.reserve(bytes + 4096);
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n<title>Benchmark page</title>\r\n"
                          "<style type=\"text/css\">\r\nbody { color: black; }\r\n</style>\r\n</head>\r\n<body>\r\n");
    static const char* const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "web", "page", "editor"};
    int section = 0;
    // The page stops at the first section that reaches `bytes`; with `bytes` of 0 or less only the
    // head and the closing tags remain.
    while (out.size() < bytes) {
        // Eight kinds repeat, and 6 and 7 both take the default paragraph. `section` is already
        // incremented when the text is built, so the first pass writes "section 1".
        switch (section++ % 8) {
        case 0:
            out += QStringLiteral("<!-- section %1 -->\r\n").arg(section);
            break;
        case 1:
            out += QStringLiteral("<table border=\"1\" width=\"100%\">\r\n");
            for (int r = 0; r < 4; ++r)
                out += QStringLiteral("\t<tr><td>%1</td><td><b>%2</b></td></tr>\r\n").arg(r).arg(QLatin1String(words[r]));
            out += QStringLiteral("</table>\r\n");
            break;
        case 2:
            out += QStringLiteral("<p>Go to <a href=\"page%1.htm\">page %1</a> or <img src=\"pic.gif\" alt=\"x\" /></p>\r\n").arg(section);
            break;
        case 3:
            out += QStringLiteral("<script type=\"text/javascript\">\r\nvar a = 1 < 2 ? \"<b>\" : 'x';\r\n</script>\r\n");
            break;
        case 4:
            out += QStringLiteral("<% Response.Write(\"hello\") %>\r\n");
            break;
        case 5:
            out += QStringLiteral("<iframe src=\"f.htm\"></iframe><frame src=\"x.htm\" />\r\n");
            break;
        default: {
            out += QStringLiteral("<p>");
            for (int w = 0; w < 12; ++w) {
                // bounded(8) picks an index from 0 to 7 over the eight words.
                out += QLatin1String(words[rng.bounded(8)]);
                // After words 3, 7 and 11 an italic tag goes in, giving three per paragraph.
                out += w % 4 == 3 ? QStringLiteral(" <i>x</i> ") : QStringLiteral(" ");
            }
            out += QStringLiteral("</p>\r\n");
        }
        }
    }
    out += QStringLiteral("</body>\r\n</html>\r\n");
    return out;
}
} // namespace

QString pageFile() { return g_pageFile; }

QString scratchFolder()
{
    // Made on the first call and removed at static destruction, so every call returns the same
    // folder.
    static QTemporaryDir dir;
    return dir.path();
}

QString pageText(qsizetype bytes)
{
    if (!g_pageFile.isEmpty()) {
        QFile f(g_pageFile);
        if (f.open(QIODevice::ReadOnly)) {
            QString text = QString::fromUtf8(f.readAll());
            // CR LF is first collapsed to LF and each LF then expanded, so mixed line ends come
            // out as CR LF without doubled CRs; a lone CR stays.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            return text;
        }
    }
    // An unreadable --page file falls back to the generated page without a message.
    return generatePage(bytes);
}

bool sizeViewport(QWidget* window, QWidget* viewport, QSize size)
{
    if (!window->isVisible())
        window->show();
    QApplication::processEvents();
    // Each round changes the window by the viewport's shortfall, for example 1180x590 against
    // 1200x600 grows it by 20x10. Further rounds correct what the frame or layout take
    // differently, up to six in all.
    for (int i = 0; i < 6 && viewport->size() != size; ++i) {
        window->resize(window->size() + (size - viewport->size()));
        QApplication::processEvents();
    }
    return viewport->size() == size;
}

bool fitViewport(QWidget* window, QWidget* viewport, QSize size, const char* what)
{
    const bool fitted = sizeViewport(window, viewport, size);
    printViewport(what, viewport->size());
    return fitted;
}

QSize emptyViewport(const QAbstractScrollArea* editor)
{
    // The hinted scroll bar width is added to the width only, so a bar of w px gives (1200 + w) x
    // 600.
    return editorViewport + QSize(editor->verticalScrollBar()->sizeHint().width(), 0);
}

void printViewport(const char* what, QSize size)
{
    std::fprintf(stderr, "%s: viewport %dx%d px\n", what, size.width(), size.height());
}

bool sizeDocumentWindow(MainWindow& main, QSize size)
{
    QMdiSubWindow* sub = main.MDIArea->currentSubWindow();
    DocumentWindow* form = main.activeDocumentWindow();
    // This fails when no document window is active.
    if (!sub || !form)
        return false;
    main.show();
    // The subwindow is maximized first so the editor follows the main window's size.
    sub->showMaximized();
    return sizeViewport(&main, form->sourceEditor->viewport(), size);
}

bool fitDocumentWindow(MainWindow& main)
{
    const bool fitted = sizeDocumentWindow(main, editorViewport);
    if (const DocumentWindow* form = main.activeDocumentWindow())
        printViewport("document window", form->sourceEditor->viewport()->size());
    return fitted;
}

int runBenchmarks(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const QByteArray a(argv[i]);
        // A "--page" with nothing after it is passed on to the benchmark library unchanged.
        if (a == "--page" && i + 1 < argc) {
            g_pageFile = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (a.startsWith("--page=")) {
            // 7 skips the "--page=" prefix.
            g_pageFile = QString::fromLocal8Bit(a.mid(7));
            continue;
        }
        args.push_back(argv[i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to `n`, which lives as long as `app`. Both it and Initialize
    // may remove the arguments they take.
    int n = int(args.size());
    QApplication app(n, args.data());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The result is 0 whatever the benchmarks report.
    return 0;
}
namespace {

// Resident memory in MB from /proc/self/status: "VmRSS" now, "VmHWM" the
// peak since the last reset.
double statusMB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace

Footprint footprint(const std::function<std::function<void()>()>& open)
{
    // Trimming first keeps freed heap from earlier work out of the baseline.
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    const double base = statusMB("VmRSS:");
    // The closer is held until both readings are taken.
    const std::function<void()> close = open();
    QApplication::processEvents();
    // A second trim makes `held` count what is still in use, not blocks the allocator keeps.
    malloc_trim(0);
    Footprint f{statusMB("VmHWM:") - base, statusMB("VmRSS:") - base};
    close();
    QApplication::processEvents();
    return f;
}

double mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    // An empty series gives 0 instead of dividing by zero.
    return v.empty() ? 0 : sum / double(v.size());
}

double p95(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // The index is floor(n * 0.95), clamped to the last. n = 12 gives 11, the maximum, and n = 100
    // gives 95.
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
}

double maxOf(const std::vector<double>& v)
{
    // Guarded because max_element returns end on an empty series.
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

} // namespace benchsupport
