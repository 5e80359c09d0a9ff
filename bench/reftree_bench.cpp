// Building the reference tree: the start-up cost of the DTDs, entity sets and
// server lists, with and without the widget showing the tree.
#include "bench/BenchSupport.h"
#include "platform/TreeView.h"
#include "platform/TextFile.h"
#include "reference/DtdParser.h"
#include "reference/ReferenceTree.h"

#include <QCoreApplication>
#include <QStringList>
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

// Generated DTDs that once cost seconds or all memory: a chain of six
// entities of ten references each, then N element declarations with an
// attribute list each; an entity that doubles itself; one attribute list of N
// lines that open parentheses. Time per N shows whether parsing stays linear.
QString chainThenDeclarations(int declarations)
{
    QString text = QStringLiteral("<!ENTITY % e0 \"x\">\r\n");
    for (int i = 1; i <= 6; ++i)
        text += QStringLiteral("<!ENTITY % e%1 \"%2\">\r\n")
                    .arg(i)
                    .arg(QStringList(10, QStringLiteral("%e%1;").arg(i - 1)).join(u'|'));
    text += QStringLiteral("<!ELEMENT big (%e6;)>\r\n");
    for (int i = 0; i < declarations; ++i)
        text += QStringLiteral("<!ELEMENT el%1 (#PCDATA)>\r\n<!ATTLIST el%1 id CDATA #IMPLIED>\r\n").arg(i);
    return text;
}

QString openParentheses(int lines)
{
    QString text = QStringLiteral("<!ELEMENT a (#PCDATA)>\r\n<!ATTLIST a\r\n");
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral(" (x%1 CDATA #IMPLIED\r\n").arg(i);
    return text + u'>';
}

void BM_ParseGenerated(benchmark::State& state, QString (*generate)(int))
{
    const QString text = generate(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::parseDtd(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_ParseGenerated, chain_then_declarations, chainThenDeclarations)
    ->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(BM_ParseGenerated, open_parentheses, openParentheses)
    ->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ParseDoublingEntity(benchmark::State& state)
{
    const QString text = QStringLiteral("<!ENTITY % a \"%a;%a;\">\r\n<!ELEMENT x (%a;)>\r\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::parseDtd(text));
}
BENCHMARK(BM_ParseDoublingEntity)->Unit(benchmark::kMillisecond);

// N nodes under one sorted parent in scrambled order, then one attribute
// under each: the shape of a large DTD's branch.
void BM_SortedBranch(benchmark::State& state, bool withView)
{
    const int count = int(state.range(0));
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("el%1").arg((qint64(i) * 7919) % count);
    for (auto _ : state) {
        platform::TreeView tree;
        if (withView)
            tree.view()->show();
        platform::TreeNode root = tree.Nodes().Add(0, platform::TreeRelationship::Last, {}, QStringLiteral("DTD"));
        root.setSorted(true);
        for (const QString& t : std::as_const(texts)) {
            platform::TreeNode element = tree.Nodes().Add(root.Index(), platform::TreeRelationship::Child, {}, t);
            element.setSorted(true);
            tree.Nodes().Add(element.Index(), platform::TreeRelationship::Child, {}, QStringLiteral("id="));
        }
        benchmark::DoNotOptimize(root.Child().Index());
        if (withView)
            QCoreApplication::processEvents();
    }
    state.SetComplexityN(count);
}
BENCHMARK_CAPTURE(BM_SortedBranch, hidden, false)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(BM_SortedBranch, shown, true)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

LORVANE_BENCHMARK_MAIN()
