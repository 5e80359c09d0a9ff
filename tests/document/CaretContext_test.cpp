#include "document/CaretContext.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using CaretContext::caretContextAt;
using CaretContext::Context;
using CaretContext::isInServer;
using CaretContext::Kind;

namespace CaretContext {
// Readable failures: gtest finds this by argument lookup.
inline void PrintTo(const Context& c, std::ostream* os)
{
    static const char* const names[] = {"text", "tag", "comment", "script or style body", "server block"};
    *os << names[int(c.kind)] << " from " << c.start << " (window at " << c.windowStart << ")";
}
} // namespace CaretContext

namespace {

Context inText() { return {}; }
Context inTag(qsizetype start, qsizetype windowStart = 0) { return {Kind::Tag, start, windowStart}; }
Context in(Kind kind, qsizetype start) { return {kind, start, 0}; }

// The caret context as first written: every search a plain QStringView
// search over the whole window. The fast scan must give the same answers.
namespace plainscan {

bool plainIsInServer(QStringView Mainstring, qsizetype intPosition, QChar Symbol, qsizetype intStart = 0);

// The last occurrence lying wholly within the first n characters.
qsizetype lastWithin(QStringView t, QStringView needle, qsizetype n,
                     Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    n = qMin(n, t.size());
    if (n < needle.size())
        return 0;
    return t.first(n).lastIndexOf(needle, n - needle.size(), cs) + 1;
}

// The first occurrence starting at or after `from` and lying wholly within the
// first n characters.
qsizetype findWithin(QStringView t, QStringView needle, qsizetype from, qsizetype n,
                     Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    n = qMin(n, t.size());
    from = qMax<qsizetype>(from, 1);
    if (from - 1 + needle.size() > n)
        return 0;
    return t.first(n).indexOf(needle, from - 1, cs) + 1;
}

bool pairAt(QStringView t, qsizetype pos, QChar a, QChar b)
{
    return pos >= 1 && pos + 1 <= t.size() && t[pos - 1] == a && t[pos] == b;
}

// The script and style tests differ only in their element name.
qsizetype bodyStart(QStringView t, qsizetype p, QChar sym, QStringView open, QStringView close)
{
    qsizetype s = lastWithin(t, open, p, Qt::CaseInsensitive);
    while (s && plainIsInServer(t, s, sym))
        s = lastWithin(t, open, s - 1, Qt::CaseInsensitive);
    if (!s)
        return 0;
    qsizetype g = t.indexOf(u'>', s) + 1;
    while (g && plainIsInServer(t, g, sym))
        g = t.indexOf(u'>', g) + 1;
    if (!g)
        return 0;
    // A start tag closed by "/>" has no body: without this the rest of the
    // document would count as script after <script src="x" />.
    if (g >= 2 && t[g - 2] == u'/')
        return 0;
    const QString closer = close.toString();
    qsizetype e = findWithin(t, closer, g, p - 1, Qt::CaseInsensitive);
    while (e && plainIsInServer(t, e, sym, g))
        e = findWithin(t, closer, e + 1, p - 1, Qt::CaseInsensitive);
    if (g > 1 && g < p && !e)
        return g;
    return 0;
}

bool plainIsInServer(QStringView Mainstring, qsizetype intPosition, QChar Symbol, qsizetype intStart)
{
    QStringView s = Mainstring;
    qsizetype p = intPosition;
    if (intStart >= 1) {
        s = intStart - 1 < Mainstring.size() ? Mainstring.sliced(intStart - 1) : QStringView();
        p = intPosition - intStart;
    }
    const QChar opener[2] = {u'<', Symbol};
    const QChar closer[2] = {Symbol, u'>'};
    const qsizetype o = lastWithin(s, QStringView(opener, 2), p);
    if (!o)
        return false;
    return findWithin(s, QStringView(closer, 2), o, p - 1) == 0;
}

Context plainContext(QStringView window, qsizetype windowStart, qsizetype intPosition, QChar sym)
{
    const Context plain = inText();
    if (intPosition < 1)
        return plain;

    const qsizetype offset = windowStart;
    const qsizetype p = intPosition - windowStart;
    QString t = window.toString();
    // A position one past the end of the text then still lies inside it.
    t += u' ';
    const QStringView tv = t;
    const auto at = [offset](Kind kind, qsizetype pos) { return in(kind, pos + offset); };

    const QChar opener[2] = {u'<', sym};
    const QChar closer[2] = {sym, u'>'};
    const QStringView openerV(opener, 2), closerV(closer, 2);

    if (const qsizetype q = lastWithin(tv, openerV, p)) {
        if (!findWithin(tv, closerV, q + 2, p))
            return at(Kind::ServerBlock, q);
    }

    qsizetype c = lastWithin(tv, u"<!--", p);
    while (c && plainIsInServer(tv, c, sym))
        c = lastWithin(tv, u"<!--", c - 1);
    if (c) {
        qsizetype e = findWithin(tv, u"-->", c, p - 1);
        while (e && plainIsInServer(tv, e, sym, c))
            e = findWithin(tv, u"-->", e + 1, p - 1);
        if (!e)
            return at(Kind::Comment, c);
    }

    if (const qsizetype s = bodyStart(tv, p, sym, u"<script", u"</script"))
        return at(Kind::ScriptOrStyleBody, s);
    if (const qsizetype s = bodyStart(tv, p, sym, u"<style", u"</style"))
        return at(Kind::ScriptOrStyleBody, s);

    if (p < 2)
        return plain;
    qsizetype t0 = lastWithin(tv, u"<", p - 1);
    while (t0 && (pairAt(tv, t0, u'<', sym) || plainIsInServer(tv, t0, sym)))
        t0 = t0 == 1 ? 0 : lastWithin(tv, u"<", t0 - 1);
    if (t0) {
        qsizetype g = findWithin(tv, u">", t0, p - 1);
        // The ">" of a "%>" closes the server block, not the tag around it.
        while (g && (pairAt(tv, g - 1, sym, u'>') || plainIsInServer(tv, g, sym, t0)))
            g = findWithin(tv, u">", g + 1, p - 1);
        if (!g)
            return inTag(t0 + offset, offset);
    }
    return plain;
}


} // namespace plainscan

// A page stitched from the pieces that decide a caret context, in both
// cases, with unclosed and overlapping forms ("<%>", "<!-->", a long s that
// folds to "s") and stretches of filler that push the pieces apart.
QString stitchedPage(quint32 seed, qsizetype pieces)
{
    static const char16_t* const parts[] = {
        u"<p>", u"</p>", u"<b title=\"x\">", u"<a href=\"<%=u%>\">", u"<% x = 1 %>", u"<%", u"%>", u"<%>",
        u"<? echo 1 ?>", u"<?", u"?>", u"<!-- note -->", u"<!--", u"-->", u"<!-->", u"<script>", u"</script>",
        u"<SCRIPT type=\"a\">", u"</Script>", u"<script src=\"a.js\" />", u"<style>", u"</STYLE>",
        u"<StYlE />", u"<\u017Fcript>", u"</\u017Ftyle>", u"<", u">", u"/>", u"\r\n", u"\t", u"\"", u"a < b",
        u"1 > 0", u"-", u"%", u"?", u"text ", u"words here ",
    };
    QRandomGenerator rng(seed);
    QString out;
    for (qsizetype i = 0; i < pieces; ++i) {
        if (rng.bounded(40) == 0)
            out += QString(int(rng.bounded(3000)), u'y');
        out += QString::fromUtf16(parts[rng.bounded(int(std::size(parts)))]);
    }
    return out;
}

// `|` marks the caret in the text; the position passed is the character after it.
Context contextAt(const char* marked, const char* language = "ASP")
{
    QString text = QString::fromUtf8(marked);
    const qsizetype caret = text.indexOf(u'|');
    text.remove(caret, 1);
    text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    return caretContextAt(text, caret + 1, QString::fromUtf8(language));
}

} // namespace

TEST(CaretContext, CodesAtTheCaret)
{
    const struct { const char* text; const char* language; Context expected; } cases[] = {
        {"|<b>x", "ASP", inText()},
        {"ab <b|", "ASP", inTag(4)},
        {"ab <b>|x", "ASP", inText()},
        {"ab <|", "ASP", inTag(4)},
        {"<b title=\"x|\">", "ASP", inTag(1)},
        {"a<% x = 1|", "ASP", in(Kind::ServerBlock, 2)},
        {"a<% x = 1 %|>", "ASP", inText()},
        {"a<% x = 1 %>|b", "ASP", inText()},
        {"a<% x %|", "ASP", in(Kind::ServerBlock, 2)},
        {"<? echo 1 |", "PHP", in(Kind::ServerBlock, 1)},
        {"<? echo 1 |", "ASP", inTag(1)},
        {"<?xml version=\"1.0\" ?>|\\n<html>", "PHP", inText()},
        {"<?xml version=\"1.0\" |?>", "PHP", in(Kind::ServerBlock, 1)},
        {"x<!-- note <b> |", "ASP", in(Kind::Comment, 2)},
        {"x<!-- note --> |", "ASP", inText()},
        // A "-->" inside a server block does not end the comment.
        {"x<!-- a <% s = \"-->\" %> b |--> c", "ASP", in(Kind::Comment, 2)},
        {"<script type=\"text/javascript\">\\nvar a = 1 < 2;|", "ASP", in(Kind::ScriptOrStyleBody, 31)},
        {"<SCRIPT>a|", "ASP", in(Kind::ScriptOrStyleBody, 8)},
        {"<StYlE>p { }|", "ASP", in(Kind::ScriptOrStyleBody, 7)},
        {"<script|>", "ASP", inTag(1)},
        {"<script>a</script>|b", "ASP", inText()},
        // A self-closed start tag opens no body.
        {"<script src=\"a.js\" />|x", "ASP", inText()},
        {"<style />x <b|", "ASP", inTag(12)},
        // "<script" written inside a server block is server code, not a script.
        {"<% s = \"<script>\" %>x|", "ASP", inText()},
        // A "%>" inside an attribute value ends the block, not the tag.
        {"<a href=\"<%=u%>\">|t</a>", "ASP", inText()},
        {"<a href=\"<%=u%>\" |>", "ASP", inTag(1)},
        {"<a href=\"<%=u|", "ASP", in(Kind::ServerBlock, 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contextAt(c.text, c.language), c.expected) << c.text;
}

TEST(CaretContext, PositionOneAndOutOfRange)
{
    EXPECT_EQ(caretContextAt(u"<b", 1, QStringLiteral("ASP")), inText());
    EXPECT_EQ(caretContextAt(u"<b", 0, QStringLiteral("ASP")), inText());
    EXPECT_EQ(caretContextAt(u"", 1, QStringLiteral("ASP")), inText());
    EXPECT_EQ(caretContextAt(u"<b", 99, QStringLiteral("ASP")), inTag(1));
}

TEST(CaretContext, PositionsPastTheWindowCountFromTheDocumentStart)
{
    const QString filler(50000, u'x');
    const QString text = filler + QStringLiteral("<td class=\"c\"");
    const qsizetype caret = text.size() + 1;
    const qsizetype offset = caret - 40000;
    EXPECT_EQ(caretContextAt(text, caret, QStringLiteral("ASP")),
              inTag(50001, offset));

    // Constructs before the window are not seen: a comment opened 45,000
    // characters earlier no longer counts.
    const QString far = QStringLiteral("<!--") + QString(45000, u'y');
    EXPECT_EQ(caretContextAt(far, far.size() + 1, QStringLiteral("ASP")), inText());
    const QString near = QString(45000, u'y') + QStringLiteral("<!--") + QString(100, u'y');
    EXPECT_EQ(caretContextAt(near, near.size() + 1, QStringLiteral("ASP")), in(Kind::Comment, 45001));

    const QString script = QString(41000, u'z') + QStringLiteral("<script>var a;");
    EXPECT_EQ(caretContextAt(script, script.size() + 1, QStringLiteral("ASP")), in(Kind::ScriptOrStyleBody, 41008));
}

TEST(CaretContext, IsInServer)
{
    const QString t = QStringLiteral("a<%b%>c");  // positions 1..7
    const struct { qsizetype pos; qsizetype start; bool inside; } cases[] = {
        {1, 0, false}, {2, 0, false}, {3, 0, true}, {4, 0, true}, {5, 0, true}, {6, 0, true}, {7, 0, false},
        // With a start, the character before the position is judged.
        {4, 1, true}, {7, 1, true}, {8, 1, false}, {4, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInServer(t, c.pos, u'%', c.start), c.inside) << c.pos << " from " << c.start;
    EXPECT_FALSE(isInServer(t, 4, u'?'));
}

TEST(CaretContext, IsScriptCaption)
{
    const struct { const char* caption; bool script; } cases[] = {
        {"/site/app.JS", true}, {"/site/notes.txt", true}, {"/site/a.css", true}, {"/site/a.vbs", true},
        {"New 1", false}, {"/site/index.htm", false}, {".js", false}, {"a.js", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaretContext::isScriptCaption(QString::fromUtf8(c.caption)), c.script) << c.caption;
}

TEST(CaretContext, AnswersAsAPlainSearchOfTheWindowDoes)
{
    // Short pages at every position, long ones (past the window) at a
    // sample of positions, both server languages.
    const struct { quint32 seed; qsizetype pieces; qsizetype step; } pages[] = {
        {1, 60, 1}, {2, 60, 1}, {3, 200, 1}, {4, 200, 1}, {5, 400, 1}, {6, 3000, 97}, {7, 8000, 211},
        {8, 8000, 59}, {9, 20000, 401},
    };
    for (const auto& page : pages) {
        const QString text = stitchedPage(page.seed, page.pieces);
        for (const char* language : {"ASP", "PHP"}) {
            const QString lang = QString::fromUtf8(language);
            const QChar sym = CaretContext::serverSymbol(lang);
            for (qsizetype pos = 0; pos <= text.size() + 2; pos += page.step) {
                const CaretContext::Window w = CaretContext::contextWindow(text.size(), pos);
                const QStringView window = w.length > 0 ? QStringView(text).sliced(w.start, w.length) : QStringView();
                ASSERT_EQ(caretContextAt(text, pos, lang), plainscan::plainContext(window, w.start, pos, sym))
                    << "seed " << page.seed << ", " << language << ", position " << pos;
            }
        }
    }
}

TEST(CaretContext, TakingOverFromTheQueryBeforeGivesThePlainAnswer)
{
    // Typing at the caret, caret moves, edits anywhere, openers and server
    // marks typed in; each query handed what the one before it found and
    // where the text changed since.
    static const char16_t* const typed[] = {
        u"a", u"<", u">", u"<!--", u"-->", u"<style>", u"</style>", u"<script>", u"</script>", u"<%", u"%>",
        u"<?", u"?>", u"\r\n", u"\"", u"<p>", u"%", u"?", u"-", u"<SCRIPT ", u"<s", u"/>",
    };
    const struct { quint32 seed; qsizetype pieces; int steps; } pages[] = {
        {11, 80, 600}, {12, 400, 600}, {13, 8000, 500}, {14, 20000, 300},
    };
    for (const auto& page : pages) {
        QString text = stitchedPage(page.seed, page.pieces);
        QRandomGenerator rng(page.seed * 7);
        CaretContext::ScanMemo memo;
        qsizetype unchanged = -1;  // nothing known before the first query
        qsizetype caret = text.size() / 2;
        QString lang = QStringLiteral("ASP");
        for (int step = 0; step < page.steps; ++step) {
            const auto edit = [&](qsizetype at, qsizetype removed, const QString& piece) {
                text.replace(at, removed, piece);
                if (unchanged >= 0)
                    unchanged = std::min(unchanged, at);
            };
            switch (rng.bounded(12)) {
            case 0: case 1: case 2: case 3: case 4: {
                const QString piece = QString::fromUtf16(typed[rng.bounded(int(std::size(typed)))]);
                edit(caret, 0, piece);
                caret += piece.size();
                break;
            }
            case 5:
                if (caret > 0) {
                    const qsizetype n = std::min<qsizetype>(caret, rng.bounded(1, 4));
                    edit(caret - n, n, QString());
                    caret -= n;
                }
                break;
            case 6:
                caret = rng.bounded(int(text.size() + 1));
                break;
            case 7: {
                const qsizetype at = rng.bounded(int(text.size() + 1));
                const qsizetype n = std::min<qsizetype>(text.size() - at, rng.bounded(200));
                edit(at, n, QString::fromUtf16(typed[rng.bounded(int(std::size(typed)))]));
                caret = std::min(caret, text.size());
                break;
            }
            case 8:
                caret = std::clamp<qsizetype>(caret + rng.bounded(-50, 51), 0, text.size());
                break;
            case 9:
                if (rng.bounded(4) == 0)
                    lang = lang == QLatin1String("ASP") ? QStringLiteral("PHP") : QStringLiteral("ASP");
                break;
            case 10:
                unchanged = -1;  // the caller lost track
                break;
            default:
                break;
            }
            const qsizetype pos = caret + 1;
            const CaretContext::Window w = CaretContext::contextWindow(text.size(), pos);
            const QStringView window = w.length > 0 ? QStringView(text).sliced(w.start, w.length) : QStringView();
            ASSERT_EQ(CaretContext::caretContextInWindow(window, w.start, pos, lang, memo, unchanged),
                      caretContextAt(text, pos, lang))
                << "seed " << page.seed << ", step " << step << ", position " << pos;
            unchanged = text.size();
        }
    }
}
