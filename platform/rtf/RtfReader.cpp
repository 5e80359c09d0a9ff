/*
 * Turns RTF bytes into plain text with character runs and one format per paragraph, in a single
 * pass of a Parser. The parser keeps a stack of groups, each carrying a copy of its parent's
 * character state and destination. Control words are looked up in words() and either change that
 * state or emit characters. Text bytes are decoded through the code page of the current font, and
 * put() appends each character while opening a new RawRun whenever the state changes. Each line
 * break appends the current paragraph format. A list label is held in the text until the
 * paragraph's list kind is known, then kept or cut. readRtf maps the raw runs to CharFormat.
 * readColorRtf first tries a direct reader for its own files and keeps only colour and bold.
 */
#include "platform/rtf/RtfReader.h"

#include "platform/rtf/RtfCodePages_p.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// Deeper groups still pair their braces but share their parent's state, so a
// flood of "{" costs neither stack nor memory.
constexpr qsizetype kMaxDepth = 1000;
// Bounds the sizes so that "\fs" times 10 stays in int; "\fs24" is 240 twips, which is 12 points.
constexpr int kMaxTwips = 10000000;

// ListLabel: a list item's "1.\tab" or bullet; ListTable, ListOverrides: the
// list definitions that say whether a "\ls" list is numbered or bulleted.
enum class Dest : quint8 { Body, Skip, FontTable, ColorTable, Pn, DefChp, ListLabel, ListTable, ListOverrides };

enum class ListKind : quint8 { None, Bullet, Numbered };

// \levelnfc 23: a bullet; every other number style is a label of its own.
constexpr int kBulletNumberStyle = 23;

enum CharFlag : quint8 { Bold = 1, Italic = 2, Underline = 4, Strike = 8 };

// Runs split wherever this whole state differs, so any field added here also splits runs.
struct CharState {
    quint32 color = 0;
    quint8 flags = 0;
    int font = -1;  // -1: the default font
    int twips = 0;  // 0: the default size
    friend bool operator==(const CharState&, const CharState&) = default;
};

struct Group {
    CharState ch;
    Dest dest = Dest::Body;
    int uc = 1;
    bool ignorable = false;  // "\*" seen: an unknown destination is skipped
};

// Name characters are collected until the entry's ";" sets nameDone.
struct Font {
    QString name;
    int codePage = 0;  // 0: the document's
    bool nameDone = false;
};

struct RawRun {
    qsizetype start;
    qsizetype length;
    CharState ch;
};

enum class Word {
    Ansicpg, Mac, Pc, Pca, Deff, Fonttbl, Colortbl, Skip, Pn, Defchp, Lvfs,
    F, Fcharset, Cpg, Red, Green, Blue,
    B, I, Ul, Ulnone, Strike, Fs, Cf, Plain, Pard, Ql, Qr, Qc, Qj,
    Par, Sect, Row, Line, Tab, Cell, Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote,
    Emspace, Enspace, Qmspace, U, Uc, Bin, Pnlvlblt, Pnlvlbody, Pntxt, Ls, Ilvl, ListText,
    Listtable, Listoverridetable, List, Listlevel, Levelnfc, Listid, Listoverride, Chftn, Ftnstart,
};

// Built once on first use; the keys view string literals, which last as long as the program.
// Several spellings map to one Word, for example "page" reads as a line break.
const std::unordered_map<std::string_view, Word>& words()
{
    static const std::unordered_map<std::string_view, Word> table = [] {
        std::unordered_map<std::string_view, Word> t{
            {"ansicpg", Word::Ansicpg}, {"mac", Word::Mac}, {"pc", Word::Pc}, {"pca", Word::Pca},
            {"deff", Word::Deff}, {"fonttbl", Word::Fonttbl}, {"colortbl", Word::Colortbl},
            {"pn", Word::Pn}, {"defchp", Word::Defchp}, {"lvfs", Word::Lvfs},
            {"f", Word::F}, {"fcharset", Word::Fcharset}, {"cpg", Word::Cpg},
            {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
            {"b", Word::B}, {"i", Word::I}, {"ulnone", Word::Ulnone},
            {"strike", Word::Strike}, {"striked", Word::Strike},
            {"fs", Word::Fs}, {"cf", Word::Cf}, {"plain", Word::Plain}, {"pard", Word::Pard},
            {"ql", Word::Ql}, {"qr", Word::Qr}, {"qc", Word::Qc}, {"qj", Word::Qj}, {"qd", Word::Qj},
            {"par", Word::Par}, {"sect", Word::Sect}, {"row", Word::Row}, {"line", Word::Line}, {"page", Word::Line},
            {"tab", Word::Tab}, {"cell", Word::Cell}, {"nestcell", Word::Cell},
            {"emdash", Word::Emdash}, {"endash", Word::Endash}, {"bullet", Word::Bullet},
            {"lquote", Word::Lquote}, {"rquote", Word::Rquote}, {"ldblquote", Word::Ldblquote},
            {"rdblquote", Word::Rdblquote}, {"emspace", Word::Emspace}, {"enspace", Word::Enspace},
            {"qmspace", Word::Qmspace}, {"u", Word::U}, {"uc", Word::Uc}, {"bin", Word::Bin},
            {"pnlvlblt", Word::Pnlvlblt}, {"pnlvlbody", Word::Pnlvlbody}, {"pnlvl", Word::Pnlvlbody},
            {"pntxtb", Word::Pntxt}, {"pntxta", Word::Pntxt}, {"ls", Word::Ls}, {"ilvl", Word::Ilvl},
            {"listtext", Word::ListText}, {"pntext", Word::ListText}, {"listtable", Word::Listtable},
            {"listoverridetable", Word::Listoverridetable}, {"list", Word::List}, {"listlevel", Word::Listlevel},
            {"levelnfc", Word::Levelnfc}, {"levelnfcn", Word::Levelnfc}, {"listid", Word::Listid},
            {"listoverride", Word::Listoverride}, {"chftn", Word::Chftn}, {"ftnstart", Word::Ftnstart},
        };
        // Underline in all its styles reads as underline.
        for (const char* w : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                              "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, Word::Ul);
        // Destinations whose content is not the document's text.
        for (const char* w : {"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
                              "footerl", "footerr", "footerf", "footnote", "fldinst",
                              "objdata", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
                              "revtbl", "rsidtbl", "generator", "filetbl", "pgdsctbl", "userprops", "xe", "tc", "txe",
                              "annotation", "atnid", "atnauthor", "atrfstart", "atrfend", "do", "shpinst", "nonshppict",
                              "mmathPr", "private", "template", "docvar", "fontemb", "fontfile",
                              "bkmkstart", "bkmkend", "background", "sp", "sv", "pnseclvl", "author", "operator",
                              "title", "subject", "keywords", "comment", "doccomm", "company", "category", "manager"})
            t.emplace(w, Word::Skip);
        return t;
    }();
    return table;
}

class Parser
{
public:
    // The parser keeps pointers into `data`, which must outlive it. The root group keeps the stack
    // from ever being empty, and closeGroup never pops it.
    explicit Parser(const QByteArray& data) : m_p(data.constData()), m_end(data.constData() + data.size())
    {
        text.reserve(data.size() / 2);
        m_stack.reserve(32);
        m_stack.push_back(Group{});
    }

    void run();

    QString text;
    std::vector<RawRun> runs;
    QVector<ParagraphFormat> paragraphs;
    QHash<int, Font> fonts;
    // `deff` is the default font's number; a defaultTwips of 0 means no default size was given.
    int deff = 0;
    int defaultTwips = 0;

    const QVector<quint32>& colorTable() const { return m_colors; }

private:
    Group& group() { return m_stack.back(); }
    void openGroup();
    bool closeGroup();
    void control();
    void word(std::string_view name, bool hasParam, int param);
    void textByte(quint8 b);
    void byteValue(quint8 b);
    void emitChar(char16_t c);
    void put(char16_t c);
    void lineBreak();
    void endSection();
    void endRow();
    void startLabel();
    void settleLabel();
    void dropTextFrom(qsizetype at);
    ListKind listKind() const;
    ParagraphFormat paragraph() const;
    void flushBytes();
    const rtfdetail::CodePage& currentCodePage();

    const char* m_p;
    const char* m_end;
    std::vector<Group> m_stack;
    // Groups opened past kMaxDepth are only counted here, and each "}" pays one back before any
    // real group closes.
    qsizetype m_overflow = 0;
    // Until some "{" has been seen, a "}" cannot end the document.
    bool m_rootOpened = false;
    bool m_done = false;
    int m_ucSkip = 0;
    int m_docCodePage = 1252;
    int m_fontDef = 0;  // the font table entry being read
    QVector<quint32> m_colors;
    // The colour entry being read; m_colorSet tells an entry with no components, which gives 0,
    // from black.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
    ParagraphFormat m_para;
    // The paragraph's list: "\ls" and "\ilvl", or the older "\pn" group.
    int m_ls = 0;
    int m_ilvl = 0;
    ListKind m_pnKind = ListKind::None;
    // Where the paragraph's list label starts in the text until the label is
    // kept (a number) or dropped (a bullet, shown by the paragraph's format).
    qsizetype m_labelStart = -1;
    bool m_labelNumbered = false;  // the kept label, for a list not defined in the file
    qsizetype m_cellTab = -1;      // the last "\cell"'s Tab
    int m_footnote = 0;            // the last footnote mark's number
    int m_footnoteStart = 1;
    // List definitions: the number style of each level of a list, and the
    // list each "\ls" stands for.
    QHash<int, QVector<int>> m_listLevels;
    QHash<int, int> m_listOfOverride;
    QVector<int> m_levelsRead;
    // The \listid of the override being read, stored under each "\ls" that follows it.
    int m_overrideList = 0;
    // Cache of the page for the current font; cleared at every group change and control word,
    // which may change the font.
    const rtfdetail::CodePage* m_codePage = nullptr;
    // Bytes of a multi-byte page gathered so that characters split over several "\'hh" escapes
    // decode whole.
    QByteArray m_pendingBytes;
    const rtfdetail::CodePage* m_pendingPage = nullptr;
};

void Parser::run()
{
    // Raw CR and LF are not text in RTF; reading stops once the root group closes, and later bytes
    // are ignored.
    while (m_p < m_end && !m_done) {
        const quint8 c = quint8(*m_p++);
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            m_done = closeGroup();
            break;
        case '\\':
            control();
            break;
        case '\r':
        case '\n':
            break;
        default:
            if (m_ucSkip > 0)
                --m_ucSkip;
            else
                textByte(c);
        }
    }
    // The last paragraph has no break of its own, so there is always one more paragraph entry than
    // line breaks: "a\par b" gives two.
    flushBytes();
    settleLabel();
    paragraphs.append(paragraph());
}

void Parser::openGroup()
{
    // Pending bytes are decoded before the group changes, under the font they were written in.
    flushBytes();
    m_ucSkip = 0;
    m_codePage = nullptr;
    m_rootOpened = true;
    if (m_overflow > 0 || qsizetype(m_stack.size()) > kMaxDepth) {
        ++m_overflow;
        return;
    }
    // "\*" marks only the group it opens, so the copy does not inherit it.
    Group g = m_stack.back();
    g.ignorable = false;
    m_stack.push_back(g);
}

// Returns true when the document's outermost group has closed.
bool Parser::closeGroup()
{
    flushBytes();
    m_ucSkip = 0;
    m_codePage = nullptr;
    // Closes the uncounted deep groups first, matching their opens.
    if (m_overflow > 0) {
        --m_overflow;
        return false;
    }
    if (m_stack.size() > 1)
        m_stack.pop_back();
    // "{\rtf1 x}" ends at its "}", where the stack is back to the root.
    return m_rootOpened && m_stack.size() == 1;
}

void Parser::control()
{
    if (m_p >= m_end)
        return;
    const char c = *m_p;
    // A word is its letters, then an optional "-" only when a digit follows, digits, and one
    // delimiting blank.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        const char* nameStart = m_p;
        while (m_p < m_end && ((*m_p >= 'a' && *m_p <= 'z') || (*m_p >= 'A' && *m_p <= 'Z')))
            ++m_p;
        const std::string_view name(nameStart, size_t(m_p - nameStart));
        bool negative = false;
        if (m_p + 1 < m_end && *m_p == '-' && m_p[1] >= '0' && m_p[1] <= '9') {
            negative = true;
            ++m_p;
        }
        bool hasParam = false;
        qint64 value = 0;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
            hasParam = true;
            // Once the value reaches 100000000000, further digits are consumed but not added, so
            // the clamp to the int range below cannot overflow.
            if (value < 100000000000LL)
                value = value * 10 + (*m_p - '0');
            ++m_p;
        }
        if (m_p < m_end && *m_p == ' ')
            ++m_p;
        value = qBound(qint64(-2147483647), negative ? -value : value, qint64(2147483647));
        // Inside a fallback a control word counts as one character; "\bin" still jumps over its
        // data so the binary bytes are not read.
        if (m_ucSkip > 0) {
            --m_ucSkip;
            if (name == "bin" && value > 0)
                m_p += qMin(qint64(m_end - m_p), value);
            return;
        }
        // The word may change the font, so pending bytes are decoded and the page cache is dropped
        // first.
        flushBytes();
        m_codePage = nullptr;
        word(name, hasParam, int(value));
        return;
    }
    ++m_p;
    if (c == '\'') {
        auto hex = [](char h) {
            return h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
        };
        // A cut-short or bad escape is dropped, and its characters are then read as ordinary text.
        if (m_end - m_p < 2)
            return;
        const int hi = hex(m_p[0]), lo = hex(m_p[1]);
        if (hi < 0 || lo < 0)
            return;
        m_p += 2;
        if (m_ucSkip > 0)
            --m_ucSkip;
        else
            byteValue(quint8(hi * 16 + lo));
        return;
    }
    if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
    }
    flushBytes();
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // Escaped "\\", "{" and "}" are literal text and go through the same path as any other
        // byte.
        textByte(quint8(c));
        break;
    case '~':
        emitChar(0x00A0);
        break;
    case '_':
        emitChar(0x2011);
        break;
    case '*':
        group().ignorable = true;
        break;
    // A backslash before a raw line end is a paragraph break.
    case '\r':
    case '\n':
        if (group().dest == Dest::Body)
            lineBreak();
        break;
    case '\t':
        emitChar(u'\t');
        break;
    default:  // "\-" optional hyphen, "\|", "\:" and unknown symbols add nothing
        break;
    }
}

void Parser::word(std::string_view name, bool hasParam, int param)
{
    Group& g = group();
    const auto& table = words();
    const auto it = table.find(name);
    // In a skipped group only "\bin" acts, so a "}" inside binary data cannot close the group.
    if (g.dest == Dest::Skip) {
        if (it != table.end() && it->second == Word::Bin && param > 0)
            m_p += qMin(qint64(m_end - m_p), qint64(param));
        return;
    }
    // The first word after "\*" decides the group: known destinations are read, and anything else,
    // unknown words included, skips the group. A "\listtext" starts a label only in the body.
    if (g.ignorable) {
        g.ignorable = false;
        const Word w = it == table.end() ? Word::Skip : it->second;
        if (w == Word::Pn)
            g.dest = Dest::Pn;
        else if (w == Word::Defchp)
            g.dest = Dest::DefChp;
        else if (w == Word::Listtable)
            g.dest = Dest::ListTable;
        else if (w == Word::Listoverridetable)
            g.dest = Dest::ListOverrides;
        else if (w == Word::ListText && g.dest == Dest::Body)
            startLabel();
        else
            g.dest = Dest::Skip;
        return;
    }
    if (it == table.end())
        return;
    const Word w = it->second;
    // A word with no parameter or with a non-zero one turns its flag on, so "\b0" turns bold off.
    const bool on = !hasParam || param != 0;

    if (w == Word::Bin) {
        if (param > 0)
            m_p += qMin(qint64(m_end - m_p), qint64(param));
        return;
    }
    // Font names may be spelled in \u too.
    if (w == Word::U) {
        if (hasParam) {
            emitChar(char16_t(param < 0 ? param + 65536 : param));
            m_ucSkip = g.uc;
        }
        return;
    }
    if (w == Word::Uc) {
        g.uc = qBound(0, param, 16);
        return;
    }
    switch (g.dest) {
    case Dest::FontTable:
        // "\f" opens an entry, creating it if needed, and later "\fcharset" or "\cpg" words set
        // its code page, with the later word winning.
        if (w == Word::F) {
            m_fontDef = param;
            fonts[param];
        } else if (w == Word::Fcharset) {
            fonts[m_fontDef].codePage = rtfdetail::codePageForCharset(param);
        } else if (w == Word::Cpg) {
            fonts[m_fontDef].codePage = param;
        }
        return;
    case Dest::ColorTable:
        // The components are stored into the colour that the next ";" closes in textByte.
        if (w == Word::Red || w == Word::Green || w == Word::Blue) {
            const int v = qBound(0, param, 255);
            (w == Word::Red ? m_red : w == Word::Green ? m_green : m_blue) = v;
            m_colorSet = true;
        }
        return;
    case Dest::Pn:
        if (w == Word::Pnlvlblt)
            m_pnKind = ListKind::Bullet;
        else if (w == Word::Pnlvlbody)
            m_pnKind = ListKind::Numbered;
        else if (w == Word::Pntxt)
            g.dest = Dest::Skip;
        return;
    case Dest::ListTable:
        // "\listid" stores the levels read so far, so only levels that come before it in the list
        // count.
        if (w == Word::List) {
            m_levelsRead.clear();
        } else if (w == Word::Listlevel) {
            m_levelsRead.append(0);
        } else if (w == Word::Levelnfc && !m_levelsRead.isEmpty()) {
            m_levelsRead.last() = param;
        } else if (w == Word::Listid) {
            m_listLevels.insert(param, m_levelsRead);
        } else if (w == Word::Skip) {
            g.dest = Dest::Skip;
        }
        return;
    case Dest::ListOverrides:
        // Each "\ls" in an override points to the \listid last seen in that override.
        if (w == Word::Listoverride)
            m_overrideList = 0;
        else if (w == Word::Listid)
            m_overrideList = param;
        else if (w == Word::Ls)
            m_listOfOverride.insert(param, m_overrideList);
        else if (w == Word::Skip)
            g.dest = Dest::Skip;
        return;
    case Dest::ListLabel:
        // The label's own "\pard\plain" must not touch the item's paragraph.
        switch (w) {
        case Word::Pard: case Word::Ql: case Word::Qr: case Word::Qc: case Word::Qj: case Word::Pnlvlblt:
        case Word::Pnlvlbody: case Word::Ls: case Word::Ilvl: case Word::Par: case Word::Sect: case Word::Row:
        case Word::Line: case Word::Cell: case Word::ListText: case Word::Chftn: case Word::Fonttbl:
        case Word::Colortbl: case Word::Pn: case Word::Defchp:
            return;
        default:
            break;
        }
        break;
    case Dest::DefChp:
        if (w == Word::Fs)
            defaultTwips = hasParam ? qBound(0, param, kMaxTwips / 10) * 10 : 240;
        else if (w == Word::Lvfs)
            defaultTwips = qBound(0, param, kMaxTwips);
        return;
    case Dest::Skip:
    case Dest::Body:
        break;
    }

    // A reference into the top group, so changes last until that group closes.
    CharState& ch = g.ch;
    auto flag = [&](quint8 bit, bool set) { ch.flags = set ? (ch.flags | bit) : (ch.flags & ~bit); };
    switch (w) {
    case Word::Ansicpg: m_docCodePage = param; break;
    case Word::Mac: m_docCodePage = 10000; break;
    case Word::Pc: m_docCodePage = 437; break;
    case Word::Pca: m_docCodePage = 850; break;
    case Word::Deff: deff = param; break;
    case Word::Fonttbl: g.dest = Dest::FontTable; break;
    case Word::Colortbl:
        g.dest = Dest::ColorTable;
        m_colors.clear();
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        break;
    case Word::Skip: g.dest = Dest::Skip; break;
    case Word::Listtable: g.dest = Dest::ListTable; break;
    case Word::Listoverridetable: g.dest = Dest::ListOverrides; break;
    case Word::ListText: startLabel(); break;
    case Word::Pn: g.dest = Dest::Pn; break;
    case Word::Defchp: g.dest = Dest::DefChp; break;
    case Word::B: flag(Bold, on); break;
    case Word::I: flag(Italic, on); break;
    case Word::Ul: flag(Underline, on); break;
    case Word::Ulnone: flag(Underline, false); break;
    case Word::Strike: flag(Strike, on); break;
    case Word::Fs: ch.twips = hasParam ? qBound(0, param, kMaxTwips / 10) * 10 : 240; break;
    case Word::Lvfs: ch.twips = qBound(0, param, kMaxTwips); break;
    case Word::F: ch.font = param; break;
    // Indexes the table read so far; an index beyond it gives 0.
    case Word::Cf: ch.color = param >= 0 && param < m_colors.size() ? m_colors.at(param) : 0; break;
    case Word::Plain: ch = CharState{}; break;
    case Word::Pard:
        m_para = ParagraphFormat{};
        // The list belongs to the paragraph, so "\pard" also forgets it.
        m_ls = m_ilvl = 0;
        m_pnKind = ListKind::None;
        break;
    case Word::Ql: m_para.alignment = Alignment::Left; break;
    case Word::Qr: m_para.alignment = Alignment::Right; break;
    case Word::Qc: m_para.alignment = Alignment::Center; break;
    case Word::Qj: m_para.alignment = Alignment::Justify; break;
    case Word::Pnlvlblt: m_pnKind = ListKind::Bullet; break;
    case Word::Pnlvlbody: m_pnKind = ListKind::Numbered; break;
    case Word::Ls: m_ls = qMax(0, param); break;
    case Word::Ilvl: m_ilvl = qBound(0, param, 8); break;
    case Word::Par: case Word::Line: lineBreak(); break;
    case Word::Sect: endSection(); break;
    case Word::Row: endRow(); break;
    case Word::Tab: emitChar(u'\t'); break;
    case Word::Cell:
        emitChar(u'\t');
        // Records where the Tab a "\cell" added sits, so endRow can take back the last one; -1
        // when emitChar added nothing.
        m_cellTab = text.endsWith(u'\t') ? text.size() - 1 : -1;
        break;
    case Word::Ftnstart: m_footnoteStart = param; break;
    // With "\ftnstart5" the first mark reads "5" and the next "6".
    case Word::Chftn:
        // The automatic number of the footnote the mark stands for.
        for (QChar c : QString::number(qint64(m_footnoteStart) + m_footnote++))
            emitChar(c.unicode());
        break;
    case Word::Emdash: emitChar(0x2014); break;
    case Word::Endash: emitChar(0x2013); break;
    case Word::Bullet: emitChar(0x2022); break;
    case Word::Lquote: emitChar(0x2018); break;
    case Word::Rquote: emitChar(0x2019); break;
    case Word::Ldblquote: emitChar(0x201C); break;
    case Word::Rdblquote: emitChar(0x201D); break;
    case Word::Emspace: emitChar(0x2003); break;
    case Word::Enspace: emitChar(0x2002); break;
    case Word::Qmspace: emitChar(0x2005); break;
    default: break;
    }
}

const rtfdetail::CodePage& Parser::currentCodePage()
{
    // Inside the font table the entry's own page decodes its name. Elsewhere the current font's
    // page is used, or deff's when the font is -1. A page of 0 falls back to the document's
    // \ansicpg.
    if (!m_codePage) {
        const Group& g = m_stack.back();
        int number = 0;
        if (g.dest == Dest::FontTable) {
            number = fonts.value(m_fontDef).codePage;
        } else {
            const auto it = fonts.constFind(g.ch.font < 0 ? deff : g.ch.font);
            if (it != fonts.constEnd())
                number = it->codePage;
        }
        m_codePage = &rtfdetail::codePage(number ? number : m_docCodePage);
    }
    return *m_codePage;
}

void Parser::textByte(quint8 b)
{
    const Dest dest = group().dest;
    if (dest == Dest::ColorTable) {
        // "\red255\green0\blue0;" appends 0x0000FF, with red in the low byte; a bare ";" appends
        // 0.
        if (b == ';') {
            m_colors.append(m_colorSet ? quint32(m_red | (m_green << 8) | (m_blue << 16)) : 0u);
            m_colorSet = false;
            m_red = m_green = m_blue = 0;
        }
        return;
    }
    if (dest == Dest::FontTable && b == ';') {
        fonts[m_fontDef].nameDone = true;
        return;
    }
    // An ASCII byte may be a trail byte of a pending multi-byte character, so it joins the pending
    // bytes rather than being emitted on its own.
    if (b < 0x80 && m_pendingBytes.isEmpty())
        emitChar(b);
    else
        byteValue(b);
}

void Parser::byteValue(quint8 b)
{
    const Dest dest = group().dest;
    // Only these destinations hold text; bytes elsewhere are dropped before any page is looked up.
    if (dest != Dest::Body && dest != Dest::FontTable && dest != Dest::ListLabel)
        return;
    const rtfdetail::CodePage& page = currentCodePage();
    if (!page.multiByte) {
        emitChar(page.table[b]);
        return;
    }
    // Bytes of another page end the pending sequence, which is decoded under its own page.
    if (m_pendingPage != &page)
        flushBytes();
    m_pendingPage = &page;
    m_pendingBytes.append(char(b));
}

void Parser::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    // A fresh decoder per sequence, so nothing carries over between sequences.
    QStringDecoder decoder(m_pendingPage->decoderName.constData());
    const QString s = decoder.decode(m_pendingBytes);
    m_pendingBytes.clear();
    for (QChar c : s)
        emitChar(c.unicode());
}

void Parser::emitChar(char16_t c)
{
    const Group& g = group();
    if (g.dest == Dest::FontTable) {
        Font& f = fonts[m_fontDef];
        if (!f.nameDone)
            f.name.append(QChar(c));
        return;
    }
    if (g.dest != Dest::Body) {
        if (g.dest == Dest::ListLabel && c != u'\r' && c != u'\n')
            put(c);
        return;
    }
    // A body character ends the label, so the label is settled before the character lands.
    if (m_labelStart >= 0)
        settleLabel();
    // A CR LF made of characters is a line end like any other.
    const bool endsLine = c == u'\n' && !text.isEmpty() && text.back() == u'\r';
    put(c);
    if (endsLine) {
        paragraphs.append(paragraph());
        m_labelNumbered = false;
    }
}

void Parser::put(char16_t c)
{
    const CharState& ch = group().ch;
    // Equal state extends the last run; "a{\b b}c" gives three runs.
    if (runs.empty() || !(runs.back().ch == ch))
        runs.push_back(RawRun{text.size(), 0, ch});
    text.append(QChar(c));
    ++runs.back().length;
}

void Parser::lineBreak()
{
    // Breaks outside the body, for instance inside a label, add nothing.
    if (group().dest != Dest::Body)
        return;
    settleLabel();
    put(u'\r');
    put(u'\n');
    paragraphs.append(paragraph());
    m_labelNumbered = false;
}

// A section break ends the paragraph it stands in; after a "\par" there is
// none, and a line of its own would be an empty line the document lacks.
void Parser::endSection()
{
    // A pending label counts as paragraph content, so a section break after it still ends the
    // paragraph.
    if (m_labelStart >= 0 || (!text.isEmpty() && !text.endsWith(u'\n')))
        lineBreak();
}

// The Tab of a row's last "\cell" separates nothing: the row ends there.
void Parser::endRow()
{
    if (group().dest != Dest::Body)
        return;
    // "a\cell b\cell\row" gives "a", Tab, "b" and then CR LF, without a trailing Tab.
    if (m_cellTab >= 0 && m_cellTab == text.size() - 1)
        dropTextFrom(m_cellTab);
    m_cellTab = -1;
    lineBreak();
}

void Parser::startLabel()
{
    group().dest = Dest::ListLabel;
    // Only the first "\listtext" of a paragraph sets the start; the label's characters sit in
    // `text` until settled.
    if (m_labelStart < 0)
        m_labelStart = text.size();
}

// Called at the item's first character or its end, when the paragraph's list
// is known ("\pn" comes after the label): a number stays as the item's text,
// a bullet goes, as the paragraph's bullet shows it.
void Parser::settleLabel()
{
    if (m_labelStart < 0)
        return;
    const QStringView label = QStringView(text).mid(m_labelStart);
    // "1." or "a)" counts as a numbered label and a lone bullet sign does not; this guides
    // listKind for a list the file leaves undefined.
    m_labelNumbered = std::any_of(label.begin(), label.end(), [](QChar c) { return c.isLetterOrNumber(); });
    if (listKind() == ListKind::Bullet)
        dropTextFrom(m_labelStart);
    m_labelStart = -1;
}

void Parser::dropTextFrom(qsizetype at)
{
    text.truncate(at);
    // Runs starting at or after the cut are dropped, and the last one left is shortened to end at
    // the cut.
    while (!runs.empty() && runs.back().start >= at)
        runs.pop_back();
    if (!runs.empty())
        runs.back().length = at - runs.back().start;
}

ListKind Parser::listKind() const
{
    // Order of trust: the style of a defined list's level (23 is a bullet, any other style is a
    // number), then the "\pn" group, then the label for an undefined "\ls". A level past those
    // defined falls through.
    if (m_ls > 0) {
        const auto list = m_listOfOverride.constFind(m_ls);
        if (list != m_listOfOverride.constEnd()) {
            const auto levels = m_listLevels.constFind(*list);
            if (levels != m_listLevels.constEnd() && m_ilvl < levels->size())
                return levels->at(m_ilvl) == kBulletNumberStyle ? ListKind::Bullet : ListKind::Numbered;
        }
    }
    if (m_pnKind != ListKind::None)
        return m_pnKind;
    if (m_ls > 0)  // a list the file does not define: its label tells
        return m_labelNumbered ? ListKind::Numbered : ListKind::Bullet;
    return ListKind::None;
}

ParagraphFormat Parser::paragraph() const
{
    ParagraphFormat p = m_para;
    // Only the bullet flag is derived here; alignment comes straight from m_para.
    p.bullet = listKind() == ListKind::Bullet;
    return p;
}

QString fontNameOf(const Parser& parser, int font)
{
    // The default font and "no font" give an empty name, so the run takes the document's default
    // font.
    if (font < 0 || font == parser.deff)
        return {};
    const auto it = parser.fonts.constFind(font);
    return it == parser.fonts.constEnd() ? QString() : it->name.trimmed();
}

} // namespace

RichDocument readRtf(const QByteArray& rtf)
{
    Parser parser(rtf);
    parser.run();

    RichDocument doc;
    // The parser is moved from, so only the fields it still holds are read below.
    doc.text = std::move(parser.text);
    doc.paragraphs = std::move(parser.paragraphs);
    const auto deffIt = parser.fonts.constFind(parser.deff);
    if (deffIt != parser.fonts.constEnd())
        doc.defaultFontName = deffIt->name.trimmed();
    // With no default size given, 240 twips, which is 12 points.
    doc.defaultFontSize = (parser.defaultTwips > 0 ? parser.defaultTwips : 240) / 20.0;

    // Font names are looked up once per font, not once per run.
    QHash<int, QString> names;
    doc.runs.reserve(qsizetype(parser.runs.size()));
    for (const RawRun& raw : parser.runs) {
        CharFormat f;
        f.color = raw.ch.color;
        f.bold = raw.ch.flags & Bold;
        f.italic = raw.ch.flags & Italic;
        f.underline = raw.ch.flags & Underline;
        f.strike = raw.ch.flags & Strike;
        // Font numbers map to names before comparing, so runs whose fonts share a name merge into
        // one.
        if (raw.ch.font >= 0) {
            auto it = names.constFind(raw.ch.font);
            if (it == names.constEnd())
                it = names.insert(raw.ch.font, fontNameOf(parser, raw.ch.font));
            f.fontName = *it;
        }
        // 0 twips gives size 0, meaning the document default.
        f.fontSize = raw.ch.twips / 20.0;
        if (!doc.runs.isEmpty() && doc.runs.back().format == f)
            doc.runs.back().length += raw.length;
        else
            doc.runs.append(FormatRun{raw.start, raw.length, std::move(f)});
    }
    return doc;
}

namespace {

// The colour cache's own files, read without the general parser: the body
// that writeColorRtf writes holds only text, \cf, \b, \b0, \par, \tab,
// \'hh and \uN followed by "?". Anything else, or a file cut short, gives
// nothing and the general parser reads it. Reading byte by byte through the
// general parser cost more than colouring the page again.
std::optional<ColorDocument> readOwnColorRtf(const QByteArray& rtf)
{
    // Only a file starting with exactly this header is read here; any other falls back to the
    // general parser.
    static const QByteArray start = QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    if (!rtf.startsWith(start))
        return std::nullopt;
    const qsizetype colorTable = rtf.indexOf("}\r\n{\\colortbl;", start.size());
    if (colorTable < 0)
        return std::nullopt;
    static const QByteArray bodyMark = QByteArrayLiteral("}\r\n\\pard");
    // The body starts at the "}" that closes the last header group, followed by CR LF and "\pard".
    const qsizetype bodyAt = rtf.indexOf(bodyMark, colorTable + 1);
    if (bodyAt < 0)
        return std::nullopt;

    ColorDocument doc;
    {
        // The parser keeps pointers into its bytes: they must outlive it.
        const QByteArray headerBytes = rtf.left(bodyAt + 1) + '}';
        Parser header(headerBytes);
        header.run();
        if (!header.text.isEmpty())
            return std::nullopt;
        const auto deffIt = header.fonts.constFind(header.deff);
        doc.fontName = deffIt != header.fonts.constEnd() ? deffIt->name.trimmed() : RichDocument{}.defaultFontName;
        doc.fontSize = (header.defaultTwips > 0 ? header.defaultTwips : 240) / 20.0;
        static const QByteArray stampMark = QByteArrayLiteral("}\r\n{\\*\\lvstamp ");
        const qsizetype stampAt = rtf.lastIndexOf(stampMark, bodyAt);
        // The stamp is taken only when its group comes after the colour table and its "}" is the
        // one just before the body.
        if (stampAt > colorTable) {
            const qsizetype from = stampAt + stampMark.size();
            const qsizetype to = rtf.indexOf('}', from);
            if (to == bodyAt)
                doc.stamp = rtf.mid(from, to - from);
        }
        const QVector<quint32>& colors = header.colorTable();
        return [&]() -> std::optional<ColorDocument> {
            const rtfdetail::CodePage& cp1252 = rtfdetail::codePage(1252);
            const char* p = rtf.constData() + bodyAt + bodyMark.size();
            const char* const end = rtf.constData() + rtf.size();
            // Every body form yields no more characters than it has bytes ("\par" gives 2 for 4,
            // "\'hh" gives 1 for 4), so the buffer never overflows and is cut to size at the end.
            QString text(end - p, Qt::Uninitialized);
            QChar* const out0 = text.data();
            QChar* out = out0;
            ColorRuns& runs = doc.runs;
            quint32 color = 0;
            bool bold = false;
            qsizetype runFrom = 0;
            auto closeRun = [&] {
                const qsizetype at = out - out0;
                // Empty spans add no run, and a span in the same colour and weight extends the
                // last run.
                if (at == runFrom)
                    return;
                if (!runs.isEmpty() && runs.back().color == color && runs.back().bold == bold)
                    runs.back().length += at - runFrom;
                else
                    runs.append(ColorRun{runFrom, at - runFrom, color, bold});
                runFrom = at;
            };
            // The control word right after "\pard" is delimited by a blank.
            if (p < end && *p == ' ')
                ++p;
            bool closed = false;
            while (p < end) {
                const quint8 c = quint8(*p++);
                if (c != '\\' && c != '{' && c != '}') {
                    if (c != '\r' && c != '\n')
                        *out++ = QChar(c < 0x80 ? char16_t(c) : cp1252.table[c]);
                    continue;
                }
                // A nested group is not in this format; the first "}" ends the body.
                if (c == '{')
                    return std::nullopt;
                if (c == '}') {
                    closed = true;
                    break;
                }
                if (p >= end)
                    return std::nullopt;
                const char d = *p;
                if (d == '\\' || d == '{' || d == '}') {
                    *out++ = QChar(char16_t(d));
                    ++p;
                    continue;
                }
                if (d == '\'') {
                    auto hex = [](char h) {
                        // Only lower-case hex digits are accepted; other forms go to the general
                        // parser.
                        return h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
                    };
                    if (end - p < 3)
                        return std::nullopt;
                    const int hi = hex(p[1]), lo = hex(p[2]);
                    if (hi < 0 || lo < 0)
                        return std::nullopt;
                    const quint8 b = quint8(hi * 16 + lo);
                    *out++ = QChar(b < 0x80 ? char16_t(b) : cp1252.table[b]);
                    p += 3;
                    continue;
                }
                const char* name = p;
                while (p < end && *p >= 'a' && *p <= 'z')
                    ++p;
                const std::string_view word(name, size_t(p - name));
                const bool negative = p < end && *p == '-';
                if (negative)
                    ++p;
                const char* digits = p;
                qint64 value = 0;
                // At most 7 digits are read; an 8th digit rejects the file below, so the value
                // stays small.
                while (p < end && *p >= '0' && *p <= '9' && p - digits < 7)
                    value = value * 10 + (*p++ - '0');
                const bool hasParam = p > digits;
                if (negative && !hasParam)
                    return std::nullopt;
                if (p < end && *p >= '0' && *p <= '9')
                    return std::nullopt;
                if (p < end && *p == ' ')
                    ++p;
                if (negative)
                    value = -value;
                // "\b" with any parameter other than 0, or any other word, rejects the file.
                if (word == "cf" && hasParam) {
                    closeRun();
                    color = value >= 0 && value < colors.size() ? colors.at(value) : 0;
                } else if (word == "b" && !hasParam) {
                    closeRun();
                    bold = true;
                } else if (word == "b" && value == 0) {
                    closeRun();
                    bold = false;
                } else if (word == "par" && !hasParam) {
                    *out++ = QLatin1Char('\r');
                    *out++ = QLatin1Char('\n');
                } else if (word == "tab" && !hasParam) {
                    *out++ = QLatin1Char('\t');
                } else if (word == "u" && hasParam && p < end && *p == '?') {
                    // Accepts both signed and unsigned 16-bit forms: -1 and 65535 both give
                    // U+FFFF.
                    if (value < -32768 || value > 65535)
                        return std::nullopt;
                    *out++ = QChar(char16_t(value < 0 ? value + 65536 : value));
                    ++p;
                } else {
                    return std::nullopt;
                }
            }
            // A body without its closing "}" is taken as cut short.
            if (!closed)
                return std::nullopt;
            closeRun();
            text.truncate(out - out0);
            doc.text = std::move(text);
            return std::move(doc);
        }();
    }
}

} // namespace

// The general parser is used when the direct read refuses. Only colour and bold are kept, and
// neighbouring runs equal in both merge, so a change of italic alone adds no run.
ColorDocument readColorRtf(const QByteArray& rtf)
{
    if (std::optional<ColorDocument> own = readOwnColorRtf(rtf))
        return std::move(*own);
    Parser parser(rtf);
    parser.run();

    ColorDocument doc;
    doc.text = std::move(parser.text);
    const auto deffIt = parser.fonts.constFind(parser.deff);
    doc.fontName = deffIt != parser.fonts.constEnd() ? deffIt->name.trimmed() : RichDocument{}.defaultFontName;
    doc.fontSize = (parser.defaultTwips > 0 ? parser.defaultTwips : 240) / 20.0;
    doc.runs.reserve(qsizetype(parser.runs.size()));
    for (const RawRun& raw : parser.runs) {
        const bool bold = raw.ch.flags & Bold;
        if (!doc.runs.isEmpty() && doc.runs.back().color == raw.ch.color && doc.runs.back().bold == bold)
            doc.runs.back().length += raw.length;
        else
            doc.runs.append(ColorRun{raw.start, raw.length, raw.ch.color, bold});
    }
    return doc;
}

} // namespace platform
