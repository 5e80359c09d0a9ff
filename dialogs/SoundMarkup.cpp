/*
 * Writes one element for the page recorded in SoundFields and reads only that page's fields. It
 * uses attribute for src and the two flags, and optionalAttribute for the loop and every
 * audioscope value.
 */
#include "dialogs/SoundMarkup.h"

#include "dialogs/AttributeText.h"

using dialogs::attribute;
using dialogs::optionalAttribute;

QString generateSound(const SoundFields& f)
{
    switch (f.page) {
    case SoundFields::Page::BgSound:
        // bgsound and embed are written as start tags alone: the browsers
        // that know them never expected an end tag.
        return QLatin1String("<bgsound") + attribute(QLatin1StringView("src"), f.source)
             + optionalAttribute(QLatin1StringView("loop"), f.loop) + QLatin1Char('>');
    case SoundFields::Page::Embed:
        // The two check boxes always become the literal words true or false; neither attribute is
        // left out when its box is unchecked.
        return QLatin1String("<embed") + attribute(QLatin1StringView("src"), f.embedSource)
             + attribute(QLatin1StringView("autostart"), f.startOnLoad ? QStringLiteral("true") : QStringLiteral("false"))
             + attribute(QLatin1StringView("hidden"), f.controlsHidden ? QStringLiteral("true") : QStringLiteral("false"))
             + QLatin1Char('>');
    case SoundFields::Page::AudioScope:
        return QLatin1String("<audioscope") + optionalAttribute(QLatin1StringView("align"), f.align)
             + optionalAttribute(QLatin1StringView("border"), f.border)
             + optionalAttribute(QLatin1StringView("width"), f.width)
             + optionalAttribute(QLatin1StringView("height"), f.height)
             + optionalAttribute(QLatin1StringView("leftcolor"), f.leftColor)
             + optionalAttribute(QLatin1StringView("rightcolor"), f.rightColor) + QLatin1String("></audioscope>");
    }
    // Reached only when page holds a value outside the three enumerators, and gives an empty
    // string.
    return {};
}
