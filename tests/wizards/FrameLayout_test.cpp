/*
 * Tests the FrameLayout model and generateFrameset, which turns a layout's fields() into frame and
 * frameset markup. Each test builds a layout through laidOut, which fixes the number of outer
 * groups and whether they are rows or columns, then edits frames or group sizes. It then checks
 * either the model's own answers or the exact generated text. Small outputs are compared inline.
 * Larger layouts are compared with golden data in the "frames" set.
 */
#include "wizards/FrameLayout.h"
#include "tests/support/GoldenFiles.h"


#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

// Separator for the expected texts: a single frame's line ends with one, while the joined
// two-column text has none after its last line.
const QString CrLf = QStringLiteral("\r\n");
// Attribute tail of an untouched frame: border off, scrolling off and noresize written;
// FrameProperties shows how each flag changes its part.
const QString Plain = QStringLiteral("frameborder=\"0\" scrolling=\"no\" noresize=\"noresize\">");

// Every test starts here because beginLayout must run before counts, sizes or frames are read;
// rowsFirst true makes groups rows and names frames RowNColM, false makes columns named ColNRowM.
FrameLayout laidOut(bool rowsFirst, int groups)
{
    FrameLayout l(rowsFirst);
    l.beginLayout(groups);
    return l;
}

// Expected line for an untouched frame with an empty source and the given name, without a line
// end.
QString frame(const char* name) { return QStringLiteral("<frame src=\"\" name=\"%1\" ").arg(QLatin1String(name)) + Plain; }

} // namespace

// readCount gives a group count only in 1 to 4. Leading spaces and trailing words are allowed, and
// the &H2 form gives 2. "4.5" is refused while "3.9" gives 3, so the range test sees the value
// before its fraction is dropped.
TEST(FrameLayout, CountIsOneToFourByItsLeadingNumber)
{
    const struct {
        const char* text;
        std::optional<int> groups;
    } cases[] = {
        {"", std::nullopt},      {"0", std::nullopt},   {"5", std::nullopt}, {"-2", std::nullopt},
        {"abc", std::nullopt},   {"4.5", std::nullopt}, {"1", 1},            {"4", 4},
        {" 3 columns", 3},       {"&H2", 2},
        // A fraction keeps its whole part, so the grids shown and the
        // groups written agree.
        {"2.5", 2},              {"1.99", 1},           {"3.9", 3},
    };
    // Streaming the text makes a failure name its case.
    for (const auto& c : cases)
        EXPECT_EQ(FrameLayout::readCount(QString::fromUtf8(c.text)), c.groups) << c.text;
}

TEST(FrameLayout, StartValues)
{
    const FrameLayout cols = laidOut(false, 3);
    // LastGroup is zero-based: three groups give 2.
    EXPECT_EQ(cols.LastGroup(), 2);
    // frame takes the position within a group first and the group second, so frame(0, 1) is the
    // first frame of the second column.
    EXPECT_EQ(cols.frame(0, 1).name, QStringLiteral("Col2Row1"));
    // A group starts with one frame, yet frame(3, 0) already has a name, so all four slots of each
    // group exist from beginLayout on.
    EXPECT_EQ(cols.frame(3, 0).name, QStringLiteral("Col1Row4"));
    // Three columns share 100 with the fraction dropped, giving 33%; the other axis is always
    // 100%.
    EXPECT_EQ(cols.frame(0, 2).width, QStringLiteral("33%"));
    EXPECT_EQ(cols.frame(0, 2).height, QStringLiteral("100%"));
    const FrameProps& f = cols.frame(0, 0);
    EXPECT_EQ(f.source, QString());
    EXPECT_FALSE(f.scrolling || f.border || f.resize);

    // Rows-first swaps the name order and the axes: four rows get 25% height each and full width.
    const FrameLayout rows = laidOut(true, 4);
    EXPECT_EQ(rows.frame(1, 0).name, QStringLiteral("Row1Col2"));
    EXPECT_EQ(rows.frame(0, 3).height, QStringLiteral("25%"));
    EXPECT_EQ(rows.frame(0, 3).width, QStringLiteral("100%"));
}

// Frame counts stay within 1 to 4. Out-of-range requests, and requests for a group that does not
// exist such as 7, return false and change nothing. Each successful add or remove resets every
// frame size in the group to an equal share. So the typed "200" becomes 33% once three frames
// share the group, and removing one of four frames again gives 100 / 3 = 33%.
TEST(FrameLayout, PlusAndMinusStayWithinOneToFourAndReshare)
{
    FrameLayout l = laidOut(false, 1);
    EXPECT_FALSE(l.removeFrame(0)) << "one frame stays";
    EXPECT_EQ(l.frameCount(0), 1);
    l.setFrameSize(0, 0, QStringLiteral("200"));
    EXPECT_TRUE(l.addFrame(0));
    EXPECT_TRUE(l.addFrame(0));
    // Three frames share 33% each; the shares need not add up to 100.
    EXPECT_EQ(l.frameSize(0, 0), QStringLiteral("33%")) << "a typed height is reset";
    EXPECT_EQ(l.frameSize(2, 0), QStringLiteral("33%"));
    EXPECT_TRUE(l.addFrame(0));
    EXPECT_FALSE(l.addFrame(0)) << "four frames at most";
    EXPECT_EQ(l.frameCount(0), 4);
    EXPECT_TRUE(l.removeFrame(0));
    EXPECT_EQ(l.frameSize(1, 0), QStringLiteral("33%"));
    EXPECT_FALSE(l.addFrame(7));
}

// Unlike frame sizes, a group size survives addFrame: the frame added after setGroupSize still
// reports "200", while column 0 keeps its 50% share.
TEST(FrameLayout, GroupSizeReachesEveryFrameOfTheGroupEvenOnesAddedLater)
{
    FrameLayout l = laidOut(false, 2);
    l.addFrame(1);
    l.setGroupSize(1, QStringLiteral("200"));
    l.addFrame(1);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(l.groupSize(p, 1), QStringLiteral("200")) << p;
    EXPECT_EQ(l.groupSize(0, 0), QStringLiteral("50%")) << "the other column keeps its own";
}

TEST(FrameLayout, SingleFrameIsOneLineWithItsLineEnd)
{
    // With one frame and one group, no frameset wrapper is written, only the frame line.
    EXPECT_EQ(generateFrameset(laidOut(false, 1).fields()), frame("Col1Row1") + CrLf);
    EXPECT_EQ(generateFrameset(laidOut(true, 1).fields()), frame("Row1Col1") + CrLf);
}

// The outer frameset lists column widths. The two-frame column becomes a nested rows frameset, and
// the one-frame column is written as a bare frame line.
TEST(FrameLayout, TwoColumnsWithTwoFramesInTheFirst)
{
    FrameLayout l = laidOut(false, 2);
    l.addFrame(0);
    const QStringList expected = {
        QStringLiteral("<frameset cols=\"50%,50%\">"),
        QStringLiteral("<frameset rows=\"50%,50%\">"),
        frame("Col1Row1"),
        frame("Col1Row2"),
        QStringLiteral("</frameset>"),
        frame("Col2Row1"),
        QStringLiteral("</frameset>"),
    };
    EXPECT_EQ(generateFrameset(l.fields()), expected.join(CrLf));
}

// Each case edits frame (0, 0) of a one-frame layout. Clearing the name drops the name attribute.
// Scrolling switches between yes and no, resize removes noresize, and border writes 1 or 0. Source
// and name go in exactly as typed, including spaces, &, < and >.
TEST(FrameLayout, FrameProperties)
{
    struct Case {
        const char* name;
        std::function<void(FrameProps&)> edit;
        const char* line;
    };
    const Case cases[] = {
        {"fresh", [](FrameProps&) {}, R"(<frame src="" name="Col1Row1" frameborder="0" scrolling="no" noresize="noresize">)"},
        {"no name", [](FrameProps& f) { f.name.clear(); }, R"(<frame src="" frameborder="0" scrolling="no" noresize="noresize">)"},
        {"scrollbars", [](FrameProps& f) { f.scrolling = true; }, R"(<frame src="" name="Col1Row1" frameborder="0" scrolling="yes" noresize="noresize">)"},
        {"resizable", [](FrameProps& f) { f.resize = true; }, R"(<frame src="" name="Col1Row1" frameborder="0" scrolling="no">)"},
        {"border", [](FrameProps& f) { f.border = true; }, R"(<frame src="" name="Col1Row1" frameborder="1" scrolling="no" noresize="noresize">)"},
        {"as typed", [](FrameProps& f) { f.source = QStringLiteral("a b.htm?x=1&y=2"); f.name = QStringLiteral("<main>"); },
         R"(<frame src="a b.htm?x=1&y=2" name="<main>" frameborder="0" scrolling="no" noresize="noresize">)"},
    };
    for (const Case& c : cases) {
        FrameLayout l = laidOut(false, 1);
        c.edit(l.frame(0, 0));
        EXPECT_EQ(generateFrameset(l.fields()), QString::fromUtf8(c.line) + CrLf) << c.name;
    }
}

// Larger layouts are compared with golden files; see tests/data/frames/README.md.
TEST(FrameLayout, GoldenFiles)
{
    struct Case {
        const char* name;
        bool rowsFirst;
        int groups;
        std::function<void(FrameLayout&)> edit;
    };
    const Case cases[] = {
        {"three-columns", false, 3, [](FrameLayout&) {}},
        {"rows-first", true, 2, [](FrameLayout& l) {
             l.addFrame(1);
             l.addFrame(1);
             l.setGroupSize(0, QStringLiteral("120"));
             l.setFrameSize(1, 1, QStringLiteral("*"));
         }},
        {"four-by-four", false, 4, [](FrameLayout& l) {
             // Group g gets g extra frames, so the groups hold 1, 2, 3 and 4 frames, and the edits
             // below touch frames that exist only after these adds.
             for (int g = 0; g < 4; ++g)
                 for (int i = 0; i < g; ++i)
                     l.addFrame(g);
             l.frame(0, 3).source = QStringLiteral("menu.htm");
             l.frame(3, 3).resize = true;
             l.frame(2, 2).scrolling = true;
             l.frame(1, 1).border = true;
             l.frame(0, 0).name.clear();
         }},
        {"single-row-of-frames", true, 1, [](FrameLayout& l) {
             l.addFrame(0);
             l.addFrame(0);
         }},
    };
    // Runs the lambda for each case and checks its output against the golden data kept for that
    // case's name.
    goldentest::expectGoldenFiles(QStringLiteral("frames"), cases, [](const Case& c) {
        FrameLayout l = laidOut(c.rowsFirst, c.groups);
        c.edit(l);
        return generateFrameset(l.fields());
    });
}
