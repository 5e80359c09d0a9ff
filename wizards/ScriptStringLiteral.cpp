/*
 * Escapes typed text for a script string literal and turns a typed name into a script identifier.
 * scriptStringBody walks the text one UTF-16 unit at a time. It splits any "<" that opens markup
 * first, then applies the chosen language's quoting. scriptIdentifier works per code point, then
 * guards the first character and reserved words. Neither keeps state between calls.
 */
#include "wizards/ScriptStringLiteral.h"

#include <QList>
#include <QStringList>

namespace {

// A "<" before one of these can end the script element ("</script"), or put
// the HTML parser into a state where the element's own end tag no longer
// ends it ("<!--" then "<script").
bool opensMarkupInScript(QChar next)
{
    // Only the single character after "<" is tested, so a lone "<" or "<a" passes unchanged.
    return next == QLatin1Char('/') || next == QLatin1Char('!') || next == QLatin1Char('s') ||
           next == QLatin1Char('S');
}

} // namespace

QString scriptStringBody(const QString& text, ScriptLanguage language, QChar quote)
{
    const bool js = language == ScriptLanguage::JavaScript;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // This split is checked before any other rule. Only the "<" is written here; the next
        // character is handled on the following pass like any other. In JavaScript, "</script>"
        // becomes "<\/script>", and "\/" reads as "/". In VBScript it becomes `<" & "/script>`,
        // two literals joined back together at run time.
        if (c == QLatin1Char('<') && i + 1 < text.size() && opensMarkupInScript(text[i + 1])) {
            out += c;
            out += js ? QStringLiteral("\\") : QStringLiteral("\" & \"");
        } else if (js) {
            // Only the delimiter chosen by quote is escaped, so with '"' a single quote passes as
            // is. CR and LF are escaped one at a time, so CR LF becomes "\r\n".
            if (c == QLatin1Char('\\') || c == quote)
                out += QLatin1Char('\\') + c;
            else if (c == QLatin1Char('\r'))
                out += QStringLiteral("\\r");
            else if (c == QLatin1Char('\n'))
                out += QStringLiteral("\\n");
            else
                out += c;
        } else if (c == QLatin1Char('"')) {
            // VBScript doubles every '"' whatever quote says, since its literals have no other
            // delimiter.
            out += QStringLiteral("\"\"");
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            out += QStringLiteral("\" & vbCrLf & \"");
            ++i;
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\" & vbCr & \"");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\" & vbLf & \"");
        } else {
            out += c;
        }
    }
    return out;
}

QString scriptIdentifier(const QString& name)
{
    // Words a JavaScript program may not use as a plain name; a generator
    // may write the name on its own (`Popup1.width`).
    static const QStringList reserved = {
        QStringLiteral("break"),    QStringLiteral("case"),      QStringLiteral("catch"),
        QStringLiteral("class"),    QStringLiteral("const"),     QStringLiteral("continue"),
        QStringLiteral("debugger"), QStringLiteral("default"),   QStringLiteral("delete"),
        QStringLiteral("do"),       QStringLiteral("else"),      QStringLiteral("enum"),
        QStringLiteral("export"),   QStringLiteral("extends"),   QStringLiteral("false"),
        QStringLiteral("finally"),  QStringLiteral("for"),       QStringLiteral("function"),
        QStringLiteral("if"),       QStringLiteral("import"),    QStringLiteral("in"),
        QStringLiteral("instanceof"), QStringLiteral("new"),     QStringLiteral("null"),
        QStringLiteral("return"),   QStringLiteral("super"),     QStringLiteral("switch"),
        QStringLiteral("this"),     QStringLiteral("throw"),     QStringLiteral("true"),
        QStringLiteral("try"),      QStringLiteral("typeof"),    QStringLiteral("var"),
        QStringLiteral("void"),     QStringLiteral("while"),     QStringLiteral("with"),
        QStringLiteral("let"),      QStringLiteral("static"),    QStringLiteral("yield"),
        QStringLiteral("await"),    QStringLiteral("implements"), QStringLiteral("interface"),
        QStringLiteral("package"),  QStringLiteral("private"),   QStringLiteral("protected"),
        QStringLiteral("public"),
    };
    QString out;
    out.reserve(name.size() + 1);
    // Working per code point keeps a character beyond 16 bits as one unit. A kept one stays whole,
    // and a dropped one becomes a single '_', not two.
    const QList<uint> points = name.toUcs4();
    for (const uint point : points) {
        const char32_t c = point;
        // Case by case: "my box" gives "my_box", and "a-b.c" gives "a_b_c".
        const bool kept = QChar::isLetter(c) || QChar::isDigit(c) || c == U'_' || c == U'$';
        out += kept ? QString::fromUcs4(&c, 1) : QStringLiteral("_");
    }
    // Checked after replacement, so "1st" becomes "_1st" and "for" becomes "_for". The list match
    // is case-sensitive, so "For" stays as it is. The isEmpty test keeps out[0] from being read on
    // an empty result.
    if (!out.isEmpty() && (out[0].isDigit() || reserved.contains(out)))
        out.prepend(QLatin1Char('_'));
    return out;
}
