// Opening a large page end to end: a document window made, the file read and
// decoded, the text put into the editor, the window shown and counted.
#include "bench/BenchSupport.h"
#include "platform/Dialogs.h"
#include "platform/BrowserView.h"
#include "platform/TextFile.h"
#include "shell/MDIform1.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString pageFileForBench(const QTemporaryDir& dir)
{
    const QString given = benchsupport::pageFile();
    if (!given.isEmpty())
        return given;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    platform::TextFile::write(path, benchsupport::pageText(), platform::TextEncoding::Utf8, platform::LineEnds::CRLF);
    return path;
}

void openInto(benchmark::State& state, bool useIE)
{
    platform::BrowserView::setFactory([](QWidget* parent) { return new platform::FakeBrowserView(parent); });
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = pageFileForBench(dir);
    MDIform1 main;
    main.UseIE = useIE;
    main.show();
    for (auto _ : state) {
        if (!main.NewForm(path))
            state.SkipWithError("the page did not open");
        state.PauseTiming();
        // Saved and unchanged: it closes without a question.
        main.MDIArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    platform::BrowserView::setFactory({});
}

void BM_NewFormEditorOnly(benchmark::State& state) { openInto(state, false); }
BENCHMARK(BM_NewFormEditorOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NewFormWithPreviewPane(benchmark::State& state) { openInto(state, true); }
BENCHMARK(BM_NewFormWithPreviewPane)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

LORVANE_BENCHMARK_MAIN()
