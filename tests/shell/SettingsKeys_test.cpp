// The key table: names, sections and the default every reader passes. A
// wrong letter here would silently lose a user's setting, so each key is
// checked against the stored names it must address.
#include "seams/SettingsKeys.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using settings::Key;

namespace {
// One key, with the application, section and name it must address in the store, and the text read
// returns when nothing is stored.
struct Row {
    Key key;
    const char* app;
    const char* section;
    const char* name;
    const char* defaultValue;
};
} // namespace

TEST(SettingsKeys, EveryKeyReadsItsDefaultFromAnEmptyStore)
{
    // An empty store, so each read below can only return the key's default.
    testsupport::clearSettings();
    namespace p = settings::prefs;
    namespace s = settings::state;
    // The prefs keys share one application name and the state keys another. Several stored names
    // differ from the C++ names, such as OpenEbook stored as "Open" and Asp as "ASP", so the table
    // spells out each stored name.
    const Row rows[] = {
        {p::Browser1, "Lorvane11", "Settings", "Browser1", ""},
        {p::Browser2, "Lorvane11", "Settings", "Browser2", ""},
        {p::Browser3, "Lorvane11", "Settings", "Browser3", ""},
        {p::RefreshRate, "Lorvane11", "Settings", "RefreshRate", "7"},
        {p::EditPercent, "Lorvane11", "Settings", "EditPercent", "50"},
        {p::VerticalMain, "Lorvane11", "Settings", "VerticalMain", "False"},
        {p::WordWrap, "Lorvane11", "Settings", "WordWrap", "0"},
        {p::AutoTab, "Lorvane11", "Settings", "AutoTab", "1"},
        {p::PopupTag, "Lorvane11", "Settings", "PopupTag", "1"},
        {p::Fontsize, "Lorvane11", "Settings", "Fontsize", "8.5"},
        {p::Fontname, "Lorvane11", "Settings", "Fontname", "Courier New"},
        {p::Tables, "Lorvane11", "Colors", "Tables", "8388736"},
        {p::Frames, "Lorvane11", "Colors", "Frames", "192"},
        {p::Links, "Lorvane11", "Colors", "Links", "8388608"},
        {p::Comments, "Lorvane11", "Colors", "Comments", "8421504"},
        {p::Asp, "Lorvane11", "Colors", "ASP", "6776628"},
        {p::Other, "Lorvane11", "Colors", "Other", "32768"},
        {p::ForeColor, "Lorvane11", "Colors", "ForeColor", "0"},
        {p::BackColor, "Lorvane11", "Colors", "BackColor", "16777215"},
        {p::AspBold, "Lorvane11", "Colors", "ASP-Bold", "1"},
        {p::OnOff, "Lorvane11", "Colors", "OnOff", "False"},
        {p::Xhtml, "Lorvane11", "DTD", "XHTML", "0"},
        {p::Smil, "Lorvane11", "DTD", "Smil", "1"},
        {p::Svg, "Lorvane11", "DTD", "Svg", "0"},
        {p::OpenEbook, "Lorvane11", "DTD", "Open", "1"},
        {p::Wml, "Lorvane11", "DTD", "WML", "0"},
        {p::X3d, "Lorvane11", "DTD", "X3D", "0"},
        {p::Schema, "Lorvane11", "DTD", "Schema", "0"},
        {p::AutoQuote, "Lorvane11", "XML", "AutoQuote", "0"},
        {p::AutoEmptySlash, "Lorvane11", "XML", "AutoEmptySlash", "1"},
        {p::AutoCase, "Lorvane11", "XML", "AutoCase", "1"},
        {p::AutoEndTag, "Lorvane11", "XML", "AutoEndTag", "1"},
        {p::AutoEndTagHighlight, "Lorvane11", "XML", "AutoEndTagHighLight", "1"},
        {p::AutoEndTagWhiteSpace, "Lorvane11", "XML", "AutoEndTagWhiteSpace", "1"},
        {p::FtpUrl, "Lorvane11", "Direct", "FTPURL", ""},
        {p::FtpUserName, "Lorvane11", "Direct", "FTPUserName", ""},
        {p::FtpPassword, "Lorvane11", "Direct", "FTPPassword", ""},
        {p::ServerLanguage, "Lorvane11", "Server", "Language", "ASP"},
        {p::ShowStart, "Lorvane11", "Startup", "ShowStart", "yes"},
        {s::WindowState, "Q11", "Previous", "WindowState", "2"},
        {s::Top, "Q11", "Previous", "Top", "50"},
        {s::Left, "Q11", "Previous", "Left", "50"},
        {s::Width, "Q11", "Previous", "Width", "600"},
        {s::Height, "Q11", "Previous", "Height", "400"},
        {s::Pic11Align, "Q11", "Previous", "Pic11Align", "4"},
        {s::Pic11Height, "Q11", "Previous", "Pic11Height", "2600"},
        {s::Pic11Width, "Q11", "Previous", "Pic11Width", "4000"},
        {s::DirWidth, "Q11", "Previous", "DirWidth", "2700"},
        {s::FileWidth, "Q11", "Previous", "FileWidth", "2300"},
        {s::DirHeight, "Q11", "Previous", "DirHeight", "1500"},
        {s::FileHeight, "Q11", "Previous", "FileHeight", "2300"},
        {s::Picture11, "Q11", "Previous", "Picture11", "True"},
        {s::RegAdded, "Q11", "Extras", "RegAdded", "False"},
        {s::PreviewPane, "Q11", "Extras", "UseIE", ""},
    };
    // Each row is checked in order: its default first, while its name is still absent, and then a
    // written value.
    for (const Row& r : rows) {
        const QString name = QString::fromLatin1(r.name);
        // The stored name is attached to any failure, since every row runs inside one test.
        EXPECT_EQ(settings::read(r.key), QString::fromLatin1(r.defaultValue)) << r.name;
        // The key must address the stored name the rest of the program and
        // earlier runs used.
        ASSERT_TRUE(writeSetting(QString::fromLatin1(r.app), QString::fromLatin1(r.section), name, QStringLiteral("stored")))
            << r.name;
        EXPECT_EQ(settings::read(r.key), QStringLiteral("stored")) << r.name;
    }
}

TEST(SettingsKeys, ComputedKeyNames)
{
    namespace p = settings::prefs;
    namespace s = settings::state;
    // Caption keys are two digits with a leading 0, so index 5 gives "05". The default caption
    // counts from 1, so index 5 gives "Custom6".
    EXPECT_EQ(p::customCaptionKey(0), QStringLiteral("00"));
    EXPECT_EQ(p::customCaptionKey(5), QStringLiteral("05"));
    EXPECT_EQ(p::customCaptionDefault(0), QStringLiteral("Custom1"));
    EXPECT_EQ(p::customCaptionDefault(5), QStringLiteral("Custom6"));
    // Inserted-text keys lead with 1: index 3 gives "13".
    EXPECT_EQ(p::customTextKey(3), QStringLiteral("13"));
    // Toolbar keys join "Toolbar", the index and the suffix with no separator.
    EXPECT_EQ(s::toolbarKey(2, "Vis"), QStringLiteral("Toolbar2Vis"));
    EXPECT_EQ(s::toolbarKey(0, "Left"), QStringLiteral("Toolbar0Left"));
    // The default tops step by 375 from 30, giving 30, 405, 780 and 1155.
    const char* tops[] = {"30", "405", "780", "1155"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s::toolbarTopDefault(i), QString::fromLatin1(tops[i]));
}

TEST(SettingsKeys, HighlightKeyIsOneKeyWhateverItsCase)
{
    // Starts empty, so the only value under either spelling is the one written below.
    testsupport::clearSettings();
    // The settings dialog writes one spelling, the start-up reads the other.
    writeSetting(QStringLiteral("Lorvane11"), QStringLiteral("XML"), QStringLiteral("AutoEndTagHighlight"),
                QStringLiteral("0"));
    // If the two spellings were separate names, the default "1" would come back here.
    EXPECT_EQ(readSetting(QStringLiteral("Lorvane11"), QStringLiteral("XML"), QStringLiteral("AutoEndTagHighLight"),
                         QStringLiteral("1")),
              QStringLiteral("0"));
    // The key reads the written value whichever spelling it holds.
    EXPECT_EQ(settings::read(settings::prefs::AutoEndTagHighlight), QStringLiteral("0"));
}
