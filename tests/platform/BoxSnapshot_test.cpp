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
        // Pieces hold Latin-1 in one byte a character and anything else
        // in two: both kinds, and a piece turning from one to the other.
        QStringLiteral("caf\u00e9 \u00a0&"),
        QStringLiteral("\u20ac \u201cquoted\u201d \U0001F600"),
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

// Typing changes the piece under the caret where it lies. Pieces of Latin-1
// text hold one byte a character: a character past Latin-1 typed into one
// must turn it to two bytes a character, not lose the character.
TEST(BoxSnapshotTest, TypingKeepsEveryCharacterInThePieceItChanges)
{
    RichBuffer b;
    b.setText(largeText());
    const TextSnapshot before = b.textSnapshot();
    const QString original = b.Text();
    QString model = original;
    struct Edit {
        const char* name;
        qsizetype at;
        qsizetype removed;
        QString inserted;
    };
    const Edit edits[] = {
        {"a letter", 100, 0, QStringLiteral("x")},  // the shared piece is copied once
        {"Latin-1 past ASCII", 101, 0, QStringLiteral("\u00e9\u00a0")},
        {"past Latin-1", 103, 0, QStringLiteral("\u20ac")},
        {"a letter after it", 104, 0, QStringLiteral("y")},
        {"a surrogate pair", 105, 0, QStringLiteral("\U0001F600")},
        {"Backspace over half of it", 106, 1, QString()},
        {"replacing it all", 100, 6, QStringLiteral("\u201cz\u201d")},
        {"across the next piece's edge", 8000, 400, QStringLiteral("\u00ff\u0100")},
    };
    for (const Edit& e : edits) {
        b.select(e.at, e.removed);
        b.setSelText(e.inserted);
        model.replace(e.at, e.removed, e.inserted);
        ASSERT_EQ(b.Text(), model) << e.name;
        EXPECT_EQ(b.textSnapshot().toString(), model) << e.name;
    }
    EXPECT_EQ(before.toString(), original);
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

// Colours made for a text before a box holds it, then given to the box that
// takes the text, read back as the same runs laid over that box: line ends
// of every kind, stretches that start or end inside a CR LF, runs out of
// order, and runs of the default colour, which stay without a colour of
// their own and follow it when it changes.
TEST(BoxSnapshotTest, ColoursMadeAheadReadBackAsTheRunsLaidOver)
{
    constexpr quint32 Fore = 0x112233;
    const QString page = largeText().repeated(3);  // large enough to be taken in parallel
    struct Case {
        const char* name;
        QString text;
        ColorRuns runs;
    };
    const Case cases[] = {
        {"empty text", QString(), {{0, 3, Red, true}}},
        {"crlf lines", QStringLiteral("<p>\r\nx\r\n\r\n</p>"), {{0, 3, Blue, false}, {3, 4, Red, true}, {9, 4, Fore, false}}},
        {"inside a line end", QStringLiteral("ab\r\ncd\r\n"), {{3, 2, Red, false}, {1, 3, Blue, true}, {7, 1, Red, true}}},
        {"lone cr and lf", QStringLiteral("a\rb\nc\r\n"), {{0, 9, Red, false}, {2, 3, Fore, true}}},
        {"reserved characters", QString::fromUtf16(u"a\u2029b\r\n\uFDD0c\uFDD1"), {{0, 2, Blue, false}, {4, 4, Red, true}}},
        {"past the end", QStringLiteral("abc"), {{1, 40, Red, false}, {-5, 6, Blue, false}}},
        {"large page", page, {{0, 5000, Red, false}, {4990, 30, Fore, true}, {200000, 150000, Blue, true}, {100, 20, Blue, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichBuffer laid;
        laid.setDefaultFormat("Courier New", 10, Fore, 0xFFFFFF);
        laid.setText(c.text);
        laid.applyColorRuns(c.runs);
        RichBuffer given;
        given.setDefaultFormat("Courier New", 10, Fore, 0xFFFFFF);
        given.setText(c.text);
        given.restoreColors(TextDocumentBox::colorsFor(c.text, c.runs, Fore));
        EXPECT_EQ(given.Text(), laid.Text());
        EXPECT_EQ(given.textSnapshot().toString(), laid.Text());
        EXPECT_EQ(given.colorRuns(), laid.colorRuns());
        laid.setDefaultFormat("Courier New", 10, Red, 0xFFFFFF);
        given.setDefaultFormat("Courier New", 10, Red, 0xFFFFFF);
        EXPECT_EQ(given.colorRuns(), laid.colorRuns());
    }
    // A page large enough to be taken in parallel keeps its characters and
    // holds every kind of line end as one CR LF.
    RichBuffer big;
    big.setText(QString::fromUtf16(u"a\rb\nc\u2029\r\n").repeated(40000));
    EXPECT_EQ(big.Text(), QString::fromUtf16(u"a\r\nb\r\nc\u2029\r\n").repeated(40000));
    EXPECT_EQ(big.lineCount(), 120001);
    EXPECT_EQ(big.Find(QStringLiteral("c\u2029\r\na"), 0), 6);
}
