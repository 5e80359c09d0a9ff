/*
 * Writes the slide show page as a list of lines joined with CR LF. The first pair goes raw into
 * the table. All pairs go through quotedList into two parallel script arrays, and the entry count
 * sets where AdvanceSlide wraps round.
 */
#include "wizards/SlideShowMarkup.h"

#include "dialogs/XhtmlIdentifiers.h"
#include "wizards/ScriptStringLiteral.h"

#include <QStringList>

namespace {

// The member pointer lets one function build both arrays: &SlideShowEntry::source for Slides and
// &SlideShowEntry::caption for Captions. Each value is escaped for a double-quoted JavaScript
// literal. For example, {"a.gif", "Say \"hi\""} gives `"a.gif"` and `"Say \"hi\""`; values are
// joined with ", ".
QString quotedList(const QList<SlideShowEntry>& entries, QString SlideShowEntry::*field)
{
    QStringList quoted;
    quoted.reserve(entries.size());
    for (const SlideShowEntry& e : entries)
        quoted << QLatin1Char('"') + scriptStringBody(e.*field, ScriptLanguage::JavaScript) + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

} // namespace

QString generateSlideShow(const SlideShowFields& f)
{
    // n also sets the wrap test. With three entries the script checks CurrentSlide == 2, resets
    // both counters to -1, and the increments that follow bring them to 0, so the show returns to
    // the first pair.
    const qsizetype n = f.entries.size();
    // With no entries, first is an empty entry, so the table gets an empty src and caption rather
    // than a read past the list.
    const SlideShowEntry first = n > 0 ? f.entries.first() : SlideShowEntry{};
    const QStringList lines{
        QStringLiteral("<!DOCTYPE html PUBLIC \"") + xhtml::transitionalPublicId() + QLatin1Char('"'),
        QLatin1Char('"') + xhtml::transitionalSystemId() + QStringLiteral("\">"),
        xhtml::htmlStartTag(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Slide Show</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body text=\"#000000\" bgcolor=\"#FFFFFF\">"),
        QStringLiteral("<center>"),
        QStringLiteral("<span style=\"font-family: Arial; size: 6;\">Slide Show</span>"),
        QStringLiteral("<br />"),
        QStringLiteral("<table border=\"1\" width=\"75%\" height=\"75%\">"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td align=\"center\" valign=\"center\"><img name=\"PicShow\" src=\"") + first.source +
            QStringLiteral("\"></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td id=\"Captioner\" align=\"center\" valign=\"center\">") + first.caption +
            QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("<br />"),
        QStringLiteral("<form>"),
        QStringLiteral("<input type=\"button\" value=\"Advance\" name=\"Advancer\" onclick=\"AdvanceSlide()\" />"),
        QStringLiteral("</form>"),
        QStringLiteral("</center>"),
        QStringLiteral("<script language=\"Javascript\">"),
        QStringLiteral("<!--"),
        QStringLiteral("// <![CDATA["),
        QStringLiteral("var Slides = new Array (") + quotedList(f.entries, &SlideShowEntry::source) +
            QLatin1Char(')'),
        QStringLiteral("var Captions = new Array(") + quotedList(f.entries, &SlideShowEntry::caption) +
            QLatin1Char(')'),
        QStringLiteral("var CurrentSlide=0"),
        QStringLiteral("var CurrentCaption=0"),
        QStringLiteral("function AdvanceSlide()"),
        QStringLiteral("{"),
        QStringLiteral(" if(CurrentSlide == ") + QString::number(n - 1) + QLatin1Char(')'),
        QStringLiteral(" {"),
        QStringLiteral("   CurrentSlide=-1"),
        QStringLiteral("   CurrentCaption=-1"),
        QStringLiteral(" }"),
        QStringLiteral("CurrentSlide++"),
        QStringLiteral("CurrentCaption++"),
        QStringLiteral("document.PicShow.src=Slides[CurrentSlide]"),
        QStringLiteral("Captioner.innerText=Captions[CurrentCaption]"),
        QStringLiteral("}"),
        QStringLiteral("// ]]>"),
        QStringLiteral("// -->"),
        QStringLiteral("</script>"),
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    // The QString() line gives an empty line before "</body>". join puts CR LF only between lines,
    // so nothing follows "</html>".
    return lines.join(QStringLiteral("\r\n"));
}
