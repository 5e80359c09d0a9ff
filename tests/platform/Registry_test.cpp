/*
 * Parses registry text in the REGEDIT4, version 5 export and WINE REGISTRY formats into a
 * Registry, then reads string values back by key path and value name. The tests go through
 * valueAt, which opens a key and returns its string value or nothing. They cover escapes,
 * hex-encoded strings, later lines replacing earlier ones, and damaged input that keeps what was
 * read. They also cover a classes root merged from machine, user and exported keys, and loading
 * from a Wine prefix folder, an export file and WINEPREFIX.
 */
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

using platform::Registry;

namespace {

// An empty name reads the key's default value, the one written as @; a key that does not open
// gives std::nullopt, and so does a value that holds no text.
std::optional<QString> valueAt(const Registry& registry, const char* path, const char* name = "")
{
    const platform::RegistryKey* key = registry.open(QString::fromUtf8(path));
    if (!key)
        return std::nullopt;
    return key->stringValue(QString::fromUtf8(name));
}

const std::optional<QString> kAbsent = std::nullopt;

} // namespace

TEST(Registry, ReadsValuesOfEachFormat)
{
    struct Case {
        const char* name;
        const char* text;
        const char* path;
        const char* value;
        std::optional<QString> expect;
    };
    // Hive names may be long or short (HKLM, HKCU, HKCR), and hive, key and value names all match
    // without regard to case.
    const Case cases[] = {
        {"export default value", "Windows Registry Editor Version 5.00\n[HKEY_CLASSES_ROOT\\A]\n@=\"x\"",
         "HKEY_CLASSES_ROOT\\A", "", QStringLiteral("x")},
        {"export escapes", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"p\"=\"C:\\\\dir\\\\ \\\"q\\\"\"",
         "HKLM\\A", "p", QStringLiteral("C:\\dir\\ \"q\"")},
        {"export lone backslash is itself", "REGEDIT4\n[HKLM\\A]\n\"p\"=\"a\\nb\"", "HKLM\\A", "p",
         QStringLiteral("a\\nb")},
        {"names ignore case", "REGEDIT4\n[HKEY_CURRENT_USER\\Key]\n\"Name\"=\"v\"", "hkcu\\KEY", "NAME",
         QStringLiteral("v")},
        {"dword holds no text", "REGEDIT4\n[HKLM\\A]\n\"d\"=dword:00000001", "HKLM\\A", "d", kAbsent},
        {"missing value", "REGEDIT4\n[HKLM\\A]\n\"d\"=\"1\"", "HKLM\\A", "", kAbsent},
        {"version 5 hex(2) is UTF-16",
         "Windows Registry Editor Version 5.00\n[HKLM\\A]\n@=hex(2):25,00,54,00,25,00,00,00", "HKLM\\A", "",
         QStringLiteral("%T%")},
        {"REGEDIT4 hex(2) is 8-bit", "REGEDIT4\n[HKLM\\A]\n@=hex(2):25,54,e9,25,00", "HKLM\\A", "",
         QStringLiteral("%T\u00e9%")},
        {"hex list over lines", "REGEDIT4\n[HKLM\\A]\n@=hex(2):41,\\\n  42,\\\n  43,00\n\"n\"=\"after\"",
         "HKLM\\A", "", QStringLiteral("ABC")},
        {"line after a hex list", "REGEDIT4\n[HKLM\\A]\n@=hex(2):41,\\\n  42,00\n\"n\"=\"after\"", "HKLM\\A",
         "n", QStringLiteral("after")},
        {"multi-string keeps its NULs",
         "Windows Registry Editor Version 5.00\n[HKLM\\A]\n@=hex(7):61,00,00,00,62,00,00,00,00,00", "HKLM\\A",
         "", QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        {"a later line replaces a value", "REGEDIT4\n[HKLM\\A]\n@=\"1\"\n[HKLM\\A]\n@=\"2\"", "HKLM\\A", "",
         QStringLiteral("2")},
        {"value deleted by \"-\"", "REGEDIT4\n[HKLM\\A]\n@=\"1\"\n@=-", "HKLM\\A", "", kAbsent},
        {"CR LF line ends", "REGEDIT4\r\n[HKLM\\A]\r\n@=\"x\"\r\n", "HKLM\\A", "", QStringLiteral("x")},
        {"wine escapes", "WINE REGISTRY Version 2\n[A] 1\n@=\"t\\tn\\n\\x00e9o\\101\"", "HKLM\\A", "",
         QStringLiteral("t\tn\n\u00e9oA")},
        {"wine typed string", "WINE REGISTRY Version 2\n[A] 1\n@=str(2):\"%SystemRoot%\"", "HKLM\\A", "",
         QStringLiteral("%SystemRoot%")},
        {"wine key path escapes", "WINE REGISTRY Version 2\n[A\\\\B] 1\n#time=1\n@=\"b\"", "HKLM\\A\\B", "",
         QStringLiteral("b")},
    };
    for (const Case& c : cases) {
        const Registry registry = Registry::fromText(QString::fromUtf8(c.text));
        EXPECT_EQ(valueAt(registry, c.path, c.value), c.expect) << c.name;
    }
}

TEST(Registry, DamagedInputKeepsWhatWasRead)
{
    struct Case {
        const char* name;
        const char* text;
        const char* path;
        std::optional<QString> expect;
    };
    // A broken line costs only itself: an unterminated string loses its own value, and a bad hex
    // byte ends the list but keeps the bytes before it.
    const Case cases[] = {
        {"unterminated string skips its line",
         "REGEDIT4\n[HKLM\\A]\n\"p\"=\"open\n\"q\"=\"fine\"", "HKLM\\A", std::nullopt},
        {"key line without bracket drops its values", "REGEDIT4\n[HKLM\\A\n@=\"x\"", "HKLM\\A", std::nullopt},
        {"unknown hive drops its values", "REGEDIT4\n[HKEY_NOWHERE\\A]\n@=\"x\"", "HKLM\\A", std::nullopt},
        {"deleted key's values are not read", "REGEDIT4\n[-HKLM\\A]\n@=\"x\"", "HKLM\\A", std::nullopt},
        {"no header is read as an export", "[HKLM\\A]\n@=\"x\"", "HKLM\\A", QStringLiteral("x")},
        {"bad hex keeps the bytes before", "REGEDIT4\n[HKLM\\A]\n@=hex(2):41,42,zz,43", "HKLM\\A",
         QStringLiteral("AB")},
        {"value before any key", "REGEDIT4\n@=\"x\"\n[HKLM\\A]", "HKLM\\A", std::nullopt},
        {"truncated file", "REGEDIT4\n[HKLM\\A]\n@=\"x\"\n[HKLM\\B", "HKLM\\A", QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        const Registry registry = Registry::fromText(QString::fromUtf8(c.text));
        EXPECT_EQ(valueAt(registry, c.path), c.expect) << c.name;
    }
    // The line after a broken one is read.
    const Registry registry = Registry::fromText(
        QStringLiteral("REGEDIT4\n[HKLM\\A]\n\"p\"=\"open\n\"q\"=\"fine\""));
    EXPECT_EQ(valueAt(registry, "HKLM\\A", "q"), QStringLiteral("fine"));
}

TEST(Registry, ClassesRootJoinsMachineUserAndExport)
{
    // HKCR joins HKLM\Software\Classes, HKCU\Software\Classes and keys exported straight under
    // HKEY_CLASSES_ROOT. Where both machine and user have {B}, the user's default wins, while the
    // machine's "keep" value stays.
    const Registry registry = Registry::fromText(QStringLiteral(
        "REGEDIT4\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{M}]\n@=\"machine\"\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{B}]\n@=\"machine\"\n\"keep\"=\"m\"\n"
        "[HKEY_CURRENT_USER\\Software\\Classes\\CLSID\\{B}]\n@=\"user\"\n"
        "[HKEY_CLASSES_ROOT\\CLSID\\{E}]\n@=\"export\"\n"));
    EXPECT_EQ(valueAt(registry, "HKCR\\CLSID\\{M}"), QStringLiteral("machine"));
    EXPECT_EQ(valueAt(registry, "HKCR\\CLSID\\{B}"), QStringLiteral("user"));
    EXPECT_EQ(valueAt(registry, "HKCR\\CLSID\\{B}", "keep"), QStringLiteral("m"));
    EXPECT_EQ(valueAt(registry, "HKCR\\CLSID\\{E}"), QStringLiteral("export"));

    const platform::RegistryKey* clsid = registry.open(u"HKEY_CLASSES_ROOT\\CLSID");
    ASSERT_NE(clsid, nullptr);
    QStringList names;
    for (int i = 0; i < clsid->subkeyCount(); ++i)
        names << clsid->subkey(i)->name();
    // Subkeys come in the order first seen: the machine's own, then the one machine and user
    // share, then the exported one.
    EXPECT_EQ(names, (QStringList{"{M}", "{B}", "{E}"}));
    // An index outside 0 to count - 1 gives null.
    EXPECT_EQ(clsid->subkey(3), nullptr);
    EXPECT_EQ(clsid->subkey(-1), nullptr);
}

TEST(Registry, LoadsPrefixesAndExportFiles)
{
    const Registry prefix = Registry::fromWinePrefix(testsupport::dataPath(QStringLiteral("registry/prefix")));
    // Through HKCR the user's name for a key wins over the machine's, which is still read under
    // HKLM.
    EXPECT_EQ(valueAt(prefix, "HKCR\\CLSID\\{0000AAAA-0000-0000-0000-000000000001}"),
              QStringLiteral("Zeta Grid (user)"));
    EXPECT_EQ(valueAt(prefix, "HKLM\\Software\\Classes\\CLSID\\{0000AAAA-0000-0000-0000-000000000001}"),
              QStringLiteral("Zeta Grid"));
    EXPECT_EQ(valueAt(prefix, "HKCU\\Software\\Classes\\CLSID\\{0000BBBB-0000-0000-0000-000000000009}"),
              QStringLiteral("beta Viewer"));

    const Registry exported = Registry::fromFile(testsupport::dataPath(QStringLiteral("registry/export5.reg")));
    EXPECT_EQ(valueAt(exported, "HKCR\\CLSID\\{11111111-2222-3333-4444-555555555555}"),
              QStringLiteral("Unicode Caf\u00e9 Control"));

    // A folder with no registry files, or a missing export file, gives an empty Registry.
    EXPECT_TRUE(Registry::fromWinePrefix(testsupport::makeTempFolder()).isEmpty());
    EXPECT_TRUE(Registry::fromFile(testsupport::makeTempFolder() + QStringLiteral("/none.reg")).isEmpty());
    EXPECT_FALSE(prefix.isEmpty());
}

TEST(Registry, CurrentFollowsWinePrefix)
{
    // WINEPREFIX is saved and put back, so later tests see it as before; current() reflects the
    // value it holds at each call.
    const QByteArray saved = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", testsupport::dataPath(QStringLiteral("registry/prefix")).toLocal8Bit());
    EXPECT_NE(Registry::current().open(u"HKCR\\CLSID\\{0000BBBB-0000-0000-0000-000000000009}"), nullptr);
    qputenv("WINEPREFIX", testsupport::makeTempFolder().toLocal8Bit());
    EXPECT_TRUE(Registry::current().isEmpty());
    qputenv("WINEPREFIX", saved);
}
