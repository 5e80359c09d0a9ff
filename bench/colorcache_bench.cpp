// The colour cache end to end on a coloured page (the generated 5 MB page or
// --page FILE) in a document window's editor: writing the cache after an open
// or a save, and opening the document again through a fresh cache.
#include "bench/BenchSupport.h"
#include "document/ColorCache.h"
#include "document/ColorEngine.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "shell/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchDocument : public DocumentWindow {
public:
    BenchDocument() { sourceEditor = new platform::RichEditor(this); }
    bool hasPreviewPane() const override { return false; }
    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& c) override { setWindowTitle(c); }
    void placeCompletionPopup() override {}
    void fitPanes() override {}
    void onAttributesListDoubleClicked() override {}
    void onTagsListDoubleClicked() override {}
};

// One main window with one document: the page on disk, coloured in the
// editor, its cache written once. The cache goes to a private folder.
struct Setup {
    QDir folder{benchsupport::scratchFolder()};
    std::unique_ptr<MainWindow> main;
    platform::RichEditor* editor = nullptr;
    QString path;
    qsizetype runs = 0;

    Setup()
    {
        qputenv("XDG_CACHE_HOME", (folder.path() + QStringLiteral("/cache")).toLocal8Bit());
        main = std::make_unique<MainWindow>();
        auto* doc = new BenchDocument;
        QMdiSubWindow* sub = main->MDIArea->addSubWindow(doc);
        main->MDIArea->setActiveSubWindow(sub);
        editor = doc->sourceEditor;

        path = folder.path() + QStringLiteral("/page.htm");
        platform::TextFile::write(path, benchsupport::pageText(), platform::TextEncoding::Utf8,
                                  platform::LineEnds::CRLF);
        editor->setText(platform::TextFile::read(path).text);
        ColorEngine::ColorSettings s;
        s.colors.tableTags = main->typing.colors.tableTags; s.colors.frameTags = main->typing.colors.frameTags; s.colors.linkTags = main->typing.colors.linkTags;
        s.colors.commentsAndScripts = main->typing.colors.commentsAndScripts; s.colors.otherTags = main->typing.colors.otherTags; s.colors.serverScripts = main->typing.colors.serverScripts;
        const platform::ColorRuns coloured = ColorEngine::computeColors(editor->Text(), s).runs;
        runs = coloured.size();
        editor->applyColorRuns(coloured);
        main->PushColorCache(path);
    }
};

Setup& setup()
{
    // Never destroyed: static destruction runs after the application object
    // is gone, and a main window cannot be taken down without it.
    static Setup& s = *new Setup;
    return s;
}

void BM_PushColorCache(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state)
        s.main->PushColorCache(s.path);
    state.counters["runs"] = double(s.runs);
    state.counters["cache_bytes"] =
        double(QFileInfo(ColorCache::folder() + QLatin1Char('/') + ColorCache::fileName(s.path)).size());
}
BENCHMARK(BM_PushColorCache)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reads the file and the cache, compares the texts, fills the editor and
// applies the cached colours.
void BM_PopColorCache(benchmark::State& state)
{
    Setup& s = setup();
    const platform::ColorRuns expected = s.editor->colorRuns();
    for (auto _ : state) {
        // A new document window's editor is empty.
        state.PauseTiming();
        s.editor->setText(QString());
        state.ResumeTiming();
        if (!s.main->PopColorCache(s.path))
            state.SkipWithError("the page did not open");
    }
    if (s.editor->colorRuns() != expected)
        state.SkipWithError("the page did not come back coloured from the cache");
    state.counters["runs"] = double(s.runs);
}
BENCHMARK(BM_PopColorCache)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cache's own share of the two: the file alone, without the editor's
// reading out and applying of colours.
void BM_WriteCacheFile(benchmark::State& state)
{
    Setup& s = setup();
    const QString text = s.editor->Text();
    const platform::ColorRuns runs = s.editor->colorRuns();
    for (auto _ : state)
        ColorCache::write(s.path, text, runs, s.main->fontNameText, 8.5);
}
BENCHMARK(BM_WriteCacheFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadCacheFile(benchmark::State& state)
{
    Setup& s = setup();
    const QString fileText = platform::TextFile::read(s.path).text;
    for (auto _ : state) {
        if (!ColorCache::read(s.path, fileText))
            state.SkipWithError("the cache was not taken");
    }
}
BENCHMARK(BM_ReadCacheFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

LORVANE_BENCHMARK_MAIN()
