#include "wizards/ScriptStringLiteral.h"

namespace {

// A "<" before one of these can end the script element ("</script"), or put
// the HTML parser into a state where the element's own end tag no longer
// ends it ("<!--" then "<script").
bool opensMarkupInScript(QChar next)
{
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
        if (c == QLatin1Char('<') && i + 1 < text.size() && opensMarkupInScript(text[i + 1])) {
            out += c;
            out += js ? QStringLiteral("\\") : QStringLiteral("\" & \"");
        } else if (js) {
            if (c == QLatin1Char('\\') || c == quote)
                out += QLatin1Char('\\') + c;
            else if (c == QLatin1Char('\r'))
                out += QStringLiteral("\\r");
            else if (c == QLatin1Char('\n'))
                out += QStringLiteral("\\n");
            else
                out += c;
        } else if (c == QLatin1Char('"')) {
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
