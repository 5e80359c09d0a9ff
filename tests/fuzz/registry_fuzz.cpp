// The registry reader on any .reg or Wine registry text: a key tree that can
// be walked and searched.
#include "platform/Registry.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

int walk(const platform::RegistryKey& key, int depth)
{
    int keys = 1;
    if (depth > 64)
        return keys;
    key.stringValue();
    for (int i = 0; i < key.subkeyCount(); ++i)
        keys += walk(*key.subkey(i), depth + 1);
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUpProcess();
    fuzzsupport::Input in(data, size);
    const auto hive = platform::Registry::Hive(in.below(5));
    const QString path = in.textUntil('\n');
    const platform::Registry registry = platform::Registry::fromText(in.restText(), hive);
    for (int h = 0; h < 5; ++h)
        walk(registry.root(platform::Registry::Hive(h)), 0);
    if (const platform::RegistryKey* key = registry.open(path))
        walk(*key, 0);
    if (const platform::RegistryKey* clsid = registry.open(QStringLiteral("HKEY_CLASSES_ROOT\\CLSID")))
        walk(*clsid, 0);
    return 0;
}
