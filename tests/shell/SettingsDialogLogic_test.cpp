/*
 * Tests the settings dialog logic. It loads the values the dialog shows from the stored
 * preferences and the main window's live state. It writes them back as section/key strings, works
 * out the live preferences after OK, checks the refresh rate and edit percent, formats extensions,
 * and purges the store. Tests that touch the store clear it first, so results do not depend on
 * test order. The helpers build a just-started live state and a value set with every field edited,
 * and read back raw stored strings.
 */
#include "shell/SettingsDialogLogic.h"
#include "seams/SettingsKeys.h"
#include "shell/StartupSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace settingsdialog;

namespace {

// The live state of a main window that has just started on `store`.
LiveState freshLiveState()
{
    LiveState s;
    s.live.imageTypes = startup::imageExtensions();
    // Live document types are held as one tab-joined string, the same form appliedLivePreferences
    // produces (".htm\t.php" below).
    s.live.docTypes = startup::documentExtensions().join(QLatin1Char('\t'));
    // One default caption for each of the six custom slots.
    for (int r = 0; r < 6; ++r)
        s.live.captions[size_t(r)] = settings::prefs::customCaptionDefault(r);
    // Both font names that edited() and the selection test use are in this list.
    s.screenFonts = {"DejaVu Sans Mono", "Liberation Mono"};
    return s;
}

// Returns the raw stored string, or "<absent>" when the key is missing, so a missing key can be
// told apart from one stored as "" (Browser2 below).
QString stored(const char* section, const char* key)
{
    return readSetting(settings::PreferencesApp, QString::fromLatin1(section), QString::fromLatin1(key),
                      QStringLiteral("<absent>"));
}

// Every field away from its default, as a user might leave the dialog.
SettingsValues edited()
{
    SettingsValues v;
    v.fontSize = "12";
    v.fontName = "Liberation Mono";
    v.foreColor = 255;
    v.backColor = 65535;
    v.wordWrap = true;
    v.autoTab = false;
    v.popupTag = false;
    // Swatch by swatch: tables, frames, links, comments, server scripts, other tags.
    v.colors = {.tableTags = 1, .frameTags = 2, .linkTags = 3, .commentsAndScripts = 4, .otherTags = 6, .serverScripts = 5};
    v.aspBold = false;
    v.colorCodingOff = true;
    v.imageTypes = {".svg"};
    v.documentTypes = {".htm", ".php"};
    v.captions = {"Head", "B", "C", "D", "E", "F"};
    // Empty middle texts check that empty slots are still written (Custom "11" is "").
    v.texts = {"<head>", "", "", "", "", "tail text"};
    // Leading and trailing spaces must survive storage untrimmed.
    v.customList = {" spaced entry ", "<br />"};
    v.ftpUrl = "ftp.example.org";
    v.ftpUserName = "me";
    v.ftpPassword = "p w";
    v.xmlQuotes = true;
    v.xmlSlash = false;
    v.xmlCase = false;
    v.xmlEndTag = false;
    v.xmlEndTagHighlight = false;
    v.xmlEndTagWhiteSpace = false;
    v.xhtml = 2;
    v.smil = false;
    v.svg = true;
    v.openBook = false;
    v.wml = true;
    v.x3d = true;
    v.schema = true;
    // An empty second browser is stored as an empty value, not left out.
    v.browsers = {"/usr/bin/firefox", "", "/opt/b r/browser"};
    // "7.9" passes the range check, but the live rate keeps only the whole part, 7.
    v.refreshRate = "7.9";
    v.vertical = true;
    v.editPercent = "40";
    return v;
}

} // namespace

TEST(SettingsDialogLogic, EmptyStoreShowsEveryDefault)
{
    testsupport::clearSettings();
    // With nothing stored, every field falls back to its default.
    const SettingsValues v = loadSettings(freshLiveState());

    EXPECT_EQ(v.fontSize, "8.5");
    EXPECT_EQ(v.fontName, "Courier New");
    EXPECT_EQ(v.foreColor, 0u);
    EXPECT_EQ(v.backColor, 16777215u);
    EXPECT_FALSE(v.wordWrap);
    EXPECT_TRUE(v.autoTab);
    EXPECT_TRUE(v.popupTag);
    EXPECT_EQ(v.colors, (TagColors{.tableTags = 8388736, .frameTags = 192, .linkTags = 8388608,
                                   .commentsAndScripts = 8421504, .otherTags = 32768, .serverScripts = 6776628}));
    EXPECT_TRUE(v.aspBold);
    EXPECT_FALSE(v.colorCodingOff);
    EXPECT_EQ(v.imageTypes, (QStringList{".bmp", ".jpg", ".gif", ".png", ".wrl"}));
    // With an empty store, document types come from the built-in list.
    EXPECT_EQ(v.documentTypes, startup::builtInDocumentExtensions());
    EXPECT_EQ(v.captions, (std::array<QString, 6>{"Custom1", "Custom2", "Custom3", "Custom4", "Custom5", "Custom6"}));
    EXPECT_EQ(v.texts, (std::array<QString, 6>{}));
    EXPECT_TRUE(v.customList.isEmpty());
    EXPECT_EQ(v.ftpUrl, "");
    EXPECT_EQ(v.ftpUserName, "");
    EXPECT_EQ(v.ftpPassword, "");
    EXPECT_FALSE(v.xmlQuotes);
    EXPECT_TRUE(v.xmlSlash && v.xmlCase && v.xmlEndTag && v.xmlEndTagHighlight && v.xmlEndTagWhiteSpace);
    EXPECT_EQ(v.xhtml, 0);
    EXPECT_TRUE(v.smil);
    EXPECT_TRUE(v.openBook);
    EXPECT_FALSE(v.svg || v.wml || v.x3d || v.schema);
    EXPECT_EQ(v.browsers, (std::array<QString, 3>{}));
    EXPECT_EQ(v.refreshRate, "7");
    EXPECT_FALSE(v.vertical);
    EXPECT_EQ(v.editPercent, "50");
}

TEST(SettingsDialogLogic, SelectionFontShownWhenItHasOneValue)
{
    testsupport::clearSettings();
    LiveState s = freshLiveState();
    s.live.fontSizeText = "10";
    s.live.fontNameText = "Liberation Mono";
    EXPECT_EQ(loadSettings(s).fontSize, "10");  // a mixed selection
    EXPECT_EQ(loadSettings(s).fontName, "Liberation Mono");
    // Once the selection reports a single size and name, they replace the live font texts.
    s.selectionFontSize = 14.5;
    s.selectionFontName = QStringLiteral("DejaVu Sans Mono");
    EXPECT_EQ(loadSettings(s).fontSize, "14.5");
    EXPECT_EQ(loadSettings(s).fontName, "DejaVu Sans Mono");
}

TEST(SettingsDialogLogic, OkStoresEveryKeyInItsStoredForm)
{
    testsupport::clearSettings();
    // storeSettings reports success as true.
    ASSERT_TRUE(storeSettings(edited()));

    // Each row is section, key and the exact stored string. Custom keys are two digits: first 0
    // for a caption or 1 for a text, second the slot, so "15" is slot 5's text. VerticalMain is
    // stored as "True", not "1", and Math is written as "0" though edited() has no field for it.
    const struct { const char* section; const char* key; const char* value; } rows[] = {
        {"Colors", "OnOff", "1"},           {"Settings", "Browser1", "/usr/bin/firefox"},
        {"Settings", "Browser2", ""},       {"Settings", "Browser3", "/opt/b r/browser"},
        {"Colors", "Tables", "1"},          {"Colors", "Frames", "2"},
        {"Colors", "Links", "3"},           {"Colors", "Comments", "4"},
        {"Colors", "ASP", "5"},             {"Colors", "Other", "6"},
        {"Colors", "ASP-Bold", "0"},        {"DTD", "XHTML", "2"},
        {"DTD", "Math", "0"},               {"DTD", "Smil", "0"},
        {"DTD", "Svg", "1"},                {"DTD", "Open", "0"},
        {"DTD", "WML", "1"},                {"DTD", "X3D", "1"},
        {"DTD", "Schema", "1"},             {"Colors", "ForeColor", "255"},
        {"Colors", "BackColor", "65535"},   {"Settings", "RefreshRate", "7.9"},
        {"XML", "AutoQuote", "1"},          {"XML", "AutoEmptySlash", "0"},
        {"XML", "AutoCase", "0"},           {"XML", "AutoEndTag", "0"},
        {"XML", "AutoEndTagHighlight", "0"}, {"XML", "AutoEndTagWhiteSpace", "0"},
        {"Settings", "Fontsize", "12"},     {"Settings", "Fontname", "Liberation Mono"},
        {"Settings", "WordWrap", "1"},      {"Settings", "AutoTab", "0"},
        {"Settings", "PopupTag", "0"},      {"Graphics", "Count", "1"},
        {"Graphics", "0", ".svg"},          {"DocTypes", "Count", "2"},
        {"DocTypes", "0", ".htm"},          {"DocTypes", "1", ".php"},
        {"Custom", "00", "Head"},           {"Custom", "05", "F"},
        {"Custom", "10", "<head>"},         {"Custom", "11", ""},
        {"Custom", "15", "tail text"},      {"CustomTags", "Count", "2"},
        {"CustomTags", "0", " spaced entry "}, {"CustomTags", "1", "<br />"},
        {"Settings", "VerticalMain", "True"}, {"Settings", "EditPercent", "40"},
        {"Direct", "FTPURL", "ftp.example.org"}, {"Direct", "FTPUserName", "me"},
        {"Direct", "FTPPassword", "p w"},
    };
    // On failure the message names the section\key pair.
    for (const auto& r : rows)
        EXPECT_EQ(stored(r.section, r.key), QString::fromUtf8(r.value)) << r.section << "\\" << r.key;

    // The next opening shows what was stored; lists, captions and the rate
    // come from the main window, which OK updated the same way.
    LiveState s = freshLiveState();
    const SettingsValues v = edited();
    // Feeds the stored values back through the main window, as OK does, before reopening.
    s.live = appliedLivePreferences(v, s.live);
    SettingsValues back = loadSettings(s);
    // The live rate is an integer, so 7.9 comes back as "7"; it is patched before comparing the
    // whole struct.
    EXPECT_EQ(back.refreshRate, "7");
    back.refreshRate = v.refreshRate;
    EXPECT_EQ(back, v);
}

TEST(SettingsDialogLogic, LiveValuesAfterOk)
{
    LivePreferences before;
    before.fontSizeText = "9";
    // Only fontSizeText is set beforehand; a usable typed size replaces it.
    const LivePreferences live = appliedLivePreferences(edited(), before);
    EXPECT_EQ(live.colors, (TagColors{.tableTags = 1, .frameTags = 2, .linkTags = 3, .commentsAndScripts = 4,
                                      .otherTags = 6, .serverScripts = 5}));
    EXPECT_EQ(live.xmlQuotes, 1);
    // The flags are ints here; a zero sum proves each of the five is 0.
    EXPECT_EQ(live.xmlEmptySlash + live.xmlCase + live.xmlEndTags + live.xmlEndTagsHighlight
                  + live.xmlEndTagsWhiteSpace, 0);
    EXPECT_EQ(live.refreshRate, 7);
    EXPECT_EQ(live.fontSizeText, "12");
    EXPECT_EQ(live.fontNameText, "Liberation Mono");
    EXPECT_EQ(live.imageTypes, QStringList{".svg"});
    EXPECT_EQ(live.docTypes, ".htm\t.php");
    EXPECT_EQ(live.captions[0], "Head");
}

TEST(SettingsDialogLogic, FontSizeTheEditorCannotUseKeepsTheOneInForce)
{
    // Each of these is unusable: empty, not a number, zero, negative or too large. The Fontsize
    // key is not written, and the live size stays at the one in force, "9".
    for (const char* typed : {"", "abc", "0", "-3", "5000"}) {
        testsupport::clearSettings();
        SettingsValues v = edited();
        v.fontSize = QString::fromUtf8(typed);
        storeSettings(v);
        EXPECT_EQ(stored("Settings", "Fontsize"), "<absent>") << typed;
        LivePreferences before;
        before.fontSizeText = "9";
        EXPECT_EQ(appliedLivePreferences(v, before).fontSizeText, "9") << typed;
    }
    // Surrounding spaces are ignored when parsing the size.
    EXPECT_EQ(usableFontSize(" 10.5 "), 10.5);
}

TEST(SettingsDialogLogic, TheTwoChecksRefuseWithTheirMessages)
{
    const QString rate = "Refresh Rate Needs to be between 1 and 30 seconds.";
    const QString percent = "Percent of editing space must be between 0 and 100.";
    // The rate must parse as a number from 1 to 30 inclusive, fractions allowed ("7.9" passes,
    // "0.5" fails), and surrounding spaces are tolerated. The percent must be 0 to 100 inclusive,
    // fractions allowed, no "%". When both are bad ("31", "101"), the rate message is the one
    // returned.
    const struct { const char* rate; const char* percent; const QString* message; } cases[] = {
        {"0", "50", &rate},   {"31", "50", &rate},   {"abc", "50", &rate},  {"", "50", &rate},
        {"7x", "50", &rate},  {"0.5", "50", &rate},  {"31", "101", &rate},
        {"30", "50", nullptr}, {"1", "50", nullptr}, {"7.9", "50", nullptr}, {" 12 ", "50", nullptr},
        {"7", "-1", &percent}, {"7", "101", &percent}, {"7", "", &percent}, {"7", "50%", &percent},
        {"7", "0", nullptr},   {"7", "100", nullptr},  {"7", "33.3", nullptr},
    };
    for (const auto& c : cases) {
        SettingsValues v;
        v.refreshRate = QString::fromUtf8(c.rate);
        v.editPercent = QString::fromUtf8(c.percent);
        const auto got = refusal(v);
        // A null message means the pair must be accepted.
        if (c.message)
            EXPECT_EQ(got.value_or("<accepted>"), *c.message) << c.rate << " / " << c.percent;
        else
            EXPECT_FALSE(got.has_value()) << c.rate << " / " << c.percent;
    }
}

TEST(SettingsDialogLogic, ExtensionsAsListed)
{
    // Input is trimmed and given a leading dot if it lacks one; blank input lists as empty, and
    // inner spaces are kept.
    const struct { const char* typed; const char* listed; } cases[] = {
        {"htm", ".htm"}, {" .gif ", ".gif"}, {"   ", ""}, {"", ""}, {".php", ".php"}, {"x y", ".x y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listedExtension(QString::fromUtf8(c.typed)), QString::fromUtf8(c.listed)) << c.typed;
}

TEST(SettingsDialogLogic, EmptyDocumentTypeListIsSavedAsEmpty)
{
    testsupport::clearSettings();
    SettingsValues v = edited();
    // A first store with two types checks that the second, empty store overwrites them.
    storeSettings(v);
    v.documentTypes.clear();
    storeSettings(v);
    // An empty list is saved as Count "0", not left absent.
    EXPECT_EQ(stored("DocTypes", "Count"), "0");
    EXPECT_EQ(appliedLivePreferences(v, {}).docTypes, "");
    // A saved empty list is not the built-in one at the next start.
    EXPECT_NE(startup::documentExtensions(), startup::builtInDocumentExtensions());

    LiveState s = freshLiveState();
    // A null live string loads as an empty list, not the built-in types.
    s.live.docTypes = QString();
    EXPECT_TRUE(loadSettings(s).documentTypes.isEmpty());
}

TEST(SettingsDialogLogic, HighlightFlagWrittenIsReadUnderTheOtherSpelling)
{
    testsupport::clearSettings();
    SettingsValues v = edited();
    v.xmlEndTagHighlight = false;
    storeSettings(v);
    // Reading with default "1" and getting "0" shows the value written is found under this
    // capital-L spelling too.
    EXPECT_EQ(readSetting(settings::PreferencesApp, settings::XmlSection, QStringLiteral("AutoEndTagHighLight"), "1"),
              "0");
    // The startup reader sees the same stored 0.
    EXPECT_EQ(startup::int16Setting(settings::prefs::AutoEndTagHighlight), 0);
    EXPECT_FALSE(loadSettings(freshLiveState()).xmlEndTagHighlight);
}

TEST(SettingsDialogLogic, DamagedStoredValuesShowDefaults)
{
    testsupport::clearSettings();
    // Xhtml 7, a negative color and a color above 16777215 are out of range and load as defaults.
    // OnOff "True" still reads as on, though it is stored as "1".
    settings::write(settings::prefs::Xhtml, "7");
    settings::write(settings::prefs::Tables, "-5");
    settings::write(settings::prefs::ForeColor, "99999999");
    settings::write(settings::prefs::OnOff, "True");
    const SettingsValues v = loadSettings(freshLiveState());
    EXPECT_EQ(v.xhtml, 0);
    EXPECT_EQ(v.colors.tableTags, 8388736u);
    EXPECT_EQ(v.foreColor, 0u);
    EXPECT_TRUE(v.colorCodingOff);
}

TEST(SettingsDialogLogic, PurgeThenRestartGivesDefaultsButKeepsLayoutAndRecentFiles)
{
    testsupport::clearSettings();
    // Captured before any edit, to compare with after the purge.
    const SettingsValues defaults = loadSettings(freshLiveState());
    storeSettings(edited());
    // ShowStart is a preference and is reset by the purge (read back as "yes"); the window Top and
    // the recent file are state and must survive.
    settings::write(settings::prefs::ShowStart, "no");
    settings::write(settings::state::Top, "1200");
    writeSetting(settings::StateApp, settings::RecentFilesSection, "0", "/tmp/page.htm");

    purgeSettings();
    purgeSettings();  // nothing left to delete: no harm

    EXPECT_EQ(loadSettings(freshLiveState()), defaults);
    // The startup readers also see defaults after the purge.
    EXPECT_EQ(startup::colorSetting(settings::prefs::Tables), 8388736u);
    EXPECT_EQ(startup::fontSizeSetting(), "8.5");
    EXPECT_EQ(settings::read(settings::prefs::ShowStart), "yes");
    EXPECT_EQ(settings::read(settings::state::Top), "1200");
    EXPECT_EQ(readSetting(settings::StateApp, settings::RecentFilesSection, "0", ""), "/tmp/page.htm");
}
