/*
 * Turns property values into CSS text: one helper writes the declarations of set properties in
 * catalogue order, and three generators wrap them as a style block, an element carrying a style
 * attribute, or a bare attribute.
 */
#include "builders/StyleSheetMarkup.h"

#include "builders/StyleCatalogue.h"

namespace {

const QLatin1String crlf("\r\n");

// " name: value;" for every property set, in catalogue order.
QString declarations(const QStringList& values, const QString& lineEnd = QString())
{
    const QStringList& names = StyleCatalogue::propertyNames();
    QString out;
    // Stops at the shorter of catalogue and list. Example: values {"Arial", "", "12pt"} give "
    // font-family: Arial;" then property 2's declaration; property 1 is skipped.
    for (int i = 0; i < StyleCatalogue::PropertyCount && i < values.size(); ++i) {
        if (values[i].isEmpty())
            continue;
        out += QLatin1Char(' ') + names[i] + QLatin1String(": ") + values[i] + QLatin1Char(';') + lineEnd;
    }
    return out;
}

} // namespace

QString generateFullStyleSheet(const FullStyleFields& fields)
{
    QString out;
    // The opening and closing wrappers hang on the same flag, so the output is balanced either
    // way.
    if (fields.withStyleTags)
        out += QLatin1String("<style type=\"text/css\">") + crlf + QLatin1String("<!--") + crlf
               + QLatin1String("/* <![CDATA[ */") + crlf + crlf;
    for (const StyleRule& rule : fields.rules) {
        out += rule.element + QLatin1String(" {") + crlf;
        out += declarations(rule.values, crlf);
        out += QLatin1Char('}') + crlf + crlf;
    }
    if (fields.withStyleTags)
        out += QLatin1String("/* ]]> */") + crlf + QLatin1String("-->") + crlf + QLatin1String("</style>");
    return out;
}

QString generateInlineStyle(const InlineStyleFields& fields)
{
    QString out = QLatin1Char('<') + fields.element + QLatin1String(" style=\"") + declarations(fields.values);
    if (fields.emptyElement)
        return out + QLatin1String("\" />");
    // A non-empty element puts the selection on lines of its own between opening and closing tags.
    return out + QLatin1String("\">") + crlf + fields.selection + crlf + QLatin1String("</") + fields.element
           + QLatin1Char('>');
}

QString generateInTagStyle(const InTagStyleFields& fields)
{
    return QLatin1String(" style=\"") + declarations(fields.values) + QLatin1Char('"');
}
