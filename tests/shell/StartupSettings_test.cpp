/*
 * Checks how stored start-up settings are read back. Each case stores one text, reads it through
 * the matching reader and compares the result with a fixed value, so the tables show both the
 * accepted forms and each reader's fallback for damaged text. The list cases cover built-in
 * defaults, saved empty lists, missing entries and the line format of the sites file.
 */
#include "shell/StartupSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace startup;

namespace {
// Stores the value as text decoded from UTF-8, the form every case below is written in.
void store(const settings::Key& k, const char* value) { settings::write(k, QString::fromUtf8(value)); }
} // namespace

TEST(StartupSettings, ColoursTakeStoredNumbersAndRefuseDamage)
{
    // Whole numbers from 0 to 16777215 are accepted, with surrounding spaces, and "&HFF" reads as
    // 255. Letters, trailing junk, empty text, negatives, 16777216 and "1e300" all give the same
    // fallback, 8388736.
    const struct { const char* stored; quint32 expected; } cases[] = {
        {"255", 255}, {" 65280 ", 65280}, {"16777215", 16777215}, {"0", 0},
        {"abc", 8388736}, {"12abc", 8388736}, {"", 8388736}, {"-1", 8388736},
        {"16777216", 8388736}, {"1e300", 8388736}, {"&HFF", 255},
    };
    for (const auto& c : cases) {
        // Cleared per case so a reader never sees a value left by the case before.
        testsupport::clearSettings();
        store(settings::prefs::Tables, c.stored);
        EXPECT_EQ(colorSetting(settings::prefs::Tables), c.expected) << c.stored;
    }
}

TEST(StartupSettings, NumbersOfSixteenBitsAndTheRefreshRate)
{
    // The same text feeds both readers. The 16-bit reader truncates "2.5" to 2, caps "99999" at
    // 32767 and keeps "-5". The refresh rate is held within 1 to 30, so "0" and "-5" give 1 and
    // "31" gives 30. Text that is not a number gives 1 and 7 respectively.
    const struct { const char* stored; int flag; int refresh; } cases[] = {
        {"1", 1, 1},      {"0", 0, 1},       {"7", 7, 7},       {"30", 30, 30},
        {"31", 31, 30},   {"-5", -5, 1},     {"2.5", 2, 2},     {"99999", 32767, 30},
        {"yes", 1, 7},    {"", 1, 7},        {"nan", 1, 7},
    };
    for (const auto& c : cases) {
        testsupport::clearSettings();
        store(settings::prefs::AutoCase, c.stored);
        store(settings::prefs::RefreshRate, c.stored);
        EXPECT_EQ(int16Setting(settings::prefs::AutoCase), c.flag) << c.stored;
        EXPECT_EQ(refreshRateSetting(), c.refresh) << c.stored;
    }
}

TEST(StartupSettings, FontSizeWindowStateAndTwips)
{
    // Font size falls back to "8.5" for "0", "-7", "big", "", "1e9" and "99999". Window state
    // gives 0 only for "0" and 2 otherwise. Twips keep any parsed number, including -7 and 99999,
    // and give 50 for "big", "" and "1e9".
    const struct { const char* stored; const char* font; int state; double twips; } cases[] = {
        {"10", "10", 2, 10},  {"0", "8.5", 0, 0},     {"1", "1", 2, 1},        {"2", "2", 2, 2},
        {"3", "3", 2, 3},     {"1.5", "1.5", 2, 1.5}, {"big", "8.5", 2, 50},   {"", "8.5", 2, 50},
        {"-7", "8.5", 2, -7}, {"1e9", "8.5", 2, 50},  {"99999", "8.5", 2, 99999},
    };
    for (const auto& c : cases) {
        testsupport::clearSettings();
        store(settings::prefs::Fontsize, c.stored);
        store(settings::state::WindowState, c.stored);
        store(settings::state::Top, c.stored);
        EXPECT_EQ(fontSizeSetting(), QString::fromLatin1(c.font)) << c.stored;
        EXPECT_EQ(windowStateSetting(), c.state) << c.stored;
        EXPECT_DOUBLE_EQ(twipsSetting(settings::state::Top), c.twips) << c.stored;
    }
}

TEST(StartupSettings, ExtensionLists)
{
    testsupport::clearSettings();
    EXPECT_EQ(imageExtensions(), (QStringList{".bmp", ".jpg", ".gif", ".png", ".wrl"}));
    EXPECT_EQ(documentExtensions().size(), 14);
    EXPECT_EQ(documentExtensions().first(), QStringLiteral(".asa"));
    EXPECT_EQ(documentExtensions().last(), QStringLiteral(".xml"));

    // A saved empty list is not the built-in one: one empty document entry.
    platform::SettingList::write(settings::PreferencesApp, settings::DocTypesSection, {});
    platform::SettingList::write(settings::PreferencesApp, settings::GraphicsSection, {});
    // The two readers treat a saved empty list differently: the document list gives one empty
    // entry, while the image list comes back empty.
    EXPECT_EQ(documentExtensions(), QStringList{QString()});
    EXPECT_TRUE(imageExtensions().isEmpty());

    // Entries whose keys are missing read as "-1".
    writeSetting(settings::PreferencesApp, settings::DocTypesSection, QStringLiteral("Count"), QStringLiteral("2"));
    writeSetting(settings::PreferencesApp, settings::DocTypesSection, QStringLiteral("0"), QStringLiteral(".htm"));
    // Count still says two entries, but only key "0" remains, so the second entry takes the "-1"
    // default.
    platform::SettingsStore::deleteKey(settings::PreferencesApp, settings::DocTypesSection, QStringLiteral("1"));
    EXPECT_EQ(documentExtensions(), (QStringList{".htm", "-1"}));

    // A damaged count keeps the built-in list.
    writeSetting(settings::PreferencesApp, settings::DocTypesSection, QStringLiteral("Count"), QStringLiteral("many"));
    // A count that is not a number counts as no saved list, even though entry "0" is still stored.
    EXPECT_EQ(documentExtensions(), builtInDocumentExtensions());
}

TEST(StartupSettings, SitesListSkipsLinesWithoutCaptionTabAndAddress)
{
    // A CRLF or LF ends each line, and a second Tab cuts the address short. Bytes are read as
    // Latin-1, so "Caf\xe9" gives "Café".
    const struct { const char* name; QByteArray bytes; QList<OnlineReference> refs; } cases[] = {
        {"three lines", "A\thttp://a\r\nB\thttp://b\r\nC\thttp://c",
         {{"A", "http://a"}, {"B", "http://b"}, {"C", "http://c"}}},
        {"trailing line end", "A\thttp://a\r\n", {{"A", "http://a"}}},
        {"LF line ends", "A\thttp://a\nB\thttp://b", {{"A", "http://a"}, {"B", "http://b"}}},
        {"line without Tab", "A\thttp://a\r\nno tab here\r\nB\thttp://b", {{"A", "http://a"}, {"B", "http://b"}}},
        {"empty lines and fields", "\r\n\thttp://x\r\nY\t\r\nZ\thttp://z", {{"Z", "http://z"}}},
        {"extra Tab ends the address", "A\thttp://a\tjunk", {{"A", "http://a"}}},
        {"empty file", "", {}},
        {"Latin-1 caption", "Caf\xe9\thttp://c", {{QStringLiteral("Caf\u00e9"), "http://c"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSitesList(c.bytes), c.refs) << c.name;
}
