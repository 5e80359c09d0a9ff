/*
 * Feeds readRtf four kinds of input and checks rtfchecks::keepsInvariants on every result: each
 * prefix of the fixture files, random byte strings, hand-built hostile inputs, and each prefix of
 * writeRtf's own output. No test expects particular text except the deep-nesting case. A reader
 * that hangs or crashes fails the run outright rather than failing an assertion.
 */
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include "tests/support/RtfChecks.h"
#include "tests/support/TestSupport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace platform;

// The reader must return on any input, and what it returns must still keep
// the document invariants callers index by.
TEST(RtfFuzz, TruncatedFixtures)
{
    for (const char* name : {"wordpad.rtf", "word.rtf", "cp1251.rtf", "nested.rtf"}) {
        const QByteArray data = testsupport::readFile(testsupport::dataPath(QStringLiteral("rtf/") + QLatin1String(name)));
        ASSERT_FALSE(data.isEmpty()) << name;
        // n runs from 0 through data.size(), so both the empty prefix and the whole file are read.
        for (qsizetype n = 0; n <= data.size(); ++n) {
            const RichDocument doc = readRtf(data.left(n));
            ASSERT_TRUE(rtfchecks::keepsInvariants(doc)) << name << " cut at " << n;
        }
    }
}

TEST(RtfFuzz, RandomBytes)
{
    // A fixed seed repeats the same inputs on every run, so a failure reproduces.
    QRandomGenerator rng(99);
    // The escapes put three backslashes and a quote in the set, which weights picks toward control
    // words and \' escapes. sizeof counts the closing NUL, which the bound below leaves out.
    static const char alphabet[] = "{}\\\\\\'abcdefuplrsqnt0123456789-* ;\r\n";
    for (int n = 0; n < 2000; ++n) {
        // Odd n prefix an RTF header with a code page, so half the inputs reach the code-page
        // decoding and half start without a header.
        QByteArray data = n % 2 ? "{\\rtf1\\ansi\\ansicpg932 " : "";
        const int size = int(rng.bounded(300));
        for (int i = 0; i < size; ++i)
            data += rng.bounded(4) ? alphabet[rng.bounded(int(sizeof alphabet - 1))] : char(rng.bounded(256));
        // The hex dump lets a failing input be rebuilt exactly.
        ASSERT_TRUE(rtfchecks::keepsInvariants(readRtf(data))) << data.toHex().constData();
    }
}

TEST(RtfFuzz, HostileInput)
{
    const QByteArray cases[] = {
        QByteArray(200000, '{') + "x" + QByteArray(200000, '}'),
        "{\\rtf1" + QByteArray(100000, '{') + "\\b deep}x",
        "{\\rtf1 a\\bin2147483647 b}",
        "{\\rtf1 a\\bin-5 b}",
        "{\\rtf1 \\u-99999999999999 \\uc999999999 \\u65 bc}",
        "{\\rtf1 \\fs99999999999 a\\lvfs-4 b\\cf-2147483648 c\\f99999999999 d}",
        "{\\rtf1{\\fonttbl{\\f5 " + QByteArray(100000, 'n') + "}} a}",
        "{\\rtf1 \\" + QByteArray(100000, 'a') + "123 x}",
        "{\\rtf1 \\ansicpg65001 \xe2\x82 \\'ac\\'e2\\'82\\'ac}",
        "{\\rtf1 \\ansicpg-1 \\'80}",
        "{\\*\\*\\*}{\\*}{\\*\\pn}}}}",
    };
    for (const QByteArray& data : cases)
        EXPECT_TRUE(rtfchecks::keepsInvariants(readRtf(data))) << data.left(60).constData();
    // Even under 200000 levels of braces, the one character inside still comes through as text.
    EXPECT_EQ(readRtf(cases[0]).text, "x");
}

TEST(RtfFuzz, TruncatedWriterOutput)
{
    RichDocument doc;
    // Mixes Latin, euro, a character beyond the BMP, a tab, braces, a backslash and CRLFs, so the
    // writer emits each kind of escape and cuts land inside them.
    doc.text = QString::fromUtf8("A\u00e9\u20ac\U0001F600\t{\\}\r\nsecond line\r\n");
    doc.runs = {{0, 3, CharFormat{0xFF, true, true, true, true, QStringLiteral("Arial"), 13.55}},
                {3, doc.text.size() - 3, CharFormat{}}};
    // Two CRLFs, the last at the end, make three lines, hence three paragraph entries.
    doc.paragraphs = {{Alignment::Center, true}, {Alignment::Right, false}, {}};
    const QByteArray rtf = writeRtf(doc);
    // Cutting the writer's output at every length leaves groups unclosed and escapes half written.
    for (qsizetype n = 0; n <= rtf.size(); ++n) {
        const RichDocument part = readRtf(rtf.left(n));
        ASSERT_TRUE(rtfchecks::keepsInvariants(part)) << n;
    }
}
