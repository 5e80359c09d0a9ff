// Building the reference tree: the start-up cost of the DTDs, entity sets and
// server lists, with and without the widget showing the tree.
#include "bench/BenchSupport.h"
#include "platform/TreeView.h"
#include "platform/TextFile.h"
#include "reference/DtdParser.h"
#include "reference/ReferenceTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

// The build tree's data/ (or LORVANE_DATA_DIR), beside the bench/ folder.
QString dataFolder()
{
    const QByteArray overridden = qgetenv("LORVANE_DATA_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../data"));
}

reference::ReferenceSettings everyDtd()
{
    reference::ReferenceSettings s;
    s.svg = s.wml = s.x3d = s.schema = QStringLiteral("1");
    return s;
}

void BM_ParseXhtmlTransitional(benchmark::State& state)
{
    const QString folder = dataFolder() + QStringLiteral("/Dtd");
    const QString text = platform::readDataFile(folder + QStringLiteral("/xhtml1-transitional.dtd"));
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::parseDtd(text, folder));
}
BENCHMARK(BM_ParseXhtmlTransitional)->Unit(benchmark::kMillisecond);

void BM_BuildTree(benchmark::State& state, reference::ReferenceSettings settings, bool withView)
{
    platform::TreeView tree;
    if (withView)
        tree.view()->show();
    QString language;
    for (auto _ : state) {
        reference::buildReferenceTree(tree, settings, dataFolder(), language);
        if (withView)
            QCoreApplication::processEvents();
    }
    state.counters["nodes"] = tree.Nodes().Count();
}
BENCHMARK_CAPTURE(BM_BuildTree, default_settings, reference::ReferenceSettings(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildTree, every_dtd, everyDtd(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildTree, default_settings_shown, reference::ReferenceSettings(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildTree, every_dtd_shown, everyDtd(), true)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
