// The script wizard's generators at the sizes a person can ask for: the
// changing background up to its cap of colour lines, and random-choice and
// link-box blocks with many entries.
#include "BenchSupport.h"
#include "wizards/LinkBoxScript.h"
#include "wizards/PageEffectScripts.h"
#include "wizards/RandomScripts.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChangingBackground(benchmark::State& state)
{
    const ChangingBackgroundFields f{0x102030, 0xF0E0D0, QString::number(state.range(0))};
    for (auto _ : state)
        benchmark::DoNotOptimize(generateChangingBackground(f));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChangingBackground)->Arg(20)->Arg(MaxChangingBackgroundLines)->Unit(benchmark::kMicrosecond);

void BM_RandomText(benchmark::State& state)
{
    RandomTextFields f;
    for (int i = 0; i < state.range(0); ++i)
        f.texts << QStringLiteral("Quote number %1 of the day").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateRandomText(f));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RandomText)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LinkBox(benchmark::State& state)
{
    LinkBoxFields f;
    for (int i = 0; i < state.range(0); ++i)
        f.rows << LinkBoxFields::Row{QStringLiteral("Page %1").arg(i), QStringLiteral("pages/p%1.htm").arg(i)};
    for (auto _ : state)
        benchmark::DoNotOptimize(generateLinkBox(f));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LinkBox)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

LORVANE_BENCHMARK_MAIN();
