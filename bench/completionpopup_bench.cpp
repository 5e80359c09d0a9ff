// The completion popup's cost per keystroke on a large page with the XHTML
// Transitional tree: the decision and the partial word, the list loads a
// cache miss pays, and the main window's showAttributeList on a document window.
#include "bench/BenchSupport.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "platform/TreeView.h"
#include "reference/CompletionPopup.h"
#include "reference/ReferenceTree.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

QString dataFolder()
{
    const QByteArray overridden = qgetenv("LORVANE_DATA_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../data"));
}

void buildTree(platform::TreeView& tree)
{
    QString language = QStringLiteral("ASP");
    reference::buildReferenceTree(tree, reference::ReferenceSettings(), dataFolder(), language);
}

// A page with "<p " typed at its middle; the caret after the blank.
struct TypedPage {
    QString text;
    qsizetype caret = 0;
    qsizetype tagStart = 0;
};
const TypedPage& typedPage()
{
    static const TypedPage page = [] {
        TypedPage p;
        p.text = benchsupport::pageText();
        const qsizetype middle = p.text.indexOf(QStringLiteral("\r\n"), p.text.size() / 2) + 2;
        p.text.insert(middle, QStringLiteral("<p "));
        p.tagStart = middle + 1;
        p.caret = middle + 3;
        return p;
    }();
    return page;
}

void BM_DecideAndPartialWord(benchmark::State& state)
{
    const TypedPage& page = typedPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CompletionPopup::decide(page.text, page.caret, page.tagStart));
        benchmark::DoNotOptimize(CompletionPopup::partialWord(page.text, page.caret, page.tagStart));
    }
}
BENCHMARK(BM_DecideAndPartialWord)->Unit(benchmark::kMicrosecond);

void BM_TagListLoad(benchmark::State& state)
{
    platform::TreeView tree;
    buildTree(tree);
    const int docType = CompletionPopup::currentDocType(tree);
    for (auto _ : state)
        benchmark::DoNotOptimize(CompletionPopup::tagList(tree, docType));
}
BENCHMARK(BM_TagListLoad)->Unit(benchmark::kMicrosecond);

void BM_AttributeListLoad(benchmark::State& state)
{
    platform::TreeView tree;
    buildTree(tree);
    const int docType = CompletionPopup::currentDocType(tree);
    for (auto _ : state) {
        // the last element in display order: the longest walk
        const int element = CompletionPopup::findElement(tree, docType, QStringLiteral(" var "));
        benchmark::DoNotOptimize(CompletionPopup::attributeList(tree, element));
    }
}
BENCHMARK(BM_AttributeListLoad)->Unit(benchmark::kMicrosecond);

// What a keystroke costs the main window once the lists are cached.
void BM_ShowAttributeListOnAWindow(benchmark::State& state)
{
    MainWindow main;
    main.hasPreviewPane = false;
    if (!main.openDocumentWindow()) {
        state.SkipWithError("no document window");
        return;
    }
    main.TreeView1 = new platform::TreeView(&main);
    buildTree(*main.TreeView1);
    DocumentWindow* form = main.activeDocumentWindow();
    const TypedPage& page = typedPage();
    form->sourceEditor->setText(page.text);
    form->sourceEditor->setSelStart(page.caret);
    for (auto _ : state) {
        main.showAttributeList(page.tagStart);
        benchmark::DoNotOptimize(main.attributeWordAt(page.tagStart));
    }
    state.counters["attributes"] = form->attributesList->count();
}
BENCHMARK(BM_ShowAttributeListOnAWindow)->Unit(benchmark::kMicrosecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
