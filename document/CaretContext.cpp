#include "document/CaretContext.h"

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

// The script and style tests differ only in their element name.
qsizetype bodyStart(QStringView t, qsizetype p, QChar sym, QStringView open, QStringView close)
{
    qsizetype s = lastWithin(t, open, p, Qt::CaseInsensitive);
    while (s && isInServer(t, s, sym))
        s = lastWithin(t, open, s - 1, Qt::CaseInsensitive);
    if (!s)
        return 0;
    qsizetype g = t.indexOf(u'>', s) + 1;
    while (g && isInServer(t, g, sym))
        g = t.indexOf(u'>', g) + 1;
    if (!g)
        return 0;
    // A start tag closed by "/>" has no body: without this the rest of the
    // document would count as script after <script src="x" />.
    if (g >= 2 && t[g - 2] == u'/')
        return 0;
    const QString closer = close.toString();
    qsizetype e = findWithin(t, closer, g, p - 1, Qt::CaseInsensitive);
    while (e && isInServer(t, e, sym, g))
        e = findWithin(t, closer, e + 1, p - 1, Qt::CaseInsensitive);
    if (g > 1 && g < p && !e)
        return g;
    return 0;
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

Window posInfoWindow(qsizetype textLength, qsizetype intPosition)
{
    // The window keeps a keystroke's cost bounded on long documents.
    if (intPosition <= 40000)
        return {0, qMin(textLength, qMax<qsizetype>(intPosition + 20000, 0))};
    const qsizetype offset = intPosition - 40000;
    if (offset >= textLength)
        return {offset, 0};
    return {offset, qMin<qsizetype>(45000, textLength - offset)};
}

QString GetPosInfo(QStringView Mainstring, qsizetype intPosition, const QString& serverLanguage)
{
    const Window w = posInfoWindow(Mainstring.size(), intPosition);
    return GetPosInfoInWindow(w.length > 0 ? Mainstring.sliced(w.start, w.length) : QStringView(), w.start,
                              intPosition, serverLanguage);
}

QString GetPosInfoInWindow(QStringView window, qsizetype windowStart, qsizetype intPosition,
                           const QString& serverLanguage)
{
    static const QString plain = QStringLiteral("0\t-1");
    const QChar sym = serverSymbol(serverLanguage);
    if (intPosition < 1)
        return plain;

    const qsizetype offset = windowStart;
    const qsizetype p = intPosition - windowStart;
    QString t = window.toString();
    // A position one past the end of the text then still lies inside it.
    t += u' ';
    const QStringView tv = t;
    const auto at = [offset](char code, qsizetype pos) {
        return QString(QLatin1Char(code)) + u'\t' + QString::number(pos + offset);
    };

    const QChar opener[2] = {u'<', sym};
    const QChar closer[2] = {sym, u'>'};
    const QStringView openerV(opener, 2), closerV(closer, 2);

    if (const qsizetype q = lastWithin(tv, openerV, p)) {
        if (!findWithin(tv, closerV, q + 2, p))
            return at('4', q);
    }

    qsizetype c = lastWithin(tv, u"<!--", p);
    while (c && isInServer(tv, c, sym))
        c = lastWithin(tv, u"<!--", c - 1);
    if (c) {
        qsizetype e = findWithin(tv, u"-->", c, p - 1);
        while (e && isInServer(tv, e, sym, c))
            e = findWithin(tv, u"-->", e + 1, p - 1);
        if (!e)
            return at('2', c);
    }

    if (const qsizetype s = bodyStart(tv, p, sym, u"<script", u"</script"))
        return at('3', s);
    if (const qsizetype s = bodyStart(tv, p, sym, u"<style", u"</style"))
        return at('3', s);

    if (p < 2)
        return plain;
    qsizetype t0 = lastWithin(tv, u"<", p - 1);
    while (t0 && (pairAt(tv, t0, u'<', sym) || isInServer(tv, t0, sym)))
        t0 = t0 == 1 ? 0 : lastWithin(tv, u"<", t0 - 1);
    if (t0) {
        qsizetype g = findWithin(tv, u">", t0, p - 1);
        // The ">" of a "%>" closes the server block, not the tag around it.
        while (g && (pairAt(tv, g - 1, sym, u'>') || isInServer(tv, g, sym, t0)))
            g = findWithin(tv, u">", g + 1, p - 1);
        if (!g)
            return at('1', t0) + u'\t' + QString::number(offset);
    }
    return plain;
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
