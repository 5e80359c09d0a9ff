#include "document/CaretContext.h"

#include <QList>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace CaretContext {
namespace {

// Positions below are 1-based, 0 meaning "none", as the callers count them.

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

} // namespace

QChar serverSymbol(const QString& serverLanguage)
{
    return serverLanguage == QLatin1String("ASP") ? QChar(u'%') : QChar(u'?');
}

bool isInServer(QStringView Mainstring, qsizetype intPosition, QChar Symbol, qsizetype intStart)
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

Window contextWindow(qsizetype textLength, qsizetype position)
{
    // The window keeps a keystroke's cost bounded on long documents.
    if (position <= 40000)
        return {0, qMin(textLength, qMax<qsizetype>(position + 20000, 0))};
    const qsizetype offset = position - 40000;
    if (offset >= textLength)
        return {offset, 0};
    return {offset, qMin<qsizetype>(45000, textLength - offset)};
}

Context caretContextAt(QStringView text, qsizetype position, const QString& serverLanguage)
{
    const Window w = contextWindow(text.size(), position);
    return caretContextInWindow(w.length > 0 ? text.sliced(w.start, w.length) : QStringView(), w.start, position,
                                serverLanguage);
}

namespace {

// The searches of one caret-context query over one window. The scans that
// may run the whole window long (a page without style sheets or server
// blocks has nothing to stop them) look for the two characters every needle
// starts with before comparing the rest, and the server blocks are listed
// once: the keystroke that asks is typed in a page of tens of thousands of
// characters, and a plain search per needle cost ~0.1 ms per key.
// Positions 1-based, 0 meaning "none", as above.
// What a scan may take over from an earlier query, in window positions
// (0-based): stretches known to hold none of a tag opener, and the server
// marks of the symbols in [marksFrom, marksTo) as the lists below hold them.
struct Reuse {
    qsizetype absentFrom[3] = {0, 0, 0};
    qsizetype absentTo[3] = {0, 0, 0};
    bool marks = false;
    qsizetype marksFrom = 0;
    qsizetype marksTo = 0;
    QList<qsizetype> openers;
    QList<qsizetype> closers;
};

class WindowScan {
public:
    WindowScan(QStringView t, QChar sym, const Reuse* reuse = nullptr)
        : m_t(t), m_sym(sym.unicode()), m_reuse(reuse)
    {
    }

    // The tag openers a query looks back for from the caret.
    enum Opener { Comment, Script, Style };
    static QLatin1StringView openerText(Opener which)
    {
        static constexpr QLatin1StringView texts[] = {QLatin1StringView("<!--"), QLatin1StringView("<script"),
                                                      QLatin1StringView("<style")};
        return texts[which];
    }

    // lastTagLike for an opener (the comment's as written, the others in
    // any case), skipping what the reuse knows holds none; what it finds is
    // kept for the next query.
    qsizetype lastTagOpener(Opener which, qsizetype n)
    {
        const QLatin1StringView needle = openerText(which);
        const bool caseless = which != Comment;
        n = qMin(n, m_t.size());
        qsizetype found = -1;
        if (n >= needle.size()) {
            const qsizetype top = n - needle.size();
            const qsizetype from = m_reuse ? m_reuse->absentFrom[which] : 0;
            const qsizetype to = m_reuse ? qMin(m_reuse->absentTo[which], n) : 0;
            if (to - from >= needle.size()) {
                // No opener starts in [from, to - length]: look above it,
                // then below it.
                found = lastTagLikeIn(needle, top, to - needle.size() + 1, caseless);
                if (found < 0)
                    found = lastTagLikeIn(needle, from - 1, 0, caseless);
            } else {
                found = lastTagLikeIn(needle, top, 0, caseless);
            }
        }
        m_learnt[which] = {true, found + 1, qMax<qsizetype>(n, 0)};
        return found + 1;
    }

    // What lastTagOpener found: none of the opener lies wholly in [from, to).
    struct Learnt {
        bool known = false;
        qsizetype from = 0;
        qsizetype to = 0;
    };
    const Learnt& learnt(Opener which) const { return m_learnt[which]; }
    bool listed() const { return m_listed; }
    const QList<qsizetype>& openers() const { return m_openers; }
    const QList<qsizetype>& closers() const { return m_closers; }

    // lastWithin for a needle that starts with "<" and is ASCII; letters
    // compared as Qt's case-insensitive search does.
    qsizetype lastTagLike(QLatin1StringView needle, qsizetype n, bool caseless) const
    {
        n = qMin(n, m_t.size());
        if (n < needle.size())
            return 0;
        return lastTagLikeIn(needle, n - needle.size(), 0, caseless) + 1;
    }

    // The last start i in [lo, hi] of the needle (0-based), or -1; the
    // needle must fit after hi.
    qsizetype lastTagLikeIn(QLatin1StringView needle, qsizetype hi, qsizetype lo, bool caseless) const
    {
        const char16_t* d = m_t.utf16();
        const char16_t second = char16_t(needle[1].unicode());
        const char16_t secondUpper = caseless ? QChar::toUpper(second) : second;
        for (qsizetype i = hi; i >= lo; --i) {
            i = lastPairAtOrBefore(d, i, lo, second, secondUpper, caseless);
            if (i < 0)
                return -1;
            if (matchesAt(d + i, needle, caseless))
                return i;
        }
        return -1;
    }

    // isInServer on this window, from the listed server openers and closers.
    bool inServer(qsizetype pos, qsizetype start = 0) const
    {
        listServerMarks();
        const qsizetype shift = start >= 1 ? 1 : 0;
        const qsizetype low = qMax<qsizetype>(start, 1);
        const qsizetype o = lastIn(m_openers, low, pos - 1 - shift);
        if (!o)
            return false;
        return firstIn(m_closers, o, pos - 2 - shift) == 0;
    }

    // The last server opener lying wholly within the first n characters.
    qsizetype lastOpener(qsizetype n) const
    {
        listServerMarks();
        return lastIn(m_openers, 1, qMin(n, m_t.size()) - 1);
    }
    // The first server closer starting at or after `from` and lying wholly
    // within the first n characters.
    qsizetype firstCloser(qsizetype from, qsizetype n) const
    {
        listServerMarks();
        return firstIn(m_closers, qMax<qsizetype>(from, 1), qMin(n, m_t.size()) - 1);
    }

private:
    static bool matchesAt(const char16_t* at, QLatin1StringView needle, bool caseless)
    {
        for (qsizetype k = 0; k < needle.size(); ++k) {
            const char16_t want = char16_t(needle[k].unicode());
            const char16_t have = at[k];
            if (have == want)
                continue;
            // Qt folds both sides; the needles are lower-case ASCII, so one
            // fold of the text's character decides (the long s folds to "s").
            if (!caseless || QChar::toCaseFolded(have) != want)
                return false;
        }
        return true;
    }

    // The last i <= from with d[i] == '<' and d[i + 1] one of the second
    // characters (for a caseless needle also anything that folds to it).
    // Eight characters at a time where the processor allows: most of the
    // window holds no such pair at all.
    static qsizetype lastPairAtOrBefore(const char16_t* d, qsizetype from, qsizetype lowest, char16_t second,
                                        char16_t secondUpper, bool caseless)
    {
        const auto isPair = [&](qsizetype i) {
            if (d[i] != u'<')
                return false;
            const char16_t next = d[i + 1];
            return next == second || next == secondUpper
                   || (caseless && next > 0x7F && QChar::toCaseFolded(next) == second);
        };
        qsizetype i = from;
#if defined(__SSE2__)
        const __m128i lt = _mm_set1_epi16(short(u'<'));
        const __m128i a = _mm_set1_epi16(short(second));
        const __m128i b = _mm_set1_epi16(short(secondUpper));
        // Characters above 0x7F as signed 16-bit lanes: 0x80..0x7FFF compare
        // greater than 0x7F, 0x8000..0xFFFF are negative.
        const __m128i ascii = _mm_set1_epi16(0x7F);
        const __m128i zero = _mm_setzero_si128();
        while (i - 7 >= lowest) {
            // Lanes i - 7 .. i and the characters after them.
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i - 7));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i - 6));
            __m128i wanted = _mm_or_si128(_mm_cmpeq_epi16(next, a), _mm_cmpeq_epi16(next, b));
            if (caseless)
                wanted = _mm_or_si128(wanted, _mm_or_si128(_mm_cmpgt_epi16(next, ascii), _mm_cmplt_epi16(next, zero)));
            if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(here, lt), wanted)) != 0) {
                for (qsizetype k = i; k >= i - 7; --k) {
                    if (isPair(k))
                        return k;
                }
            }
            i -= 8;
        }
#endif
        for (; i >= lowest; --i) {
            if (isPair(i))
                return i;
        }
        return -1;
    }

    void listServerMarks() const
    {
        if (m_listed)
            return;
        m_listed = true;
        if (m_reuse && m_reuse->marks) {
            listMarksIn(0, m_reuse->marksFrom);
            m_openers += m_reuse->openers;
            m_closers += m_reuse->closers;
            listMarksIn(m_reuse->marksTo, m_t.size());
        } else {
            listMarksIn(0, m_t.size());
        }
    }

    // The server marks of the symbols at [from, to), after those listed.
    void listMarksIn(qsizetype from, qsizetype to) const
    {
        const char16_t* d = m_t.utf16();
        const qsizetype n = m_t.size();
        to = qMin(to, n);
        const auto mark = [&](qsizetype i) {
            if (i >= 1 && d[i - 1] == u'<')
                m_openers.append(i);  // 1-based position of the "<"
            if (i + 1 < n && d[i + 1] == u'>')
                m_closers.append(i + 1);  // 1-based position of the symbol
        };
        // The symbol is common in a page ("100%", "?" in addresses): it is
        // looked for eight characters at a time here, not one search each.
        qsizetype i = qMax<qsizetype>(from, 0);
#if defined(__SSE2__)
        const __m128i sym = _mm_set1_epi16(short(m_sym));
        for (; i + 8 <= to; i += 8) {
            int bits = _mm_movemask_epi8(
                _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)), sym));
            while (bits != 0) {
                const int lane = __builtin_ctz(unsigned(bits)) / 2;
                mark(i + lane);
                bits &= ~(3 << (2 * lane));
            }
        }
#endif
        for (; i < to; ++i) {
            if (d[i] == m_sym)
                mark(i);
        }
    }

    // The last listed position in [low, high], or 0.
    static qsizetype lastIn(const QList<qsizetype>& list, qsizetype low, qsizetype high)
    {
        const auto it = std::upper_bound(list.begin(), list.end(), high);
        if (it == list.begin() || *(it - 1) < low)
            return 0;
        return *(it - 1);
    }
    // The first listed position in [low, high], or 0.
    static qsizetype firstIn(const QList<qsizetype>& list, qsizetype low, qsizetype high)
    {
        const auto it = std::lower_bound(list.begin(), list.end(), low);
        if (it == list.end() || *it > high)
            return 0;
        return *it;
    }

    QStringView m_t;
    char16_t m_sym;
    const Reuse* m_reuse;
    Learnt m_learnt[3];
    mutable bool m_listed = false;
    mutable QList<qsizetype> m_openers;
    mutable QList<qsizetype> m_closers;
};

// The script and style tests differ only in their element name.
qsizetype bodyStartIn(WindowScan& scan, QStringView t, qsizetype p, WindowScan::Opener which, QStringView close)
{
    const QLatin1StringView open = WindowScan::openerText(which);
    qsizetype s = scan.lastTagOpener(which, p);
    while (s && scan.inServer(s))
        s = scan.lastTagLike(open, s - 1, true);
    if (!s)
        return 0;
    qsizetype g = t.indexOf(u'>', s) + 1;
    while (g && scan.inServer(g))
        g = t.indexOf(u'>', g) + 1;
    if (!g)
        return 0;
    // A start tag closed by "/>" has no body: without this the rest of the
    // document would count as script after <script src="x" />.
    if (g >= 2 && t[g - 2] == u'/')
        return 0;
    qsizetype e = findWithin(t, close, g, p - 1, Qt::CaseInsensitive);
    while (e && scan.inServer(e, g))
        e = findWithin(t, close, e + 1, p - 1, Qt::CaseInsensitive);
    if (g > 1 && g < p && !e)
        return g;
    return 0;
}

} // namespace

namespace {

Context contextIn(WindowScan& scan, QStringView window, qsizetype windowStart, qsizetype position, QChar sym)
{
    const Context plain;
    if (position < 1)
        return plain;

    const qsizetype offset = windowStart;
    const qsizetype p = position - windowStart;
    // A position one past the end of the text lies inside it: no needle
    // ends in a blank, so the window is searched as it is.
    const QStringView tv = window;
    const auto at = [offset](Kind kind, qsizetype pos) { return Context{kind, pos + offset, 0}; };

    if (const qsizetype q = scan.lastOpener(p)) {
        if (!scan.firstCloser(q + 2, p))
            return at(Kind::ServerBlock, q);
    }

    qsizetype c = scan.lastTagOpener(WindowScan::Comment, p);
    while (c && scan.inServer(c))
        c = scan.lastTagLike(QLatin1StringView("<!--"), c - 1, false);
    if (c) {
        qsizetype e = findWithin(tv, u"-->", c, p - 1);
        while (e && scan.inServer(e, c))
            e = findWithin(tv, u"-->", e + 1, p - 1);
        if (!e)
            return at(Kind::Comment, c);
    }

    if (const qsizetype s = bodyStartIn(scan, tv, p, WindowScan::Script, u"</script"))
        return at(Kind::ScriptOrStyleBody, s);
    if (const qsizetype s = bodyStartIn(scan, tv, p, WindowScan::Style, u"</style"))
        return at(Kind::ScriptOrStyleBody, s);

    if (p < 2)
        return plain;
    qsizetype t0 = lastWithin(tv, u"<", p - 1);
    while (t0 && (pairAt(tv, t0, u'<', sym) || scan.inServer(t0)))
        t0 = t0 == 1 ? 0 : lastWithin(tv, u"<", t0 - 1);
    if (t0) {
        qsizetype g = findWithin(tv, u">", t0, p - 1);
        // The ">" of a "%>" closes the server block, not the tag around it.
        while (g && (pairAt(tv, g - 1, sym, u'>') || scan.inServer(g, t0)))
            g = findWithin(tv, u">", g + 1, p - 1);
        if (!g)
            return Context{Kind::Tag, t0 + offset, offset};
    }
    return plain;
}

} // namespace

Context caretContextInWindow(QStringView window, qsizetype windowStart, qsizetype position,
                             const QString& serverLanguage)
{
    const QChar sym = serverSymbol(serverLanguage);
    WindowScan scan(window, sym);
    return contextIn(scan, window, windowStart, position, sym);
}

Context caretContextInWindow(QStringView window, qsizetype windowStart, qsizetype position,
                             const QString& serverLanguage, ScanMemo& memo, qsizetype unchangedBefore)
{
    const QChar sym = serverSymbol(serverLanguage);
    const qsizetype windowEnd = windowStart + window.size();
    const bool use = memo.valid && unchangedBefore >= 0 && memo.symbol == sym;
    // The memo's findings that still hold, clipped to the unchanged text.
    qsizetype keptFrom[3] = {0, 0, 0};
    qsizetype keptTo[3] = {0, 0, 0};
    Reuse reuse;
    if (use) {
        for (int k = 0; k < 3; ++k) {
            keptFrom[k] = memo.absentFrom[k];
            keptTo[k] = qMin(memo.absentTo[k], unchangedBefore);
            const qsizetype from = qMax(keptFrom[k], windowStart);
            const qsizetype to = qMin(keptTo[k], windowEnd);
            if (to > from) {
                reuse.absentFrom[k] = from - windowStart;
                reuse.absentTo[k] = to - windowStart;
            }
        }
        // A mark depends on the characters beside its symbol: those the
        // memo's window held, in text that has not changed.
        const qsizetype from = qMax(windowStart, memo.windowStart + 1);
        const qsizetype to = std::min({unchangedBefore - 1, memo.windowEnd - 1, windowEnd});
        if (to > from) {
            reuse.marks = true;
            reuse.marksFrom = from - windowStart;
            reuse.marksTo = to - windowStart;
            for (qsizetype k : memo.openerMarks)
                if (k >= from && k < to)
                    reuse.openers.append(k - windowStart);
            for (qsizetype k : memo.closerMarks)
                if (k >= from && k < to)
                    reuse.closers.append(k - windowStart + 1);
        }
    }
    WindowScan scan(window, sym, &reuse);
    const Context answer = contextIn(scan, window, windowStart, position, sym);

    ScanMemo next;
    next.valid = scan.listed();
    next.symbol = sym;
    next.windowStart = windowStart;
    next.windowEnd = windowEnd;
    for (int k = 0; k < 3; ++k) {
        const WindowScan::Learnt& l = scan.learnt(WindowScan::Opener(k));
        if (l.known) {
            next.absentFrom[k] = windowStart + l.from;
            next.absentTo[k] = windowStart + l.to;
        } else if (use && keptTo[k] > keptFrom[k]) {
            next.absentFrom[k] = keptFrom[k];
            next.absentTo[k] = keptTo[k];
        }
    }
    if (scan.listed()) {
        next.openerMarks.reserve(scan.openers().size());
        for (qsizetype v : scan.openers())
            next.openerMarks.append(windowStart + v);
        next.closerMarks.reserve(scan.closers().size());
        for (qsizetype v : scan.closers())
            next.closerMarks.append(windowStart + v - 1);
    }
    memo = std::move(next);
    return answer;
}

bool isScriptCaption(const QString& caption)
{
    if (caption.size() <= 3)
        return false;
    for (const char* ext : {".js", ".txt", ".css", ".vbs"})
        if (caption.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace CaretContext
