// The organizer's load and save with a year or more of agenda rows: every
// value goes through the settings store, the save in one write of the file.
#include "bench/BenchSupport.h"
#include "platform/SettingsStore.h"
#include "tools/Organizer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

organizer::StoredData sample(int rows)
{
    organizer::StoredData data;
    for (int i = 0; i < rows; ++i)
        data.agenda.append({QStringLiteral("%1/%2/2024").arg(i % 12 + 1).arg(i % 28 + 1),
                            QStringLiteral("appointment %1\r\ncall back").arg(i)});
    for (int i = 0; i < 50; ++i) {
        data.phones << organizer::listEntry(QStringLiteral("contact %1").arg(i), QStringLiteral("555-%1").arg(i));
        data.urls << organizer::listEntry(QStringLiteral("site %1").arg(i), QStringLiteral("https://example.org/%1").arg(i));
    }
    return data;
}

void BM_SaveOrganizer(benchmark::State& state)
{
    QTemporaryDir folder;
    qputenv("LORVANE_CONFIG_DIR", folder.path().toLocal8Bit());
    platform::SettingsStore::reset();
    const organizer::StoredData data = sample(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(organizer::saveStoredData(data));
}
BENCHMARK(BM_SaveOrganizer)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

void BM_LoadOrganizer(benchmark::State& state)
{
    QTemporaryDir folder;
    qputenv("LORVANE_CONFIG_DIR", folder.path().toLocal8Bit());
    platform::SettingsStore::reset();
    organizer::saveStoredData(sample(int(state.range(0))));
    for (auto _ : state) {
        platform::SettingsStore::reset();
        benchmark::DoNotOptimize(organizer::loadStoredData());
    }
}
BENCHMARK(BM_LoadOrganizer)->Arg(365)->Unit(benchmark::kMillisecond);

} // namespace

LORVANE_BENCHMARK_MAIN()
