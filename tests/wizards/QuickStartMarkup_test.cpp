/*
 * Tests the quick-start page generator through the text it returns. The helpers cut that text down
 * to the extra head lines or the body tag, and `fresh` gives the fields every test and golden case
 * begins from. The golden cases each edit a fresh copy before generation. The other tests pin the
 * exact empty page, the refresh element, the order of the head lines, the transition filter
 * numbers, the order of the body attributes, and the offered document types and colour names.
 */
#include "wizards/QuickStartMarkup.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>
#include <functional>

using testsupport::linesOf;

namespace {

// The head lines between "<title>" and "</head>".
QStringList headExtras(const QuickStartFields& f)
{
    const QStringList lines = linesOf(generateQuickStart(f));
    const qsizetype end = lines.indexOf(QStringLiteral("</head>"));
    return lines.mid(4, end - 4);
}

QString bodyTag(const QuickStartFields& f)
{
    const QStringList lines = linesOf(generateQuickStart(f));
    // The line right after "</head>" is the opening body tag, since all its attributes are written
    // on that one line.
    return lines[lines.indexOf(QStringLiteral("</head>")) + 1];
}

QuickStartFields fresh()
{
    QuickStartFields f;
    // Every expected output differs from this page only by the edit a test makes; the document
    // type is set to the offered default explicitly.
    f.docType = quickStartDefaultDocType();
    return f;
}

// name picks the golden file within the quickstart set; edit changes a fresh set of fields before
// the page is generated.
struct GoldenCase {
    const char* name;
    std::function<void(QuickStartFields&)> edit;
};

const GoldenCase goldenCases[] = {
    {"fresh", [](QuickStartFields&) {}},
    {"every-field", [](QuickStartFields& f) {
         // Fills every box and mixes in odd inputs so the golden file pins how each is written:
         // markup in the title, a non-numeric top margin, a colour that is neither a name nor hex,
         // and transition entry 24, the last of the 25.
         f.docType = quickStartDocTypes()[0];
         f.title = QStringLiteral("My <em>Page</em>");
         f.leftMargin = QStringLiteral("10");
         f.topMargin = QStringLiteral("abc");
         f.linkedStyleSheet = true;
         f.styleSheet = QStringLiteral("site.css");
         f.textColor = QStringLiteral("NAVY");
         f.linkColor = QStringLiteral("#FF0000");
         f.visitedLinkColor = QStringLiteral("purple-ish");
         f.activeLinkColor = QStringLiteral("LIME");
         f.backgroundColor = QStringLiteral("WHITE");
         f.backgroundImage = QStringLiteral("back.gif");
         f.watermark = true;
         f.keywords = QStringLiteral("web, pages");
         f.seconds = QStringLiteral("30");
         f.refreshGoto = true;
         f.refreshUrl = QStringLiteral("next.htm");
         f.transition = true;
         f.transitionEntry = 24;
         f.tvCredits = QStringLiteral("credits.htm");
         f.tvInstructions = QStringLiteral("help.htm");
         f.tvLogo = QStringLiteral("logo.gif");
     }},
    {"blend-in", [](QuickStartFields& f) {
         // Entry 0 is the one transition written as BlendTrans rather than RevealTrans, as the
         // transition test below shows.
         f.transition = true;
         f.transitionEntry = 0;
     }},
};

} // namespace

TEST(QuickStartMarkup, GoldenFiles)
{
    goldentest::expectGoldenFiles(QStringLiteral("quickstart"), goldenCases, [](const GoldenCase& c) {
        // Each case edits its own fresh copy, so no edit leaks into the next case.
        QuickStartFields f = fresh();
        c.edit(f);
        return generateQuickStart(f);
    });
}

TEST(QuickStartMarkup, FreshWizardWritesTenLines)
{
    // The whole page, with CRLF between lines and no line end after "</html>": ten lines, two of
    // them empty inside the body.
    EXPECT_EQ(generateQuickStart(fresh()),
              QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                             "\"DTD/xhtml1-transitional.dtd\">\r\n"
                             "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                             "<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n\r\n\r\n</body>\r\n</html>"));
}

TEST(QuickStartMarkup, RefreshElement)
{
    struct Case {
        const char* name;
        const char* seconds;
        bool go;
        const char* url;
        const char* expect;  // "" for no element
    };
    // Zero or empty seconds write no element even with a ticked URL; otherwise the content is the
    // seconds as typed, so " 00" stays " 00". A space and ";url=" plus the URL follow only when
    // the box is ticked and the URL is not empty. The element closes with ">" rather than " />".
    const Case cases[] = {
        {"zero seconds", "0", true, "next.htm", ""},
        {"no seconds", "", true, "next.htm", ""},
        {"seconds alone", "5", false, "", R"(<meta http-equiv="refresh" content="5">)"},
        {"unticked URL ignored", "5", false, "next.htm", R"(<meta http-equiv="refresh" content="5">)"},
        {"ticked without URL", "5", true, "", R"(<meta http-equiv="refresh" content="5">)"},
        {"ticked with URL", "5", true, "next.htm", R"(<meta http-equiv="refresh" content="5 ;url=next.htm">)"},
        {"not a number", " 00", false, "", R"(<meta http-equiv="refresh" content=" 00">)"},
    };
    for (const Case& c : cases) {
        QuickStartFields f = fresh();
        f.seconds = QString::fromUtf8(c.seconds);
        f.refreshGoto = c.go;
        f.refreshUrl = QString::fromUtf8(c.url);
        const QStringList expect = *c.expect ? QStringList{QString::fromUtf8(c.expect)} : QStringList{};
        EXPECT_EQ(headExtras(f), expect) << c.name;
    }
}

TEST(QuickStartMarkup, HeadLinesKeepTheirOrder)
{
    // The fields are set in a different order from the output, showing the head lines keep one
    // fixed order: keywords, page transition, refresh, then the style sheet link.
    QuickStartFields f = fresh();
    f.linkedStyleSheet = true;  // no file chosen: the href is written empty
    f.seconds = QStringLiteral("9");
    // With no entry chosen, the transition writes RevealTrans with Transition=0, the same content
    // that entries 1, -1 and 25 give below.
    f.transition = true;
    f.keywords = QStringLiteral("a,b");
    EXPECT_EQ(headExtras(f),
              (QStringList{R"(<meta http-equiv="Keywords" content="a,b" />)",
                           R"x(<meta http-equiv="Page-Enter" content="RevealTrans(Duration=4,Transition=0)" />)x",
                           R"(<meta http-equiv="refresh" content="9">)",
                           R"(<link rel="stylesheet" href="" />)"}));
}

TEST(QuickStartMarkup, TransitionsCarryTheFilterNumbers)
{
    const QStringList names = quickStartTransitions();
    // 25 names: entry 0 for the blend, then 24 reveal transitions.
    ASSERT_EQ(names.size(), 25);
    struct Case {
        int entry;
        const char* shown;
        const char* content;
    };
    // Entry n from 1 to 24 writes Transition=n-1, so entry 13 gives 12. Entry 0 writes BlendTrans,
    // and entries outside the list, -1 and 25, fall back to Transition=0. Names are compared with
    // their trailing spaces.
    const Case cases[] = {
        {0, "Blend in", "BlendTrans(Duration=4)"},
        {1, "Box in ", "RevealTrans(Duration=4,Transition=0)"},
        {4, "Circle out  ", "RevealTrans(Duration=4,Transition=3)"},
        {13, "Random dissolve ", "RevealTrans(Duration=4,Transition=12)"},
        {24, "Random", "RevealTrans(Duration=4,Transition=23)"},
        {-1, nullptr, "RevealTrans(Duration=4,Transition=0)"},
        {25, nullptr, "RevealTrans(Duration=4,Transition=0)"},
    };
    for (const Case& c : cases) {
        // Out-of-range entries have no name to compare, so only their markup is checked.
        if (c.shown) {
            EXPECT_EQ(names[c.entry], QString::fromUtf8(c.shown));
        }
        QuickStartFields f = fresh();
        f.transition = true;
        f.transitionEntry = c.entry;
        EXPECT_EQ(headExtras(f),
                  QStringList{QStringLiteral("<meta http-equiv=\"Page-Enter\" content=\"%1\" />")
                                  .arg(QString::fromUtf8(c.content))})
            << c.entry;
    }
}

TEST(QuickStartMarkup, BodyAttributesInTheirFixedOrder)
{
    // The fields are assigned in reverse of the attribute order, showing the body tag writes them
    // in one fixed order, with bgproperties="fixed" from the watermark box last.
    QuickStartFields f = fresh();
    f.tvLogo = QStringLiteral("l");
    f.tvCredits = QStringLiteral("c");
    f.tvInstructions = QStringLiteral("i");
    f.backgroundImage = QStringLiteral("b.gif");
    f.backgroundColor = QStringLiteral("bg");
    f.activeLinkColor = QStringLiteral("a");
    f.visitedLinkColor = QStringLiteral("v");
    f.linkColor = QStringLiteral("k");
    f.textColor = QStringLiteral("t");
    f.topMargin = QStringLiteral("2");
    f.leftMargin = QStringLiteral("1");
    f.watermark = true;
    EXPECT_EQ(bodyTag(f), QStringLiteral(R"(<body leftmargin="1" topmargin="2" text="t" link="k" vlink="v" )"
                                         R"(alink="a" bgcolor="bg" background="b.gif" instructions="i" )"
                                         R"(credits="c" logo="l" bgproperties="fixed">)"));
    // With nothing filled, the tag carries no attributes at all.
    EXPECT_EQ(bodyTag(fresh()), QStringLiteral("<body>"));
}

TEST(QuickStartMarkup, ListsAsOffered)
{
    const QStringList types = quickStartDocTypes();
    // Seven document types: the first keeps a trailing space after ">", the third a double space
    // inside, and index 5 is the default that fresh fields use.
    ASSERT_EQ(types.size(), 7);
    EXPECT_TRUE(types[0].endsWith(QStringLiteral("> ")));
    EXPECT_TRUE(types[2].startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC  \"")));
    EXPECT_EQ(types[5], quickStartDefaultDocType());

    struct Case {
        const char* name;
        std::optional<quint32> value;  // 0x00BBGGRR
    };
    // Values are 0x00BBGGRR, so NAVY's blue 0x80 sits in the high byte and MAROON's red 0x80 in
    // the low one. Only exact upper-case names match; lower case, hex text and empty input give no
    // value.
    const Case cases[] = {
        {"AQUA", 0xFFFF00}, {"NAVY", 0x800000}, {"MAROON", 0x000080}, {"OLIVE", 0x008080},
        {"SILVER", 0xC0C0C0}, {"navy", std::nullopt}, {"#000080", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(html4ColorValue(QString::fromUtf8(c.name)), c.value) << c.name;
}
