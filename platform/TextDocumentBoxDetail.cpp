#include "platform/TextDocumentBoxDetail.h"

namespace platform::boxdetail {

QString toDocumentText(const QString& text)
{
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Stops at the first reserved character, so the copy below is rewritten only from there on.
    while (i < n && !isReserved(s[i].unicode()))
        ++i;
    if (i == n)
        return text;  // shared, not copied
    QString out = text;
    // data() detaches the shared copy, so the caller's string keeps its reserved characters.
    QChar* o = out.data();
    for (; i < n; ++i)
        if (isReserved(o[i].unicode()))
            o[i] = QChar(standIn(o[i].unicode()));
    return out;
}

QString toBoxText(const QString& text)
{
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype extra = 0;
    bool change = false;
    // The first pass counts each lone LF, which grows by one character: "a\nb" (3) becomes
    // "a\r\nb" (4).
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
            else
                change = true;
        } else if (s[i] == u'\n') {
            ++extra;
            change = true;
        }
    }
    if (!change)
        return text;  // shared, not copied
    QString out;
    out.reserve(n + extra);
    qsizetype from = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            // CR LF and a lone CR both come out as one CR LF; skipping the LF keeps a pair from
            // giving two.
            out.append(QStringView(s + from, i - from)).append(u"\r\n");
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
            from = i + 1;
        } else if (s[i] == u'\n') {
            out.append(QStringView(s + from, i - from)).append(u"\r\n");
            from = i + 1;
        }
    }
    out.append(QStringView(s + from, n - from));
    return out;
}

QString paragraphsToCrLf(QString text)
{
    qsizetype count = 0;
    for (QChar c : std::as_const(text))
        count += (c == QChar::ParagraphSeparator || c == u'\n');
    if (count == 0)
        return text;
    QString out;
    out.reserve(text.size() + count);
    for (QChar c : std::as_const(text)) {
        if (c == QChar::ParagraphSeparator || c == u'\n')
            out += QLatin1String("\r\n");
        else
            out += c;
    }
    return out;
}

Alignment toAlignment(Qt::Alignment a)
{
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    // Justify is tested first, then centre, then right, so a mask holding several wins in that
    // order: AlignRight|AlignJustify gives Justify.
    if (h & Qt::AlignJustify)
        return Alignment::Justify;
    if (h & Qt::AlignHCenter)
        return Alignment::Center;
    if (h & Qt::AlignRight)
        return Alignment::Right;
    return Alignment::Left;
}

Qt::Alignment toQtAlignment(Alignment a)
{
    switch (a) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Justify: return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

QString familyOf(const QTextCharFormat& f)
{
    // The first family in the list, or an empty string when the format names none.
    return f.fontFamilies().toStringList().value(0);
}

} // namespace platform::boxdetail
