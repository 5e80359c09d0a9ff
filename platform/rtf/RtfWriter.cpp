/*
 * Serialises a RichDocument, or the colour cache's text with its colour and bold runs, into RTF.
 * Each writer first walks its runs to collect the font and colour tables, because writeHeader must
 * emit both before any text. It then walks the runs in order, writing gaps between runs in the
 * default format and, at each run start, only the attributes that changed. RtfOut remembers
 * whether the last thing written was a control word, so a following literal character that would
 * be read as part of that word gets a delimiting blank. ColorBodyOut repeats RtfOut::text's
 * encoding into a presized buffer that it takes over from the header's RtfOut.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/rtf/RtfCodePages_p.h"

#include <QHash>

#include <cmath>
#include <cstring>

namespace platform {
namespace {

// A size in twentieths of a point; 0 for the default (also for sizes that
// are not a positive number).
int sizeTwips(double points)
{
    // Also catches NaN, for which every comparison is false.
    if (!(points > 0))
        return 0;
    const double twips = std::round(points * 20);
    // Rounds to whole twips and clamps to 1..10,000,000 so the int conversion cannot overflow;
    // 0.01 points rounds to 0 and becomes 1, since 0 would mean the default size.
    return twips < 1 ? 1 : twips > 1e7 ? 10000000 : int(twips);
}

// Accumulates RTF in out; m_open is true right after a control word, when a following letter,
// digit, hyphen or blank would be read as part of that word or as its delimiter.
class RtfOut
{
public:
    QByteArray out;

    // A control word; the next literal text may need a delimiting blank.
    void word(const char* w)
    {
        out += w;
        m_open = true;
    }
    void word(const char* w, qint64 n)
    {
        out += w;
        out += QByteArray::number(n);
        m_open = true;
    }
    // Literal RTF that ends in a delimiter or brace, so no blank is needed after it.
    void raw(const char* s)
    {
        out += s;
        m_open = false;
    }
    // Raw RTF that ends in a control word.
    void rawWords(const char* s)
    {
        out += s;
        m_open = true;
    }

    // \fs counts half points, a tenth of twips; a size off that grid writes the rounded \fs plus
    // the exact twips in \lvfs. For example 210 twips gives \fs21, while 215 gives \fs22\lvfs215.
    void size(int twips)
    {
        if (twips % 10 == 0) {
            word("\\fs", twips / 10);
        } else {
            word("\\fs", (twips + 5) / 10);
            word("\\lvfs", twips);
        }
    }

    // Writes text[from, to); a CR LF there becomes \par and `onPar` runs for
    // the line that follows. Returns the position after the last character
    // consumed, one past `to` when the LF of a line end lay just beyond it.
    template<typename OnPar>
    qsizetype text(const QString& text, qsizetype from, qsizetype to, OnPar&& onPar)
    {
        const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype size = text.size();
        qsizetype i = from;
        for (; i < to; ++i) {
            const char16_t c = s[i];
            if (c >= 0x20 && c < 0x7F) {
                // Braces and backslash are RTF syntax and are escaped.
                if (c == '\\' || c == '{' || c == '}') {
                    out += '\\';
                    out += char(c);
                    m_open = false;
                    continue;
                }
                // A blank right after a control word is eaten as its delimiter, so a literal blank
                // needs a second one; a digit, hyphen or letter would otherwise extend the word or
                // its number.
                if (m_open && (c == ' ' || c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                    out += ' ';
                out += char(c);
                m_open = false;
            } else if (c == '\r' && i + 1 < size && s[i + 1] == '\n') {
                raw("\\par\r\n");
                // Skips the LF, so i may end at to + 1 when the CR was the last character in
                // range.
                ++i;
                onPar();
            } else if (c == '\t') {
                word("\\tab");
            } else if (c < 0x80) {
                // Other control characters, such as a lone CR or LF, go out as hex bytes so they
                // stay literal.
                hexByte(quint8(c));
            } else if (const quint8 b = rtfdetail::encode1252(c)) {
                hexByte(b);
            } else {
                out += "\\u";
                out += QByteArray::number(c >= 0x8000 ? int(c) - 65536 : int(c));
                out += '?';
                m_open = false;
            }
        }
        return i;
    }

private:
    void hexByte(quint8 b)
    {
        static const char digits[] = "0123456789abcdef";
        out += "\\'";
        out += digits[b >> 4];
        out += digits[b & 15];
        m_open = false;
    }

    bool m_open = false;
};

// Writes one font table entry, always with charset 0.
void writeFontEntry(RtfOut& w, int index, const QString& name)
{
    w.word("{\\f", index);
    w.word("\\fnil\\fcharset0");
    // A ";" would end the name early; the escaped byte is read as part of it.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) == QLatin1Char(';'))
            w.raw("\\'3b");
        else
            w.text(name, i, i + 1, [] {});
    }
    w.raw(";}");
}

// Font 0 is the default (\deff0); the colour table's empty first entry is the automatic colour, so
// real colours start at index 1, each with red in its low byte, then green, then blue. The default
// size is written only when positive.
void writeHeader(RtfOut& w, const QStringList& fonts, const QVector<quint32>& colors, int defaultTwips)
{
    w.raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i)
        writeFontEntry(w, i, fonts.at(i));
    w.raw("}\r\n{\\colortbl;");
    for (quint32 c : colors) {
        w.word("\\red", c & 0xFF);
        w.word("\\green", (c >> 8) & 0xFF);
        w.word("\\blue", (c >> 16) & 0xFF);
        w.raw(";");
    }
    w.raw("}\r\n");
    if (defaultTwips > 0) {
        w.raw("{\\*\\defchp");
        w.size(defaultTwips);
        w.raw("}\r\n");
    }
}

// Colour 0 is written as \cf0, the table's automatic entry, which reads as 0.
class ColorTable
{
public:
    // Returns the \cf index for a colour, appending it to colors on first sight; only the low 24
    // bits count, so colours differing in the top byte share an entry. Indices start at 1 in order
    // of first use, and the last lookup is cached for runs that repeat a colour.
    int index(quint32 color)
    {
        color &= 0xFFFFFF;
        if (color == 0)
            return 0;
        if (color == m_lastColor)
            return m_lastIndex;
        auto it = m_index.constFind(color);
        if (it == m_index.constEnd()) {
            colors.append(color);
            it = m_index.insert(color, int(colors.size()));
        }
        m_lastColor = color;
        m_lastIndex = *it;
        return *it;
    }
    QVector<quint32> colors;

private:
    QHash<quint32, int> m_index;
    // Starting at 0 is harmless, as colour 0 returns before the cache is checked.
    quint32 m_lastColor = 0;
    int m_lastIndex = 0;
};

// Character attributes as they appear in the output: table indices instead of names and colours,
// and the size in twips with 0 for the default.
struct WrittenFormat {
    int color = 0;  // table index
    bool bold = false, italic = false, underline = false, strike = false;
    int font = 0;   // table index
    int twips = 0;
    friend bool operator==(const WrittenFormat&, const WrittenFormat&) = default;
};

// Emits only what differs between cur and next and then sets cur to next, so cur must always
// describe the state the output is in.
void writeFormatChange(RtfOut& w, WrittenFormat& cur, const WrittenFormat& next)
{
    if (cur == next)
        return;
    if (next.twips == 0 && cur.twips != 0) {
        // Only \plain returns to the default size without naming a size.
        w.word("\\plain");
        // \plain resets every character attribute, so cur becomes the defaults and each attribute
        // of next that differs from them is written again below.
        cur = WrittenFormat{};
    }
    if (cur.color != next.color)
        w.word("\\cf", next.color);
    if (cur.bold != next.bold)
        w.word(next.bold ? "\\b" : "\\b0");
    if (cur.italic != next.italic)
        w.word(next.italic ? "\\i" : "\\i0");
    if (cur.underline != next.underline)
        w.word(next.underline ? "\\ul" : "\\ulnone");
    if (cur.strike != next.strike)
        w.word(next.strike ? "\\strike" : "\\strike0");
    if (cur.font != next.font)
        w.word("\\f", next.font);
    if (cur.twips != next.twips)
        w.size(next.twips);
    cur = next;
}

// \pard and the paragraph's properties are written only for the first line or when the format
// differs from the line before; the \pntext label, a bullet and a Tab, goes before every bulleted
// line's text.
void writeParagraphStart(RtfOut& w, const ParagraphFormat& format, const ParagraphFormat* previous)
{
    if (!previous || !(*previous == format)) {
        w.word("\\pard");
        switch (format.alignment) {
        case Alignment::Left: break;
        case Alignment::Right: w.word("\\qr"); break;
        case Alignment::Center: w.word("\\qc"); break;
        case Alignment::Justify: w.word("\\qj"); break;
        }
        if (format.bullet)
            w.rawWords("{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360");
    }
    if (format.bullet)
        w.raw("{\\pntext\\'b7\\tab}");
}

} // namespace

QByteArray writeRtf(const RichDocument& doc)
{
    const QString& text = doc.text;

    // Font 0 is the document default; runs naming other fonts get entries in order of first use,
    // and runs with no name use font 0.
    QStringList fonts{doc.defaultFontName};
    QHash<QString, int> fontIndex;
    ColorTable colors;
    // The tables must be complete before writeHeader, so this first pass registers every run's
    // colour and font.
    for (const FormatRun& run : doc.runs) {
        colors.index(run.format.color);
        if (!run.format.fontName.isEmpty() && !fontIndex.contains(run.format.fontName)) {
            fontIndex.insert(run.format.fontName, int(fonts.size()));
            fonts.append(run.format.fontName);
        }
    }
    auto written = [&](const CharFormat& f) {
        WrittenFormat w;
        w.color = colors.index(f.color);
        w.bold = f.bold;
        w.italic = f.italic;
        w.underline = f.underline;
        w.strike = f.strike;
        w.font = f.fontName.isEmpty() ? 0 : fontIndex.value(f.fontName);
        w.twips = sizeTwips(f.fontSize);
        return w;
    };

    RtfOut w;
    w.out.reserve(text.size() + doc.runs.size() * 8 + 1024);
    writeHeader(w, fonts, colors.colors, sizeTwips(doc.defaultFontSize));

    // Lines past the end of doc.paragraphs use the default paragraph format.
    static const ParagraphFormat plainParagraph;
    qsizetype line = 0;
    auto paragraph = [&](qsizetype i) -> const ParagraphFormat& {
        return i < doc.paragraphs.size() ? doc.paragraphs.at(i) : plainParagraph;
    };
    writeParagraphStart(w, paragraph(0), nullptr);
    // Run by RtfOut::text after each \par, so line counts the lines started so far and each new
    // line's format is compared with the one before it.
    auto onPar = [&] {
        ++line;
        writeParagraphStart(w, paragraph(line), &paragraph(line - 1));
    };

    WrittenFormat cur;
    qsizetype pos = 0;
    for (const FormatRun& run : doc.runs) {
        // Runs are clamped to the text with negative lengths as 0; a run starting before pos is
        // written from pos, and one wholly before pos is skipped.
        const qsizetype start = qBound(qsizetype(0), run.start, text.size());
        const qsizetype end = qBound(start, run.start + qMax(qsizetype(0), run.length), text.size());
        if (end <= pos)
            continue;
        // A gap before the run is written in the default format.
        if (start > pos) {
            writeFormatChange(w, cur, WrittenFormat{});
            pos = w.text(text, pos, start, onPar);
        }
        // pos can pass end when text() took the LF of a CR LF that straddled the boundary: with a
        // CR at 4 and LF at 5, a run [0,5) returns 6, and a following run [5,6) is skipped.
        if (pos >= end)
            continue;
        writeFormatChange(w, cur, written(run.format));
        pos = w.text(text, pos, end, onPar);
    }
    // Text after the last run is written in the default format.
    if (pos < text.size()) {
        writeFormatChange(w, cur, WrittenFormat{});
        w.text(text, pos, text.size(), onPar);
    }
    w.raw("}");
    return w.out;
}

namespace {

// The colour cache's body, written straight into a buffer: the cache is
// rewritten at every open and save, and appending byte by byte cost as much
// as colouring the page. The bytes are those RtfOut::text writes.
class ColorBodyOut
{
public:
    // The buffer's size is its capacity; the bytes written end at m_len.
    ColorBodyOut(QByteArray&& head, qsizetype expected, bool open)
        : m_out(std::move(head)), m_len(m_out.size()), m_open(open)
    {
        // The head's bytes stay in place; the added capacity is scratch that body text fills and
        // finish trims off.
        m_out.resize(m_len + expected);
    }

    void word(const QByteArray& w)
    {
        reserve(w.size());
        memcpy(m_out.data() + m_len, w.constData(), size_t(w.size()));
        m_len += w.size();
        m_open = true;
    }

    void text(const char16_t* s, qsizetype size, qsizetype from, qsizetype to)
    {
        // The longest form of one character is "\u-32768?".
        reserve((to - from) * 9 + 2);
        // Taken after reserve, since a resize can move the buffer.
        char* o = m_out.data() + m_len;
        static const char digits[] = "0123456789abcdef";
        for (qsizetype i = from; i < to; ++i) {
            const char16_t c = s[i];
            // Fast path: a printable character that needs neither an escape nor a delimiting blank
            // is copied as is; everything else takes the same branches as RtfOut::text.
            if (c > 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}' && c != '-' && !(m_open && isWordChar(c))) {
                *o++ = char(c);
                m_open = false;
                continue;
            }
            if (c >= 0x20 && c < 0x7F) {
                if (c == '\\' || c == '{' || c == '}') {
                    *o++ = '\\';
                } else if (m_open && (c == ' ' || c == '-' || isWordChar(c))) {
                    *o++ = ' ';
                }
                *o++ = char(c);
                m_open = false;
            } else if (c == '\r' && i + 1 < size && s[i + 1] == '\n') {
                // The colour cache has no paragraph formats, so nothing follows \par.
                o = put(o, "\\par\r\n");
                ++i;
                m_open = false;
            } else if (c == '\t') {
                // \tab is a control word, so m_open is set as RtfOut::word would.
                o = put(o, "\\tab");
                m_open = true;
            } else {
                const quint8 b = c < 0x80 ? quint8(c) : rtfdetail::encode1252(c);
                if (c < 0x80 || b) {
                    o = put(o, "\\'");
                    *o++ = digits[b >> 4];
                    *o++ = digits[b & 15];
                } else {
                    o = put(o, "\\u");
                    const QByteArray n = QByteArray::number(c >= 0x8000 ? int(c) - 65536 : int(c));
                    memcpy(o, n.constData(), size_t(n.size()));
                    o += n.size();
                    *o++ = '?';
                }
                m_open = false;
            }
        }
        // Records how much of the scratch capacity is now used.
        m_len = o - m_out.data();
    }

    QByteArray finish()
    {
        // Makes room for the closing brace, then truncates away the unused capacity.
        reserve(1);
        m_out[m_len++] = '}';
        m_out.truncate(m_len);
        return std::move(m_out);
    }

private:
    static bool isWordChar(char16_t c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    static char* put(char* o, const char* s)
    {
        while (*s)
            *o++ = *s++;
        return o;
    }
    void reserve(qsizetype more)
    {
        if (m_len + more <= m_out.size())
            return;
        // Grows at least twofold so repeated calls stay amortised linear, or to the need plus 4096
        // when that is larger.
        m_out.resize(qMax(m_out.size() * 2, m_len + more + 4096));
    }

    QByteArray m_out;
    qsizetype m_len;
    bool m_open;
};

} // namespace

// Writes the text as one paragraph with colour and bold runs in one font and size, keeping the
// stamp in an \*\lvstamp destination that other RTF readers skip. Only letters, digits, '-' and
// '.' of the stamp are kept, and a stamp with none of them is omitted.
QByteArray writeColorRtf(const QString& text, const ColorRuns& runs, const QString& fontName, double fontSize,
                         const QByteArray& stamp)
{
    ColorTable colors;
    for (const ColorRun& run : runs)
        colors.index(run.color);

    RtfOut w;
    writeHeader(w, QStringList{fontName}, colors.colors, sizeTwips(fontSize));
    QByteArray kept;
    for (char c : stamp)
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.')
            kept += c;
    if (!kept.isEmpty()) {
        w.raw("{\\*\\lvstamp ");
        w.raw(kept.constData());
        w.raw("}\r\n");
    }
    // \pard leaves the output right after a control word, hence open is passed as true.
    w.word("\\pard");
    ColorBodyOut body(std::move(w.out), text.size() + runs.size() * 8 + 1024, true);

    // Precomputed \cf words indexed by table index, 0 being the automatic colour.
    QVector<QByteArray> colorWords;
    colorWords.append(QByteArrayLiteral("\\cf0"));
    for (qsizetype i = 0; i < colors.colors.size(); ++i)
        colorWords.append("\\cf" + QByteArray::number(i + 1));
    static const QByteArray boldOn = QByteArrayLiteral("\\b");
    static const QByteArray boldOff = QByteArrayLiteral("\\b0");

    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    int curColor = 0;
    bool curBold = false;
    auto change = [&](int color, bool bold) {
        if (color != curColor)
            body.word(colorWords.at(color));
        if (bold != curBold)
            body.word(bold ? boldOn : boldOff);
        curColor = color;
        curBold = bold;
    };
    // A CR LF is one unit: a run that ends between its CR and LF takes the
    // LF along.
    auto write = [&](qsizetype from, qsizetype to) {
        body.text(s, size, from, to);
        // body.text consumes the LF after a CR at to - 1 itself, so the returned position is then
        // to + 1, keeping pos past the line end.
        return to > from && s[to - 1] == '\r' && to < size && s[to] == '\n' ? to + 1 : to;
    };
    qsizetype pos = 0;
    // Runs are clamped and trimmed against pos as in writeRtf; gaps and trailing text go out in
    // colour 0, not bold.
    for (const ColorRun& run : runs) {
        const qsizetype start = qBound(qsizetype(0), run.start, size);
        const qsizetype end = qBound(start, run.start + qMax(qsizetype(0), run.length), size);
        if (end <= pos)
            continue;
        if (start > pos) {
            change(0, false);
            pos = write(pos, start);
        }
        if (pos >= end)
            continue;
        change(colors.index(run.color), run.bold);
        pos = write(pos, end);
    }
    if (pos < size) {
        change(0, false);
        write(pos, size);
    }
    return body.finish();
}

} // namespace platform
