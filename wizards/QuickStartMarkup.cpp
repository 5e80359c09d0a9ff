/*
 * Turns the new-page wizard's choices into the text of a page frame. generateQuickStart walks the
 * fields in a fixed order, adding head lines only for choices that are set and body attributes one
 * after another, then joins everything with CR LF. The document-type and transition lists are
 * rebuilt on each call. A transition choice is an index into that list, which transitionContent
 * maps to a filter string. html4ColorValue stands apart, turning one of the sixteen colour names
 * into a number.
 */
#include "wizards/QuickStartMarkup.h"

#include "dialogs/AttributeText.h"
#include "dialogs/XhtmlIdentifiers.h"

#include <array>

namespace {

// The reveal filter's own numbers follow the list from its second entry on.
constexpr int kFirstRevealEntry = 1;

// Maps a transition list index to a Page-Enter filter. 0 gives the blend filter, 1 ("Box in ")
// gives Transition=0, and 24 ("Random") gives Transition=23. Values such as -1 or 25 fall back to
// 1 and so also give Transition=0.
QString transitionContent(int entry)
{
    const int count = int(quickStartTransitions().size());
    // "Blend in" is a cross-fade, which the blend filter draws; the reveal
    // filter has no transition of that name.
    if (entry == 0)
        return QStringLiteral("BlendTrans(Duration=4)");
    // The list is a fixed drop-down, so only a caller outside the window can
    // pass another index; it gets the wizard's starting choice.
    if (entry < kFirstRevealEntry || entry >= count)
        entry = kFirstRevealEntry;
    return QStringLiteral("RevealTrans(Duration=4,Transition=%1)").arg(entry - kFirstRevealEntry);
}

} // namespace

QStringList quickStartDocTypes()
{
    // The default is spliced in from quickStartDefaultDocType at the sixth place, so the list
    // entry and the starting choice share one wording.
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"> "),
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//Microsoft/DTD Microsoft Internet Explorer 3.01 HTML//EN\">"),
        quickStartDefaultDocType(),
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" \"DTD/xhtml1-frameset.dtd\">"),
    };
}

QString quickStartDefaultDocType()
{
    return QStringLiteral(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\">");
}

QStringList quickStartTransitions()
{
    return {
        QStringLiteral("Blend in"),
        QStringLiteral("Box in "),
        QStringLiteral("Box out "),
        QStringLiteral("Circle in "),
        QStringLiteral("Circle out  "),
        QStringLiteral("Wipe up  "),
        QStringLiteral("Wipe down  "),
        QStringLiteral("Wipe right  "),
        QStringLiteral("Wipe left "),
        QStringLiteral("Vertical blinds  "),
        QStringLiteral("Horizontal blinds "),
        QStringLiteral("Checkerboard across"),
        QStringLiteral("Checkerboard down "),
        QStringLiteral("Random dissolve "),
        QStringLiteral("Split vertical in  "),
        QStringLiteral("Split vertical out"),
        QStringLiteral("Split horizontal in "),
        QStringLiteral("Split horizontal out"),
        QStringLiteral("Strips left down  "),
        QStringLiteral("Strips left up "),
        QStringLiteral("Strips right down "),
        QStringLiteral("Strips right up "),
        QStringLiteral("Random bars horizontal "),
        QStringLiteral("Random bars vertical "),
        QStringLiteral("Random"),
    };
}

std::optional<quint32> html4ColorValue(const QString& name)
{
    struct Named {
        const char* name;
        quint32 rgb;  // 0xRRGGBB as the standard writes it
    };
    static constexpr std::array<Named, 16> colors{{
        {"AQUA", 0x00FFFF},   {"BLACK", 0x000000}, {"BLUE", 0x0000FF},   {"FUCHSIA", 0xFF00FF},
        {"GRAY", 0x808080},   {"GREEN", 0x008000}, {"LIME", 0x00FF00},   {"MAROON", 0x800000},
        {"NAVY", 0x000080},   {"OLIVE", 0x808000}, {"PURPLE", 0x800080}, {"RED", 0xFF0000},
        {"SILVER", 0xC0C0C0}, {"TEAL", 0x008080}, {"WHITE", 0xFFFFFF},  {"YELLOW", 0xFFFF00},
    }};
    // Names are compared case-sensitively and in full, so "Red" gives nullopt. A match swaps the
    // outer bytes: RED 0xFF0000 becomes 0x0000FF and TEAL 0x008080 becomes 0x808000, while green
    // stays in the middle byte.
    for (const Named& c : colors)
        if (name == QLatin1String(c.name))
            // Colour values keep red in the low byte.
            return ((c.rgb >> 16) & 0xFF) | (c.rgb & 0x00FF00) | ((c.rgb & 0xFF) << 16);
    return std::nullopt;
}

QString generateQuickStart(const QuickStartFields& f)
{
    using dialogs::optionalAttribute;
    QStringList lines;
    lines << f.docType << xhtml::htmlStartTag() << QStringLiteral("<head>")
          << QStringLiteral("<title>") + f.title + QStringLiteral("</title>");
    if (!f.keywords.isEmpty())
        lines << QStringLiteral("<meta http-equiv=\"Keywords\" content=\"") + f.keywords + QStringLiteral("\" />");
    // Only the on/off flag decides whether this meta line appears; an out-of-range transitionEntry
    // is corrected by transitionContent rather than dropped.
    if (f.transition)
        lines << QStringLiteral("<meta http-equiv=\"Page-Enter\" content=\"") + transitionContent(f.transitionEntry) +
                     QStringLiteral("\" />");
    // Refresh is written for any seconds text except empty or exactly "0", so "00" still produces
    // a tag. With seconds "5", goto ticked and URL "a.htm", the content is "5 ;url=a.htm".
    if (!f.seconds.isEmpty() && f.seconds != QLatin1String("0")) {
        QString refresh = QStringLiteral("<meta http-equiv=\"refresh\" content=\"") + f.seconds;
        // A ticked goto with an empty URL writes the seconds alone.
        if (f.refreshGoto && !f.refreshUrl.isEmpty())
            refresh += QStringLiteral(" ;url=") + f.refreshUrl;
        lines << refresh + QStringLiteral("\">");
    }
    // The stylesheet path is written even when empty, as long as the box is ticked.
    if (f.linkedStyleSheet)
        lines << QStringLiteral("<link rel=\"stylesheet\" href=\"") + f.styleSheet + QStringLiteral("\" />");
    lines << QStringLiteral("</head>");

    // Attributes follow in this fixed order, each through optionalAttribute; the watermark's
    // bgproperties always comes last.
    QString body = QStringLiteral("<body");
    body += optionalAttribute(QLatin1StringView("leftmargin"), f.leftMargin);
    body += optionalAttribute(QLatin1StringView("topmargin"), f.topMargin);
    body += optionalAttribute(QLatin1StringView("text"), f.textColor);
    body += optionalAttribute(QLatin1StringView("link"), f.linkColor);
    body += optionalAttribute(QLatin1StringView("vlink"), f.visitedLinkColor);
    body += optionalAttribute(QLatin1StringView("alink"), f.activeLinkColor);
    body += optionalAttribute(QLatin1StringView("bgcolor"), f.backgroundColor);
    body += optionalAttribute(QLatin1StringView("background"), f.backgroundImage);
    body += optionalAttribute(QLatin1StringView("instructions"), f.tvInstructions);
    body += optionalAttribute(QLatin1StringView("credits"), f.tvCredits);
    body += optionalAttribute(QLatin1StringView("logo"), f.tvLogo);
    if (f.watermark)
        body += QStringLiteral(" bgproperties=\"fixed\"");
    // The two empty strings leave blank lines inside the body: the join puts CR LF three times
    // between "<body ...>" and "</body>".
    lines << body + QLatin1Char('>') << QString() << QString() << QStringLiteral("</body>")
          << QStringLiteral("</html>");
    return lines.join(QStringLiteral("\r\n"));
}
