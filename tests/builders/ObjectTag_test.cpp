/*
 * Checks how the object tag builder turns a registered control record and an ObjectTagOptions set
 * into markup, including the helpers behind it: brace stripping, tag casing and the order controls
 * are listed in. Each case starts from default options and changes only a few fields, so a failure
 * points at one option. The last test saves and loads the options through the settings store and
 * checks how stored text that cannot be used falls back to the defaults.
 */
#include "builders/ObjectTag.h"
#include "platform/SettingsStore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The braces around this class id never reach the output: the tag shows CLSID:AAAAAAAA-… with both
// braces removed.
const RegisteredControls::ControlRecord kSample{QStringLiteral("Sample.Control.1"),
                                         QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}"),
                                         QStringLiteral("Sample Control")};

} // namespace

TEST(ObjectTag, TagFollowsTheOptions)
{
    // set changes a default ObjectTagOptions in place; expect is the whole tag, CRLF and tab
    // separators included.
    struct Case {
        const char* name;
        std::function<void(ObjectTagOptions&)> set;
        RegisteredControls::ControlRecord record;
        const char* expect;
    };
    // With default options each attribute goes on its own line, after CRLF and a tab, and the tag
    // closes with " >" and a CRLF. With Lines false everything is joined by single spaces instead.
    const Case cases[] = {
        {"defaults", [](ObjectTagOptions&) {}, kSample,
         "<OBJECT\r\n\tID=\"Sample Control\"\r\n\tCLASSID=\"CLSID:AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE\"\r\n"
         "\tWIDTH=80\r\n\tHEIGHT=30 >\r\n</OBJECT>"},
        {"single line", [](ObjectTagOptions& o) { o.Lines = false; }, kSample,
         "<OBJECT ID=\"Sample Control\" CLASSID=\"CLSID:AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE\" WIDTH=80 HEIGHT=30 "
         "></OBJECT>"},
        {"ProgID, lower, insert",
         [](ObjectTagOptions& o) {
             // TagClassID false asks for the ProgID form. TagCase 1 lowercases the names, the
             // progid: prefix and the element, and Obj false makes the element insert instead of
             // OBJECT.
             o.TagClassID = false;
             o.TagCase = 1;
             o.Obj = false;
             o.Lines = false;
         },
         kSample, "<insert id=\"Sample Control\" classid=\"progid:Sample.Control.1\" width=80 height=30 ></insert>"},
        {"ProgID wanted but empty: class id",
         [](ObjectTagOptions& o) {
             // The record's ProgID is empty, so the tag falls back to CLSID: with the class id,
             // even though the ProgID form was asked for.
             o.TagClassID = false;
             o.Lines = false;
         },
         {"", "{C}", "N"}, "<OBJECT ID=\"N\" CLASSID=\"CLSID:C\" WIDTH=80 HEIGHT=30 ></OBJECT>"},
        {"mixed case",
         [](ObjectTagOptions& o) {
             // TagCase 2 capitalises only the first letter of each name (Classid, Codebase) and
             // lowercases the clsid: prefix. InclCode 1 adds a code base with the default Code
             // value.
             o.TagCase = 2;
             o.Lines = false;
             o.InclCode = 1;
         },
         {"", "C", "N"},
         "<Object Id=\"N\" Classid=\"clsid:C\" Width=80 Height=30 Codebase=\"http://\" ></Object>"},
        {"code base on its own line",
         [](ObjectTagOptions& o) {
             // Width and height go out exactly as set, negative and zero included, and CODEBASE is
             // written after HEIGHT.
             o.InclCode = 1;
             o.InsWidth = -5;
             o.InsHeight = 0;
         },
         {"", "{C}", "N"},
         "<OBJECT\r\n\tID=\"N\"\r\n\tCLASSID=\"CLSID:C\"\r\n\tWIDTH=-5\r\n\tHEIGHT=0\r\n\tCODEBASE=\"http://\" >\r\n"
         "</OBJECT>"},
    };
    // A fresh ObjectTagOptions for each case keeps one case's changes from leaking into the next.
    for (const Case& c : cases) {
        ObjectTagOptions o;
        c.set(o);
        EXPECT_EQ(generateObjectTag(c.record, o), QString::fromUtf8(c.expect)) << c.name;
    }
}

TEST(ObjectTag, InsertedTextAndHelpers)
{
    // An empty list still yields the begin and end comments, with a single CRLF between them. Each
    // tag in the list adds itself followed by a CRLF.
    EXPECT_EQ(generateObjectTags({}, ObjectTagOptions()),
              QStringLiteral("<!-- Begin Object Tag -->\r\n<!--End Object Tag -->"));
    ObjectTagOptions single;
    single.Lines = false;
    EXPECT_EQ(generateObjectTags({{"", "C", "N"}}, single),
              QStringLiteral("<!-- Begin Object Tag -->\r\n<OBJECT ID=\"N\" CLASSID=\"CLSID:C\" WIDTH=80 HEIGHT=30 >"
                             "</OBJECT>\r\n<!--End Object Tag -->"));

    // RemoveBraces drops at most one leading { and one trailing }, each on its own, so "{{A}}"
    // keeps the inner pair and "{}" becomes empty.
    const struct {
        const char* in;
        const char* out;
    } braces[] = {{"{A-B}", "A-B"}, {"A-B", "A-B"}, {"{A", "A"}, {"A}", "A"}, {"{}", ""}, {"{{A}}", "{A}"}, {"", ""}};
    for (const auto& b : braces)
        EXPECT_EQ(RemoveBraces(QString::fromUtf8(b.in)), QString::fromUtf8(b.out)) << b.in;

    // Case 0 uppercases the whole text, value included ("x" becomes "X"). Case 2 capitalises the
    // first letter and lowercases the rest, and any other number, 3 or -1, yields an empty string.
    const struct {
        int tagCase;
        const char* out;
    } cases[] = {{0, "CODEBASE=\"X"}, {1, "codebase=\"x"}, {2, "Codebase=\"x"}, {3, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ApplyTagCase(QStringLiteral("CodeBase=\"x"), c.tagCase), QString::fromUtf8(c.out)) << c.tagCase;
}

TEST(ObjectTag, ListOrderIgnoresCaseAndKeepsTies)
{
    // The names beta, Alpha, empty, alpha and Beta sit at positions 0 to 4.
    const RegisteredControls::ControlTable table = {
        {"", "1", "beta"}, {"", "2", "Alpha"}, {"", "3", ""}, {"", "4", "alpha"}, {"", "5", "Beta"}};
    // The result lists positions, not records. The empty name comes first, then Alpha(1) before
    // alpha(3) and beta(0) before Beta(4): case is ignored and equal names keep their table order.
    EXPECT_EQ(sortedListOrder(table), (QList<int>{2, 1, 3, 0, 4}));
}

TEST(ObjectTag, OptionsStoreRoundTripAndBadValues)
{
    // Starting from empty settings, load must give back exactly the defaults.
    testsupport::clearSettings();
    EXPECT_EQ(ObjectTagOptions::load(), ObjectTagOptions());

    ObjectTagOptions changed;
    changed.TagClassID = false;
    changed.Obj = false;
    changed.TagCase = 2;
    changed.Lines = false;
    changed.InsWidth = -7;
    changed.InsHeight = 300;
    changed.InclCode = 1;
    changed.Code = QStringLiteral("ftp://x/y.cab");
    // Every field differs from its default here, so a field that is not saved or not loaded makes
    // the round trip fail.
    ASSERT_TRUE(changed.save());
    EXPECT_EQ(ObjectTagOptions::load(), changed);
    // Booleans are stored as the text False/True and numbers as signed decimal text, under section
    // Options of Lorvane11.
    EXPECT_EQ(readSetting("Lorvane11", "Options", "TagClassID"), QStringLiteral("False"));
    EXPECT_EQ(readSetting("Lorvane11", "Options", "Width"), QStringLiteral("-7"));

    // Each case stores one raw string under key and checks what load makes of it.
    struct Case {
        const char* key;
        const char* stored;
        std::function<bool(const ObjectTagOptions&)> holds;
    };
    // For Obj, "0" reads as false and "-1" as true, while unreadable text keeps the default true.
    // TagCase 7 and Width 99999 fall back to their defaults (0 and 80), as does text that is no
    // number. InclCode 9 loads as 1 and -1 as 0.
    const Case cases[] = {
        {"Obj", "0", [](const ObjectTagOptions& o) { return !o.Obj; }},
        {"Obj", "-1", [](const ObjectTagOptions& o) { return o.Obj; }},
        {"Obj", "maybe", [](const ObjectTagOptions& o) { return o.Obj; }},
        {"TagCase", "7", [](const ObjectTagOptions& o) { return o.TagCase == 0; }},
        {"TagCase", "lower", [](const ObjectTagOptions& o) { return o.TagCase == 0; }},
        {"TagCase", "1", [](const ObjectTagOptions& o) { return o.TagCase == 1; }},
        {"Width", "99999", [](const ObjectTagOptions& o) { return o.InsWidth == 80; }},
        {"Width", "wide", [](const ObjectTagOptions& o) { return o.InsWidth == 80; }},
        {"Height", "45", [](const ObjectTagOptions& o) { return o.InsHeight == 45; }},
        {"InclCode", "9", [](const ObjectTagOptions& o) { return o.InclCode == 1; }},
        {"InclCode", "-1", [](const ObjectTagOptions& o) { return o.InclCode == 0; }},
    };
    for (const Case& c : cases) {
        // Clearing before each write leaves only one stored key, so every other field loads at its
        // default.
        testsupport::clearSettings();
        writeSetting("Lorvane11", "Options", QString::fromUtf8(c.key), QString::fromUtf8(c.stored));
        EXPECT_TRUE(c.holds(ObjectTagOptions::load())) << c.key << " = " << c.stored;
    }
    // Leaves the settings empty for the tests that run after this one.
    testsupport::clearSettings();
}
