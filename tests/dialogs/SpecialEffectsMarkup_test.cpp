// The special effects blocks: refusals, the numbers they compute, and whole
// blocks against golden files.
#include "dialogs/SpecialEffectsMarkup.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>
#include <functional>

using testsupport::linesOf;

namespace {

// The bgcolor of each cell line of a divider.
QStringList cellColors(const QString& divider)
{
    // Splitting on quotes, section 3 is the second quoted value of a "<td " line; section 1, used
    // by cellWidth, is the first.
    QStringList colors;
    for (const QString& line : linesOf(divider))
        if (line.startsWith(QLatin1String("<td ")))
            colors << line.section(QLatin1Char('"'), 3, 3);
    return colors;
}

QString cellWidth(const QString& divider)
{
    // Only the first cell's width is returned, with its trailing "%" chopped. A divider with no
    // cells gives an empty string.
    for (const QString& line : linesOf(divider))
        if (line.startsWith(QLatin1String("<td ")))
            return line.section(QLatin1Char('"'), 1, 1).chopped(1);  // without its "%"
    return QString();
}

} // namespace

TEST(SpecialEffectsMarkup, Refusals)
{
    struct Case {
        const char* name;
        std::function<EffectResult()> run;
        const char* message;
    };
    // Every refusal returns an empty text alongside its message. Sloped text is refused unless the
    // small size is strictly below the large one, so both "1","1" and "5","2" fail.
    const Case cases[] = {
        {"3D without font", [] { ThreeDTextFields f; f.font.clear(); return generate3DText(f); },
         "All Textboxes must be filled"},
        {"3D without size", [] { ThreeDTextFields f; f.size.clear(); return generate3DText(f); },
         "All Textboxes must be filled"},
        {"sloped, sizes equal", [] { return generateSlopedText({"abc", "1", "1"}); },
         "Large font must be larger than small font."},
        {"sloped, sizes the wrong way", [] { return generateSlopedText({"abc", "5", "2"}); },
         "Large font must be larger than small font."},
        {"divider without height", [] { GradientDividerFields f; f.height.clear(); return generateGradientDivider(f); },
         "All textboxes must be filled with a value"},
        {"divider without steps", [] { GradientDividerFields f; f.steps.clear(); return generateGradientDivider(f); },
         "All textboxes must be filled with a value"},
        {"gradient text without text", [] { return generateGradientText({}); }, "A string of text must be specified"},
    };
    for (const Case& c : cases) {
        const EffectResult r = c.run();
        EXPECT_EQ(r.refusal, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(r.text, QString()) << c.name;
    }
    // The 3D text box itself may be empty.
    EXPECT_FALSE(generate3DText({}).refused());
}

TEST(SpecialEffectsMarkup, ThreeDTextLift)
{
    struct Case {
        const char* size;
        const char* top;
        const char* written;
    };
    // The lift grows by 1.5 px per point, with one extra pixel between 20 and 21: 12 gives -20, 13
    // gives -21.5, 20 gives -32 and 21 gives -34.5. Only the leading integer of the size is used,
    // so "12pt" and "12.5" both act as 12, and "abc" acts as 0, giving -2.
    const Case cases[] = {
        {"30", "-48", "30"}, {"12", "-20", "12"}, {"13", "-21.5", "13"}, {"20", "-32", "20"},
        {"21", "-34.5", "21"}, {"12pt", "-20", "12"}, {"12.5", "-20", "12"}, {"abc", "-2", "0"},
    };
    for (const Case& c : cases) {
        ThreeDTextFields f;
        f.size = QString::fromUtf8(c.size);
        const QStringList lines = linesOf(generate3DText(f).text);
        ASSERT_EQ(lines.size(), 8) << c.size;
        EXPECT_TRUE(lines[4].contains(QStringLiteral("margin-top: %1px ;").arg(QLatin1String(c.top)))) << lines[4].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("font-size: %1pt; fontsize: %1pt;").arg(QLatin1String(c.written))))
            << c.size;
    }
}

TEST(SpecialEffectsMarkup, SlopedTextSizesRiseAndFall)
{
    // Collects every size="…" value in order of appearance.
    const auto sizes = [](const QString& small, const QString& large, const QString& text) {
        QList<int> out;
        const QString s = generateSlopedText({text, small, large}).text;
        for (qsizetype at = s.indexOf(QLatin1String("size=\"")); at >= 0; at = s.indexOf(QLatin1String("size=\""), at + 1))
            out << s.mid(at + 6).section(QLatin1Char('"'), 0, 0).toInt();
        return out;
    };
    // Sizes start at the large size, fall by one per character down to the small size, then climb
    // back. With 1 and 3 over six characters this gives 3 2 1 2 3 2.
    EXPECT_EQ(sizes("1", "3", "abcdef"), (QList<int>{3, 2, 1, 2, 3, 2}));
    EXPECT_EQ(sizes("1", "7", "fourteen chars"), (QList<int>{7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 6}));
    // A space counts as a character and gets its own font tag.
    EXPECT_EQ(generateSlopedText({"a b", "1", "2"}).text,
              R"(<font size="2">a</font><font size="1"> </font><font size="2">b</font>)");
    // Nothing to slope still closes the dialog: an empty text, no refusal.
    const EffectResult empty = generateSlopedText({"", "1", "2"});
    EXPECT_FALSE(empty.refused());
    EXPECT_EQ(empty.text, QString());
}

TEST(SpecialEffectsMarkup, CharactersStayWhole)
{
    // A line end or a character outside the basic plane split in two would
    // put a lone CR or half a surrogate pair into the document.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // textCharacters keeps a CRLF as one unit and a surrogate pair as one unit.
    EXPECT_EQ(textCharacters("a\r\nb" + emoji), (QStringList{"a", "\r\n", "b", emoji}));
    EXPECT_EQ(generateSlopedText({"\r\n", "1", "2"}).text, "<font size=\"2\">\r\n</font>");
    // With two characters, the first takes the from colour and the second takes the to colour.
    const QStringList lines = linesOf(generateGradientText({emoji + emoji, QString(), 0, 0xFFFFFF}).text);
    EXPECT_EQ(lines[1], "<span style=\"color: #000000\">" + emoji + "</span><span style=\"color: #FFFFFF\">" + emoji +
                            "</span>");
}

TEST(SpecialEffectsMarkup, DividerCells)
{
    struct Case {
        const char* steps;
        quint32 from, to;
        const char* width;
        QStringList colors;
    };
    // The cell width is 100 divided by steps plus two, to one decimal: 10 steps give 12 cells of
    // 8.3, 2 give 25, and 6 give 12.5. Each channel moves by its difference over the steps,
    // truncated, so 255 over 10 rises 0x19 at a time. A value of -1 leaves one cell of 100, while
    // -2 and -3 leave no cells at all.
    const Case cases[] = {
        {"10", 0, 0xFFFFFF, "8.3",
         {"#000000", "#191919", "#323232", "#4B4B4B", "#646464", "#7D7D7D", "#969696", "#AFAFAF", "#C8C8C8", "#E1E1E1",
          "#FAFAFA", "#FFFFFF"}},
        {"1", 0x0000FF, 0xFF0000, "33.3", {"#FF0000", "#0000FF", "#0000FF"}},
        {"2", 0, 0x808080, "25", {"#000000", "#404040", "#808080", "#C0C0C0"}},
        // Falling past the second colour stops at 0 rather than wrapping.
        {"10", 0xFFFFFF, 0, "8.3",
         {"#FFFFFF", "#E6E6E6", "#CDCDCD", "#B4B4B4", "#9B9B9B", "#828282", "#696969", "#505050", "#373737", "#1E1E1E",
          "#050505", "#000000"}},
        {"6", 0, 0, "12.5", QStringList(8, "#000000")},
        {"14", 0, 0, "6.2", QStringList(16, "#000000")},  // 6.25 to the even digit
        {"-1", 0, 0xFFFFFF, "100", {"#000000"}},
        {"-2", 0, 0xFFFFFF, "", {}},  // would divide the width by zero
        {"-3", 0, 0xFFFFFF, "", {}},
    };
    for (const Case& c : cases) {
        const QString text = generateGradientDivider({"5", QString::fromUtf8(c.steps), c.from, c.to}).text;
        EXPECT_EQ(cellWidth(text), QString::fromUtf8(c.width)) << c.steps;
        EXPECT_EQ(cellColors(text), c.colors) << c.steps;
        // Every divider, even one without cells, ends with the closing row, the table and the end
        // comment.
        EXPECT_TRUE(text.endsWith("</tr>\r\n</table>\r\n<!-- End Gradient Divider-->")) << c.steps;
    }
}

TEST(SpecialEffectsMarkup, GradientTextColoursAndSize)
{
    // Takes the seven characters after each "color: ", which are the hex colour of one span.
    const auto colors = [](const QString& text, quint32 from = 0, quint32 to = 0xFFFFFF) {
        const QString s = generateGradientText({text, QString(), from, to}).text;
        QStringList out;
        for (const QString& part : s.split(QLatin1String("color: ")).mid(1))
            out << part.left(7);
        return out;
    };
    // With five characters each channel climbs 0x55 (255 over 3) per character, and the last
    // character holds at #FFFFFF.
    EXPECT_EQ(colors("Hello"), (QStringList{"#000000", "#555555", "#AAAAAA", "#FFFFFF", "#FFFFFF"}));
    EXPECT_EQ(colors("x"), (QStringList{"#000000"}));
    // Two characters leave no step between the colours: they go from one to the other.
    EXPECT_EQ(colors("ab"), (QStringList{"#000000", "#FFFFFF"}));

    struct Case {
        const char* size;
        const char* span;
    };
    // A size without a unit gets "pt" appended; a size with a unit is written as given, in its own
    // case. Either way it adds an outer span on its own line, and an empty size leaves that span
    // out.
    const Case sizes[] = {{"12", "<span style=\"font-size: 12pt\">"},
                          {"12PT", "<span style=\"font-size: 12PT\">"},
                          {"12pt", "<span style=\"font-size: 12pt\">"},
                          {"", nullptr}};
    for (const Case& c : sizes) {
        const QStringList lines = linesOf(generateGradientText({"a<&", QString::fromUtf8(c.size), 0, 0}).text);
        if (c.span) {
            ASSERT_EQ(lines.size(), 4) << c.size;
            EXPECT_EQ(lines[1], QString::fromUtf8(c.span));
            EXPECT_TRUE(lines[2].endsWith("&</span></span>")) << c.size;
        } else {
            ASSERT_EQ(lines.size(), 3);
            EXPECT_TRUE(lines[1].endsWith("&</span>"));
            EXPECT_FALSE(lines[1].endsWith("</span></span>"));
        }
        // "<" and "&" are written as given, not turned into entities.
        EXPECT_TRUE(lines[lines.size() - 2].contains("<span style=\"color: #000000\"><</span>")) << "unescaped";
    }
}

TEST(SpecialEffectsMarkup, GoldenFiles)
{
    struct Case {
        const char* name;
        std::function<EffectResult()> run;
    };
    // The "fresh" cases use default fields, and the 3D text case puts "&" and "<" in its input.
    const Case cases[] = {
        {"3d-fresh", [] { return generate3DText({}); }},
        {"3d-text", [] { return generate3DText({"Title & <more>", "Times New Roman", "13", 0x00FF00, 0x123456}); }},
        {"sloped", [] { return generateSlopedText({"Sloped text", "2", "5"}); }},
        {"divider-fresh", [] { return generateGradientDivider({}); }},
        {"divider-red-to-blue", [] { return generateGradientDivider({"3px", "4", 0x0000FF, 0xFF0000}); }},
        {"gradient-text", [] { return generateGradientText({"Hello world", "16", 0x0000FF, 0x00FFFF}); }},
    };
    goldentest::expectGoldenFiles(QStringLiteral("effects"), cases, [](const Case& c) {
        const EffectResult r = c.run();
        // Every golden case must generate without a refusal before its text is compared.
        EXPECT_FALSE(r.refused()) << c.name;
        return r.text;
    });
}
