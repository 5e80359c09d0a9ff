// Undo steps keep a box's text and colours shared with it piece by piece and
// line chunk by line chunk. On a text large enough for many pieces and
// chunks, edits that cross their edges must leave every kept step as it was
// and keep the box's own pieces equal to its text.
#include "platform/RichBuffer.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;

struct Step {
    QString text;
    ColorRuns runs;
    TextSnapshot boxText;
    ColorSnapshot boxColors;
};

Step take(const RichBuffer& b)
{
    return Step{b.Text(), b.colorRuns(), b.textSnapshot(), b.colorSnapshot()};
}

QString largeText()
{
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("<p class=\"line\">line %1 of the page</p>\r\n").arg(i);
    return text;
}

} // namespace

TEST(BoxSnapshotTest, EditsAcrossPiecesAndChunksLeaveKeptStepsWhole)
{
    RichBuffer b;
    b.setDefaultFormat("Courier New", 10, 0, 0xFFFFFF);
    b.setText(largeText());
    b.applyColorRuns({{0, 5000, Red, false}, {40000, 30000, Blue, true}});
    QRandomGenerator rng(7);
    const QString inserts[] = {
        QStringLiteral("x"),
        QStringLiteral("\r\n"),
        QStringLiteral("a\r\nb\r\nc"),
        QString(70000, u'w'),  // more than any piece
        QStringLiteral("<td>\r\n").repeated(600),  // more lines than any chunk
    };
    std::vector<Step> steps;
    for (int i = 0; i < 120; ++i) {
        if (i % 4 == 0)
            steps.push_back(take(b));
        const qsizetype n = b.length();
        const qsizetype start = rng.bounded(int(n + 1));
        // Up to some 90k characters removed: several pieces and chunks.
        const qsizetype len = rng.bounded(4) == 0 ? rng.bounded(90000) : rng.bounded(40);
        b.select(start, len);
        switch (rng.bounded(3)) {
        case 0:
            b.setSelText(inserts[rng.bounded(int(std::size(inserts)))]);
            break;
        case 1:
            b.setSelColor(rng.bounded(2) ? Red : Blue);
            b.setSelText(inserts[rng.bounded(3)]);
            break;
        default:
            b.applyColorRuns({{start, len, Blue, rng.bounded(2) == 0}});
            break;
        }
        ASSERT_EQ(b.textSnapshot().toString(), b.Text()) << "edit " << i;
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        ASSERT_EQ(s.boxText.toString(), s.text) << "step " << k;
        b.setText(s.boxText.toString());
        b.restoreColors(s.boxColors);
        EXPECT_EQ(b.Text(), s.text) << "step " << k;
        EXPECT_EQ(b.colorRuns(), s.runs) << "step " << k;
    }
}

// A step restored over text it was not taken from (a caller's slip) still
// colours what fits, as its runs would, and never reads past the text.
TEST(BoxSnapshotTest, ColoursOfOtherTextAreLaidOverAsRuns)
{
    struct Case {
        const char* name;
        QString taken;
        QString restoredOver;
        ColorRuns expected;
    };
    const Case cases[] = {
        {"shorter text", "<p>ab</p>\r\n<b>c</b>", "<p>ab</p>", {{0, 9, Red, false}}},
        {"longer text", "<p>", "<p>abc\r\nmore", {{0, 3, Red, false}, {3, 9, 0, false}}},
        {"lines split elsewhere", "ab\r\ncd", "abc\r\nd", {{0, 6, Red, false}}},
    };
    for (const Case& c : cases) {
        RichBuffer b;
        b.setDefaultFormat("Courier New", 10, 0, 0xFFFFFF);
        b.setText(c.taken);
        b.applyColorRuns({{0, b.length(), Red, false}});
        const ColorSnapshot colours = b.colorSnapshot();
        b.setText(c.restoredOver);
        b.restoreColors(colours);
        EXPECT_EQ(b.colorRuns(), c.expected) << c.name;
    }
}
