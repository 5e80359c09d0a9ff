// Reading a Wine registry and scanning it for controls, as the object tag
// builder does at every opening. The registry is generated at about the size
// of a prefix with many programs installed: thousands of class keys, each
// with a few subkeys and values, one in ten a control.
#include "BenchSupport.h"

#include "builders/RegisteredControls.h"
#include "platform/Registry.h"

#include <benchmark/benchmark.h>

namespace {

QString wineSystemReg(int classes)
{
    QString text = QStringLiteral("WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n");
    for (int i = 0; i < classes; ++i) {
        const QString key = QStringLiteral("[Software\\\\Classes\\\\CLSID\\\\{%1-0000-0000-0000-000000000000}")
                                .arg(i, 8, 16, QLatin1Char('0'));
        text += key + QStringLiteral("] 1700000000\n#time=1da0000000000000\n@=\"Class number %1\"\n\n").arg(i);
        text += key + QStringLiteral("\\\\InprocServer32] 1700000000\n@=\"C:\\\\windows\\\\system32\\\\lib%1.dll\"\n"
                                     "\"ThreadingModel\"=\"Apartment\"\n\n")
                          .arg(i);
        if (i % 10 == 0) {
            text += key + QStringLiteral("\\\\Control] 1700000000\n\n");
            text += key + QStringLiteral("\\\\ProgID] 1700000000\n@=\"Lib.Control.%1\"\n\n").arg(i);
        }
        text += key + QStringLiteral("\\\\TypeLib] 1700000000\n@=hex(1):7b,00,41,00,7d,00,00,00\n\n");
    }
    return text;
}

void BM_ReadRegistry(benchmark::State& state)
{
    const QString text = wineSystemReg(int(state.range(0)));
    for (auto _ : state) {
        platform::Registry registry = platform::Registry::fromText(text);
        benchmark::DoNotOptimize(registry);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_ReadRegistry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ScanControls(benchmark::State& state)
{
    const platform::Registry registry = platform::Registry::fromText(wineSystemReg(int(state.range(0))));
    for (auto _ : state) {
        RegisteredControls::ControlTable table;
        RegisteredControls::EnumRegisteredControls(registry, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ScanControls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN();
