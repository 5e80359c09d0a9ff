#include "builders/RegisteredControls.h"

#include "platform/Registry.h"

namespace RegisteredControls {

namespace {

// Blanks only: a Tab or line feed at either end belongs to the text.
QString trimBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from).toString();
}

} // namespace

QString TrimAtNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return trimBlanks(nul < 0 ? QStringView(text) : QStringView(text).left(nul));
}

QString RegQueryDefaultString(const platform::RegistryKey* key)
{
    if (!key)
        return QString();
    return TrimAtNul(key->stringValue().value_or(QString()));
}

void EnumControlKeys(const platform::RegistryKey& clsidKey, ControlTable& table)
{
    for (int index = 0;; ++index) {
        const platform::RegistryKey* key = clsidKey.subkey(index);
        if (!key)
            break;
        const QString K = TrimAtNul(key->name());
        // The subkeys are looked up under the key as it is named, so that a
        // name with stray blanks is still listed, by its trimmed form.
        if (!key->find(u"Control"))
            continue;
        ControlRecord record;
        record.ProgID = RegQueryDefaultString(key->find(u"ProgID"));
        record.CLSID = K;
        record.Name = RegQueryDefaultString(key);
        table.append(record);
    }
}

void EnumRegisteredControls(const platform::Registry& registry, ControlTable& table)
{
    if (const platform::RegistryKey* clsid = registry.open(u"HKEY_CLASSES_ROOT\\CLSID"))
        EnumControlKeys(*clsid, table);
}

} // namespace RegisteredControls
