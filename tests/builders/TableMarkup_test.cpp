/*
 * Checks the HTML that generateTable writes from a TableFields value, with no dialog involved.
 * fresh builds the fields a new builder produces. Each golden case edits a copy of those fields
 * and compares the output with stored text through the golden-file helper, while the other tests
 * pick out lines or attributes to check widths and percentages. Widths are in twips, 15 to a
 * pixel, as the width cases work out.
 */
#include "builders/TableMarkup.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>
#include <functional>

using testsupport::linesOf;

namespace {

// What a fresh builder hands the generator: 2 x 2 empty cells of 1900 twips,
// padding 3, spacing 2, LEFT and TOP, transparent backgrounds, no colours.
TableFields fresh(int rows = 2, int cols = 2)
{
    TableFields f;
    for (int c = 0; c < cols; ++c)
        f.columnWidths << 1900;
    for (int r = 0; r < rows; ++r) {
        // Row heights are set too, at 300 twips each, and cells are left at their defaults.
        f.rowHeights << 300;
        f.cells << QList<TableCell>(cols);
    }
    f.cellPadding = QStringLiteral("3");
    f.cellSpacing = QStringLiteral("2");
    f.textAlign = QStringLiteral("LEFT");
    f.textVAlign = QStringLiteral("TOP");
    f.tableWidth = QStringLiteral("100%");
    return f;
}

struct GoldenCase {
    const char* name;
    std::function<void(TableFields&)> edit;
};

// Each case starts from the fresh 2 x 2 fields unless it replaces them, and its name selects the
// stored text it is compared with.
const GoldenCase goldenCases[] = {
    {"fresh", [](TableFields&) {}},
    {"bare", [](TableFields& f) {
         // Clearing padding, spacing and both alignments shows how the output looks when those
         // fields are empty.
         f = fresh(1, 1);
         f.cellPadding.clear();
         f.cellSpacing.clear();
         f.textAlign.clear();
         f.textVAlign.clear();
     }},
    {"center-typed", [](TableFields& f) { f.align = QStringLiteral("center"); }},
    {"center-listed", [](TableFields& f) { f.align = QStringLiteral("CENTER"); }},
    {"title", [](TableFields& f) {
         f = fresh(1, 3);
         // The title contains an ampersand and tags, to show how such characters are written.
         f.title = QStringLiteral("Prices & <b>Dates</b>");
     }},
    {"percent", [](TableFields& f) {
         f = fresh(1, 3);
         f.columnWidths = {1900, 1900, 3800};
         f.percentWidth = true;
     }},
    {"every-attribute", [](TableFields& f) {
         f.border = QStringLiteral("1");
         f.borderColor = QStringLiteral("#FF0000");
         f.frame = QStringLiteral("HSIDES");
         f.rules = QStringLiteral("ROWS");
         f.gradAngle = QStringLiteral("-90");
         f.gradColor = QStringLiteral("NAVY");
         f.transparency = QStringLiteral("50");
         f.cellHeights = true;
         // The two rows get different heights so that cellHeights has something to show.
         f.rowHeights = {300, 1000};
     }},
    {"cell-content", [](TableFields& f) {
         // This cell mixes line ends, a double space and markup characters; another holds an
         // image, and two have sizes, one of them fractional.
         f.cells[0][0].text = QStringLiteral("a < b  c\r\n\"next\" & more");
         f.cells[0][1].image = QStringLiteral("name.gif");
         f.cells[1][0].text = QStringLiteral("lf\nonly\rcr");
         f.cells[1][0].fontSize = 9.75;
         f.cells[1][1].fontSize = 36;
     }},
    {"colours", [](TableFields& f) {
         f.transparentBackgrounds = false;
         f.textColors = true;
         f.cells[0][0].backColor = 1;         // a chosen black
         f.cells[0][1].backColor = 0x0000FF;  // red
         f.cells[1][0].foreColor = 0xFF0000;  // blue
     }},
};

} // namespace

TEST(TableMarkup, GoldenFiles)
{
    goldentest::expectGoldenFiles(QStringLiteral("tables"), goldenCases, [](const GoldenCase& c) {
        TableFields f = fresh();
        c.edit(f);
        return generateTable(f);
    });
}

TEST(TableMarkup, FreshBuilderGivesThePlainTable)
{
    const QStringList lines = linesOf(generateTable(fresh()));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QString()) << "the text starts on a line of its own";
    EXPECT_EQ(lines[1], QStringLiteral("<!-- Begin Table -->"));
    EXPECT_EQ(lines[2], QStringLiteral("<table cellpadding=\"3\" cellspacing=\"2\">"));
    // The first cell takes the five lines after the row opening. 1900 twips over 15 is
    // 126.666666666667 pixels, and a cell with no size set is written at 12pt.
    const QStringList cell = lines.mid(4, 5);
    EXPECT_EQ(cell, (QStringList{"<td width=\"126.666666666667\" align=\"LEFT\" valign=\"TOP\">",
                                 "<span style=\"font-size: 12pt\">", "", "</span>", "</td>"}));
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"</table>", "<!-- End Table -->"}));
    EXPECT_EQ(lines.count(QStringLiteral("<tr>")), 2);
    EXPECT_EQ(lines.count(QStringLiteral("</td>")), 4);
}

TEST(TableMarkup, PercentagesShareTheRoundedPixelTotal)
{
    struct Case {
        QList<int> widths;
        QStringList expected;
    };
    // Each percentage is a column's pixel width over the rounded pixel total, rounded down. 1900
    // twips is 126.67 of 507 pixels, or 24.98%, so 24%; 3800 gives 49.97%, so 49%.
    const Case cases[] = {
        {{1900, 1900, 3800}, {"24%", "24%", "49%"}},  // 7600 twips = 507 pixels
        {{1900, 1900}, {"50%", "50%"}},
        {{1500}, {"100%"}},
        {{0, 0}, {"0%", "0%"}},  // nothing to share out
    };
    for (const Case& c : cases) {
        TableFields f = fresh(1, int(c.widths.size()));
        f.columnWidths = c.widths;
        f.percentWidth = true;
        QStringList got;
        for (const QString& line : linesOf(generateTable(f)))
            if (line.startsWith(QLatin1String("<td width=\"")))
                got << line.section(QLatin1Char('"'), 1, 1);
        EXPECT_EQ(got, c.expected) << c.widths.size() << " columns";
    }
}

TEST(TableMarkup, AColumnOfExactlyKPercentIsWrittenAsK)
{
    // Two columns of a and b whole pixels: the first is 100 a / (a + b)
    // percent of the table, rounded down.
    TableFields f = fresh(1, 2);
    f.percentWidth = true;
    // Every pair of whole-pixel widths up to 299 is checked, about 89,000 tables. Using multiples
    // of 15 twips makes each width an exact pixel count, so the expected value is exact integer
    // division.
    for (int a = 1; a <= 299; ++a) {
        for (int b = 1; b <= 299; ++b) {
            f.columnWidths = {a * 15, b * 15};
            const QString out = generateTable(f);
            const QString first = QStringLiteral("<td width=\"%1%\"").arg(100 * a / (a + b));
            const QString second = QStringLiteral("<td width=\"%1%\"").arg(100 * b / (a + b));
            const qsizetype at = out.indexOf(first);
            ASSERT_GE(at, 0) << a << " and " << b << " pixels:\n" << out.toStdString();
            // The second column's width must appear after the first column's in the output.
            ASSERT_GE(out.indexOf(second, at + first.size()), 0) << a << " and " << b << " pixels";
        }
    }
}

TEST(TableMarkup, WideGridsCountPastSixteenBits)
{
    // Twenty columns of 1900 twips are 38000 twips, past a 16-bit count.
    TableFields f = fresh(1, 20);
    f.percentWidth = true;
    const QString out = generateTable(f);
    // Each of twenty equal columns is one twentieth of the total, so 5%.
    EXPECT_EQ(out.count(QStringLiteral("<td width=\"5%\"")), 20);
    f.percentWidth = false;
    // 60000 twips is 4000 pixels per column, and twenty columns total 1.2 million twips.
    f.columnWidths.fill(60000);
    EXPECT_EQ(generateTable(f).count(QStringLiteral("<td width=\"4000\"")), 20);
}
