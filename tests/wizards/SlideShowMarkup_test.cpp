/*
 * Checks the HTML slide-show page that generateSlideShow builds from an ordered list of
 * image-and-caption entries. Golden files pin whole pages, and the other tests pin single lines by
 * their index after linesOf splits the page. Any line added to or dropped from the page shifts
 * those indexes and has to be matched here. The script arrays are compared with scriptStringBody,
 * which turns typed text into the body of a JavaScript string literal.
 */
#include "wizards/SlideShowMarkup.h"
#include "tests/support/GoldenFiles.h"
#include "wizards/ScriptStringLiteral.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>

using testsupport::linesOf;

namespace {

// Keeps the pairs in the order given. The first pair is the slide the page shows before any click.
SlideShowFields entries(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    SlideShowFields f;
    for (const auto& [source, caption] : pairs)
        f.entries.append({QString::fromUtf8(source), QString::fromUtf8(caption)});
    return f;
}

} // namespace

TEST(SlideShowMarkup, GoldenFiles)
{
    goldentest::expectGolden(QStringLiteral("slideshow"), "two",
                             generateSlideShow(entries({{"a.gif", "First"}, {"pics/b.jpg", "Second one"}})));
    goldentest::expectGolden(QStringLiteral("slideshow"), "three",
                             generateSlideShow(entries({{"1.gif", "One"}, {"2.gif", "Two"}, {"3.bmp", "Three"}})));
}

TEST(SlideShowMarkup, ShapeOfThePage)
{
    const QString page = generateSlideShow(entries({{"a.gif", "A"}, {"b.gif", "B"}}));
    const QStringList lines = linesOf(page);
    // Two entries give 48 lines. The page has no line break after "</html>", so the last element
    // is the closing tag and not an empty string.
    ASSERT_EQ(lines.size(), 48);
    EXPECT_FALSE(page.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(lines.last(), QStringLiteral("</html>"));
    EXPECT_EQ(lines[45], QString());
    EXPECT_EQ(lines[1], QStringLiteral("\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
    // The first entry is what the page shows before any click.
    EXPECT_EQ(lines[12], QStringLiteral(R"(<td align="center" valign="center"><img name="PicShow" src="a.gif"></td>)"));
    EXPECT_EQ(lines[15], QStringLiteral(R"(<td id="Captioner" align="center" valign="center">A</td>)"));
    // The slides array has a blank before its parenthesis, the captions one none.
    EXPECT_EQ(lines[26], QStringLiteral(R"(var Slides = new Array ("a.gif", "b.gif"))"));
    EXPECT_EQ(lines[27], QStringLiteral(R"(var Captions = new Array("A", "B"))"));
    EXPECT_EQ(lines.mid(32, 5), (QStringList{" if(CurrentSlide == 1)", " {", "   CurrentSlide=-1",
                                             "   CurrentCaption=-1", " }"}));
}

// The wrap test compares with the count minus one, which is the last zero-based index. Two entries
// give 1, three give 2, and eleven give 10, which also shows that a two-digit index is written in
// full.
TEST(SlideShowMarkup, WrapTestComparesWithTheLastIndex)
{
    const struct {
        SlideShowFields fields;
        const char* test;
    } cases[] = {
        {entries({{"a", "A"}, {"b", "B"}}), " if(CurrentSlide == 1)"},
        {entries({{"a", "A"}, {"b", "B"}, {"c", "C"}}), " if(CurrentSlide == 2)"},
        {entries({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"},
                  {"8", "8"}, {"9", "9"}, {"10", "10"}, {"11", "11"}}),
         " if(CurrentSlide == 10)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(generateSlideShow(c.fields))[32], QString::fromUtf8(c.test)) << c.test;
}

// A caption is free text; in the script's arrays it must stay one string
// literal, or the Advance button stops working.
TEST(SlideShowMarkup, ScriptArraysHoldAnyTextAsOneString)
{
    // Each pair is typed text and the literal body expected for it. Quotes and backslashes get a
    // backslash, and "</" becomes "<\/" so that a typed "</script>" cannot end the page's script
    // early. "&" and a "/" that does not follow "<" pass through unchanged.
    const struct {
        const char* typed;
        const char* literal;
    } cases[] = {
        {R"(Say "cheese")", R"(Say \"cheese\")"},
        {R"(images\a.gif)", R"(images\\a.gif)"},
        {"a </script> b", R"(a <\/script> b)"},
        {"<b>bold</b> & 1/2", R"(<b>bold<\/b> & 1/2)"},
        {"plain", "plain"},
    };
    // Each text is checked twice: once through scriptStringBody alone, and once where it lands in
    // both arrays of a page whose second entry is the plain "x"/"y" pair. The second check also
    // covers the comma and the closing parenthesis after the literal.
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(scriptStringBody(typed, ScriptLanguage::JavaScript), QString::fromUtf8(c.literal)) << c.typed;
        SlideShowFields f;
        f.entries = {{typed, typed}, {QStringLiteral("x"), QStringLiteral("y")}};
        const QStringList lines = linesOf(generateSlideShow(f));
        const QString literal = QLatin1Char('"') + QString::fromUtf8(c.literal) + QLatin1Char('"');
        EXPECT_EQ(lines[26], QStringLiteral("var Slides = new Array (") + literal + QStringLiteral(", \"x\")"));
        EXPECT_EQ(lines[27], QStringLiteral("var Captions = new Array(") + literal + QStringLiteral(", \"y\")"));
        // The table keeps what was typed: markup in a caption is the person's.
        EXPECT_TRUE(lines[15].contains(typed)) << c.typed;
    }
}
