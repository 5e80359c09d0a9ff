/*
 * Finds and rewrites the charset a page declares, with two regular expressions built once. One
 * matches a charset attribute inside a <meta> tag. The other matches the encoding of an XML
 * declaration at the start of the text, after an optional byte-order mark. declaredCharset reads
 * only the head of the text and prefers the meta tag, while withDeclaredCharset rewrites every
 * differing name and copies the text between them. The name sets let callers recognise UTF-8 and
 * Western aliases once a name is lower-cased.
 */
#include "platform/CharsetDeclaration.h"

#include <QRegularExpression>
#include <QSet>

namespace platform {

namespace {

const QRegularExpression& metaCharset()
{
    // The lazy [^>]*? keeps the match inside one tag, and the optional quote lets both charset="x"
    // and content="text/html; charset=x" match. The capture stops at the first character outside
    // the name set.
    static const QRegularExpression re(QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?([A-Za-z0-9._:-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& xmlEncoding()
{
    // The ^ anchor means only a declaration at the very start of the text counts. Unlike the meta
    // pattern, this one is case-sensitive and requires a quote.
    static const QRegularExpression re(
        QStringLiteral("^\\x{FEFF}?<\\?xml\\b[^>]*?\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)"));
    return re;
}

} // namespace

QByteArray declaredCharset(QStringView text)
{
    // Only the first 4096 characters are searched, so a charset named deeper in the body is
    // ignored; when both forms appear, the meta tag wins.
    const QStringView head = text.left(4096);
    const QRegularExpressionMatch meta = metaCharset().match(head.toString());
    if (meta.hasMatch())
        return meta.captured(1).toLatin1().toLower();
    const QRegularExpressionMatch xml = xmlEncoding().match(head.toString());
    if (xml.hasMatch())
        return xml.captured(1).toLatin1().toLower();
    return QByteArray();
}

bool isUtf8CharsetName(const QByteArray& name)
{
    static const QSet<QByteArray> names{"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",
                                        "utf-8", "utf8", "x-unicode20utf8"};
    return names.contains(name);
}

bool isWesternCharsetName(const QByteArray& name)
{
    // An "ascii" page with a stray accented byte keeps it as a Western
    // character, as browsers show it.
    static const QSet<QByteArray> names{
        "ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100",
        "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii",
        "windows-1252", "x-cp1252"};
    return names.contains(name);
}

QString withDeclaredCharset(const QString& text, const QString& charset, int* changed)
{
    int differing = 0;
    QString out;
    qsizetype copied = 0;
    auto replaceCaptured = [&](const QRegularExpressionMatch& m) {
        // A name already equal to `charset`, ignoring case, is left in place and not counted. A
        // page that already names the target therefore comes back unchanged with *changed = 0.
        if (m.captured(1).compare(charset, Qt::CaseInsensitive) == 0)
            return;
        ++differing;
        out += QStringView(text).sliced(copied, m.capturedStart(1) - copied);
        out += charset;
        copied = m.capturedEnd(1);
    };
    const QRegularExpressionMatch xml = xmlEncoding().match(text);
    if (xml.hasMatch())
        replaceCaptured(xml);
    for (QRegularExpressionMatchIterator it = metaCharset().globalMatch(text); it.hasNext();)
        replaceCaptured(it.next());
    if (changed)
        *changed = differing;
    // With no differing name, the original string is returned and `out`, which holds nothing yet,
    // is dropped.
    if (differing == 0)
        return text;
    // The tail after the last replaced name completes the copy.
    out += QStringView(text).sliced(copied);
    return out;
}

} // namespace platform
