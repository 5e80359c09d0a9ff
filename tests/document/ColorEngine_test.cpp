/*
 * Tests the colouring engine on its own, without an editor: computeColors takes the text, a
 * ColorSettings and the present colour runs, and returns new runs plus a caret position. Each
 * expected colouring is a mask of one letter per character. The mask is built by laying the
 * returned runs over the prior characters with overlay() and reading them back with maskOf() and
 * boldOf(). Fixed cases pin down tag groups, bodies, server blocks, bold, the switched-off mode,
 * range mode with its caret, and stored settings. Random documents are then compared against
 * referenceColour, a character-by-character model of the rules, in whole and range mode, with
 * present runs also served a few at a time.
 */
#include "document/ColorEngine.h"

#include "platform/SettingsStore.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

using ColorEngine::ColorSettings;
using ColorEngine::computeColors;
using ColorEngine::computeColorsWith;
using ColorEngine::PresentColors;

namespace {

// Each colour has a letter, so a document's expected colouring is written as
// one string beside it: '.' plain text, 'T' table, 'F' frame, 'L' link,
// 'C' comment or body, 'O' other tag, 'S' server block, 'u' untouched.
constexpr quint32 kFore = 0x0F, kUntouched = 0x99;
// The colours are distinct so maskOf can map each back to one letter; a colour not listed shows as
// '#', as the random prior colours do.
const std::pair<char, quint32> kLetters[] = {
    {'.', kFore}, {'T', 0x11}, {'F', 0x22}, {'L', 0x33}, {'C', 0x44}, {'O', 0x55}, {'S', 0x66}, {'u', kUntouched}};

// Builds settings with the letter colours. The language picks the server-block delimiters: '<%'
// and '%>' for "ASP", '<?' and '?>' for anything else, as referenceColour models them.
ColorSettings settings(const char* language = "ASP")
{
    ColorSettings s;
    s.colors.tableTags = 0x11; s.colors.frameTags = 0x22; s.colors.linkTags = 0x33; s.colors.commentsAndScripts = 0x44; s.colors.otherTags = 0x55; s.colors.serverScripts = 0x66;
    s.ForeColor = kFore;
    s.ServerLanguage = QString::fromUtf8(language);
    return s;
}

struct Char {
    quint32 color;
    bool bold;
    friend bool operator==(const Char&, const Char&) = default;
};
using Chars = std::vector<Char>;

// Merges neighbouring characters with equal colour and bold into one run, giving the shortest run
// list; for example, colours A A B become runs {0,2,A} and {2,1,B}.
platform::ColorRuns runsOf(const Chars& chars)
{
    platform::ColorRuns runs;
    for (qsizetype i = 0; i < qsizetype(chars.size()); ++i) {
        if (!runs.isEmpty() && runs.last().color == chars[i].color && runs.last().bold == chars[i].bold)
            ++runs.last().length;
        else
            runs.append({i, 1, chars[i].color, chars[i].bold});
    }
    return runs;
}

// The characters after the engine's runs are laid over `before`; checks that
// the runs are ordered, gapless and merged on the way.
Chars overlay(Chars before, const platform::ColorRuns& runs, qsizetype expectedStart)
{
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const auto& r = runs[i];
        EXPECT_GT(r.length, 0);
        // Each run must start where the previous one ended, and the first at expectedStart: 0 for
        // a whole colouring, the range start for a partial one.
        EXPECT_EQ(r.start, i == 0 ? expectedStart : runs[i - 1].start + runs[i - 1].length);
        if (i > 0) {
            // Neighbouring runs with the same colour and bold would mean the engine left them
            // unmerged.
            EXPECT_FALSE(runs[i - 1].color == r.color && runs[i - 1].bold == r.bold) << "unmerged run at " << r.start;
        }
        // Runs reaching past the text are cut at its end rather than growing the vector.
        for (qsizetype k = r.start; k < r.start + r.length && k < qsizetype(before.size()); ++k)
            before[k] = {r.color, r.bold};
    }
    return before;
}

QString maskOf(const Chars& chars)
{
    QString m;
    for (const Char& c : chars) {
        char letter = '#';
        for (const auto& [l, color] : kLetters)
            if (color == c.color)
                letter = l;
        m += QLatin1Char(letter);
    }
    return m;
}

QString boldOf(const Chars& chars)
{
    QString m;
    for (const Char& c : chars)
        m += QLatin1Char(c.bold ? '*' : '.');
    return m;
}

// Colour 'u' everywhere, so any character the engine leaves alone shows as 'u' in the mask.
Chars untouched(qsizetype n) { return Chars(n, Char{kUntouched, false}); }

// Whole mode must report no caret, signalled as -1.
Chars colourWhole(const QString& text, const ColorSettings& s, const Chars& before)
{
    const auto result = computeColors(text, s, runsOf(before));
    EXPECT_EQ(result.caret, -1);
    return overlay(before, result.runs, 0);
}

QString repeat(char c, int n) { return QString(n, QLatin1Char(c)); }

} // namespace

TEST(ColorEngine, TagGroupsCommentsBodiesAndServerBlocks)
{
    // Each case gives the text, its expected mask and the server language. A tag's name is cut at
    // its first space, tab or CR, or else taken without its final '>', and it is sought, ignoring
    // case, inside each group's list. So '<tabl>' and '</s>' fall in the other-tag list while
    // '<TABLE>' and '</tr>' are table tags. The same '<?xml ?>' is an other tag under ASP but a
    // server block under PHP.
    const struct { const char* text; const char* mask; const char* language; } cases[] = {
        {"no tags at all", "..............", "ASP"},
        {"<TABLE>x<td>y</tr>", "TTTTTTT.TTTT.TTTTT", "ASP"},
        {"<tabl><noframe><b><p></s>", "OOOOOOOOOOOOOOOOOOOOOOOOO", "ASP"},
        {"<a href=\"x\">t</A>", "LLLLLLLLLLLL.LLLL", "ASP"},
        {"<abbr><img src=\"i\" /></script>", "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOO", "ASP"},
        {"<frame><iframe></noframes>", "FFFFFFFFFFFFFFFFFFFFFFFFFF", "ASP"},
        {"<col>\r\n<thead>", "TTTTT..TTTTTTT", "ASP"},
        // Text between tags is exactly the plain colour, whatever it had.
        {"<p>p</p>", "OOO.OOOO", "ASP"},
        {"a<!-- <b> x -->c", ".CCCCCCCCCCCCCC.", "ASP"},
        {"<x a=\"<!--\">y", "CCCCCCCCCCCC.", "ASP"},
        // No "-->": the tag pass stops there and the comment keeps its colour.
        {"<!-- open <b>", "uuuuuuuuuuuu.", "ASP"},
        {"<script>a<b</script>x", "OOOOOOOOCCCOOOOOOOOO.", "ASP"},
        {"<SCRIPT>if(a>b)</Script>", "OOOOOOOOCCCCCCCOOOOOOOOO", "ASP"},
        {"<script>a<b>c", "OOOOOOOOCCCCC", "ASP"},
        {"<style>p{}</style>", "OOOOOOOCCCOOOOOOOO", "ASP"},
        // A self-closed script or style start tag has no body.
        {"<script src=\"a\" />a<b>", "OOOOOOOOOOOOOOOOOO.OOO", "ASP"},
        {"a<% x %>b", ".SSSSSSS.", "ASP"},
        {"<%=x%><%>", "SSSSSSSSS", "ASP"},
        {"<?xml ?>", "OOOOOOOO", "ASP"},
        {"<?xml ?>", "SSSSSSSS", "PHP"},
        {"<% x %>", "OOOOOOO", "PHP"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const Chars out = colourWhole(text, settings(c.language), untouched(text.size()));
        EXPECT_EQ(maskOf(out), QString::fromUtf8(c.mask)) << c.text;
    }
}

TEST(ColorEngine, ServerBlockInsideAnAttribute)
{
    // The '>' inside the server block does not end the link tag, so the tag stays link-coloured on
    // both sides of the bold server block.
    const QString text = QStringLiteral("<a href=\"<%=u%>\">t</a>");
    const Chars out = colourWhole(text, settings(), untouched(text.size()));
    EXPECT_EQ(maskOf(out), repeat('L', 9) + repeat('S', 6) + repeat('L', 2) + "." + repeat('L', 4));
    EXPECT_EQ(boldOf(out), repeat('.', 9) + repeat('*', 6) + repeat('.', 7));
}

TEST(ColorEngine, BoldOnlyOnServerBlocks)
{
    const QString text = QStringLiteral("<b>x</b><% y %>");
    // Prior bold on every character shows that whole mode clears bold before setting it on server
    // blocks.
    Chars before(text.size(), Char{kUntouched, true});
    ColorSettings s = settings();
    EXPECT_EQ(boldOf(colourWhole(text, s, before)), repeat('.', 8) + repeat('*', 7));
    // With aspBold off, no character is bold, the server block included.
    s.aspBold = false;
    EXPECT_EQ(boldOf(colourWhole(text, s, before)), repeat('.', 15));
}

TEST(ColorEngine, ColouringSwitchedOff)
{
    ColorSettings s = settings();
    s.OnOff = true;
    // Tags keep their colours and text between them turns plain; the plain
    // pass's last stretch starts at the final ">" itself, which colouring
    // would otherwise paint over. Server blocks still turn bold.
    const QString text = QStringLiteral("<b>x</b>y<% z %>w");
    const Chars out = colourWhole(text, s, untouched(text.size()));
    EXPECT_EQ(maskOf(out), QStringLiteral("uuu.uuuu.uuuuuu.."));
    EXPECT_EQ(boldOf(out), QStringLiteral(".........*******."));
}

TEST(ColorEngine, PartialModeColoursOnlyTheRangeAndPlacesTheCaret)
{
    ColorSettings s = settings();
    {
        // An empty element inserted into text: the caret goes after it.
        const QString text = QStringLiteral("ab<br />cd<i>");
        // The range 2+6 covers '<br />' exactly, and '<i>' starts past the range end at 8, so only
        // one tag is met and the caret goes to the range end.
        s.range.start = 2;
        s.range.length = 6;
        const auto result = computeColors(text, s, runsOf(untouched(text.size())));
        EXPECT_EQ(maskOf(overlay(untouched(text.size()), result.runs, 2)), QStringLiteral("uuOOOOOOuuuuu"));
        EXPECT_EQ(result.caret, 8);
    }
    {
        // A wrapped selection: the caret stands between the two tags.
        const QString text = QStringLiteral("x<b></b>y<i>");
        // The tags '<b>' at 1 and '</b>' at 4 are the two met, so the caret is the start of the
        // second.
        s.range.start = 1;
        s.range.length = 7;
        const auto result = computeColors(text, s, runsOf(untouched(text.size())));
        EXPECT_EQ(maskOf(overlay(untouched(text.size()), result.runs, 1)), QStringLiteral("uOOOOOOOuuuu"));
        EXPECT_EQ(result.caret, 4);
    }
    {
        // Text inside the range keeps the colour the caller inserted it with.
        // Two tags met (the server block counts as one): the caret stays at
        // the last one selected.
        const QString text = QStringLiteral("<i>a<b>c<% d %>e</b>");
        // The range ends at 16 and '</b>' starts at 16, outside it; the two met are '<b>' and the
        // server block, the latter at 8.
        s.range.start = 3;
        s.range.length = 13;
        const auto result = computeColors(text, s, runsOf(untouched(text.size())));
        const Chars out = overlay(untouched(text.size()), result.runs, 3);
        EXPECT_EQ(maskOf(out), QStringLiteral("uuuuOOOuSSSSSSSuuuuu"));
        EXPECT_EQ(result.caret, 8);
    }
    {
        // Nothing to colour in the range.
        const QString text = QStringLiteral("<b>plain</b>");
        // No tag starts inside 3..8, so no runs come back and the caret is the range end, 3 + 5;
        // the present runs may even be empty.
        s.range.start = 3;
        s.range.length = 5;
        const auto result = computeColors(text, s, {});
        EXPECT_TRUE(result.runs.isEmpty());
        EXPECT_EQ(result.caret, 8);
    }
}

TEST(ColorEngine, ColouringTwiceGivesTheSame)
{
    const QString text = QStringLiteral(
        "<html>\r\n<!-- c <b> -->\r\n<table><tr><td>x</td></tr></table>\r\n"
        "<script>a<b;</script><a href=\"<%=u%>\">l</a>\r\n<% s %> tail <i");
    const ColorSettings s = settings();
    const auto first = computeColors(text, s, {});
    // The second pass starts from the first pass's output; equal runs show that a second colouring
    // changes nothing.
    const auto second = computeColors(text, s, first.runs);
    EXPECT_EQ(first.runs, second.runs);
}

TEST(ColorEngine, StoredSettings)
{
    // Settings are stored as strings under the Colors section; "0" for ASP-Bold reads as false.
    writeSetting(QStringLiteral("Lorvane11"), QStringLiteral("Colors"), QStringLiteral("ForeColor"), QStringLiteral("255"));
    writeSetting(QStringLiteral("Lorvane11"), QStringLiteral("Colors"), QStringLiteral("OnOff"), QStringLiteral("1"));
    writeSetting(QStringLiteral("Lorvane11"), QStringLiteral("Colors"), QStringLiteral("ASP-Bold"), QStringLiteral("0"));
    ColorSettings s;
    s.readStoredColors();
    EXPECT_EQ(s.ForeColor, 255u);
    EXPECT_TRUE(s.OnOff);
    EXPECT_FALSE(s.aspBold);
    // With the section deleted, reading falls back to ForeColor 0, OnOff false and bold server
    // blocks.
    deleteSetting(QStringLiteral("Lorvane11"), QStringLiteral("Colors"));
    s.readStoredColors();
    EXPECT_EQ(s.ForeColor, 0u);
    EXPECT_FALSE(s.OnOff);
    EXPECT_TRUE(s.aspBold);
}

// ---- the rules followed step by step, one character at a time -------------

namespace {

// ASCII-only upper-casing, which covers the tag lists since they are ASCII.
char16_t up(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// True when needle occurs anywhere in hay, ignoring ASCII case. A tag name therefore matches as
// any substring of a list, and an empty needle always matches.
bool containsNoCase(const QString& hay, const QString& needle)
{
    for (qsizetype i = 0; i + needle.size() <= hay.size(); ++i) {
        qsizetype k = 0;
        while (k < needle.size() && up(hay[i + k].unicode()) == up(needle[k].unicode()))
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

// Tells whether the '>' just before 1-based pos lies inside a server block opened after the tag's
// start. It finds the last '<' plus sym before that '>' and checks that no sym plus '>' closes it
// in between. start is the tag's 1-based '<', so s begins at the tag.
bool referenceInServer(const QString& m, qsizetype pos, QChar sym, qsizetype start)
{
    const QString s = m.mid(start - 1);
    const qsizetype p = pos - start;
    qsizetype opener = 0;
    for (qsizetype i = 1; i + 1 <= p && i < s.size(); ++i)
        if (s[i - 1] == u'<' && s[i] == sym)
            opener = i;
    if (!opener)
        return false;
    for (qsizetype i = opener; i + 1 <= p - 1 && i < s.size(); ++i)
        if (s[i - 1] == sym && s[i] == u'>')
            return false;
    return true;
}

// 1-based positions, 0 for none, as the rules are written.
qsizetype instr(const QString& t, qsizetype start, const QString& what,
                Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return t.indexOf(what, start - 1, cs) + 1;
}

// Applies the colouring rules to chars in place and returns the caret. In whole mode the caret is
// -1. In range mode it is the start of the last tag, body or server block met if exactly two '<'
// were found inside the range, and the range end otherwise. Three passes run in order: plain text
// (whole mode only), tags with their bodies, then server blocks. Server colour and bold therefore
// override any tag colour beneath them.
qsizetype referenceColour(const QString& t, const ColorSettings& s, Chars& chars)
{
    const QChar sym = s.ServerLanguage == QLatin1String("ASP") ? u'%' : u'?';
    const QString opener = QStringLiteral("<") + sym, closer = QString(sym) + u'>';
    const qsizetype len = t.size();
    const bool partial = !s.range.isWholeDocument();
    // limit is the 0-based end of the range; a 1-based position p lies inside the range exactly
    // when p <= limit.
    const qsizetype limit = s.range.start + s.range.length;
    qsizetype selStart = -1;
    // Paints from a 0-based start, clamped at the text end.
    const auto paint = [&](qsizetype from0, qsizetype count, quint32 color) {
        for (qsizetype i = from0; i < from0 + count && i < len; ++i)
            chars[i].color = color;
    };

    if (!partial) {
        // Whole mode clears all bold first; only the server pass sets it again.
        for (auto& c : chars)
            c.bold = false;
        const qsizetype first = instr(t, 1, QStringLiteral("<"));
        if (!first) {
            paint(0, len, s.ForeColor);
            return -1;
        }
        paint(0, first - 1, s.ForeColor);
        qsizetype p = 1, g = 0;
        bool toEnd = true;
        for (;;) {
            g = instr(t, p, QStringLiteral(">"));
            if (!g) { toEnd = false; break; }
            const qsizetype l = instr(t, g, QStringLiteral("<"));
            if (!l)
                break;
            // g is the 1-based position of the '>', which is also the 0-based index of the
            // character after it, so the stretch up to the next '<' is painted plain.
            paint(g, l - g - 1, s.ForeColor);
            p = l;
        }
        // When the last '>' has no '<' after it, the last stretch is painted from that '>' itself.
        // When the last '<' has no '>', nothing more is painted.
        if (toEnd)
            paint(g - 1, len, s.ForeColor);
    }

    int count = 0;
    qsizetype n = partial ? s.range.start + 1 : 1;
    for (;;) {
        const qsizetype l = instr(t, n, QStringLiteral("<"));
        // The count grows for every '<' inside the range, even one whose end then turns out
        // missing or past the range.
        if (!l || (partial && l > limit))
            break;
        ++count;
        qsizetype e = 0;
        if (t.mid(l - 1, 2) == opener) {
            e = instr(t, l + 1, closer);
            // An unclosed server block, comment or tag ends the whole tag pass, leaving all later
            // text as it was.
            if (!e) break;
            e += 1;
        } else if (t.mid(l - 1, 4) == QLatin1String("<!--")) {
            e = instr(t, l + 1, QStringLiteral("-->"));
            if (!e) break;
            e += 2;
        } else {
            e = instr(t, l + 1, QStringLiteral(">"));
            // A '>' inside a server block opened within the tag, as in href="<%=u%>", does not end
            // the tag; the search moves on to the next '>'.
            while (e && referenceInServer(t, e + 1, sym, l))
                e = instr(t, e + 1, QStringLiteral(">"));
            if (!e) break;
        }
        if (partial && e > limit)
            break;
        const QString tag = t.mid(l - 1, e - l + 1);
        selStart = l - 1;
        n = e;
        // When switched off, tags are still walked so the count and caret follow, but none is
        // painted.
        if (s.OnOff)
            continue;
        qsizetype cut = -1;
        for (qsizetype i = 0; i < tag.size() && cut < 0; ++i)
            if (tag[i] == u' ' || tag[i] == u'\t' || tag[i] == u'\r')
                cut = i;
        // For example, '<th\tx>' gives the name '<th' and '<b>' gives '<b'.
        const QString name = cut >= 0 ? tag.left(cut) : tag.left(tag.size() - 1);
        const auto in = [&](const char* group) { return containsNoCase(QString::fromLatin1(group), name); };
        const char* body = nullptr;
        // Order matters. A '<!--' anywhere in the tag wins first. The other-tag list comes before
        // the table and frame lists, so short names like '<tabl' and '<noframe' land there. A name
        // that is a piece of the server opener, such as '<%' from '<% x %>' or '<' from '<>', is
        // left unpainted for the server pass.
        if (tag.contains(QLatin1String("<!--")))
            paint(l - 1, tag.size(), s.colors.commentsAndScripts);
        else if (in("<B<C<D<E<FRAM<G<H<IFRAM<J<K<L<M<NOFRAME<O<P<Q<R<S<TABL<TFOO<TBOD<U<V<W<X<Y<Z</B</C</D</E</FRAM</G</H</IFRAM</J</K</L</M</NOFRAME</O</P</Q</R</S</TABL</TFOO</TBOD</U</V</W</X</Y</Z"))
            paint(l - 1, tag.size(), s.colors.otherTags);
        else if (in("<script")) {
            paint(l - 1, tag.size(), s.colors.otherTags);
            body = "</script>";
        } else if (in("<style")) {
            paint(l - 1, tag.size(), s.colors.otherTags);
            body = "</style>";
        } else if (in("<A </A"))
            paint(l - 1, tag.size(), s.colors.linkTags);
        else if (in("<TABLE<TD<TR<TFOOT<THEAD<COLGROUP<COL<TH<TBODY</TABLE</TD</TR</TFOOT</THEAD</COLGROUP</TH</TBODY"))
            paint(l - 1, tag.size(), s.colors.tableTags);
        else if (in("<FRAMESET<FRAME<IFRAME<NOFRAMES</FRAMESET</IFRAME</NOFRAMES"))
            paint(l - 1, tag.size(), s.colors.frameTags);
        else if (containsNoCase(opener, name))
            ;
        else
            paint(l - 1, tag.size(), s.colors.otherTags);
        // A body runs from just after the start tag to the close tag, found ignoring case, or else
        // to the text end. The tag search resumes there, so tags inside a body are not coloured.
        if (body && !tag.endsWith(QLatin1String("/>"))) {
            const qsizetype from0 = e;
            qsizetype pos = t.indexOf(QLatin1String(body), from0, Qt::CaseInsensitive);
            if (pos < 0)
                pos = len;
            // A body counts as the last thing met, for the caret.
            selStart = from0;
            paint(from0, pos - from0, s.colors.commentsAndScripts);
            n = pos;
        }
    }

    n = partial ? s.range.start + 1 : 1;
    // Each opener and closer pair inside the range gets the server colour unless switched off, and
    // bold over its full span, both delimiters included, when aspBold is set. An unclosed opener
    // ends the pass.
    while (n <= len) {
        const qsizetype b = instr(t, n, opener);
        if (!b || (partial && b > limit))
            break;
        const qsizetype e = instr(t, b + 1, closer);
        if (!e || (partial && e > limit))
            break;
        selStart = b - 1;
        if (!s.OnOff)
            paint(b - 1, e - b + 2, s.colors.serverScripts);
        if (s.aspBold)
            for (qsizetype i = b - 1; i <= e; ++i)
                chars[i].bold = true;
        n = e + 1;
    }
    if (!partial)
        return -1;
    return count == 2 ? selStart : limit;
}

// Joins 1 to 39 pieces chosen to hit edge cases: stray '<' and '>', closers without openers, '>'
// inside attributes, unclosed comments, bodies and server blocks, self-closed script and style
// tags, mixed case and CR LF.
QString randomDocument(QRandomGenerator& rng)
{
    static const char* const pieces[] = {
        "text", " ", "\r\n", "\t", ">", "<", "a > b", "x<y", "%>", "?>", "-->",
        "<table>", "<TD>", "</tr>", "<th\tx>", "<tbody>", "<tfoot>", "<colgroup span=2>", "<col/>", "<tabl>",
        "<a href=\"x\">", "</A>", "<abbr>", "<b>", "</b>", "<p>", "<s>", "<img src=\"i\" />", "<br />", "<br/>",
        "<frame>", "<FRAMESET rows=\"*\">", "<iframe>", "</noframes>", "<noframe>", "<sc>", "<st>", "<>", "</>",
        "<a href=\"<%=u%>\">", "<td v=\"a>b\">", "<x t=\"<!--\">", "<i title=\"<? p ?>\">", "<b c=\"<%x\">",
        "<!-- c -->", "<!-- has <b> inside -->", "<!-- open", "<!-->", "<!DOCTYPE html>", "<?xml version=\"1.0\"?>",
        "<script>", "<script type=\"t\">", "<SCRIPT>", "</script>", "</Script>", "<script src=\"s\" />",
        "<style>", "</style>", "<STYLE media=\"all\">", "<style/>", "if (a<b && c>d)", "</script >",
        "<% x %>", "<%=y%>", "<%>", "<% open", "<?php echo 1 ?>", "<? y ?>", "<?>", "<%\r\nz\r\n%>",
    };
    constexpr int count = sizeof(pieces) / sizeof(pieces[0]);
    QString doc;
    const int n = rng.bounded(1, 40);
    for (int i = 0; i < n; ++i)
        doc += QString::fromLatin1(pieces[rng.bounded(count)]);
    return doc;
}

// Prior colours come in runs of 1 to 7 characters, drawn from three colours with no letter and
// random bold, so untouched characters show as '#'.
Chars randomColours(QRandomGenerator& rng, qsizetype n)
{
    Chars chars(n, Char{kUntouched, false});
    for (qsizetype i = 0; i < n;) {
        const qsizetype run = rng.bounded(1, 8);
        const Char c{quint32(0x90 + rng.bounded(3)), rng.bounded(2) == 1};
        for (qsizetype k = i; k < i + run && k < n; ++k)
            chars[k] = c;
        i += run;
    }
    return chars;
}

// The present colours handed out a few runs at a time, as an editor hands
// out the lines near a position.
PresentColors fewAtATime(const platform::ColorRuns& runs)
{
    // Each call returns at most three runs that end after from, so the engine sees the whole
    // present colouring only by asking again from later positions.
    return [runs](qsizetype from) {
        platform::ColorRuns out;
        for (const platform::ColorRun& r : runs)
            if (r.start + r.length > from && out.size() < 3)
                out.append(r);
        return out;
    };
}

} // namespace

TEST(ColorEngine, AgreesWithTheRulesFollowedStepByStep)
{
    // A fixed seed makes the random documents the same on every run, so a failure repeats.
    QRandomGenerator rng(20240611);
    for (int doc = 0; doc < 400; ++doc) {
        const QString text = randomDocument(rng);
        // One document in three uses PHP delimiters; colouring is switched off for one in five,
        // and bold is on for two in three.
        ColorSettings s = settings(rng.bounded(3) == 0 ? "PHP" : "ASP");
        s.OnOff = rng.bounded(5) == 0;
        s.aspBold = rng.bounded(3) != 0;
        const Chars before = randomColours(rng, text.size());

        Chars expected = before;
        referenceColour(text, s, expected);
        const auto whole = computeColors(text, s, runsOf(before));
        const Chars got = overlay(before, whole.runs, 0);
        // Comparing mask and bold strings first gives a readable failure; the exact comparison
        // after it also catches differences between colours that have no letter.
        ASSERT_EQ(maskOf(got) + boldOf(got), maskOf(expected) + boldOf(expected)) << "whole: " << text.toStdString();
        ASSERT_EQ(got, expected) << text.toStdString();
        ASSERT_EQ(computeColorsWith(text, s, fewAtATime(runsOf(before))).runs, whole.runs) << text.toStdString();

        if (text.size() < 2)
            continue;
        // The start lies in 0..size-2 and the length in 1..size-start, so the range stays inside
        // the text and is never empty.
        s.range.start = rng.bounded(text.size() - 1);
        s.range.length = rng.bounded(qsizetype(1), text.size() - s.range.start + 1);
        Chars expectedPart = before;
        const qsizetype caret = referenceColour(text, s, expectedPart);
        const auto part = computeColors(text, s, runsOf(before));
        const Chars gotPart = overlay(before, part.runs, s.range.start);
        ASSERT_EQ(gotPart, expectedPart) << "partial " << s.range.start << "+" << s.range.length << ": "
                                         << text.toStdString() << "\n" << maskOf(gotPart).toStdString()
                                         << "\n" << maskOf(expectedPart).toStdString();
        ASSERT_EQ(part.caret, caret) << "partial " << s.range.start << "+" << s.range.length << ": " << text.toStdString();
        const auto read = computeColorsWith(text, s, fewAtATime(runsOf(before)));
        ASSERT_EQ(read.runs, part.runs) << "partial, read a few runs at a time: " << text.toStdString();
        ASSERT_EQ(read.caret, part.caret);
    }
}
