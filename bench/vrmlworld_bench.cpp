// The VRML site map's world at the sizes a site has: a handful of pages and
// a large site listed page by page.
#include "BenchSupport.h"
#include "wizards/VrmlSiteMapWorld.h"

#include <benchmark/benchmark.h>

namespace {

void BM_VrmlWorld(benchmark::State& state)
{
    SiteMapFields f;
    f.centralText = QStringLiteral("Site map");
    for (int i = 0; i < state.range(0); ++i)
        f.planets.append({QStringLiteral("Page %1").arg(i),
                          i % 2 ? QString() : QStringLiteral("pages/p%1.htm").arg(i)});
    for (auto _ : state)
        benchmark::DoNotOptimize(generateScene(f));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VrmlWorld)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

LORVANE_BENCHMARK_MAIN();
