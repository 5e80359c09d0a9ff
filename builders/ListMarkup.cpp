/*
 * Writes a list as lines joined by CR LF between begin and end comments. A definition list gives
 * each item a dt and dd pair, and other types give one li each. item() wraps the text in a
 * coloured span only when colours are in use.
 */
#include "builders/ListMarkup.h"

#include "platform/Universal.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString item(const QString& tag, const QString& text, quint32 color, bool colored)
{
    if (!colored)
        return QStringLiteral("<%1>%2</%1>").arg(tag, text);
    // Colours come from the colour dialog and are always 24-bit; masking
    // keeps a damaged value from dropping the span.
    const QString fg = Universal::htmlColorText(color & 0xFFFFFF).value_or(QStringLiteral("#000000"));
    // Black is the fallback when htmlColorText yields no value.
    return QStringLiteral("<%1><span style=\"color:%2\">%3</span></%1>").arg(tag, fg, text);
}

} // namespace

QString numberingType(const QString& name)
{
    if (name == QLatin1String("Large Letters"))
        return QStringLiteral("A");
    if (name == QLatin1String("Small Letters"))
        return QStringLiteral("a");
    if (name == QLatin1String("Large Roman Numerals"))
        return QStringLiteral("I");
    if (name == QLatin1String("Small Roman Numerals"))
        return QStringLiteral("i");
    // Regular Numbers and any unrecognized name both give "1".
    return QStringLiteral("1");
}

QString generateList(const ListFields& f)
{
    using Type = ListFields::Type;
    QString out = QStringLiteral("<!-- Begin List -->") + CrLf;
    if (f.type == Type::Definition) {
        out += QStringLiteral("<dl>") + CrLf;
        for (const ListItem& i : f.items) {
            out += item(QStringLiteral("dt"), i.text, i.color, f.useItemColors) + CrLf;
            out += item(QStringLiteral("dd"), i.definition, i.definitionColor, f.useItemColors) + CrLf;
        }
        out += QStringLiteral("</dl>");
    } else {
        QString tag;
        switch (f.type) {
        case Type::Ordered: tag = QStringLiteral("ol"); break;
        case Type::Menu: tag = QStringLiteral("menu"); break;
        case Type::Directory: tag = QStringLiteral("dir"); break;
        // Unordered falls to the default; Ordered gets its tag here too because the closing tag
        // below is shared.
        default: tag = QStringLiteral("ul"); break;
        }
        if (f.type == Type::Ordered) {
            out += QStringLiteral("<ol");
            // An empty start omits the attribute. Start "3" with numbering "i" gives <ol start="3"
            // type="i">, and type is always written.
            if (!f.start.isEmpty())
                out += QStringLiteral(" start=\"") + f.start + QLatin1Char('"');
            out += QStringLiteral(" type=\"") + f.numbering + QStringLiteral("\">") + CrLf;
        } else {
            out += QLatin1Char('<') + tag + QLatin1Char('>') + CrLf;
        }
        for (const ListItem& i : f.items)
            out += item(QStringLiteral("li"), i.text, i.color, f.useItemColors) + CrLf;
        out += QStringLiteral("</") + tag + QLatin1Char('>');
    }
    // The closing tag has no CR LF of its own; this one separates it from the end comment, and
    // nothing follows that.
    return out + CrLf + QStringLiteral("<!-- End List -->");
}
