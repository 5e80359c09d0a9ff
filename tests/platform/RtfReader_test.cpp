/*
 * Checks readRtf against fixture files and against small bodies built in place. It compares the
 * plain text, the format of the run under a chosen character, the per-line paragraph formats and
 * the default font. readBody wraps each body in a fixed header so that \f0, \f1 and \cf1 mean
 * known things. formatOf finds the run covering a needle's first character, and lines splits the
 * text on CRLF so its entries line up one to one with doc.paragraphs. Two tests instead run the
 * external program named by LORVANE_RTF2TEXT on a fixture and compare its standard output.
 */
#include "platform/rtf/RtfReader.h"

#include "tests/support/RtfChecks.h"
#include "tests/support/TestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

using platform::Alignment;
using platform::CharFormat;
using platform::ParagraphFormat;
using platform::RichDocument;
using platform::readRtf;

namespace {

RichDocument readFixture(const char* name)
{
    return readRtf(testsupport::readFile(testsupport::dataPath(QStringLiteral("rtf/") + QLatin1String(name))));
}

RichDocument readBody(const char* body)
{
    // Font 0 is the \deff font and font 1 is Courier. Colour entry 0 is empty and entry 1 is pure
    // red, which the tests expect back as 0x0000FF, red in the low byte.
    return readRtf(QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}}"
                              "{\\colortbl;\\red255\\green0\\blue0;}") + body + "}");
}

// What lorvane-rtf2text prints for a fixture.
QString textAidOutput(const char* name)
{
    // EXPECT rather than ASSERT is used because gtest's ASSERT macros only work in functions
    // returning void. On a timeout or a bad exit the test still goes on to compare whatever output
    // exists.
    QProcess aid;
    aid.start(QStringLiteral(LORVANE_RTF2TEXT), {testsupport::dataPath(QStringLiteral("rtf/") + QLatin1String(name))});
    EXPECT_TRUE(aid.waitForFinished(30000)) << name;
    EXPECT_EQ(aid.exitCode(), 0) << name;
    // The tool's output uses bare "\n" line ends, so the expected strings here differ from the
    // reader's CRLF text.
    return QString::fromUtf8(aid.readAllStandardOutput());
}

// A text ending in CRLF yields a trailing empty entry, matching the extra paragraph the reader
// keeps after the last break.
QStringList lines(const RichDocument& doc) { return doc.text.split(QStringLiteral("\r\n")); }

// The format of the first character of `needle` in the document's text.
CharFormat formatOf(const RichDocument& doc, const QString& needle)
{
    // Only the first occurrence counts, so needles are chosen to be unique in the text. When the
    // needle is missing, at is -1 and no run contains it, so both the EXPECT and the ADD_FAILURE
    // below report.
    const qsizetype at = doc.text.indexOf(needle);
    EXPECT_GE(at, 0) << needle.toStdString();
    // Runs are half-open: the run {3, 5} covers positions 3 through 7.
    for (const auto& run : doc.runs)
        if (at >= run.start && at < run.start + run.length)
            return run.format;
    ADD_FAILURE() << "no run at " << at;
    return {};
}

// Arguments follow CharFormat's aggregate order: colour, four flags, font name, size.
CharFormat fmt(quint32 color, bool b, bool i, bool u, bool s, const char* font, double size)
{
    return CharFormat{color, b, i, u, s, QString::fromUtf8(font), size};
}

} // namespace

TEST(RtfReader, WordPadDocument)
{
    const RichDocument doc = readFixture("wordpad.rtf");
    ASSERT_TRUE(rtfchecks::keepsInvariants(doc));
    // Six entries for six paragraphs: the text ends in CRLF, so the last line is empty.
    EXPECT_EQ(lines(doc), QStringList({"Plain bold and italic and under and struck.", "Centred red 14", "First item",
                                       "Second green", QString::fromUtf8("Caf\u00e9 \u201cquoted\u201d\tend"), ""}));
    EXPECT_EQ(doc.defaultFontName, "Arial");
    EXPECT_EQ(doc.defaultFontSize, 12.0);

    // An empty font name marks text in the document's default font; only "Caf" names another font.
    const struct { const char* text; CharFormat format; } cases[] = {
        {"Plain", fmt(0, false, false, false, false, "", 10)},
        {"bold", fmt(0, true, false, false, false, "", 10)},
        {"italic", fmt(0, false, true, false, false, "", 10)},
        {"under", fmt(0, false, false, true, false, "", 10)},
        {"struck", fmt(0, false, false, false, true, "", 10)},
        {"Centred", fmt(0x0000FF, false, false, false, false, "", 14)},
        {"green", fmt(0x008000, false, false, false, false, "", 10)},
        {"Caf", fmt(0, false, false, false, false, "Times New Roman", 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatOf(doc, QString::fromUtf8(c.text)), c.format) << c.text;

    // One format per line from lines(doc), the empty last line included.
    const QVector<ParagraphFormat> paragraphs{
        {Alignment::Left, false}, {Alignment::Center, false}, {Alignment::Left, true},
        {Alignment::Left, true},  {Alignment::Right, false},  {Alignment::Right, false},
    };
    EXPECT_EQ(doc.paragraphs, paragraphs);
}

TEST(RtfReader, WordProcessorDocument)
{
    const RichDocument doc = readFixture("word.rtf");
    // Text inside skipped destinations must be dropped, along with raw picture bytes that contain
    // braces.
    ASSERT_TRUE(rtfchecks::keepsInvariants(doc));
    // Header, style sheet, list table, info, field instruction and picture
    // bytes (braces included) stay out of the text; list text too.
    EXPECT_EQ(lines(doc), QStringList({"Heading Big nested deep back", "Apple", "Pear",
                                       QString::fromUtf8("Unicode: \u54c8\u20ac and \u2014 done"), "link after text",
                                       QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442"), ""}));
    EXPECT_EQ(doc.defaultFontName, "Times New Roman");
    EXPECT_EQ(doc.defaultFontSize, 11.0);

    // Size 0 and an empty font mark text where neither was set or where the default was chosen.
    const struct { const char* text; CharFormat format; } cases[] = {
        {"Heading", fmt(0, false, false, false, false, "Arial", 12)},
        {"Big", fmt(0, true, false, false, false, "Arial", 16)},
        {"nested", fmt(0, false, true, false, false, "Arial", 12)},
        {"deep", fmt(0, false, true, true, false, "Arial", 12)},
        {"back", fmt(0, false, true, false, false, "Arial", 12)},
        {"Apple", fmt(0, false, false, false, false, "", 0)},
        {"link", fmt(0xFF0000, false, false, true, false, "", 0)},
        {"after", fmt(0, false, false, false, false, "", 0)},
        {"\u041f", fmt(0, false, false, false, false, "Arial Cyr", 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatOf(doc, QString::fromUtf8(c.text)), c.format) << c.text;

    // Seven entries for six text lines plus the trailing empty one; "Apple" and "Pear" are the
    // bulleted list items.
    const QVector<ParagraphFormat> paragraphs{
        {Alignment::Left, false}, {Alignment::Left, true},  {Alignment::Left, true},    {Alignment::Justify, false},
        {Alignment::Left, false}, {Alignment::Left, false}, {Alignment::Left, false},
    };
    EXPECT_EQ(doc.paragraphs, paragraphs);
}

TEST(RtfReader, CodePageFromAnsicpg)
{
    const RichDocument doc = readFixture("cp1251.rtf");
    // The \' bytes are decoded with the code page that \ansicpg names, not Latin-1.
    EXPECT_EQ(lines(doc), QStringList({QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442, "
                                                         "\u043c\u0438\u0440! \u0410"),
                                       ""}));
    EXPECT_EQ(doc.defaultFontName, "Courier New");
}

TEST(RtfReader, GroupsSaveAndRestoreCharacterState)
{
    const RichDocument doc = readFixture("nested.rtf");
    ASSERT_TRUE(rtfchecks::keepsInvariants(doc));
    // The last character, j, is in the text but has no format case.
    EXPECT_EQ(doc.text, "abcdefghij");
    const struct { const char* text; CharFormat format; } cases[] = {
        {"a", fmt(0, false, false, false, false, "", 0)},
        {"b", fmt(0, true, false, false, false, "", 0)},
        {"c", fmt(0, true, true, false, false, "", 0)},
        {"d", fmt(0x0000FF, true, true, false, false, "Courier", 15)},
        {"e", fmt(0, true, true, false, false, "", 0)},
        {"f", fmt(0, true, false, false, false, "", 0)},
        {"g", fmt(0, false, false, false, false, "", 0)},
        {"h", fmt(0, true, true, true, false, "", 0)},
        {"i", fmt(0, false, false, false, false, "", 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatOf(doc, QString::fromUtf8(c.text)), c.format) << c.text;
}

TEST(RtfReader, ControlWordsAndSymbols)
{
    const struct { const char* body; const char* text; } cases[] = {
        {"a\\emdash b\\endash c", "a\u2014b\u2013c"},
        {"\\bullet\\lquote x\\rquote\\ldblquote y\\rdblquote", "\u2022\u2018x\u2019\u201cy\u201d"},
        {"a\\~b\\-c\\_d", "a\u00a0b\u00adc\u2011d"},  // \- is an optional hyphen
        {"a\\tab b\\line c", "a\tb\r\nc"},
        {"\\{\\}\\\\", "{}\\"},
        {"a\\\r\nb", "a\r\nb"},                         // backslash before a line end is \par
        {"a\r\nb\rc\nd", "abcd"},                        // raw line ends are not text
        {"\\u8364?\\u-10179\\'3f\\u-8704?", "\u20ac\U0001F600"},
        {"\\uc0\\u8364 x", "\u20acx"},
        {"\\uc2\\u8364 ab c", "\u20ac c"},
        {"\\u8364{x}", "\u20acx"},                       // a group ends the fallback early
        {"\\u8364\\'80\\'80", "\u20ac\u20ac"},
        {"\\u8364\\emdash x", "\u20acx"},                // a control word counts as one fallback character
        {"\\'0d\\'0a\\'0d", "\r\n\r"},
        {"\\'e9\\'E9\\'zz\\'4", "\u00e9\u00e9zz4"},
        {"\\bin3 {}\\x", "x"},
        {"a\\cell b\\row c", "a\tb\r\nc"},
        {"{\\*\\bkmkstart x}a{\\*\\unknown {b}c}d", "ad"},
        {"\\b1 a\\b0 b\\strike1 c", "abc"},
        {"x\\ThisIsNotAWord99 y\\fs-5 z", "xyz"},
    };
    for (const auto& c : cases) {
        const RichDocument doc = readBody(c.body);
        EXPECT_EQ(doc.text, QString::fromUtf8(c.text)) << c.body;
        EXPECT_TRUE(rtfchecks::keepsInvariants(doc)) << c.body;
    }
}

TEST(RtfReader, ParagraphFormats)
{
    // Trace: \qc persists across \par until \pard, so a and b are centred. \qr after c still sets
    // c's paragraph, so alignment applies to the whole paragraph whatever its position. The \pn
    // group marks e as bulleted without undoing \qj. \ls2 alone makes f bulleted, and \pard clears
    // both for g.
    const RichDocument doc = readBody("\\qc a\\par b\\par\\pard c\\qr\\par\\pard\\qj d\\par{\\pn\\pnlvlblt}e\\par"
                                      "\\pard\\ls2 f\\par\\pard g");
    const QVector<ParagraphFormat> expected{
        {Alignment::Center, false}, {Alignment::Center, false}, {Alignment::Right, false},
        {Alignment::Justify, false}, {Alignment::Justify, true}, {Alignment::Left, true}, {Alignment::Left, false},
    };
    EXPECT_EQ(lines(doc), QStringList({"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(doc.paragraphs, expected);
}

TEST(RtfReader, ColourAndFontReferences)
{
    // Out-of-range colours and unknown fonts fall back to the defaults.
    const RichDocument doc = readBody("\\cf1 a\\cf9 b\\cf-1 c\\f1 d\\f7 e\\f0 f\\plain\\cf1\\fs17 g");
    // \cf9 is past the two-entry table and \cf-1 is negative, so both give 0. \f0 is the \deff
    // font and \f7 is unknown, so both record an empty name. \plain resets everything before g,
    // and \fs counts half-points: 17 gives 8.5.
    const struct { const char* text; CharFormat format; } cases[] = {
        {"a", fmt(0x0000FF, false, false, false, false, "", 0)},
        {"b", fmt(0, false, false, false, false, "", 0)},
        {"c", fmt(0, false, false, false, false, "", 0)},
        {"d", fmt(0, false, false, false, false, "Courier", 0)},
        {"e", fmt(0, false, false, false, false, "", 0)},
        {"f", fmt(0, false, false, false, false, "", 0)},
        {"g", fmt(0x0000FF, false, false, false, false, "", 8.5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatOf(doc, QString::fromUtf8(c.text)), c.format) << c.text;
}

// A byte in a font that declares its charset is read in that charset, the
// ANSI one (0) included, whatever the document's \ansicpg; a font that
// declares none, or the symbol charset, follows \ansicpg.
TEST(RtfReader, FontCharsetDecidesTheCodePage)
{
    // Each case gives a font declaration, the \' bytes to read, and the text expected from them.
    const struct { const char* font; const char* bytes; const char* text; } cases[] = {
        {"\\fcharset0", "\\'e9\\'e8", "\u00e9\u00e8"},
        {"", "\\'e9\\'e8", "\u0439\u0438"},
        {"\\fcharset2", "\\'e9", "\u0439"},
        {"\\fcharset204", "\\'e9\\'e8", "\u0439\u0438"},
        {"\\fcharset238", "\\'e8", "\u010d"},
        {"\\fcharset161", "\\'e1", "\u03b1"},
        {"\\fcharset162", "\\'f0", "\u011f"},
        {"\\fcharset177", "\\'e0", "\u05d0"},
        {"\\fcharset178", "\\'c7", "\u0627"},
        {"\\fcharset186", "\\'e0", "\u0105"},
        {"\\fcharset163", "\\'c3", "\u0102"},
        {"\\fcharset222", "\\'a1", "\u0e01"},
        {"\\fcharset128", "\\'82\\'a0", "\u3042"},
        {"\\fcharset134", "\\'c4\\'e3", "\u4f60"},
        {"\\fcharset136", "\\'a4\\'a4", "\u4e2d"},
        {"\\fcharset129", "\\'b0\\'a1", "\uac00"},
    };
    for (const auto& c : cases) {
        // The bytes appear twice, once in a group opened with \f1 and once after a top-level \f1,
        // so both ways of selecting the font must decode alike. The document's \ansicpg1251 is the
        // fallback when the font declares no charset.
        const QByteArray rtf = QByteArray("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}{\\f1") + c.font
            + " Other;}}a{\\f1 " + c.bytes + "}b\\f1 " + c.bytes + "}";
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(readRtf(rtf).text, QStringLiteral("a") + text + QStringLiteral("b") + text) << rtf.constData();
    }
    // The default font's charset holds for text before any \f.
    EXPECT_EQ(readRtf("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}}\\'e9}").text,
              QString::fromUtf8("\u00e9"));
}

// "\*" marks a destination to skip only where it opens a group; elsewhere it
// takes nothing with it.
TEST(RtfReader, IgnorableMarkOnlyAtTheStartOfAGroup)
{
    const struct { const char* body; const char* text; } cases[] = {
        {"a\\*\\unknown b", "ab"},
        {"{\\b x\\*\\unknown y}z", "xyz"},
        {"{x\\*\\unknown y}z", "xyz"},
        {"{\\b\\*\\unknown y}z", "yz"},
        {"{\\*\\unknown x}y", "y"},
        {"{\r\n\\*\\unknown x}y", "y"},
        {"{ \\*\\unknown x}y", " xy"},
        {"a\\*\\unknown{b}c\\par d", "abc\r\nd"},
    };
    for (const auto& c : cases) {
        const RichDocument doc = readBody(c.body);
        EXPECT_EQ(doc.text, QString::fromUtf8(c.text)) << c.body;
        EXPECT_TRUE(rtfchecks::keepsInvariants(doc)) << c.body;
    }
}

// \uN is a signed 16-bit number; what lies outside it, NUL and a surrogate
// without its partner read as U+FFFD.
TEST(RtfReader, UnicodeValuesOutOfRange)
{
    const QString bad(QChar(0xFFFD));
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const struct { const char* body; QString text; } cases[] = {
        {"\\u-4064?", QString(QChar(0xF020))},
        {"\\u-32768?\\u32767?\\u65535?", QString::fromUtf16(u"\u8000\u7fff\uffff")},
        {"\\u0?", bad},
        {"\\u-32769?", bad},
        {"\\u-65535?", bad},
        {"\\u65536?", bad},
        {"\\u65537?", bad},
        {"\\u131071?", bad},
        {"\\u99999999999999?", bad},
        {"\\u-10179?\\u-8704?", smile},
        {"\\u-10179?\\b\\u-8704?", smile},
        {"\\u-10179?x", bad + QStringLiteral("x")},
        {"\\u-8704?x", bad + QStringLiteral("x")},
        {"\\u-10179?\\u-10179?\\u-8704?", bad + smile},
        {"\\u-8704?\\u-10179?", bad + bad},
        {"\\u-10179?\\par x", bad + QStringLiteral("\r\nx")},
        {"{\\u-10179?}\\u-8704?", smile},  // halves in two groups
        {"\\u-10179?{\\*\\unknown x}\\u-8704?", smile},
        {"x\\u-10179?", QStringLiteral("x") + bad},
    };
    for (const auto& c : cases) {
        const RichDocument doc = readBody(c.body);
        EXPECT_EQ(doc.text, c.text) << c.body;
        EXPECT_TRUE(rtfchecks::keepsInvariants(doc)) << c.body;
    }
    // A font name spelled in \u follows the same rule.
    EXPECT_EQ(readRtf("{\\rtf1\\deff0{\\fonttbl{\\f0 A\\u0?B;}}x}").defaultFontName, QStringLiteral("A") + bad + "B");
    // A high half left at the end of a font name does not pair with a low half in the body; both
    // read as U+FFFD, and the font name keeps only its own.
    EXPECT_EQ(readRtf("{\\rtf1\\deff0{\\fonttbl{\\f0 A\\u-10179?;}}\\u-8704?}").defaultFontName, QStringLiteral("A") + bad);
}

TEST(RtfReader, TextWithoutRtfHeaderOrClosingBrace)
{
    EXPECT_EQ(readRtf("").text, "");
    // Even empty input yields one paragraph entry, matching lines("") having one empty entry.
    EXPECT_EQ(readRtf("").paragraphs.size(), 1);
    EXPECT_EQ(readRtf("plain words").text, "plain words");
    EXPECT_EQ(readRtf("{\\rtf1 cut off here\\par and").text, "cut off here\r\nand");
    // Input after the brace that closes the outer group is not read.
    EXPECT_EQ(readRtf("{\\rtf1 done} ignored after the end").text, "done");
    // Closing braces before any group opens are ignored.
    EXPECT_EQ(readRtf("}}{\\rtf1 a}").text, "a");
}

// What a document's reader shows: list numbers, footnote marks, one line per
// table row, and no line a section break adds after a paragraph's end.
TEST(RtfReader, ListLabelsFootnoteMarksRowsAndSections)
{
    const struct {
        const char* name;
        const char* body;
        const char* text;
        // bullets lists the bullet flag of each doc.paragraphs entry in order; its length also
        // checks the paragraph count.
        QVector<bool> bullets;  // per line
    } cases[] = {
        {"numbered, older form (label before its list)",
         "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnstart1\\pndec{\\pntxta.}}\\fi-360 One\\par"
         "{\\pntext\\f0 2.\\tab}Two\\par\\pard After",
         "1.\tOne\r\n2.\tTwo\r\nAfter", {false, false, false}},
        {"lettered, older form", "\\pard{\\pntext a)\\tab}{\\*\\pn\\pnlvlbody\\pnlcltr{\\pntxta)}}x",
         "a)\tx", {false}},
        {"bulleted, older form: the bullet is the paragraph's",
         "\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}x\\par{\\pntext\\'b7\\tab}y",
         "x\r\ny", {true, true}},
        {"as this program writes bullets", "\\pard{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}{\\pntext\\'b7\\tab}x",
         "x", {true}},
        {"list not defined in the file, numbered label", "\\pard\\ls3{\\listtext\\pard\\plain 4.\\tab}four\\par\\pard z",
         "4.\tfour\r\nz", {false, false}},
        {"list not defined in the file, bullet label", "\\pard\\ls3{\\listtext\\pard\\plain \\bullet\\tab}dot",
         "dot", {true}},
        {"the label's own \\pard leaves the item's paragraph alone",
         "\\pard\\qc{\\pntext\\pard\\ql 1.\\tab}{\\*\\pn\\pnlvlbody}x", "1.\tx", {false}},
        {"label keeps its format", "\\pard{\\pntext\\b 1.\\tab}{\\*\\pn\\pnlvlbody}x", "1.\tx", {false}},
        {"empty item", "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody}\\par x", "1.\t\r\nx", {false, false}},
        {"footnote marks", "a{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} note}b{\\chftn}{\\footnote c}.",
         "a1b2.", {false}},
        {"footnote numbering from \\ftnstart", "\\ftnstart5 a{\\chftn}{\\footnote\\chftn n}", "a5", {false}},
        {"row ends after its last cell", "\\trowd\\cellx1\\cellx2\\intbl a\\cell b\\cell\\row\\intbl c\\cell d\\cell\\row e",
         "a\tb\r\nc\td\r\ne", {false, false, false}},
        {"an empty last cell stays a cell", "\\intbl a\\cell \\cell\\row", "a\t\r\n", {false, false}},
        {"a Tab typed in the last cell stays", "\\intbl a\\cell b\\tab\\cell\\row", "a\tb\t\r\n", {false, false}},
        {"\\sect after \\par", "a\\par\\sect\\sectd b\\par\\sect", "a\r\nb\r\n", {false, false, false}},
        {"\\sect ends a paragraph", "a\\sect b", "a\r\nb", {false, false}},
        {"\\sect after an empty paragraph", "a\\par\\par\\sect b", "a\r\n\r\nb", {false, false, false}},
    };
    // Every case is read inside readBody's header, so \f0 in a label is Arial. Number and letter
    // labels become text, while bullet labels are dropped in favour of the paragraph's bullet
    // flag.
    for (const auto& c : cases) {
        const RichDocument doc = readBody(c.body);
        EXPECT_EQ(doc.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_TRUE(rtfchecks::keepsInvariants(doc)) << c.name;
        QVector<bool> bullets;
        for (const ParagraphFormat& p : doc.paragraphs)
            bullets << p.bullet;
        EXPECT_EQ(bullets, c.bullets) << c.name;
    }
    // The label's \b stays inside its group: "1." is bold and the item text is not.
    const RichDocument bold = readBody("\\pard{\\pntext\\b 1.\\tab}{\\*\\pn\\pnlvlbody}x");
    EXPECT_EQ(formatOf(bold, QStringLiteral("1.")), fmt(0, true, false, false, false, "", 0));
    EXPECT_EQ(formatOf(bold, QStringLiteral("x")), fmt(0, false, false, false, false, "", 0));
}

// lists.rtf as a word processor writes it: lists defined in its list table
// (numbers, letters on the second level, bullets), footnotes, a table and a
// section break, then a list of the older form.
TEST(RtfReader, DocumentAsTheTextAidPrintsIt)
{
    // A bullet item shows no label here: "Serve" is the only bulleted line and appears without
    // one.
    const QString expected = QString::fromUtf8("Steps:\n1.\tMix\n2.\tBake\na)\tGolden\nServe\nFootnote1 here2.\n"
                                               "Name\tQty\nEggs\t2\nEnd of section\na)\tFirst\nb)\tSecond\n"
                                               "Last line\n\n");
    EXPECT_EQ(textAidOutput("lists.rtf"), expected);

    const RichDocument doc = readFixture("lists.rtf");
    ASSERT_TRUE(rtfchecks::keepsInvariants(doc));
    QStringList bulleted;
    const QStringList all = lines(doc);
    // Both bounds are checked, so a paragraph count that differs from the line count cannot index
    // past either list.
    for (qsizetype i = 0; i < doc.paragraphs.size() && i < all.size(); ++i)
        if (doc.paragraphs[i].bullet)
            bulleted << all[i];
    EXPECT_EQ(bulleted, QStringList{QStringLiteral("Serve")});
}

// charsets.rtf: a Windows-1251 document with a Western font (\fcharset0), a
// Cyrillic one and one that declares no charset; optional hyphens; stray
// "\*" marks inside a group and at the top level; \u values no text holds.
TEST(RtfReader, CharsetsHyphensAndStrayMarksAsTheTextAidPrintsThem)
{
    const QString expected = QString::fromUtf8("Caf\u00e9 cr\u00e8me\n"
                                               "\u041f\u0440\u0438\u0432\u0435\u0442\n"
                                               "\u041f\u0440\u0438\u0432\u0435\u0442\n"
                                               "Hy\u00adphen\u00adated\n"
                                               "bold still bold\n"
                                               "After a stray mark the rest stays\n"
                                               "\ufffd\ufffdx\ufffd\n"
                                               "\n");
    EXPECT_EQ(textAidOutput("charsets.rtf"), expected);
}
