#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include "tests/support/RtfChecks.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString randomText(QRandomGenerator& rng, int maxPieces)
{
    static const char16_t samples[] = {
        u'a', u'Z', u'0', u'9', u' ', u'-', u';', u'?', u'\\', u'{', u'}', u'\t', u'\r', u'\n',
        0x00A0, 0x00E9, 0x00FF, 0x0080, 0x0081, 0x009D, 0x20AC, 0x201C, 0x0160,  // Windows-1252 and its gaps
        0x0430, 0x03B1, 0x4E2D, 0xFFFD, 0x7F, 0x01, 0x00,
    };
    QString text;
    // bounded(maxPieces + 1) draws 0..maxPieces inclusive, so empty text is generated too.
    const int pieces = int(rng.bounded(maxPieces + 1));
    for (int p = 0; p < pieces; ++p) {
        // bounded(6) gives 0..5; values 3, 4 and 5 all fall to the default case, so half the
        // pieces are single sample characters.
        switch (rng.bounded(6)) {
        case 0:
            text += QStringLiteral("\r\n");
            break;
        case 1:
            // Both code points lie above U+FFFF, so this adds two surrogate pairs (four QChars).
            // randomRuns only keeps CR and LF together, so a run boundary may fall inside a pair.
            text += QString::fromUcs4(U"\U0001F600\U00010348");
            break;
        case 2:
            text += QStringLiteral("word");
            break;
        default:
            text += QChar(samples[rng.bounded(int(std::size(samples)))]);
        }
    }
    return text;
}

// Each field is drawn on its own. The empty font name fills two of the seven slots and size 0 two
// of the eight, so "no font" and "no size" come up often.
CharFormat randomFormat(QRandomGenerator& rng)
{
    static const quint32 colors[] = {0, 0x0000FF, 0x008000, 0xFFFFFF, 0x123456};
    static const char* const fonts[] = {"", "", "Arial", "Times New Roman", "Courier New", "Semi;colon {odd}\\",
                                        "\xc3\x9cn\xc3\257code \xe4\xb8\xad"};
    // 205 / 20.0 = 10.25 and 271 / 20.0 = 13.55 are whole twentieths of a point but not half
    // points, while 8.5 is a half point.
    static const double sizes[] = {0, 0, 8, 8.5, 205 / 20.0, 12, 271 / 20.0, 72};
    CharFormat f;
    f.color = colors[rng.bounded(int(std::size(colors)))];
    f.bold = rng.bounded(2);
    f.italic = rng.bounded(2);
    f.underline = rng.bounded(2);
    f.strike = rng.bounded(2);
    f.fontName = QString::fromUtf8(fonts[rng.bounded(int(std::size(fonts)))]);
    f.fontSize = sizes[rng.bounded(int(std::size(sizes)))];
    return f;
}

// Runs over the whole text with random boundaries, never between the CR and
// LF of a line end, merged where neighbours are equal.
template<typename Run, typename MakeRun>
QVector<Run> randomRuns(QRandomGenerator& rng, const QString& text, MakeRun makeRun)
{
    QVector<Run> runs;
    qsizetype pos = 0;
    while (pos < text.size()) {
        // Each run is 1 to 8 characters long (bounded(8) gives 0..7, plus 1), clipped at the text
        // end; from pos 4 a draw of 3 gives end 8.
        qsizetype end = qMin(text.size(), pos + 1 + qsizetype(rng.bounded(8)));
        // In "ab\r\ncd", from pos 0 with a draw of 2 the end is 3, just after the CR. It moves to
        // 4 so the LF stays in the CR's run.
        if (end < text.size() && text.at(end - 1) == u'\r' && text.at(end) == u'\n')
            ++end;
        Run run = makeRun(pos, end - pos);
        if (!runs.isEmpty()) {
            // The new run's start and length are copied onto the previous run, so the equality
            // below compares only the format fields. Equal neighbours then become one longer run,
            // the same form the readers produce.
            Run merged = runs.back();
            merged.length = run.length;
            merged.start = run.start;
            if (merged == run) {
                runs.back().length += run.length;
                pos = end;
                continue;
            }
        }
        runs.append(run);
        pos = end;
    }
    return runs;
}

RichDocument randomDocument(QRandomGenerator& rng)
{
    static const struct { const char* name; double size; } defaults[] = {
        {"Courier New", 8.5}, {"Arial", 12}, {"Times New Roman", 205 / 20.0}, {"", 10}};
    RichDocument doc;
    doc.text = randomText(rng, 60);
    doc.runs = randomRuns<FormatRun>(rng, doc.text, [&](qsizetype start, qsizetype length) {
        return FormatRun{start, length, randomFormat(rng)};
    });
    // count() counts non-overlapping CRLF pairs, so "ab\r\ncd" gives 2 paragraphs. A lone CR or LF
    // starts no paragraph here.
    const qsizetype lines = doc.text.count(QStringLiteral("\r\n")) + 1;
    for (qsizetype i = 0; i < lines; ++i)
        doc.paragraphs.append(ParagraphFormat{Alignment(rng.bounded(4)), bool(rng.bounded(2))});
    const auto& d = defaults[rng.bounded(int(std::size(defaults)))];
    doc.defaultFontName = QString::fromUtf8(d.name);
    doc.defaultFontSize = d.size;
    return doc;
}

::testing::AssertionResult sameDocument(const RichDocument& a, const RichDocument& b)
{
    // Fields are compared in order and only the first difference is reported. Returning an
    // AssertionResult lets ASSERT_TRUE print the message.
    if (a.text != b.text)
        return ::testing::AssertionFailure() << "text differs: " << a.text.toStdString() << " / " << b.text.toStdString();
    if (a.runs != b.runs) {
        auto failure = ::testing::AssertionFailure() << "runs differ:";
        // Walks to the length of the longer list and skips equal pairs. It prints the first
        // differing pair (either side may be absent) and then stops.
        for (qsizetype i = 0; i < qMax(a.runs.size(), b.runs.size()); ++i) {
            const auto* x = i < a.runs.size() ? &a.runs[i] : nullptr;
            const auto* y = i < b.runs.size() ? &b.runs[i] : nullptr;
            if (x && y && *x == *y)
                continue;
            for (const auto* r : {x, y})
                if (r)
                    failure << "\n  " << r->start << "+" << r->length << " color " << r->format.color << " b"
                            << r->format.bold << r->format.italic << r->format.underline << r->format.strike << " '"
                            << r->format.fontName.toStdString() << "' " << r->format.fontSize;
            break;
        }
        return failure;
    }
    if (a.paragraphs != b.paragraphs)
        return ::testing::AssertionFailure() << "paragraphs differ";
    if (a.defaultFontName != b.defaultFontName || a.defaultFontSize != b.defaultFontSize)
        return ::testing::AssertionFailure() << "defaults differ";
    return ::testing::AssertionSuccess();
}

bool sevenBit(const QByteArray& bytes)
{
    // An empty array passes, since all_of is true on an empty range.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; });
}

} // namespace

TEST(RtfRoundTrip, GeneratedDocumentsReadBackUnchanged)
{
    // With a fixed seed, a failing document number reproduces the same document on every run.
    QRandomGenerator rng(20240611);
    for (int n = 0; n < 400; ++n) {
        const RichDocument doc = randomDocument(rng);
        const QByteArray rtf = writeRtf(doc);
        // The writer must escape every non-ASCII character.
        ASSERT_TRUE(sevenBit(rtf)) << rtf.constData();
        const RichDocument back = readRtf(rtf);
        ASSERT_TRUE(sameDocument(doc, back)) << "document " << n << ":\n" << rtf.constData();
    }
}

TEST(RtfRoundTrip, NormalisesWhatItCannotKeep)
{
    // Gaps take the default format, equal neighbours merge, runs past the
    // text are clipped, and a line end takes the format of its CR.
    RichDocument doc;
    doc.text = QStringLiteral("ab\r\ncd");
    const CharFormat bold{0, true, false, false, false, {}, 0};
    // Position 0 is uncovered, so it takes the default format. The CR at 2 is bold and its LF at 3
    // takes that format, so 1..3 merges into one bold run. Position 4 is another gap, and {5, 10}
    // is clipped to {5, 1}. This matches the expected list below.
    doc.runs = {{1, 1, bold}, {2, 1, bold}, {3, 1, CharFormat{}}, {5, 10, bold}};
    const RichDocument back = readRtf(writeRtf(doc));
    EXPECT_EQ(back.text, doc.text);
    const QVector<FormatRun> expected{{0, 1, CharFormat{}}, {1, 3, bold}, {4, 1, CharFormat{}}, {5, 1, bold}};
    EXPECT_EQ(back.runs, expected);
    EXPECT_EQ(back.paragraphs.size(), 2);  // missing paragraph formats read as plain ones

    RichDocument sizes;
    sizes.text = QStringLiteral("abc");
    // 8.549 is rounded to 171 twentieths (8.55). A negative size reads back as no size, and 0.001
    // is raised to one twentieth (0.05).
    sizes.runs = {{0, 1, CharFormat{0, false, false, false, false, {}, 8.549}},
                  {1, 1, CharFormat{0, false, false, false, false, {}, -3}},
                  {2, 1, CharFormat{0, false, false, false, false, {}, 0.001}}};
    const RichDocument sizesBack = readRtf(writeRtf(sizes));
    ASSERT_EQ(sizesBack.runs.size(), 3);
    EXPECT_EQ(sizesBack.runs[0].format.fontSize, 8.55);  // twentieths of a point
    EXPECT_EQ(sizesBack.runs[1].format.fontSize, 0.0);   // no size: the default
    EXPECT_EQ(sizesBack.runs[2].format.fontSize, 0.05);  // the smallest size kept
}

TEST(RtfRoundTrip, WhatOtherProgramsSee)
{
    // Half-point sizes need no private word; others get the nearest \fs.
    RichDocument doc;
    doc.text = QStringLiteral("ab");
    doc.runs = {{0, 1, CharFormat{0, false, false, false, false, {}, 8.5}},
                {1, 1, CharFormat{0, false, false, false, false, {}, 13.55}}};
    const QByteArray rtf = writeRtf(doc);
    // 8.5 points is 17 half points, so \fs17 alone carries it. 13.55 is 271 twentieths: \fs27
    // gives the nearest half point (13.5), and \lvfs271 carries the exact value.
    EXPECT_TRUE(rtf.contains("\\fs17 a"));
    EXPECT_TRUE(rtf.contains("\\fs27\\lvfs271 b"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
}

TEST(RtfRoundTrip, ColourCacheForm)
{
    QRandomGenerator rng(7);
    static const quint32 colors[] = {0, 0x800000, 0x008000, 0x0000FF, 0xC0C0C0};
    for (int n = 0; n < 200; ++n) {
        const QString text = randomText(rng, 80);
        const ColorRuns runs = randomRuns<ColorRun>(rng, text, [&](qsizetype start, qsizetype length) {
            return ColorRun{start, length, colors[rng.bounded(int(std::size(colors)))], bool(rng.bounded(2))};
        });
        // Font and size are fixed here; only text, colours and the flag vary.
        const QByteArray rtf = writeColorRtf(text, runs, QStringLiteral("Courier New"), 8.5);
        ASSERT_TRUE(sevenBit(rtf));
        const ColorDocument back = readColorRtf(rtf);
        ASSERT_EQ(back.text, text) << rtf.constData();
        ASSERT_EQ(back.runs, runs) << rtf.constData();
        EXPECT_EQ(back.fontName, "Courier New");
        EXPECT_EQ(back.fontSize, 8.5);
        // The full reader sees the same document.
        const RichDocument full = readRtf(rtf);
        // The cache form must also be a valid document for the general reader, with one run per
        // colour run.
        ASSERT_TRUE(rtfchecks::keepsInvariants(full));
        EXPECT_EQ(full.runs.size(), runs.size());
    }
}

TEST(RtfRoundTrip, ColourCacheFormFillsGapsAndClipsRuns)
{
    const QString text = QStringLiteral("<p>x</p>");
    // The second run is clipped to the 8-character text, giving {5, 3}. The third starts inside
    // the first run's range and does not appear in the result. The gap 3..5 comes back as colour 0
    // with the flag off.
    const ColorRuns runs{{0, 3, 0xFF, true}, {5, 100, 0xFF, false}, {1, 1, 0xFF00, false}};
    const ColorDocument back = readColorRtf(writeColorRtf(text, runs, QStringLiteral("Arial"), 10.25));
    const ColorRuns expected{{0, 3, 0xFF, true}, {3, 2, 0, false}, {5, 3, 0xFF, false}};
    EXPECT_EQ(back.runs, expected);
    // 10.25 is kept exactly, not rounded to a half point.
    EXPECT_EQ(back.fontSize, 10.25);
}

// The cache form carries a stamp of the program's own beside any font name,
// and the general reader sees the same document around it.
TEST(RtfRoundTrip, ColourCacheFormKeepsItsStamp)
{
    // stampBack is the stamp the reader should return. In the last case the braces, backslash,
    // blank and semicolon are dropped, leaving "abcdef".
    struct Case {
        const char* name;
        QString fontName;
        double fontSize;
        QByteArray stamp;
        QByteArray stampBack;
    };
    const Case cases[] = {
        {"plain stamp", QStringLiteral("Courier New"), 8.5, "1f3a-v2.0", "1f3a-v2.0"},
        {"no stamp", QStringLiteral("Courier New"), 8.5, "", ""},
        {"odd font name", QStringLiteral("Semi;colon {odd}\\ \\pard"), 10.25, "abc", "abc"},
        {"font name beyond Windows-1252", QString::fromUtf8("\xc3\x9cn \xe4\xb8\xad"), 12, "abc", "abc"},
        {"stamp with characters RTF would read", QStringLiteral("Arial"), 9, "a}b{c\\d e;f", "abcdef"},
    };
    // The first run covers the 13 characters of the opening tag. The text also holds a non-ASCII
    // letter, a CJK character, braces, a backslash, CRLFs and a tab.
    const QString text = QString::fromUtf16(u"<p class=\"x\">caf\u00E9 \u4E2D {\\}</p>\r\n\tnext\r\n9");
    const ColorRuns runs{{0, 13, 0x800000, false}, {13, 10, 0, true}, {23, 4, 0x800000, false},
                         {27, text.size() - 27, 0x0000FF, false}};
    for (const Case& c : cases) {
        const QByteArray rtf = writeColorRtf(text, runs, c.fontName, c.fontSize, c.stamp);
        const ColorDocument back = readColorRtf(rtf);
        EXPECT_EQ(back.text, text) << c.name;
        EXPECT_EQ(back.runs, runs) << c.name;
        EXPECT_EQ(back.fontName, c.fontName) << c.name;
        EXPECT_EQ(back.fontSize, c.fontSize) << c.name;
        EXPECT_EQ(back.stamp, c.stampBack) << c.name;
        const RichDocument full = readRtf(rtf);
        EXPECT_EQ(full.text, text) << c.name;
        // The general reader takes the cache form's font as the document default.
        EXPECT_EQ(full.defaultFontName, c.fontName) << c.name;
    }
}

// A cache file that another program re-saved or a hand edited is still read
// for its text and colours, but its stamp is no longer trusted.
TEST(RtfRoundTrip, ColourCacheFormChangedByOthersReadsWithoutItsStamp)
{
    const QString text = QString::fromUtf16(u"<b>caf\u00E9</b>\r\nend");
    const ColorRuns runs{{0, 3, 0x0000FF, true}, {3, 4, 0, false}, {7, 4, 0x0000FF, true},
                         {11, 5, 0, false}};
    const QByteArray good = writeColorRtf(text, runs, QStringLiteral("Courier New"), 8.5, "stamp1");
    ASSERT_EQ(readColorRtf(good).stamp, "stamp1");
    struct Case {
        const char* name;
        QByteArray rtf;
    };
    // Each case changes one spot in an otherwise valid file; ASSERT_NE below proves the replace
    // matched. The first case relies on the writer emitting lower-case hex.
    QByteArray upperHex = good;
    upperHex.replace("\\'e9", "\\'E9");
    QByteArray bodyGroup = good;
    bodyGroup.replace("end}", "{\\*\\generator x}end}");
    QByteArray boldOne = good;
    // \b1 means the same as \b to an RTF reader, but it is not the cache form's own spelling.
    boldOne.replace("\\b<", "\\b1<");
    const Case cases[] = {
        {"hex digits in capitals", upperHex},
        {"a group in the body", bodyGroup},
        {"bold spelled with a parameter", boldOne},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.rtf, good) << c.name;
        const ColorDocument back = readColorRtf(c.rtf);
        EXPECT_EQ(back.text, text) << c.name;
        EXPECT_EQ(back.runs, runs) << c.name;
        // Text and runs survive every edit; only the stamp is dropped.
        EXPECT_EQ(back.stamp, "") << c.name;
    }
}

// The cache form's own reading gives what the general reader gives for \u
// values that no text holds: U+FFFD, never NUL or half a pair.
TEST(RtfRoundTrip, ColourCacheFormReadsUnicodeValuesAsTheGeneralReader)
{
    const QByteArray good =
        writeColorRtf(QStringLiteral("<p>x</p>"), {{0, 8, 0xFF, false}}, QStringLiteral("Courier New"), 8.5, "s1");
    const QString bad(QChar(0xFFFD));
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const struct { const char* body; QString text; } cases[] = {
        {"\\u0?", bad},
        {"\\u-4064?", QString(QChar(0xF020))},
        {"\\u-10179?\\u-8704?", smile},
        {"\\u-10179?", bad},
        {"\\u-8704?", bad},
        {"\\u-10179?y", bad + QStringLiteral("y")},
        {"\\u-10179?\\cf1 y", bad + QStringLiteral("y")},
        {"\\u-10179?\\u-10179?\\u-8704?", bad + smile},
        {"\\u-8704?\\u-10179?", bad + bad},
        {"\\u65537?", bad},
    };
    for (const auto& c : cases) {
        QByteArray rtf = good;
        // The writer places the "x" right before "</p>". Without that, the replace would leave the
        // file unchanged, which the next line catches.
        rtf.replace("x</p>", QByteArray(c.body) + "</p>");
        ASSERT_NE(rtf, good);
        const QString text = QStringLiteral("<p>") + c.text + QStringLiteral("</p>");
        EXPECT_EQ(readColorRtf(rtf).text, text) << c.body;
        EXPECT_EQ(readRtf(rtf).text, text) << c.body;
    }
}
