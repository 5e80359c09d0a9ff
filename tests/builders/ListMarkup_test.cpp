/*
 * Checks generateList, which turns ListFields into list markup, without any dialog. withItems
 * builds fields of a given type with plain, uncoloured items. Small cases compare opening and
 * closing tags or numbering codes directly, and many-line lists are compared with golden files.
 */
#include "builders/ListMarkup.h"
#include "tests/support/GoldenFiles.h"


#include <gtest/gtest.h>
#include <functional>

namespace {

using Type = ListFields::Type;

// Each item's other fields are empty or zero, so only the type and the texts differ from default
// fields.
ListFields withItems(Type type, const QStringList& texts)
{
    ListFields f;
    f.type = type;
    for (const QString& t : texts)
        f.items << ListItem{t, 0, QString(), 0};
    return f;
}

} // namespace

TEST(ListMarkup, FreshOrderedListOfOneItem)
{
    // Default fields give start "1" and type "1" for an ordered list.
    EXPECT_EQ(generateList(withItems(Type::Ordered, {QStringLiteral("Apples")})),
              QStringLiteral("<!-- Begin List -->\r\n<ol start=\"1\" type=\"1\">\r\n<li>Apples</li>\r\n</ol>\r\n"
                             "<!-- End List -->"));
}

TEST(ListMarkup, OpeningTags)
{
    struct Case {
        const char* name;
        std::function<void(ListFields&)> edit;
        const char* opening;
        const char* closing;
    };
    const Case cases[] = {
        {"ordered", [](ListFields&) {}, "<ol start=\"1\" type=\"1\">", "</ol>"},
        {"no start", [](ListFields& f) { f.start.clear(); f.numbering = numberingType(QStringLiteral("Small Roman Numerals")); },
         "<ol type=\"i\">", "</ol>"},
        {"start as typed", [](ListFields& f) { f.start = QStringLiteral("7a"); f.numbering = QStringLiteral("A"); },
         "<ol start=\"7a\" type=\"A\">", "</ol>"},
        {"unordered keeps no numbering", [](ListFields& f) { f.type = Type::Unordered; f.start = QStringLiteral("4"); },
         "<ul>", "</ul>"},
        {"itemized", [](ListFields& f) { f.type = Type::Menu; }, "<menu>", "</menu>"},
        {"directory", [](ListFields& f) { f.type = Type::Directory; }, "<dir>", "</dir>"},
    };
    for (const Case& c : cases) {
        // Each case starts from a one-item ordered list and edits only what it tests.
        ListFields f = withItems(Type::Ordered, {QStringLiteral("x")});
        c.edit(f);
        // Five lines are expected: the begin comment, the opening tag, the one item, the closing
        // tag and the end comment.
        const QStringList lines = generateList(f).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 5) << c.name;
        EXPECT_EQ(lines[1], QString::fromUtf8(c.opening)) << c.name;
        EXPECT_EQ(lines[2], QStringLiteral("<li>x</li>")) << c.name;
        EXPECT_EQ(lines[3], QString::fromUtf8(c.closing)) << c.name;
    }
}

TEST(ListMarkup, NumberingTypes)
{
    const struct { const char* name; const char* value; } cases[] = {
        {"Regular Numbers", "1"},        {"Large Letters", "A"},         {"Small Letters", "a"},
        {"Large Roman Numerals", "I"},   {"Small Roman Numerals", "i"},
    };
    // numberingType maps the label shown in the dialog to the HTML type code.
    for (const auto& c : cases)
        EXPECT_EQ(numberingType(QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.name;
}

// Many-line lists are compared with golden files; see tests/data/lists/README.md.
TEST(ListMarkup, GoldenFiles)
{
    struct Case {
        const char* name;
        std::function<ListFields()> make;
    };
    const Case cases[] = {
        {"definition", [] {
             // withItems leaves the definitions empty, so each one is set afterwards.
             ListFields f = withItems(Type::Definition, {QStringLiteral("HTML"), QStringLiteral("CSS")});
             f.items[0].definition = QStringLiteral("Markup");
             f.items[1].definition = QStringLiteral("Style");
             return f;
         }},
        {"definition-colours", [] {
             // The second term is empty and has no definition, with item colours on.
             ListFields f = withItems(Type::Definition, {QStringLiteral("Term"), QString()});
             f.useItemColors = true;
             f.items[0].definition = QStringLiteral("Meaning");
             // Only the first definition gets a colour; the other colours stay at zero.
             f.items[0].definitionColor = 0x00FF00;
             return f;
         }},
        {"one-item-coloured", [] {
             // Once a colour is chosen every item carries a span, black where
             // none was set.
             ListFields f = withItems(Type::Unordered, {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
             f.useItemColors = true;
             f.items[1].color = 0x0000FF;
             return f;
         }},
        {"markup-and-empty-items", [] {
             // The texts hold markup, an ampersand and a %1, plus an empty item, so the golden
             // file records how each one is passed through.
             return withItems(Type::Directory, {QStringLiteral("<b>bold</b> & %1"), QString(), QStringLiteral("last")});
         }},
    };
    // Each case's markup is compared with its golden file in the lists data folder.
    goldentest::expectGoldenFiles(QStringLiteral("lists"), cases, [](const Case& c) { return generateList(c.make()); });
}
