/*
 * Turns MarqueeFields into the marquee block: an opening comment, a font span when any font value
 * is set, one marquee line with its attributes and message, the closing span and a closing
 * comment, joined by CR LF. Each attribute goes through optionalAttribute in a fixed order.
 */
#include "dialogs/MarqueeMarkup.h"

#include "dialogs/AttributeText.h"

#include <QStringList>

using dialogs::optionalAttribute;

QString withPointUnit(const QString& size)
{
    // "12" becomes "12pt", while "14PT" and "10pt" are returned unchanged.
    if (size.isEmpty() || size.contains(QLatin1String("pt"), Qt::CaseInsensitive))
        return size;
    return size + QLatin1String("pt");
}

QString generateMarquee(const MarqueeFields& f)
{
    QStringList lines{QStringLiteral("<!--Begin Marquee-->")};
    const QString size = withPointUnit(f.fontSize);
    // Testing the converted size gives the same answer as testing fontSize, since empty stays
    // empty.
    const bool span = !f.fontFace.isEmpty() || !size.isEmpty() || !f.fontColor.isEmpty();
    if (span) {
        // Each part starts with a space; face Arial and size 12 give ` font-family: Arial;
        // font-size: 12pt;`.
        QString style;
        if (!f.fontFace.isEmpty())
            style += QLatin1String(" font-family: ") + f.fontFace + QLatin1Char(';');
        if (!f.fontColor.isEmpty())
            style += QLatin1String(" color: ") + f.fontColor + QLatin1Char(';');
        if (!size.isEmpty())
            style += QLatin1String(" font-size: ") + size + QLatin1Char(';');
        lines << QLatin1String("<span style=\"") + style + QLatin1String("\">");
    }
    QString marquee = QStringLiteral("<marquee");
    marquee += optionalAttribute(QLatin1StringView("align"), f.align);
    marquee += optionalAttribute(QLatin1StringView("behavior"), f.behavior);
    marquee += optionalAttribute(QLatin1StringView("bgcolor"), f.bgcolor);
    marquee += optionalAttribute(QLatin1StringView("direction"), f.direction);
    marquee += optionalAttribute(QLatin1StringView("height"), f.height);
    marquee += optionalAttribute(QLatin1StringView("hspace"), f.hspace);
    marquee += optionalAttribute(QLatin1StringView("loop"), f.loop);
    marquee += optionalAttribute(QLatin1StringView("scrollamount"), f.scrollAmount);
    marquee += optionalAttribute(QLatin1StringView("scrolldelay"), f.scrollDelay);
    marquee += optionalAttribute(QLatin1StringView("vspace"), f.vspace);
    marquee += optionalAttribute(QLatin1StringView("width"), f.width);
    marquee += optionalAttribute(QLatin1StringView("transparency"), f.transparency);
    // The message is put between the tags exactly as given.
    lines << marquee + QLatin1Char('>') + f.message + QLatin1String("</marquee>");
    // The span is closed only when it was opened, keeping the tags nested.
    if (span)
        lines << QStringLiteral("</span>");
    lines << QStringLiteral("<!--End Marquee-->");
    return lines.join(QLatin1StringView("\r\n"));
}
