#pragma once
// The scan of the registered ActiveX controls: every key under
// HKEY_CLASSES_ROOT\CLSID that has a "Control" subkey gives one record of
// program identifier, class identifier and display name, in the order the
// registry lists the keys. Read-only; the caller owns the table.
#include <QList>
#include <QString>

namespace platform {
class Registry;
class RegistryKey;
}

namespace RegisteredControls {

struct ControlRecord {
    QString ProgID;  // "" when the control has no ProgID subkey
    QString CLSID;   // the key's name, braces as the registry has them
    QString Name;    // the key's default value

    bool operator==(const ControlRecord&) const = default;
};
using ControlTable = QList<ControlRecord>;

// Appends the controls of `registry` to `table`; a registry without
// HKEY_CLASSES_ROOT\CLSID leaves it as it was.
void EnumRegisteredControls(const platform::Registry& registry, ControlTable& table);
// The walk over the subkeys of an open CLSID key.
void EnumControlKeys(const platform::RegistryKey& clsidKey, ControlTable& table);

// The key's default value up to its first NUL, blanks trimmed; "" when it
// has none or it holds no text.
QString RegQueryDefaultString(const platform::RegistryKey* key);
// The text before its first NUL (all of it when there is none), surrounding
// blanks removed.
QString TrimAtNul(const QString& text);

} // namespace RegisteredControls
