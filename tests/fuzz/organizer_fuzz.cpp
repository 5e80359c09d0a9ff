// The organizer's loader on any stored file: it loads, and what it loaded is
// saved and loaded again unchanged.
#include "tests/fuzz/FuzzSupport.h"
#include "platform/SettingsStore.h"
#include "tools/Organizer.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzsupport::setUpProcess();
    {
        // The input becomes the organizer's stored file in the private folder; the inner scope
        // closes the file before it is loaded.
        QFile f(folder + QStringLiteral("/tesk organizer.ini"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzzsupport::fail("cannot write the organizer's file");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // Reset before each load so the loader reads the file just written rather than state left from
    // an earlier input.
    platform::SettingsStore::reset();
    const organizer::StoredData loaded = organizer::loadStoredData();
    // Even empty or garbled input must give at least one agenda row.
    if (loaded.agenda.isEmpty())
        fuzzsupport::fail("the organizer loaded no agenda row");
    // The round trip is checked only when saving succeeds; agenda, phones and urls must load back
    // equal.
    if (organizer::saveStoredData(loaded)) {
        platform::SettingsStore::reset();
        const organizer::StoredData again = organizer::loadStoredData();
        if (again.agenda != loaded.agenda || again.phones != loaded.phones || again.urls != loaded.urls)
            fuzzsupport::fail("saved organizer data loads back changed");
    }
    return 0;
}
