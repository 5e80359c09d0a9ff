/*
 * Tests the wizards' script and snippet generators by the text they return. One table of golden
 * cases holds one entry per JavaScript and VBScript snippet name plus one per other generator with
 * fixed inputs, and it goes to the golden-file helper under the scripts set. The remaining tests
 * pin list sizes and order, how each wrapper begins and ends, and what empty or unknown input
 * gives. They also cover the completeness checks of the field structs and the colour arithmetic of
 * the changing-background script, including its cap on output lines.
 */
#include "tests/support/GoldenFiles.h"
#include "wizards/ImageScripts.h"
#include "wizards/InTagScript.h"
#include "wizards/LinkBoxScript.h"
#include "wizards/PageEffectScripts.h"
#include "wizards/RandomScripts.h"
#include "wizards/ScriptSnippets.h"
#include "wizards/ServerSnippets.h"
#include "tests/support/TextLines.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <functional>

using testsupport::linesOf;

namespace {

// "Current Time Script" -> "current-time-script"
QString fileNameOf(const QString& name)
{
    QString slug = name.toLower();
    // After lower-casing, each run of characters other than letters and digits becomes one dash.
    // Only trailing dashes are chopped, so a name starting with punctuation would keep a leading
    // dash.
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    return slug;
}

struct GoldenCase {
    QString name;  // the file under tests/data/scripts/, without ".txt"
    std::function<QString()> generate;
};

QList<GoldenCase> goldenCases()
{
    QList<GoldenCase> cases;
    // One case per listed snippet, prefixed js- or vbs- so equal names in the two lists get
    // distinct files. Each lambda captures its item by value because the list it iterates is gone
    // by the time the lambda runs.
    for (const QString& item : javaScriptSnippetNames())
        cases << GoldenCase{QStringLiteral("js-") + fileNameOf(item),
                            [item] { return generateScriptSnippet({ScriptSnippetFields::List::JavaScript, item}); }};
    for (const QString& item : vbScriptSnippetNames())
        cases << GoldenCase{QStringLiteral("vbs-") + fileNameOf(item),
                            [item] { return generateScriptSnippet({ScriptSnippetFields::List::VBScript, item}); }};
    cases << GoldenCase{QStringLiteral("random-background"), [] {
                            // The repeated colour is passed as a separate entry.
                            return generateRandomBackground({{"#FF0000", "#00FF00", "#FF0000"}});
                        }};
    cases << GoldenCase{QStringLiteral("random-text"),
                        [] { return generateRandomText({{"Hello", "Say \"hi\"", ""}}); }};
    cases << GoldenCase{QStringLiteral("linkbox"), [] {
                            LinkBoxFields f;
                            f.name = QStringLiteral("Sites");
                            f.caption = QStringLiteral("Choose a site");
                            // Two rows, one with a relative and one with an absolute URL.
                            f.rows = {{"Home", "index.htm"}, {"News", "http://example.org/news"}};
                            return generateLinkBox(f);
                        }};
    cases << GoldenCase{QStringLiteral("popup-image"), [] {
                            PopupImageFields f;
                            // Only the image and ending width are set; the id and beginning width
                            // keep their defaults.
                            f.image = QStringLiteral("logo.gif");
                            f.endWidth = QStringLiteral("100");
                            return generatePopupImage(f);
                        }};
    cases << GoldenCase{QStringLiteral("image-rollover"), [] {
                            // A fixed name keeps the output the same on every run, which
                            // randomRolloverName would not.
                            return generateImageRollover({"imgroll4711", "off.gif", "on.gif", "next.htm"});
                        }};
    cases << GoldenCase{QStringLiteral("scrolling-message"),
                        [] { return generateScrollingMessage({QStringLiteral("Welcome")}); }};
    cases << GoldenCase{QStringLiteral("changing-background"), [] {
                            // Black to white in 20 steps, with colours given as 0x00BBGGRR.
                            return generateChangingBackground({0x000000, 0xFFFFFF, QStringLiteral("20")});
                        }};
    return cases;
}

} // namespace

TEST(ScriptGenerators, GoldenFiles)
{
    goldentest::expectGoldenFiles(QStringLiteral("scripts"), goldenCases(), [](const GoldenCase& c) {
        const QString text = c.generate();
        // Every case must produce some text, whatever its golden file holds.
        EXPECT_FALSE(text.isEmpty()) << c.name.toStdString();
        return text;
    });
}

TEST(ScriptSnippets, ListsHoldTheirItemsInOrder)
{
    const QStringList js = javaScriptSnippetNames();
    // 14 JavaScript and 6 VBScript snippets, with their first and last names fixed.
    ASSERT_EQ(js.size(), 14);
    EXPECT_EQ(js.first(), QStringLiteral("Autoscroll"));
    EXPECT_EQ(js.last(), QStringLiteral("View Source Code Script"));
    const QStringList vbs = vbScriptSnippetNames();
    ASSERT_EQ(vbs.size(), 6);
    EXPECT_EQ(vbs.first(), QStringLiteral("Browser Name Script"));
    EXPECT_EQ(vbs.last(), QStringLiteral("Last Modified Script"));
}

TEST(ScriptSnippets, WrappersEndAsTheirScriptsNeed)
{
    // Each wrapped JavaScript snippet closes its commented CDATA block and the script tag, with no
    // line end after.
    const QString jsEnd = QStringLiteral("\r\n\r\n// ]]>\r\n// -->\r\n</script>");
    const QStringList bare = {"Back to Previous Page Link", "Back to Top of Page Link", "View Source Code Script"};
    for (const QString& item : javaScriptSnippetNames()) {
        const QString text = generateScriptSnippet({ScriptSnippetFields::List::JavaScript, item});
        // These three are single-line links with no script wrapper.
        if (bare.contains(item)) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("<a href="))) << item.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("\r\n"))) << item.toStdString();
        } else {
            EXPECT_TRUE(text.startsWith(scriptHeader())) << item.toStdString();
            EXPECT_TRUE(text.endsWith(jsEnd)) << item.toStdString();
        }
    }
    for (const QString& item : vbScriptSnippetNames()) {
        const QString text = generateScriptSnippet({ScriptSnippetFields::List::VBScript, item});
        EXPECT_TRUE(text.startsWith(QStringLiteral("<script language=\"VBScript\">\r\n<!--\r\n"))) << item.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("CDATA"))) << item.toStdString();
        // This snippet alone ends with a line end after its closing script tag.
        if (item == QLatin1String("Good Morning, Afternoon, or Evening Script"))
            EXPECT_TRUE(text.endsWith(QStringLiteral("End If\r\n\r\n-->\r\n</script>\r\n")));
        else
            EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n-->\r\n</script>"))) << item.toStdString();
    }
}

TEST(ScriptSnippets, NamesOutsideTheListGiveNothing)
{
    using L = ScriptSnippetFields::List;
    // Empty selections, names from the other list and case mismatches all give empty text.
    const ScriptSnippetFields cases[] = {
        {L::JavaScript, QString()},                          // double-click with nothing selected
        {L::VBScript, QString()},
        {L::VBScript, QStringLiteral("Autoscroll")},         // a name of the other list
        {L::JavaScript, QStringLiteral("autoscroll")},       // names match exactly
        {L::JavaScript, QStringLiteral("Good Morning, Afternoon, or Evening Script")},
    };
    for (const ScriptSnippetFields& c : cases)
        EXPECT_EQ(generateScriptSnippet(c), QString()) << c.item.toStdString();
}

TEST(RandomScripts, EntryIIsChosenBetweenIAndIPlusOne)
{
    // With no entries the multiplier is 0 and no If branch is written, yet the block still ends
    // with a line end, so the last split line is empty.
    const QStringList none = linesOf(generateRandomBackground({}));
    EXPECT_TRUE(none.contains(QStringLiteral("Random = Rnd * 0")));
    EXPECT_FALSE(none.join(QString()).contains(QStringLiteral("If ")));
    EXPECT_EQ(none.last(), QString()) << "the block ends with a line end";

    // With two entries Rnd is scaled by 2, and entry i gets the branch "< i+1 AND > i", with the
    // lower-case t in Randomtext kept as written. Each empty text still gets its own write.
    const QStringList two = linesOf(generateRandomText({{QString(), QString()}}));
    EXPECT_TRUE(two.contains(QStringLiteral("RandomText = Rnd * 2")));
    EXPECT_TRUE(two.contains(QStringLiteral("If RandomText < 1 AND Randomtext > 0 Then")));
    EXPECT_TRUE(two.contains(QStringLiteral("If RandomText < 2 AND Randomtext > 1 Then")));
    EXPECT_EQ(two.count(QStringLiteral("window.document.write(\"\")")), 2);
    EXPECT_EQ(two[two.size() - 2], QStringLiteral("<!-- End Random Text Script -->"));
}

TEST(RandomScripts, UserTextWithPercentSignsIsWrittenAsTyped)
{
    // Texts go in by concatenation; an argument-substitution slip would turn
    // "%1" into the branch number.
    const QString text = generateRandomText({{QStringLiteral("100%1 sure %2")}});
    EXPECT_TRUE(text.contains(QStringLiteral("window.document.write(\"100%1 sure %2\")")));
}

TEST(LinkBoxScript, EmptyNameAndDefaultRow)
{
    LinkBoxFields f;
    // With one empty row there are two empty options, and the row maps to selectedIndex 1, so an
    // extra empty option sits at index 0 and row n is index n+1.
    f.rows = {{QString(), QString()}};
    const QString text = generateLinkBox(f);
    const QStringList lines = linesOf(text);
    EXPECT_EQ(lines[0], QStringLiteral("<!--Begin LinkBox -->"));
    EXPECT_EQ(lines.count(QStringLiteral("<option></option>")), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("if(form.LinkBox.selectedIndex==1) location.href=\"\"")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</script><!-- End LinkBox -->")));

    // With the name emptied, the form, select and function names come out as Form, an empty name
    // and Script.
    f.name.clear();
    const QStringList unnamed = linesOf(generateLinkBox(f));
    EXPECT_TRUE(unnamed.contains(QStringLiteral("<form name=\"Form\">")));
    EXPECT_TRUE(unnamed.contains(QStringLiteral("<select name=\"\" size=\"1\" onchange=\"Script(Form)\">")));
    EXPECT_TRUE(unnamed.contains(QStringLiteral("function Script(form)")));
}

TEST(ImageScripts, PopupImageNeedsEveryBox)
{
    struct Case {
        const char* name;
        std::function<void(PopupImageFields&)> edit;
        bool complete;
    };
    // The base fields set only the image and ending width, so the id and beginning width need
    // non-empty defaults for the first case to count as complete.
    const Case cases[] = {
        {"all filled", [](PopupImageFields&) {}, true},
        {"no id", [](PopupImageFields& f) { f.id.clear(); }, false},
        {"no image", [](PopupImageFields& f) { f.image.clear(); }, false},
        {"no beginning width", [](PopupImageFields& f) { f.beginWidth.clear(); }, false},
        {"no ending width", [](PopupImageFields& f) { f.endWidth.clear(); }, false},
        {"widths need not be numbers", [](PopupImageFields& f) { f.endWidth = QStringLiteral("wide"); }, true},
    };
    for (const Case& c : cases) {
        PopupImageFields f;
        f.image = QStringLiteral("a.gif");
        f.endWidth = QStringLiteral("100");
        c.edit(f);
        // complete() checks only that the four boxes are non-empty; widths are not read as
        // numbers.
        EXPECT_EQ(f.complete(), c.complete) << c.name;
    }
    PopupImageFields f;
    f.image = QStringLiteral("a.gif");
    f.endWidth = QStringLiteral("100");
    const QStringList lines = linesOf(generatePopupImage(f));
    // The defaults show in the output: width 2 and id Popup1, which also names the function and
    // the width test against the ending width.
    EXPECT_EQ(lines[0], QStringLiteral("<img width=\"2\" id=\"Popup1\" src=\"a.gif\" />"));
    EXPECT_TRUE(lines.contains(QStringLiteral("function Popup1Script() {")));
    EXPECT_TRUE(lines.contains(QStringLiteral("if(Popup1.width < 100)")));
}

TEST(ImageScripts, RolloverAnchorFollowsTheScriptOnItsLine)
{
    // With empty images and link, the anchor follows "</script>" on the same line, and the text
    // ends at "</a>" without a line end.
    const QString text = generateImageRollover({"imgroll7", QString(), QString(), QString()});
    EXPECT_TRUE(text.contains(
        QStringLiteral("</script><a href=\"\" onmouseover=\"imgroll7.src=imgroll7b.src\" "
                       "onmouseout=\"imgroll7.src=imgroll7a.src\">\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("<img border=\"0\" name=\"imgroll7\" src=\"\" /></a>")));

    const QRegularExpression form(QStringLiteral("^imgroll(\\d+)$"));
    QSet<QString> names;
    // Each of fifty draws must read imgroll followed by a number up to 100000, and at least two
    // draws must differ.
    for (int i = 0; i < 50; ++i) {
        const QString name = randomRolloverName();
        const QRegularExpressionMatch m = form.match(name);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        EXPECT_LE(m.captured(1).toLongLong(), 100000);
        names << name;
    }
    EXPECT_GT(names.size(), 1) << "names are drawn, not counted";
}

TEST(PageEffectScripts, ScrollingMessageStartsOnALineOfItsOwn)
{
    // Even with empty fields, the text begins with a line end and TheMessage holds six spaces.
    const QString text = generateScrollingMessage({});
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n<script language=\"Javascript\">\r\n")));
    EXPECT_TRUE(linesOf(text).contains(QStringLiteral("TheMessage = \"      \"")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</script>")));
}

TEST(PageEffectScripts, StepsBoxTakesNumbersOfAtLeastOne)
{
    struct Case {
        const char* text;
        std::optional<double> steps;
    };
    // Accepted: numbers of at least 1, including ones with surrounding spaces, a fraction or an &H
    // hex prefix. Rejected: zero, negatives, values below 1, text, empty input and trailing
    // characters.
    const Case cases[] = {
        {"20", 20}, {"1", 1}, {" 3 ", 3}, {"2.5", 2.5}, {"&H10", 16},
        {"0", std::nullopt}, {"-3", std::nullopt}, {"0.5", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt}, {"5x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(changingBackgroundSteps(QString::fromUtf8(c.text)), c.steps) << c.text;
    // A rejected step count makes the generator return empty text.
    EXPECT_EQ(generateChangingBackground({0, 0xFFFFFF, QStringLiteral("abc")}), QString());
}

TEST(PageEffectScripts, ChangingBackgroundColourLines)
{
    struct Case {
        const char* name;
        quint32 from, to;
        const char* steps;
        QStringList first;  // the first colours written
        int count;
        const char* last;
    };
    // Colours go in as 0x00BBGGRR and come out as #RRGGBB. Each channel moves by (to - from) /
    // steps truncated: 255 / 20 = 12 = 0x0C, so white is never reached and the 20th colour is 19 *
    // 12 = 228 = 0xE4. Falling from 0xFF gives 0xF3, then 0x1B last. With 5 steps, red and blue
    // move 51 = 0x33 in opposite directions.
    const Case cases[] = {
        {"defaults", 0x000000, 0xFFFFFF, "20", {"#000000", "#0C0C0C"}, 20, "#E4E4E4"},
        {"one step is the first colour", 0x000000, 0xFFFFFF, "1", {"#000000"}, 1, "#000000"},
        {"equal colours repeat", 0x336699, 0x336699, "3", {"#996633", "#996633"}, 3, "#996633"},
        {"falling channels", 0xFFFFFF, 0x000000, "20", {"#FFFFFF", "#F3F3F3"}, 20, "#1B1B1B"},
        // red in the low byte of a colour value; red falls while blue rises
        {"channels apart", 0x0000FF, 0xFF0000, "5", {"#FF0000", "#CC0033", "#990066"}, 5, "#3300CC"},
        // 2.5 divides as 2 (half to even) and writes i = 0 and 1
        {"fractional steps", 0x000000, 0xFFFFFF, "2.5", {"#000000", "#7F7F7F"}, 2, "#7F7F7F"},
        {"hexadecimal steps", 0x000000, 0xFFFFFF, "&H2", {"#000000", "#7F7F7F"}, 2, "#7F7F7F"},
    };
    // Only colour lines with exactly six upper-case hex digits are counted.
    const QRegularExpression colorLine(QStringLiteral("^document\\.bgColor=\"(#[0-9A-F]{6})\"$"));
    for (const Case& c : cases) {
        const QStringList lines = linesOf(generateChangingBackground({c.from, c.to, QString::fromUtf8(c.steps)}));
        QStringList colors;
        for (const QString& line : lines)
            if (const QRegularExpressionMatch m = colorLine.match(line); m.hasMatch())
                colors << m.captured(1);
        ASSERT_EQ(colors.size(), c.count) << c.name;
        EXPECT_EQ(colors.mid(0, c.first.size()), c.first) << c.name;
        EXPECT_EQ(colors.last(), QString::fromUtf8(c.last)) << c.name;
        // The placement note comes first, the current colour is saved as oldcolor on the fifth
        // line, and another line restores it.
        EXPECT_EQ(lines[0], QStringLiteral("<!-- Place this script right after the BODY tag -->")) << c.name;
        EXPECT_EQ(lines[4], QStringLiteral("var oldcolor = document.bgColor")) << c.name;
        EXPECT_TRUE(lines.contains(QStringLiteral("document.bgColor=oldcolor"))) << c.name;
    }
}

TEST(PageEffectScripts, HugeStepCountsAreCapped)
{
    // At 1e12 steps each channel moves 255 / 1e12, which truncates to 0, so every line is #000000
    // and their count equals the cap.
    const QString text = generateChangingBackground({0x000000, 0xFFFFFF, QStringLiteral("1e12")});
    EXPECT_EQ(text.count(QStringLiteral("document.bgColor=\"#000000\"")), MaxChangingBackgroundLines);
}

TEST(ServerSnippets, OneLineBlocks)
{
    using K = ServerSnippetFields::Kind;
    const struct {
        ServerSnippetFields fields;
        const char* expect;
    } cases[] = {
        {{K::ServerVariable, QStringLiteral("QUERY_STRING")}, R"(<%= Request.ServerVariables("QUERY_STRING") %>)"},
        {{K::Conditional, QStringLiteral("End If")}, "<% End If %>"},
        {{K::Conditional, QStringLiteral("Else")}, "<% Else %>"},
        {{K::ServerVariable, QString()}, ""},
        {{K::Conditional, QString()}, ""},
    };
    // A server variable is wrapped as an output expression and a conditional keyword as a plain
    // block; an empty value gives empty text.
    for (const auto& c : cases)
        EXPECT_EQ(generateServerSnippet(c.fields), QString::fromUtf8(c.expect)) << c.expect;
    EXPECT_EQ(serverVariableNames().size(), 20);
    // 20 server variables; the keywords come back sorted as Else, End If, If.
    EXPECT_EQ(conditionalKeywords(), (QStringList{"Else", "End If", "If"}));
}

TEST(InTagScript, AttributeText)
{
    // The text starts with a space, then the language and event attributes. An empty language
    // drops its attribute but keeps its space, giving two spaces, and quotes in the code are
    // written as typed.
    const struct {
        InTagScriptFields fields;
        const char* expect;
    } cases[] = {
        {{QStringLiteral("Javascript"), QStringLiteral("onclick"), QStringLiteral("go()")},
         R"~( language="Javascript" onclick="go()")~"},
        {{QString(), QStringLiteral("onload"), QStringLiteral("start()")}, R"~(  onload="start()")~"},
        {{QStringLiteral("VBS"), QStringLiteral("onmyevent"), QStringLiteral("alert(\"x\")")},
         R"~( language="VBS" onmyevent="alert("x")")~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generateInTagScript(c.fields), QString::fromUtf8(c.expect)) << c.expect;

    const struct {
        const char* event;
        const char* code;
        bool complete;
    } checks[] = {{"onclick", "go()", true}, {"", "go()", false}, {"onclick", "", false}, {"", "", false}};
    // complete() needs both the event and the code; the language plays no part.
    for (const auto& c : checks)
        EXPECT_EQ((InTagScriptFields{QStringLiteral("Javascript"), c.event, c.code}.complete()), c.complete)
            << c.event << "/" << c.code;
    // 39 events, from onabort first to onunload last.
    EXPECT_EQ(scriptEventNames().size(), 39);
    EXPECT_EQ(scriptEventNames().first(), QStringLiteral("onabort"));
    EXPECT_EQ(scriptEventNames().last(), QStringLiteral("onunload"));
}
