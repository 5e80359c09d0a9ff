// The per-line colour model on its own: edits that split, join and span
// lines must keep every character's format and every line's length.
#include "platform/ColorModel.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;

// One letter per character: '.' plain, 'r' red, 'B' blue bold.
QString formats(const ColorModel& m)
{
    QString out;
    for (qsizetype i = 0; i < m.lineCount(); ++i) {
        if (i > 0)
            out += u'|';
        m.forEach(i, 0, m.line(i).length, [&](qsizetype n, ColorModel::Format f) {
            const QChar c = f.color == Red ? u'r' : f.color == Blue ? u'B' : u'.';
            out += QString(n, c);
        });
    }
    return out;
}

TEST(ColorModelTest, ReplaceKeepsFormatsAroundTheChangeAndSplitsLines)
{
    struct Case {
        const char* name;
        qsizetype line, offset, removed;
        QString inserted;
        QString expected;  // per line, '|' between lines
        qsizetype lines;   // lines standing where the changed ones stood
    };
    // Start: "abcd\r\nefgh\r\nij" with "bc" red, line 1 all red, "ij" plain.
    const Case cases[] = {
        {"insert in a line", 0, 2, 0, "XY", ".rBBr...|rrrrrr|..", 1},
        {"insert a line end", 0, 2, 0, "\r\n", ".rBB|r...|rrrrrr|..", 2},
        {"remove a line end", 0, 4, 2, "", ".rr.rrrrrr|..", 1},
        {"replace over lines", 0, 1, 9, "Z", ".Brr|..", 1},
        {"remove everything", 0, 0, 14, "", "", 1},
        {"insert at the end", 2, 2, 0, "\r\nk", ".rr...|rrrrrr|..BB|B", 2},
        {"insert at the start", 0, 0, 0, "k\r\n", "BBB|.rr...|rrrrrr|..", 2},
    };
    for (const Case& c : cases) {
        ColorModel m;
        m.reset(u"abcd\r\nefgh\r\nij");
        m.overlay(0, {{1, 2, {Red, false}}}, 0, false);
        m.overlay(1, {{0, 6, {Red, false}}}, 0, false);
        const qsizetype lines = m.replace(c.line, c.offset, c.removed, c.inserted, {Blue, true});
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(formats(m), c.expected) << c.name;
    }
}

TEST(ColorModelTest, ReplaceRefusesStretchesThatDoNotFitTheLines)
{
    ColorModel m;
    m.reset(u"ab\r\ncd");
    EXPECT_EQ(m.replace(0, 3, 0, u"x", {}), -1) << "inside a line end";
    EXPECT_EQ(m.replace(1, 0, 3, u"", {}), -1) << "past the text";
    EXPECT_EQ(m.replace(2, 0, 0, u"x", {}), -1) << "no such line";
    EXPECT_EQ(m.lineCount(), 2);
    EXPECT_EQ(m.line(0).length, 4);
}

TEST(ColorModelTest, OverlayOnlyDifferingKeepsCharactersWithoutAColourOfTheirOwn)
{
    ColorModel m;
    m.reset(u"abcd");
    // Black is the default here: plain characters already show it.
    EXPECT_FALSE(m.overlay(0, {{0, 4, {0, false}}}, 0, true));
    EXPECT_EQ(m.formatAt(0, 0).color, ColorModel::NoColor);
    EXPECT_TRUE(m.overlay(0, {{0, 4, {0, false}}}, 0, false));
    EXPECT_EQ(m.formatAt(0, 0).color, 0u);
    // A colour-only change keeps the weight.
    m.overlay(0, {{1, 2, {Red, true}}}, 0, false);
    m.overlay(0, {{0, 4, {Blue, false}, true, false}}, 0, false);
    EXPECT_EQ(m.formatAt(0, 1), (ColorModel::Format{Blue, true}));
    EXPECT_EQ(m.formatAt(0, 3), (ColorModel::Format{Blue, false}));
    const ColorRuns runs = m.runs(0);
    const ColorRuns expected = {{0, 1, Blue, false}, {1, 2, Blue, true}, {3, 1, Blue, false}};
    EXPECT_EQ(runs, expected);
}

} // namespace
