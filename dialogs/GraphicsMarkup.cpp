/*
 * Turns the image dialog's fields into one img tag. The source attribute's name is whatever
 * mediaType holds; sizing, spacing, border, alignment, alt and transparency follow through
 * optionalAttribute. usemap is added only for an image map, and a style attribute only when
 * filterStyle maps the filter type to a filter expression.
 */
#include "dialogs/GraphicsMarkup.h"

#include "dialogs/AttributeText.h"

using dialogs::attribute;
using dialogs::optionalAttribute;

namespace {

// Maps a filter name from graphicsFilterTypes to its style text; an empty or unknown name gives an
// empty string, which leaves out the style attribute.
QString filterStyle(const GraphicsFields& f)
{
    const QString& t = f.filterType;
    if (t == QLatin1String("Flip Horizontal"))
        return QStringLiteral("filter:FlipH()");
    if (t == QLatin1String("Flip Vertical"))
        return QStringLiteral("filter:FlipV()");
    if (t == QLatin1String("Invert Filter"))
        return QStringLiteral("filter:Invert()");
    if (t == QLatin1String("Grayscale Filter"))
        return QStringLiteral("filter:Gray()");
    if (t == QLatin1String("XRay Filter"))
        return QStringLiteral("filter:Xray()");
    // Wave uses fixed values only; strength and colour are ignored.
    if (t == QLatin1String("Wave Filter"))
        return QStringLiteral("filter:Wave(Add=0, freq=3, light=50, phase=0, strength=25)");
    // Strength is pasted in as typed, e.g. "40" gives filter:Alpha(Opacity=40) and an empty
    // strength gives filter:Alpha(Opacity=).
    if (t == QLatin1String("Alpha Filter"))
        return QLatin1String("filter:Alpha(Opacity=") + f.strength + QLatin1Char(')');
    if (t == QLatin1String("Blur Filter"))
        return QLatin1String("filter:Blur(add=0, direction=90, strength=") + f.strength + QLatin1Char(')');
    // The colour from the Set button, e.g. "#FF0000" gives filter:Mask(color=#FF0000).
    if (t == QLatin1String("Mask Filter"))
        return QLatin1String("filter:Mask(color=") + f.filterColor + QLatin1Char(')');
    return {};
}

} // namespace

// Alphabetical; the dialog's filter box shows them in this order.
QStringList graphicsFilterTypes()
{
    return {QStringLiteral("Alpha Filter"),     QStringLiteral("Blur Filter"),   QStringLiteral("Flip Horizontal"),
            QStringLiteral("Flip Vertical"),    QStringLiteral("Grayscale Filter"), QStringLiteral("Invert Filter"),
            QStringLiteral("Mask Filter"),      QStringLiteral("Wave Filter"),   QStringLiteral("XRay Filter")};
}

QString generateGraphics(const GraphicsFields& f)
{
    // mediaType becomes the attribute name, e.g. "dynsrc" with "a.avi" starts the tag as <img
    // dynsrc="a.avi".
    QString out = QLatin1String("<img ") + f.mediaType + QLatin1String("=\"") + f.url + QLatin1Char('"');
    out += optionalAttribute(QLatin1StringView("height"), f.height);
    out += optionalAttribute(QLatin1StringView("width"), f.width);
    out += optionalAttribute(QLatin1StringView("hspace"), f.hspace);
    out += optionalAttribute(QLatin1StringView("vspace"), f.vspace);
    out += optionalAttribute(QLatin1StringView("border"), f.border);
    out += optionalAttribute(QLatin1StringView("align"), f.alignment);
    out += optionalAttribute(QLatin1StringView("alt"), f.description);
    out += optionalAttribute(QLatin1StringView("transparency"), f.transparency);
    // Goes through attribute rather than optionalAttribute.
    if (f.imageMap)
        out += attribute(QLatin1StringView("usemap"), f.mapName);
    const QString style = filterStyle(f);
    if (!style.isEmpty())
        out += attribute(QLatin1StringView("style"), style);
    // Closed as an empty element with " />".
    return out + QLatin1String(" />");
}
