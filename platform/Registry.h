#pragma once
// A read-only view of a Windows registry as Wine keeps it on disk: the key
// tree of a prefix's system.reg and user.reg, or of a .reg export
// (REGEDIT4 or "Windows Registry Editor Version 5.00"). Nothing is ever
// written back. Broken lines are skipped: a damaged file gives the keys and
// values that could be read, never an error.
//
// HKEY_CLASSES_ROOT is built as Windows presents it: the machine's
// Software\Classes, overlaid by the user's Software\Classes, overlaid by any
// HKEY_CLASSES_ROOT keys an export names directly.
#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class RegistryKey {
public:
    explicit RegistryKey(QString name) : name_(std::move(name)) {}
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    const QString& name() const { return name_; }

    // Subkeys in the order their source first named them.
    int subkeyCount() const { return int(children_.size()); }
    const RegistryKey* subkey(int index) const;

    // A key below this one by a relative path ("a\b"), names compared
    // without regard to case; nullptr when any part is missing.
    const RegistryKey* find(QStringView relativePath) const;

    // The text of a string value ("" names the default value): REG_SZ,
    // REG_EXPAND_SZ as stored, REG_MULTI_SZ with its strings joined by NUL.
    // nullopt when the value is absent or holds no text (numbers, binary).
    std::optional<QString> stringValue(const QString& valueName = QString()) const;

private:
    friend class Registry;
    friend struct RegistryBuilder;
    struct Value {
        std::optional<QString> text;
    };
    RegistryKey* child(const QString& name);
    RegistryKey* ensureChild(const QString& name);

    QString name_;
    std::vector<std::unique_ptr<RegistryKey>> children_;
    QHash<QString, RegistryKey*> byName_;  // case-folded name -> child
    QHash<QString, Value> values_;         // case-folded value name
};

class Registry {
public:
    enum class Hive { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

    Registry();
    ~Registry();
    Registry(Registry&&) noexcept;
    Registry& operator=(Registry&&) noexcept;

    // The registry of $WINEPREFIX, else of ~/.wine. A prefix without
    // registry files gives an empty registry.
    static Registry current();
    // system.reg as HKEY_LOCAL_MACHINE and user.reg as HKEY_CURRENT_USER.
    static Registry fromWinePrefix(const QString& prefixFolder);
    // A .reg export or a Wine registry file. Keys of a Wine file are relative
    // to `wineHive`; an export names its hive on every key line.
    static Registry fromFile(const QString& path, Hive wineHive = Hive::LocalMachine);
    static Registry fromText(const QString& text, Hive wineHive = Hive::LocalMachine);

    // A key by its full path ("HKEY_CLASSES_ROOT\CLSID"; "HKCR\CLSID" too);
    // nullptr when it is not there.
    const RegistryKey* open(QStringView path) const;
    const RegistryKey& root(Hive hive) const;

    bool isEmpty() const;

private:
    friend struct RegistryBuilder;
    void buildClassesRoot();

    std::unique_ptr<RegistryKey> hives_[5];
    std::unique_ptr<RegistryKey> explicitClasses_;  // HKEY_CLASSES_ROOT keys an export named
};

} // namespace platform
