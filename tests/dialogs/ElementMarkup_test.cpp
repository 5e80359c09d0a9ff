// The single-element dialogs' markup, one table per element.
#include "dialogs/ElementMarkup.h"
#include "dialogs/MarqueeMarkup.h"

#include "tests/support/MarkupRows.h"

#include <gtest/gtest.h>
#include <functional>

using testsupport::Row;
using testsupport::runRows;

// Faces join with a bare comma, a lone secondary face becomes the face, and empty fields add
// nothing. Attributes always come out as face, size, color, effect, transparency, whatever order
// the fields were filled in.
TEST(FontMarkup, FaceListAndAttributeOrder)
{
    // Each row names a case, fills the fields and gives the markup expected from generateFont.
    const Row<FontFields> rows[] = {
        {"nothing filled wraps the selection", [](auto& f) { f.selection = "Hi"; }, "<font>Hi</font>"},
        {"two faces, no blank after the comma",
         [](auto& f) { f.primaryFace = "Arial"; f.secondaryFace = "Helvetica"; f.selection = "Hi"; },
         R"(<font face="Arial,Helvetica">Hi</font>)"},
        {"secondary alone", [](auto& f) { f.secondaryFace = "Verdana"; }, R"(<font face="Verdana"></font>)"},
        {"primary alone", [](auto& f) { f.primaryFace = "Arial"; }, R"(<font face="Arial"></font>)"},
        {"size before color", [](auto& f) { f.color = "RED"; f.size = "3"; f.selection = "Hi"; },
         R"(<font size="3" color="RED">Hi</font>)"},
        {"no selection", [](auto& f) { f.size = "3"; }, R"(<font size="3"></font>)"},
        {"every attribute in order",
         [](auto& f) {
             f.transparency = "50"; f.effect = "emboss"; f.color = "#FF0000"; f.size = "7"; f.primaryFace = "A";
             f.secondaryFace = "B";
         },
         R"(<font face="A,B" size="7" color="#FF0000" effect="emboss" transparency="50"></font>)"},
        {"multi-line selection kept", [](auto& f) { f.selection = "a\r\nb"; }, "<font>a\r\nb</font>"},
    };
    runRows(std::begin(rows), std::end(rows), &generateFont);
}

// Fresh fields already carry align TOP and name Frame1. The order is align, name, src, id, height,
// width, marginheight, marginwidth, then frameborder and scrolling, which appear in every row as
// 0/1 and no/yes.
TEST(IFrameMarkup, Attributes)
{
    const Row<IFrameFields> rows[] = {
        {"fresh", [](auto&) {}, R"(<iframe align="TOP" name="Frame1" frameborder="0" scrolling="no"></iframe>)"},
        {"alignment and name cleared", [](auto& f) { f.align.clear(); f.name.clear(); },
         R"(<iframe frameborder="0" scrolling="no"></iframe>)"},
        {"src after name, before id", [](auto& f) { f.src = "page.htm"; f.id = "f1"; },
         R"(<iframe align="TOP" name="Frame1" src="page.htm" id="f1" frameborder="0" scrolling="no"></iframe>)"},
        {"height before width, margins last",
         [](auto& f) {
             f.align.clear(); f.name.clear(); f.width = "200"; f.height = "100"; f.marginWidth = "3"; f.marginHeight = "4";
         },
         R"(<iframe height="100" width="200" marginheight="4" marginwidth="3" frameborder="0" scrolling="no"></iframe>)"},
        {"both ticked", [](auto& f) { f.name.clear(); f.frameBorder = true; f.scrollBars = true; },
         R"(<iframe align="TOP" frameborder="1" scrolling="yes"></iframe>)"},
    };
    runRows(std::begin(rows), std::end(rows), &generateIFrame);
}

// Name, codebase and code are written even when empty. The four sizes default to 100 and are
// dropped one by one when cleared, while align and alt sit between name and codebase.
TEST(AppletMarkup, Attributes)
{
    const Row<AppletFields> rows[] = {
        {"fresh", [](auto&) {},
         R"(<applet name="" codebase="" code="" width="100" height="100" hspace="100" vspace="100"></applet>)"},
        {"sizes cleared",
         [](auto& f) { f.width.clear(); f.height.clear(); f.hspace.clear(); f.vspace.clear(); },
         R"(<applet name="" codebase="" code=""></applet>)"},
        {"align and alt between name and codebase, codebase before code",
         [](auto& f) {
             f.width.clear(); f.height.clear(); f.hspace.clear(); f.vspace.clear(); f.align = "CENTER"; f.alt = "Clock";
             f.name = "clock"; f.code = "Clock.class"; f.codebase = "classes/";
         },
         R"(<applet name="clock" align="CENTER" alt="Clock" codebase="classes/" code="Clock.class"></applet>)"},
        {"sizes in order", [](auto& f) { f.width = "1"; f.height = "2"; f.hspace = "3"; f.vspace = "4"; },
         R"(<applet name="" codebase="" code="" width="1" height="2" hspace="3" vspace="4"></applet>)"},
    };
    runRows(std::begin(rows), std::end(rows), &generateApplet);
}

// Rows join with CRLF and no trailing break. Empty names and values still produce a line, and an
// empty list gives an empty string.
TEST(ParamMarkup, OneLinePerRow)
{
    using Rows = QList<QPair<QString, QString>>;
    EXPECT_EQ(generateParams(Rows{{"", ""}}), R"(<param name="" value="" />)");
    EXPECT_EQ(generateParams(Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}}),
              "<param name=\"a\" value=\"1\" />\r\n<param name=\"b\" value=\"2\" />\r\n<param name=\"c\" value=\"3\" />");
    EXPECT_EQ(generateParams(Rows{{"a", ""}, {"", ""}}), "<param name=\"a\" value=\"\" />\r\n<param name=\"\" value=\"\" />");
    EXPECT_EQ(generateParams(Rows{}), QString());
}

TEST(ScriptMarkup, BodyFollowsTheLanguage)
{
    // Shared tails after the start tag. The JavaScript tail closes with // --> and the VB tail
    // with a bare -->, each behind its own CDATA markers.
    const QString js = "<!--\r\n// <![CDATA[\r\n\r\n\r\n// ]]>\r\n// -->\r\n</script>";
    const QString vb = "<!--\r\n' <![CDATA[\r\n\r\n\r\n' ]]>\r\n-->\r\n</script>";
    struct Case {
        const char* language;
        const char* source;
        QString expect;
    };
    // The language names shown starting with J, and an empty language, get the JavaScript tail.
    // VBScript, vbscript and VBS get the VB tail. V and an unknown language get no CDATA lines but
    // still close the comment, and a source adds src after language.
    const Case cases[] = {
        {"Javascript", "", "<script language=\"Javascript\">\r\n" + js},
        {"JScript", "", "<script language=\"JScript\">\r\n" + js},
        {"Jscript", "", "<script language=\"Jscript\">\r\n" + js},
        {"VBScript", "", "<script language=\"VBScript\">\r\n" + vb},
        {"vbscript", "", "<script language=\"vbscript\">\r\n" + vb},
        {"VBS", "", "<script language=\"VBS\">\r\n" + vb},
        {"", "", "<script>\r\n" + js},
        {"Javascript", "lib.js", "<script language=\"Javascript\" src=\"lib.js\">\r\n" + js},
        {"V", "", "<script language=\"V\">\r\n<!--\r\n\r\n\r\n-->\r\n</script>"},
        // A language we do not know still gets its comment closed.
        {"PerlScript", "", "<script language=\"PerlScript\">\r\n<!--\r\n\r\n\r\n-->\r\n</script>"},
    };
    for (const Case& c : cases) {
        const QString got = generateScriptElement({QString::fromUtf8(c.language), QString::fromUtf8(c.source)});
        EXPECT_EQ(got, c.expect) << c.language;
    }
    // Start tag, "<!--", the CDATA opening, two lines for the script, the
    // CDATA and comment closings, end tag.
    EXPECT_EQ(generateScriptElement({}).split("\r\n").size(), 8);
}

// Defaults give size 4 and width 100%. The order is color, size, width, noshade, invertborder, and
// the raised flag is what writes invertborder.
TEST(HRuleMarkup, Attributes)
{
    const Row<HRuleFields> rows[] = {
        {"fresh", [](auto&) {}, R"(<hr size="4" width="100%" />)"},
        {"height and width cleared", [](auto& f) { f.height.clear(); f.width.clear(); }, "<hr />"},
        {"everything in order",
         [](auto& f) { f.raised = true; f.noShade = true; f.color = "RED"; },
         R"(<hr color="RED" size="4" width="100%" noshade="noshade" invertborder="invertborder" />)"},
        {"raised alone", [](auto& f) { f.height.clear(); f.width.clear(); f.raised = true; },
         R"(<hr invertborder="invertborder" />)"},
    };
    runRows(std::begin(rows), std::end(rows), &generateHRule);
}

// The span opens when a face, colour or size is set, and its style begins with a blank and lists
// family, colour and size in that order. A bare size gets pt appended, while 14PT is kept as
// typed, and the message is inserted without escaping.
TEST(MarqueeMarkup, SpanAndAttributes)
{
    // Same CRLF join as in the other tests, again with no trailing separator.
    const auto lines = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* s : l)
            out << QString::fromUtf8(s);
        return out.join("\r\n");
    };
    struct Case {
        const char* name;
        std::function<void(MarqueeFields&)> fill;
        QString expect;
    };
    // Fresh fields give behavior SCROLL and direction LEFT, and clearing both leaves a bare
    // marquee tag.
    const Case cases[] = {
        {"defaults", [](auto& f) { f.message = "Hello"; },
         lines({"<!--Begin Marquee-->", R"(<marquee behavior="SCROLL" direction="LEFT">Hello</marquee>)",
                "<!--End Marquee-->"})},
        {"font span", [](auto& f) { f.message = "Hello"; f.fontFace = "Arial"; f.fontSize = "12"; f.fontColor = "RED"; },
         lines({"<!--Begin Marquee-->", R"(<span style=" font-family: Arial; color: RED; font-size: 12pt;">)",
                R"(<marquee behavior="SCROLL" direction="LEFT">Hello</marquee>)", "</span>", "<!--End Marquee-->"})},
        {"size typed with its unit in capitals", [](auto& f) { f.behavior.clear(); f.direction.clear(); f.fontSize = "14PT"; },
         lines({"<!--Begin Marquee-->", R"(<span style=" font-size: 14PT;">)", "<marquee></marquee>", "</span>",
                "<!--End Marquee-->"})},
        {"colour alone opens the span", [](auto& f) { f.behavior.clear(); f.direction.clear(); f.fontColor = "#FF0000"; },
         lines({"<!--Begin Marquee-->", R"(<span style=" color: #FF0000;">)", "<marquee></marquee>", "</span>",
                "<!--End Marquee-->"})},
        {"every attribute in order",
         [](auto& f) {
             // Whatever the fill order, the attributes come out alphabetically from align to
             // width, with transparency last.
             f.transparency = "t"; f.width = "w"; f.vspace = "v"; f.scrollDelay = "sd"; f.scrollAmount = "sa";
             f.loop = "INFINITE"; f.hspace = "h"; f.height = "ht"; f.bgcolor = "NAVY"; f.align = "TOP"; f.message = "<b>&</b>";
         },
         lines({"<!--Begin Marquee-->",
                R"(<marquee align="TOP" behavior="SCROLL" bgcolor="NAVY" direction="LEFT" height="ht" hspace="h" )"
                R"(loop="INFINITE" scrollamount="sa" scrolldelay="sd" vspace="v" width="w" transparency="t"><b>&</b></marquee>)",
                "<!--End Marquee-->"})},
    };
    for (const Case& c : cases) {
        MarqueeFields f;
        c.fill(f);
        EXPECT_EQ(generateMarquee(f), c.expect) << c.name;
    }
}
