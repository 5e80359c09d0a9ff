#include "document/TextImport.h"

#include "platform/RichText.h"

#include <gtest/gtest.h>

#include <initializer_list>

using platform::Alignment;
using platform::CharFormat;
using platform::ParagraphFormat;
using platform::RichDocument;

namespace {

struct Piece {
    const char* text;
    CharFormat format;
};

// A document from formatted pieces; the default font is Courier New 8.5.
RichDocument document(std::initializer_list<Piece> pieces, QVector<ParagraphFormat> paragraphs = {})
{
    RichDocument doc;
    for (const Piece& p : pieces) {
        const QString text = QString::fromUtf8(p.text);
        doc.runs.append({doc.text.size(), text.size(), p.format});
        doc.text += text;
    }
    if (paragraphs.isEmpty())
        paragraphs.fill(ParagraphFormat{}, doc.text.count(QLatin1String("\r\n")) + 1);
    doc.paragraphs = paragraphs;
    return doc;
}

CharFormat plain() { return {}; }
CharFormat bold() { CharFormat f; f.bold = true; return f; }
CharFormat sized(double points) { CharFormat f; f.fontSize = points; return f; }
CharFormat colored(quint32 color) { CharFormat f; f.color = color; return f; }

const char* const kOpen = "<span style=\"font-weight: normal; font-style: normal; text-decoration: normal;\">\r\n";
const char* const kClose = "</span>\r\n</div>\r\n</span>";
// The line style of default text: Courier New, 8.5 points shown rounded half to even.
const char* const kPlainStyle = "text-align: left; font-size: 8pt; font-family: Courier New; color: #000000;";

QString div(const QString& style) { return QStringLiteral("<div style=\"") + style + QStringLiteral("\">\r\n"); }
QString div(const char* style) { return div(QString::fromUtf8(style)); }
QString lineBreak(const QString& nextStyle) { return QStringLiteral("&nbsp;</span></div>\r\n") + div(nextStyle); }
QString lineBreak(const char* nextStyle) { return lineBreak(QString::fromUtf8(nextStyle)); }

QString page(const QString& body) { return QString::fromUtf8(kOpen) + body + QString::fromUtf8(kClose); }

} // namespace

TEST(RichTextToXHTML, PlainLine)
{
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"Hello world", plain()}})),
              page(div(kPlainStyle) + "<span>Hello world"));
}

TEST(RichTextToXHTML, EmptyDocumentStillGivesOneLine)
{
    EXPECT_EQ(TextImport::RichTextToXHTML(RichDocument{}), page(div(kPlainStyle) + "<span>"));
}

TEST(RichTextToXHTML, BoldWordGetsSpansBeforeAndAfter)
{
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a ", plain()}, {"big", bold()}, {" word", plain()}})),
              page(div(kPlainStyle) + "<span>a </span><span style=\" font-weight: bold;\">big"
                   "</span><span style=\" font-weight: normal;\"> word"));
}

TEST(RichTextToXHTML, LinesCarryTheirFirstCharactersFormat)
{
    // A new line is described by its div; no change span is written for it.
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"one\r\n", plain()}, {"two", bold()}})),
              page(div(kPlainStyle) + "<span>one\r\n"
                   + lineBreak("text-align: left; font-weight: bold; font-size: 8pt; font-family: Courier New; color: #000000;")
                   + "<span>two"));
}

TEST(RichTextToXHTML, AllCharacterChangesInOneSpan)
{
    CharFormat f;
    f.bold = f.italic = f.underline = true;
    f.fontName = QStringLiteral("Arial");
    f.fontSize = 12;
    f.color = 255;
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a", plain()}, {"b", f}, {"c", plain()}})),
              page(div(kPlainStyle) + "<span>a</span><span style=\" font-weight: bold; font-style: italic;"
                   " text-decoration: underline; font-family: Arial; font-size: 12pt; color: #FF0000;\">b"
                   "</span><span style=\" font-weight: normal; font-style: normal; text-decoration: normal;"
                   " font-family: Courier New; font-size: 8.5pt; color: #000000;\">c"));
}

TEST(RichTextToXHTML, BulletedLinesAreItems)
{
    const ParagraphFormat bullet{Alignment::Left, true};
    const ParagraphFormat none{};
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"one\r\ntwo\r\nthree", plain()}}, {bullet, bullet, none})),
              page(div(kPlainStyle) + "<li><span>one\r\n&nbsp;</span></li></div>\r\n" + div(kPlainStyle)
                   + "<li><span>two\r\n&nbsp;</span></li></div>\r\n" + div(kPlainStyle) + "<span>three"));
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"only", plain()}}, {bullet})),
              QString::fromUtf8(kOpen) + div(kPlainStyle) + "<li><span>only</span>\r\n</li></div>\r\n</span>");
}

TEST(RichTextToXHTML, Alignment)
{
    const struct { Alignment alignment; const char* css; } cases[] = {
        {Alignment::Left, "left"}, {Alignment::Right, "right"},
        {Alignment::Center, "center"}, {Alignment::Justify, "justify"},
    };
    for (const auto& c : cases) {
        const QString style = QStringLiteral("text-align: %1; font-size: 8pt; font-family: Courier New; color: #000000;")
                                  .arg(QLatin1String(c.css));
        EXPECT_EQ(TextImport::RichTextToXHTML(document({{"x", plain()}}, {ParagraphFormat{c.alignment, false}})),
                  page(div(style) + "<span>x"))
            << c.css;
    }
}

TEST(RichTextToXHTML, TrailingLineBreakOpensAnEmptyLastLine)
{
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"ab\r\n", plain()}})),
              page(div(kPlainStyle) + "<span>ab\r\n" + lineBreak(kPlainStyle) + "<span>"));
    // The empty last line takes the format of the break before it.
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"ab", plain()}, {"\r\n", bold()}})),
              page(div(kPlainStyle) + "<span>ab</span><span style=\" font-weight: bold;\">\r\n"
                   + lineBreak("text-align: left; font-weight: bold; font-size: 8pt; font-family: Courier New; color: #000000;")
                   + "<span>"));
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a\r\n\r\n", plain()}})),
              page(div(kPlainStyle) + "<span>a\r\n" + lineBreak(kPlainStyle) + "<span>\r\n"
                   + lineBreak(kPlainStyle) + "<span>"));
}

TEST(RichTextToXHTML, Escapes)
{
    const struct { const char* name; const char* text; const char* xhtml; } cases[] = {
        {"two <", "<<", "&lt;&lt;"},
        {"tag", "<b>", "&lt;b&gt;"},
        {"quote", "\"q\"", "&quot;q&quot;"},
        {"four blanks", "a    b", "a&nbsp; &nbsp; b"},
        {"three blanks", "a   b", "a&nbsp;  b"},
        {"ampersand kept", "AT&T", "AT&T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextImport::RichTextToXHTML(document({{c.text, plain()}})),
                  page(div(kPlainStyle) + "<span>" + QString::fromUtf8(c.xhtml)))
            << c.name;
}

TEST(RichTextToXHTML, EscapesKeepTheFormatOfWhatTheyReplace)
{
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a", plain()}, {"<", bold()}, {"b", plain()}})),
              page(div(kPlainStyle) + "<span>a</span><span style=\" font-weight: bold;\">&lt;"
                   "</span><span style=\" font-weight: normal;\">b"));
    // A pair of blanks is replaced as one: the pair takes its first blank's format.
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a ", plain()}, {" b", bold()}})),
              page(div(kPlainStyle) + "<span>a&nbsp; </span><span style=\" font-weight: bold;\">b"));
}

TEST(RichTextToXHTML, TabsByFontSize)
{
    // nbsp 0: the Tab stays.
    const struct { double points; int nbsp; int shown; } cases[] = {
        {8, 16, 8}, {10, 16, 10}, {10.5, 12, 10}, {12, 12, 12}, {14, 10, 14}, {18, 8, 18},
        {24, 6, 24}, {36, 4, 36}, {36.5, 0, 36}, {48, 0, 48},
    };
    for (const auto& c : cases) {
        const QString replacement = c.nbsp ? QStringLiteral("&nbsp;").repeated(c.nbsp) : QStringLiteral("\t");
        const QString style = QStringLiteral("text-align: left; font-size: %1pt; font-family: Courier New; color: #000000;")
                                  .arg(c.shown);
        EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a\tb", sized(c.points)}})),
                  page(div(style) + "<span>a" + replacement + "b"))
            << c.points;
    }
    // The Tab's own size counts, not the line's.
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a", sized(8)}, {"\t", sized(48)}})),
              page(div("text-align: left; font-size: 8pt; font-family: Courier New; color: #000000;")
                   + "<span>a</span><span style=\" font-size: 48pt;\">\t"));
}

TEST(RichTextToXHTML, Colours)
{
    const struct { quint32 color; const char* html; } cases[] = {
        {0, "#000000"}, {255, "#FF0000"}, {65280, "#00FF00"}, {16711680, "#0000FF"},
        {8388736, "#800080"}, {4095, "#FF0F00"}, {16777215, "#FFFFFF"},
    };
    for (const auto& c : cases) {
        const QString style = QStringLiteral("text-align: left; font-size: 8pt; font-family: Courier New; color: %1;")
                                  .arg(QLatin1String(c.html));
        EXPECT_EQ(TextImport::RichTextToXHTML(document({{"x", colored(c.color)}})), page(div(style) + "<span>x"))
            << c.color;
    }
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a", plain()}, {"b", colored(255)}})),
              page(div(kPlainStyle) + "<span>a</span><span style=\" color: #FF0000;\">b"));
}

TEST(RichTextToXHTML, FractionalPointSizes)
{
    // The line shows the size rounded half to even; characters of the line's
    // own size get no span each, and a different size is written as it is.
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"ab", sized(8.5)}, {"cd", sized(9.5)}, {"ef", sized(8.5)}})),
              page(div(kPlainStyle) + "<span>ab</span><span style=\" font-size: 9.5pt;\">cd"
                   "</span><span style=\" font-size: 8.5pt;\">ef"));
    const struct { double points; const char* shown; } cases[] = {
        {10.5, "10"}, {11.5, "12"}, {12.25, "12"}, {7.75, "8"},
    };
    for (const auto& c : cases) {
        const QString style = QStringLiteral("text-align: left; font-size: %1pt; font-family: Courier New; color: #000000;")
                                  .arg(QLatin1String(c.shown));
        EXPECT_EQ(TextImport::RichTextToXHTML(document({{"abc", sized(c.points)}})), page(div(style) + "<span>abc"))
            << c.points;
    }
}

TEST(RichTextToXHTML, FontNamesCannotBreakOutOfTheStyle)
{
    CharFormat f;
    f.fontName = QStringLiteral("X\"><script>alert(1)</script>");
    EXPECT_EQ(TextImport::RichTextToXHTML(document({{"a", f}})),
              page(div("text-align: left; font-size: 8pt; font-family: X&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;;"
                       " color: #000000;")
                   + "<span>a"));
}

TEST(RichTextToXHTML, MissingRunsAndParagraphsTakeDefaults)
{
    RichDocument doc;
    doc.text = QStringLiteral("a\r\nb\nc");
    doc.defaultFontName = QStringLiteral("Arial");
    doc.defaultFontSize = 12;
    const char* style = "text-align: left; font-size: 12pt; font-family: Arial; color: #000000;";
    // A lone LF ends a line as CR LF does.
    EXPECT_EQ(TextImport::RichTextToXHTML(doc),
              page(div(style) + "<span>a\r\n" + lineBreak(style) + "<span>b\n" + lineBreak(style) + "<span>c"));

    // A line past the last paragraph format takes the last one; a gap between runs is default text.
    doc.paragraphs = {ParagraphFormat{Alignment::Center, false}};
    doc.runs = {{0, 1, bold()}};
    const char* centred = "text-align: center; font-size: 12pt; font-family: Arial; color: #000000;";
    EXPECT_EQ(TextImport::RichTextToXHTML(doc),
              page(div("text-align: center; font-weight: bold; font-size: 12pt; font-family: Arial; color: #000000;")
                   + "<span>a</span><span style=\" font-weight: normal;\">\r\n" + lineBreak(centred) + "<span>b\n"
                   + lineBreak(centred) + "<span>c"));
}
