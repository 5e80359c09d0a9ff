/*
 * Turns an entry name from a fixed list into a block of HTML. The block is either a search form
 * whose action points at one service's address, or a form holding a drop-down of portal links with
 * a button that navigates to the chosen one. searchEngineEntries supplies the names the dialog
 * shows, and generateSearchEngine tests the chosen name against the same literals, so the two must
 * stay spelled identically. Every block is assembled by lines, and the host constants are joined
 * to a path by at.
 */
#include "dialogs/SearchEngineSnippets.h"

namespace {

// Where each service lives. Kept together so a moved service is one edit.
const char* const Altavista = "https://www.altavista.com";
const char* const Excite = "https://www.excite.com";
const char* const Google = "https://www.google.com";
const char* const NationalDirectory = "http://www.nationaldirectory.com";
const char* const Webcrawler = "https://www.webcrawler.com";
const char* const Yahoo = "https://search.yahoo.com";

// One option of the portal drop-down: address becomes the option's value and caption its visible
// text, both inserted exactly as written.
struct PortalLink {
    const char* address;
    const char* caption;
};

// Options appear in this order; an address may repeat, since each entry still yields its own
// option.
const PortalLink msnBar[] = {
    {"https://www.msn.com", "- The Microsoft Network -"},
    {"https://www.hotmail.com", "Hotmail"},
    {"https://www.msn.com", "MSN.com"},
    {"https://www.msnbc.com", "MSNBC News"},
    {"https://www.msn.com/en-us/money", "Microsoft Investor"},
    {"https://www.expedia.com", "Expedia.com Travel"},
    {"https://zone.msn.com", "Internet Gaming Zone"},
    {"https://www.msn.com/en-us/autos", "Microsoft CarPoint"},
    {"https://www.expedia.com/maps", "Expedia Maps"},
    {"https://www.msn.com/en-us/news/us", "Sidewalk City Guides"},
    {"https://www.msn.com/en-us/encyclopedia", "Microsoft Encarta"},
    {"https://www.microsoft.com/store", "Microsoft Plaza"},
    {"https://slate.com", "Slate"},
    {"https://www.microsoft.com", "Microsoft.com"},
};

// Appends CR LF after every line, the last one included, so {"a","b"} gives "a\r\nb\r\n" and an
// empty list gives an empty string.
QString lines(std::initializer_list<QString> list)
{
    QString s;
    for (const QString& line : list)
        s += line + QStringLiteral("\r\n");
    return s;
}

// Plain concatenation, so a path must begin with "/"; with the default path the bare host comes
// back.
QString at(const char* host, const char* rest = "") { return QLatin1String(host) + QLatin1String(rest); }

} // namespace

// Each name must match a literal tested in generateSearchEngine, character for character and in
// case; a name found only here yields an empty snippet.
QStringList searchEngineEntries()
{
    return {QStringLiteral("Altavista"),          QStringLiteral("Excite"),     QStringLiteral("Google"),
            QStringLiteral("MSN Shortcut Bar"),   QStringLiteral("National Directory"),
            QStringLiteral("Webcrawler"),         QStringLiteral("Yahoo")};
}

QString generateSearchEngine(const SearchEngineFields& fields)
{
    const QString& e = fields.entry;
    // Exact, case-sensitive tests in sequence, and the first match returns at once.
    if (e == QLatin1String("Altavista"))
        return lines({QStringLiteral("<form method=\"get\" action=\"") + at(Altavista, "/cgi-bin/query") +
                          QStringLiteral("\">"),
                      QStringLiteral("<input type=\"hidden\" name=\"pg\" value=\"q\" />"),
                      QStringLiteral("<input name=\"q\" SIZE=30 maxlength=\"200\" value=\"\" />"),
                      QStringLiteral("<input type=\"submit\" value=\"Altavista\" />"), QStringLiteral("</form>")});
    if (e == QLatin1String("Excite"))
        return lines({QStringLiteral("<form name=\"search\" action=\"") + at(Excite, "/search.gw") +
                          QStringLiteral("\" method=\"get\">"),
                      QStringLiteral("<input type=\"hidden\" name=\"trace\" value=\"a\" />"),
                      QStringLiteral("<input name=\"search\" size=\"30\" />"),
                      QStringLiteral("<input type=\"submit\" value=\"Excite\" />"), QStringLiteral("</form>")});
    if (e == QLatin1String("Webcrawler"))
        return lines({QStringLiteral("<form name=\"wcsearchform\" action=\"") + at(Webcrawler, "/cgi-bin/WebQuery") +
                          QStringLiteral("\" method=\"get\">"),
                      QStringLiteral("<input type=\"text\" name=\"searchText\" SIZE=\"25\" />"),
                      QStringLiteral("<input type=\"submit\" value=\"Webcrawler\" />"), QStringLiteral("</form>")});
    if (e == QLatin1String("Yahoo"))
        return lines({QStringLiteral("<form action=\"") + at(Yahoo, "/bin/search") + QStringLiteral("\">"),
                      QStringLiteral("<input size=\"30\" name=\"p\" /><input type=\"submit\" value=\"Yahoo\" />"),
                      QStringLiteral("</form>")});
    if (e == QLatin1String("National Directory"))
        return lines({QStringLiteral("<form method=\"get\" action=\"") + at(NationalDirectory, "/cgi-bin/query") +
                          QStringLiteral("\">"),
                      QStringLiteral("<input name=\"query\" size=\"30\" maxlength=\"100\" wrap=\"virtual\" value=\"\" />"),
                      QStringLiteral("<input type=\"submit\" value=\"National Directory\" />"),
                      QStringLiteral("</form>")});
    if (e == QLatin1String("Google"))
        return lines({QStringLiteral("<!-- Search Google -->"),
                      QStringLiteral("<form method=GET action=\"") + at(Google, "/search") + QStringLiteral("\">"),
                      QStringLiteral("<table bgcolor=\"#FFFFFF\"><tr><td>"),
                      QStringLiteral("<a href=\"") + at(Google, "/") + QStringLiteral("\">"),
                      QStringLiteral("<img src=\"") + at(Google, "/logos/Logo_40wht.gif") +
                          QStringLiteral("\" border=\"0\" "),
                      QStringLiteral(" alt=\"Google\" align=\"absmiddle\"></a>"),
                      QStringLiteral("<input type=\"text\" name=\"q\" size=\"25\" maxlength=\"255\" value=\"\">"),
                      QStringLiteral("<input type=\"submit\" name=\"btnG\" value=\"Google Search\">"),
                      QStringLiteral("</td></tr></table>"), QStringLiteral("</form>"),
                      QStringLiteral("<!-- Search Google -->")});
    // Built in three parts: the opening form and select, one option line per portal link, then the
    // closing tags and a button whose click sets location.href from the select's value.
    if (e == QLatin1String("MSN Shortcut Bar")) {
        QString s = lines({QStringLiteral("<form>"), QStringLiteral("<select name=\"MSNBar\" id=\"MSNBar\">")});
        for (const PortalLink& link : msnBar)
            s += QStringLiteral("<option value=\"%1\">%2</option>\r\n")
                     .arg(QLatin1String(link.address), QLatin1String(link.caption));
        return s + lines({QStringLiteral("</select>"),
                          QStringLiteral("<button onclick=\"location.href=MSNBar.value\">Go</button>"),
                          QStringLiteral("</form>")});
    }
    // An empty entry (nothing chosen) or an unrecognised one gives an empty string.
    return QString();
}
