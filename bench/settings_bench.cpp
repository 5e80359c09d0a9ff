// The settings store under the loads a damaged or long-used store gives: list
// counts at their cap of 100,000 (with and without the entries behind them)
// read at start-up and by the organizer, and one 50 MB value in the file
// while quit and the settings dialog's OK store their keys.
#include "bench/BenchSupport.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/SettingsStore.h"
#include "shell/MainWindow.h"
#include "shell/SettingsDialogLogic.h"
#include "seams/SettingsKeys.h"
#include "shell/StartupSettings.h"
#include "tools/OrganizerDialog.h"
#include "tools/Organizer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Cap = 100000;

// A fresh settings folder for one benchmark, forgotten by the store.
struct Folder {
    QTemporaryDir dir;
    Folder()
    {
        qputenv("LORVANE_CONFIG_DIR", dir.path().toLocal8Bit());
        platform::SettingsStore::reset();
    }
    ~Folder() { platform::SettingsStore::reset(); }
    // Writes an application's file as a hand edit or an older version would.
    void write(const QString& app, const QByteArray& text) const
    {
        QFile f(dir.filePath(app.toCaseFolded() + QStringLiteral(".ini")));
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
};

// A section holding a list of `count` entries under `countKey`; the entries
// themselves only when `withEntries`.
QByteArray listSection(const char* section, const char* countKey, bool withEntries, const char* prefix = "")
{
    QByteArray text = QByteArray("[") + section + "]\n" + countKey + "=" + QByteArray::number(Cap) + "\n";
    if (withEntries)
        for (int i = 0; i < Cap; ++i)
            text += prefix + QByteArray::number(i) + "=entry " + QByteArray::number(i) + "\n";
    return text;
}

void BM_StartupListsAtCap(benchmark::State& state)
{
    const bool withEntries = state.range(0) != 0;
    Folder folder;
    folder.write(QString(settings::PreferencesApp),
                 listSection("Graphics", "Count", withEntries) + listSection("DocTypes", "Count", withEntries)
                     + listSection("CustomTags", "Count", withEntries));
    for (auto _ : state) {
        platform::SettingsStore::reset();  // as at a fresh start
        benchmark::DoNotOptimize(startup::imageExtensions());
        benchmark::DoNotOptimize(startup::documentExtensions());
        benchmark::DoNotOptimize(platform::SettingList::read(settings::PreferencesApp, settings::CustomTagsSection));
    }
}
BENCHMARK(BM_StartupListsAtCap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void writeOrganizerAtCap(const Folder& folder, bool withEntries)
{
    QByteArray data = listSection("Data", "Number", withEntries);
    if (withEntries)
        for (int i = 0; i < Cap; ++i)
            data += "A" + QByteArray::number(i) + "=text\n";
    // Phone entries in reverse order, so the window has sorting to do.
    QByteArray phones = "[Phone]\nNumber=" + QByteArray::number(Cap) + "\n";
    if (withEntries)
        for (int i = 0; i < Cap; ++i)
            phones += QByteArray::number(i) + "=contact " + QByteArray::number(Cap - i) + "  ::  555\n";
    folder.write(QString(settings::OrganizerApp), data + phones + listSection("URL", "URLS", withEntries));
}

void BM_LoadOrganizerAtCap(benchmark::State& state)
{
    Folder folder;
    writeOrganizerAtCap(folder, state.range(0) != 0);
    for (auto _ : state) {
        platform::SettingsStore::reset();
        benchmark::DoNotOptimize(organizer::loadStoredData());
    }
}
BENCHMARK(BM_LoadOrganizerAtCap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The organizer's window as the user opens it: the store read and the
// agenda, phone and bookmark lists filled.
void BM_OrganizerWindowAtCap(benchmark::State& state)
{
    Folder folder;
    writeOrganizerAtCap(folder, state.range(0) != 0);
    for (auto _ : state) {
        platform::SettingsStore::reset();
        OrganizerDialog window;
        window.loadInitialState();
    }
}
BENCHMARK(BM_OrganizerWindowAtCap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// One 50 MB value in the application the command writes most to, as a
// pasted snippet or a damaged file would leave it.
void writeLargeValue(const QString& app)
{
    writeSetting(app, settings::CustomSection, settings::prefs::customTextKey(0),
                QString(50 * 1024 * 1024, QLatin1Char('x')));
}

void BM_QuitWithLargeValue(benchmark::State& state)
{
    Folder folder;
    writeLargeValue(settings::StateApp);
    platform::BrowserView::setFactory([](QWidget* parent) { return new platform::FakeBrowserView(parent); });
    platform::ScriptedDialogs dialogs;
    MainWindow main;
    for (auto _ : state) {
        bool cancel = false;
        main.beforeUnload(cancel);
    }
    platform::BrowserView::setFactory({});
}
BENCHMARK(BM_QuitWithLargeValue)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SettingsOkWithLargeValue(benchmark::State& state)
{
    Folder folder;
    writeLargeValue(settings::PreferencesApp);
    const settingsdialog::SettingsValues values = settingsdialog::loadSettings({});
    for (auto _ : state)
        benchmark::DoNotOptimize(settingsdialog::storeSettings(values));
}
BENCHMARK(BM_SettingsOkWithLargeValue)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// A long-used store of one-key sections (13.9 MB for a million of them):
// reading it cost 23 s and 2.1 GB. Peak and held memory in MB as counters.
void BM_ReadOneKeySections(benchmark::State& state)
{
    Folder folder;
    QByteArray text;
    for (qint64 i = 0; i < state.range(0); ++i)
        text += "[s" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i % 10) + "\n";
    folder.write(QStringLiteral("Sections"), text);
    const QString last = QStringLiteral("s") + QString::number(state.range(0) - 1);
    for (auto _ : state) {
        const benchsupport::Footprint f = benchsupport::footprint([&] {
            platform::SettingsStore::reset();
            benchmark::DoNotOptimize(readSetting(QStringLiteral("Sections"), last, QStringLiteral("k")));
            return [] { platform::SettingsStore::reset(); };
        });
        state.counters["peak_MB"] = f.peak;
        state.counters["held_MB"] = f.held;
    }
    state.counters["file_MB"] = double(text.size()) / (1024 * 1024);
}
BENCHMARK(BM_ReadOneKeySections)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

LORVANE_BENCHMARK_MAIN()
