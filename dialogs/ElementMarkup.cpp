/*
 * Turns filled-in dialog fields into markup for font, iframe, applet, param, script and hr
 * elements. Each generator opens the tag, appends one attribute piece per field in a fixed order,
 * and closes the tag. Fields that may be left blank go through optionalAttribute, and attribute is
 * used where the element always writes that name. Results with several lines are joined with CRLF
 * and have no line break at the end.
 */
#include "dialogs/ElementMarkup.h"

#include "dialogs/AttributeText.h"

#include <QStringList>

using dialogs::attribute;
using dialogs::optionalAttribute;

namespace {

// The line separator for every joined result in this file.
const QLatin1StringView crlf("\r\n");

} // namespace

QString generateFont(const FontFields& f)
{
    QString face = f.primaryFace;
    // With primary "Arial" and secondary "Helvetica" the face is "Arial,Helvetica"; with only one
    // filled in, that one alone; with both empty, an empty face.
    if (!f.primaryFace.isEmpty() && !f.secondaryFace.isEmpty())
        face += QLatin1Char(',') + f.secondaryFace;
    else if (f.primaryFace.isEmpty())
        face = f.secondaryFace;

    QString text = QStringLiteral("<font");
    text += optionalAttribute(QLatin1StringView("face"), face);
    text += optionalAttribute(QLatin1StringView("size"), f.size);
    text += optionalAttribute(QLatin1StringView("color"), f.color);
    text += optionalAttribute(QLatin1StringView("effect"), f.effect);
    text += optionalAttribute(QLatin1StringView("transparency"), f.transparency);
    // The selection goes between the tags exactly as given.
    return text + QLatin1Char('>') + f.selection + QLatin1String("</font>");
}

QString generateIFrame(const IFrameFields& f)
{
    QString text = QStringLiteral("<iframe");
    text += optionalAttribute(QLatin1StringView("align"), f.align);
    text += optionalAttribute(QLatin1StringView("name"), f.name);
    text += optionalAttribute(QLatin1StringView("src"), f.src);
    text += optionalAttribute(QLatin1StringView("id"), f.id);
    text += optionalAttribute(QLatin1StringView("height"), f.height);
    text += optionalAttribute(QLatin1StringView("width"), f.width);
    text += optionalAttribute(QLatin1StringView("marginheight"), f.marginHeight);
    text += optionalAttribute(QLatin1StringView("marginwidth"), f.marginWidth);
    // frameborder and scrolling are always written from the two flags: 1 or 0, and yes or no.
    text += attribute(QLatin1StringView("frameborder"), f.frameBorder ? QStringLiteral("1") : QStringLiteral("0"));
    text += attribute(QLatin1StringView("scrolling"), f.scrollBars ? QStringLiteral("yes") : QStringLiteral("no"));
    return text + QLatin1String("></iframe>");
}

QString generateApplet(const AppletFields& f)
{
    QString text = QStringLiteral("<applet");
    // name, codebase and code are written whatever their value; the other fields go through
    // optionalAttribute.
    text += attribute(QLatin1StringView("name"), f.name);
    text += optionalAttribute(QLatin1StringView("align"), f.align);
    text += optionalAttribute(QLatin1StringView("alt"), f.alt);
    text += attribute(QLatin1StringView("codebase"), f.codebase);
    text += attribute(QLatin1StringView("code"), f.code);
    text += optionalAttribute(QLatin1StringView("width"), f.width);
    text += optionalAttribute(QLatin1StringView("height"), f.height);
    text += optionalAttribute(QLatin1StringView("hspace"), f.hspace);
    text += optionalAttribute(QLatin1StringView("vspace"), f.vspace);
    return text + QLatin1String("></applet>");
}

QString generateParams(const QList<QPair<QString, QString>>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const auto& row : rows)
        lines << QLatin1String("<param") + attribute(QLatin1StringView("name"), row.first) +
                     attribute(QLatin1StringView("value"), row.second) + QLatin1String(" />");
    // One param line per row, in row order; an empty row list gives an empty string.
    return lines.join(crlf);
}

QString generateScriptElement(const ScriptFields& f)
{
    QStringList lines;
    lines << QLatin1String("<script") + optionalAttribute(QLatin1StringView("language"), f.language) +
                 optionalAttribute(QLatin1StringView("src"), f.source) + QLatin1Char('>');
    lines << QStringLiteral("<!--");
    // Lowered only for these tests; the script tag keeps the language as typed, so "VBScript"
    // takes the first branch, and "JavaScript" or an empty language takes the second.
    const QString language = f.language.toLower();
    if (language.startsWith(QLatin1String("vb"))) {
        // The two empty strings become two blank lines between the CDATA markers, leaving room for
        // the script; this branch ends with a bare -->.
        lines << QStringLiteral("' <![CDATA[") << QString() << QString() << QStringLiteral("' ]]>")
              << QStringLiteral("-->");
    } else if (language.isEmpty() || language.startsWith(QLatin1Char('j'))) {
        lines << QStringLiteral("// <![CDATA[") << QString() << QString() << QStringLiteral("// ]]>")
              << QStringLiteral("// -->");
    } else {
        // A language whose comment syntax we do not know gets no CDATA markers
        // (they would be script text there), but its HTML comment is still
        // closed, with the same room for the script.
        lines << QString() << QString() << QStringLiteral("-->");
    }
    lines << QStringLiteral("</script>");
    return lines.join(crlf);
}

QString generateHRule(const HRuleFields& f)
{
    QString text = QStringLiteral("<hr");
    text += optionalAttribute(QLatin1StringView("color"), f.color);
    text += optionalAttribute(QLatin1StringView("size"), f.height);
    text += optionalAttribute(QLatin1StringView("width"), f.width);
    // Each flag adds its attribute in name="name" form only when set; the height field is written
    // as the size attribute.
    if (f.noShade)
        text += QLatin1String(" noshade=\"noshade\"");
    if (f.raised)
        text += QLatin1String(" invertborder=\"invertborder\"");
    return text + QLatin1String(" />");
}
