/*
 * Checks the walk that collects registered controls from a registry into a ControlTable of ProgID,
 * class id and name records. The registry comes either from a test Wine prefix or from REGEDIT4
 * text built in the test. The cases cover which keys make a record, how names and values are
 * trimmed and cut, and that the scan appends to the table it is given. TrimAtNul, the helper for
 * value text, is checked on its own.
 */
#include "builders/RegisteredControls.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using RegisteredControls::ControlRecord;
using RegisteredControls::ControlTable;

namespace {

// Scans a registry parsed from REGEDIT4 text into a new, empty table.
ControlTable scan(const QString& regText)
{
    ControlTable table;
    RegisteredControls::EnumRegisteredControls(platform::Registry::fromText(regText), table);
    return table;
}

} // namespace

// The records come out in the order the registry holds them, not sorted by name. User entries,
// quoted and non-ASCII names and an expandable name all end up in the same table.
TEST(RegisteredControls, ScanFindsControlsInRegistryOrder)
{
    const platform::Registry registry =
        platform::Registry::fromWinePrefix(testsupport::dataPath(QStringLiteral("registry/prefix")));
    ControlTable table;
    RegisteredControls::EnumRegisteredControls(registry, table);
    const ControlTable expect = {
        {"Zeta.Grid.1", "{0000AAAA-0000-0000-0000-000000000001}", "Zeta Grid (user)"},
        {"", "{0000AAAA-0000-0000-0000-000000000003}", "alpha \"Quoted\" Caf\u00e9"},
        {"My.X", "{0000AAAA-0000-0000-0000-000000000004}", "Expand Name"},
        {"", "{0000BBBB-0000-0000-0000-000000000009}", "beta Viewer"},
    };
    EXPECT_EQ(table, expect);
}

TEST(RegisteredControls, EdgeCasesOfTheWalk)
{
    struct Case {
        const char* name;
        const char* keys;  // lines after the header
        ControlTable expect;
    };
    // A class id becomes a record only when it has a Control subkey; ProgID is optional and leaves
    // the first field empty. Key names and values lose their surrounding blanks, a value that is
    // not text reads as empty, and subkey names such as control or PROGID match in any case.
    const Case cases[] = {
        {"control without ProgID", "[HKCR\\CLSID\\{A}]\n@=\"A\"\n[HKCR\\CLSID\\{A}\\Control]\n", {{"", "{A}", "A"}}},
        {"no Control subkey, no record", "[HKCR\\CLSID\\{A}]\n@=\"A\"\n[HKCR\\CLSID\\{A}\\ProgID]\n@=\"a.1\"\n", {}},
        {"blanks around a key name are trimmed",
         "[HKCR\\CLSID\\  {A} ]\n@=\"  A  \"\n[HKCR\\CLSID\\  {A} \\Control]\n[HKCR\\CLSID\\  {A} \\ProgID]\n@=\" a.1 \"\n",
         {{"a.1", "{A}", "A"}}},
        {"no default value gives an empty name", "[HKCR\\CLSID\\{A}\\Control]\n", {{"", "{A}", ""}}},
        {"a name that is no text reads empty", "[HKCR\\CLSID\\{A}]\n@=dword:00000005\n[HKCR\\CLSID\\{A}\\Control]\n",
         {{"", "{A}", ""}}},
        {"a value is cut at its first NUL",
         "[HKCR\\CLSID\\{A}]\n@=hex(7):41,00,20,00,00,00,42,00,00,00\n[HKCR\\CLSID\\{A}\\Control]\n",
         {{"", "{A}", "A"}}},
        {"subkey names ignore case", "[HKCR\\CLSID\\{A}\\control]\n[HKCR\\CLSID\\{A}\\PROGID]\n@=\"a.1\"\n",
         {{"a.1", "{A}", ""}}},
        {"no controls at all", "[HKCR\\CLSID\\{A}]\n@=\"A\"\n", {}},
        {"no CLSID key", "[HKCR\\Other]\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scan(QStringLiteral("REGEDIT4\n") + QString::fromUtf8(c.keys)), c.expect) << c.name;
}

// An empty registry adds nothing and keeps the existing record. A second scan appends after that
// record instead of replacing the table.
TEST(RegisteredControls, ScanAppendsAndLeavesTableAloneWithoutClsid)
{
    ControlTable table = {{"x", "{X}", "X"}};
    RegisteredControls::EnumRegisteredControls(platform::Registry(), table);
    EXPECT_EQ(table, (ControlTable{{"x", "{X}", "X"}}));
    RegisteredControls::EnumRegisteredControls(
        platform::Registry::fromText(QStringLiteral("REGEDIT4\n[HKCR\\CLSID\\{A}\\Control]")), table);
    EXPECT_EQ(table, (ControlTable{{"x", "{X}", "X"}, {"", "{A}", ""}}));
}

// TrimAtNul cuts the text at its first NUL and then trims the spaces. Tabs are kept, so "\ta\t"
// comes back unchanged, and a NUL at the start gives an empty string.
TEST(RegisteredControls, TrimAtNul)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QStringLiteral(" a ") + QChar(0) + QStringLiteral(" rest"), QStringLiteral("a")},
        {QChar(0) + QStringLiteral("x"), QString()},
        {QStringLiteral("\ta\t"), QStringLiteral("\ta\t")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegisteredControls::TrimAtNul(c.in), c.out) << qPrintable(c.in);
}
