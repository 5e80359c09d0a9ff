/*
 * Checks the text the style sheet builders produce from field values. Full sheets are checked
 * against golden files and line by line, then the inline and in-tag forms, then the property
 * catalogue behind the property numbers. The StyleValueTable that keeps values per element, with
 * its row removal and growth, is checked last. Properties are always written in catalogue order,
 * whatever order the values were set in.
 */
#include "builders/StyleCatalogue.h"
#include "builders/StyleSheetMarkup.h"
#include "builders/StyleTable.h"
#include "tests/support/GoldenFiles.h"


#include <gtest/gtest.h>
#include <functional>

namespace {

// 62 values, those named set.
QStringList values(std::initializer_list<std::pair<int, const char*>> set)
{
    // Starts with PropertyCount empty strings, the length of a full row, and fills only the
    // positions named.
    QStringList v(StyleCatalogue::PropertyCount);
    for (const auto& [i, value] : set)
        v[i] = QString::fromUtf8(value);
    return v;
}

// fields builds the input lazily; name selects the golden file the output is compared with.
struct GoldenCase {
    const char* name;
    std::function<FullStyleFields()> fields;
};

const GoldenCase goldenCases[] = {
    {"body-with-style-tags", [] {
         return FullStyleFields{true, {{"body", values({{17, "RED"}, {1, "12pt"}})}}};
     }},
    {"body-without-style-tags", [] {
         return FullStyleFields{false, {{"body", values({{17, "RED"}, {1, "12pt"}})}}};
     }},
    {"empty-rules-and-duplicates", [] {
         // body has no value at all, and p appears twice with different values, so both empty
         // rules and repeated selectors end up in a golden file.
         return FullStyleFields{true, {{"body", values({})}, {"p", values({{61, "hand"}, {0, "Arial, sans-serif"}})},
                                       {"p", values({{13, "#FF8000"}, {50, "rect(top right bottom left)"}})}}};
     }},
    {"every-property", [] {
         // Gives property i the value v<i>, so a wrong name or order in the output can be traced
         // back to its number.
         QStringList all;
         for (int i = 0; i < StyleCatalogue::PropertyCount; ++i)
             all << QStringLiteral("v%1").arg(i);
         return FullStyleFields{false, {{"h1", all}}};
     }},
    {"no-elements", [] { return FullStyleFields{true, {}}; }},
};

} // namespace

TEST(StyleSheetMarkup, GoldenFiles)
{
    goldentest::expectGoldenFiles(QStringLiteral("stylesheets"), goldenCases,
                                  [](const GoldenCase& c) { return generateFullStyleSheet(c.fields()); });
}

TEST(StyleSheetMarkup, FullSheetLinesInCatalogueOrder)
{
    // Set colour before size: the sheet still lists font-size (1) first.
    const QString text = generateFullStyleSheet({true, {{"body", values({{17, "RED"}, {1, "12pt"}})}}});
    EXPECT_EQ(text.split(QStringLiteral("\r\n")),
              (QStringList{"<style type=\"text/css\">", "<!--", "/* <![CDATA[ */", "", "body {",
                           " font-size: 12pt;", " color: RED;", "}", "", "/* ]]> */", "-->", "</style>"}));
    // Without style tags the rule alone is written, ending in a blank line.
    EXPECT_EQ(generateFullStyleSheet({false, {{"body", values({{1, "12pt"}})}}}),
              QStringLiteral("body {\r\n font-size: 12pt;\r\n}\r\n\r\n"));
}

TEST(StyleSheetMarkup, InlineAndInTag)
{
    struct Case {
        const char* name;
        InlineStyleFields fields;
        const char* expect;
    };
    // Each case's fields are the element, the row of values, a flag and the selected text. With
    // the flag set, br closes itself and the selection is left out. Otherwise the selection goes
    // on its own line between the tags, and values are copied as typed, quotes included.
    const Case cases[] = {
        {"empty element closes itself, selection dropped",
         {"br", values({{17, "RED"}}), true, "gone"}, "<br style=\" color: RED;\" />"},
        {"selection on its own line",
         {"div", values({{7, "center"}, {2, "italic"}}), false, "Hello"},
         "<div style=\" font-style: italic; text-align: center;\">\r\nHello\r\n</div>"},
        {"no selection, no property", {"span", values({}), false, ""}, "<span style=\"\">\r\n\r\n</span>"},
        {"values as typed", {"p", values({{0, "\"Times\""}}), false, "x"},
         "<p style=\" font-family: \"Times\";\">\r\nx\r\n</p>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(generateInlineStyle(c.fields), QString::fromUtf8(c.expect)) << c.name;

    // With no value set the attribute is still written, as style="".
    EXPECT_EQ(generateInTagStyle({values({})}), QStringLiteral(" style=\"\""));
    // cursor (61) was set before position (54), yet position comes first in the output.
    EXPECT_EQ(generateInTagStyle({values({{61, "wait"}, {54, "absolute"}})}),
              QStringLiteral(" style=\" position: absolute; cursor: wait;\""));
    // A short list counts as unset beyond its end.
    EXPECT_EQ(generateInTagStyle({{QStringLiteral("Arial")}}), QStringLiteral(" style=\" font-family: Arial;\""));
}

// Each case gives a property's number, name and category, then the first and last of the values
// offered and how many there are. font-family offers none, and z-index offers only auto.
TEST(StyleCatalogue, NumbersNamesAndCategories)
{
    struct Case {
        int property;
        const char* name;
        int category;
        const char* first;
        const char* last;
        int count;
    };
    const Case cases[] = {
        {0, "font-family", 0, nullptr, nullptr, 0},
        {1, "font-size", 0, "8pt", "xx-large", 16},
        {4, "font-weight", 0, "normal", "900", 13},
        {5, "line-height", 0, "normal", "24pt", 13},
        {9, "text-indent", 0, "2pt", "24pt", 12},
        {13, "background-color", 1, "transparent", "YELLOW", 17},
        {17, "color", 1, "AQUA", "YELLOW", 16},
        {18, "border-bottom-color", 2, "AQUA", "YELLOW", 16},
        {37, "margin-bottom", 2, "auto", "24px", 12},
        {44, "padding-top", 2, "2px", "24px", 11},
        {45, "table-layout", 2, "auto", "fixed", 2},
        {46, "display", 3, "block", "list-item", 4},
        {51, "height", 4, "auto", "500px", 11},
        {55, "top", 4, "auto", "50px", 6},
        {58, "z-index", 4, "auto", "auto", 1},
        {60, "page-break-before", 5, "auto", "right", 4},
        {61, "cursor", 2, "auto", "help", 16},
    };
    ASSERT_EQ(StyleCatalogue::propertyNames().size(), StyleCatalogue::PropertyCount);
    for (const Case& c : cases) {
        EXPECT_EQ(StyleCatalogue::propertyNames()[c.property], QString::fromUtf8(c.name)) << c.property;
        EXPECT_EQ(StyleCatalogue::categoryOf(c.property), c.category) << c.name;
        const QStringList offered = StyleCatalogue::valuesOffered(c.property);
        EXPECT_EQ(offered.size(), c.count) << c.name;
        if (c.first) {
            EXPECT_EQ(offered.value(0), QString::fromUtf8(c.first)) << c.name;
            EXPECT_EQ(offered.value(offered.size() - 1), QString::fromUtf8(c.last)) << c.name;
        }
    }
    // The padding-top list skips 6px, so its 11 values are not an even run of steps.
    EXPECT_FALSE(StyleCatalogue::valuesOffered(44).contains(QStringLiteral("6px")));
}

// Row 1 is removed: row 2 moves to 1, row 99 moves to 98, and row 99 becomes empty. The row count
// stays at KeptRows.
TEST(StyleValueTable, RemovalMovesLaterRowsUpAndFreesTheLast)
{
    StyleValueTable t;
    t.setValue(0, 17, QStringLiteral("RED"));
    t.setValue(1, 1, QStringLiteral("12pt"));
    t.setValue(2, 2, QStringLiteral("italic"));
    t.setValue(99, 3, QStringLiteral("small-caps"));
    t.removeRow(1);
    EXPECT_EQ(t.value(0, 17), QStringLiteral("RED"));
    EXPECT_EQ(t.value(1, 2), QStringLiteral("italic"));
    EXPECT_EQ(t.value(1, 1), QString());
    EXPECT_EQ(t.value(98, 3), QStringLiteral("small-caps"));
    // An element added later at the last position starts without values.
    EXPECT_EQ(t.row(99), QStringList(StyleCatalogue::PropertyCount));
    EXPECT_EQ(t.rowCount(), StyleValueTable::KeptRows);

    // Removing a row outside the table changes nothing.
    t.removeRow(-1);
    t.removeRow(100);
    EXPECT_EQ(t.value(0, 17), QStringLiteral("RED"));
}

// Setting row 120 grows the table to 121 rows, and removing row 0 moves that value to 119. A
// property number of 62 or a row of -1 is ignored. clear shrinks the table back to KeptRows empty
// rows.
TEST(StyleValueTable, ListsPastAHundredKeepTheirValues)
{
    StyleValueTable t;
    t.setValue(120, 61, QStringLiteral("help"));
    EXPECT_EQ(t.rowCount(), 121);
    EXPECT_EQ(t.value(120, 61), QStringLiteral("help"));
    t.removeRow(0);
    EXPECT_EQ(t.value(119, 61), QStringLiteral("help"));
    t.setValue(3, 62, QStringLiteral("ignored"));
    t.setValue(-1, 0, QStringLiteral("ignored"));
    EXPECT_EQ(t.value(3, 62), QString());
    t.clear();
    EXPECT_EQ(t.rowCount(), StyleValueTable::KeptRows);
    EXPECT_EQ(t.value(0, 17), QString());
}
