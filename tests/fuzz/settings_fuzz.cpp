// The settings store on any settings file: it reads what it can, and every
// key and value it then accepts reads back as written.
#include "platform/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    const QString section = in.textUntil('\x01');
    const QString key = in.textUntil('\x01');
    const QString value = in.textUntil('\x01');
    {
        QFile f(folder + QStringLiteral("/fuzz.ini"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzzsupport::fail("cannot write the settings file");
        f.write(in.rest());
    }
    const QString app = QStringLiteral("Fuzz");
    platform::SettingsStore::reset();
    platform::SettingList::read(app, section);
    platform::SettingsStore::get(app, section, key);
    if (platform::SettingsStore::save(app, section, key, value)) {
        platform::SettingsStore::reset();
        if (platform::SettingsStore::get(app, section, key, QStringLiteral("(absent)")) != value)
            fuzzsupport::fail("a saved value does not read back as written");
    }
    return 0;
}
