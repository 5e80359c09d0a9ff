/*
 * Holds the wizard's two premade snippet tables, JavaScript and VBScript, and turns a chosen name
 * into its text. Each table is a function-local static built on first call, so the name lists and
 * the generator read the same entries in the same order. generateScriptSnippet picks the table by
 * fields.list, finds the entry whose name equals fields.item, and formats it. A JavaScript entry
 * goes inside the shared header and footer unless it is bare; a VBScript entry goes inside its own
 * script element.
 */
#include "wizards/ScriptSnippets.h"

#include <QList>

namespace {

// Every generated body line ends in CR LF, matching the line ends of the header and footer.
const QString crlf = QStringLiteral("\r\n");

// One JavaScript list item: its name as shown in the list, whether its body goes inside the script
// wrapper, and its lines.
struct Snippet {
    const char* name;
    bool wrapped;  // JavaScript only: a bare item is its one line, no line end
    QList<const char*> body;
};

// "Current Time Script" takes 12 off from noon on: noon and midnight both
// read 0, but AM and PM are always right; the other test that fits the
// block (> 12) would call noon AM.
const QList<Snippet>& javaScriptSnippets()
{
    // Built once on first use; the order here is the order javaScriptSnippetNames returns. Each
    // unwrapped item is a single HTML link line, because javaScriptText reads only the first line
    // of an unwrapped item.
    static const QList<Snippet> snippets = {
        {"Autoscroll", true,
         {"function Scroller() {", "window.scrollBy(0,1)", "setTimeout('Scroller()',50)", "}", "Scroller()"}},
        {"Back to Previous Page Link", false,
         {R"~(<a href="javascript:window.history.go(-1)">Back to Previous Page</a>)~"}},
        {"Back to Top of Page Link", false, {R"~(<a href="javascript:window.scrollTo(0,0)">Back to Top of Page</a>)~"}},
        {"Browser Name Script", true, {"document.write('You are running ' + navigator.appName)"}},
        {"CPU Type Script", true, {"document.write('Your processor is a ' + navigator.cpuClass)"}},
        {"Current Color-Depth Script", true, {"document.write('Your color depth is ' + screen.colorDepth+ ' bit')"}},
        {"Current Date Script", true,
         {"var Now = new Date", "var CurMonth", "CurMonth = Now.getMonth() + 1",
          R"~(document.write("Today is " + CurMonth + "/" + Now.getDate() + "/" + Now.getYear()))~"}},
        {"Current Platform Script", true, {"document.write('Your platform is ' + navigator.platform)"}},
        {"Current Resolution Script", true,
         {"document.write('Your resolution is ' + screen.width + ' by ' + screen.height)"}},
        {"Current Time Script", true,
         {"var Now = new Date", "var CurSeconds", "var CurHour", "var PMAM", R"~(CurSeconds = "" + Now.getSeconds())~",
          "if (Now.getSeconds() < 10) {", R"~(CurSeconds = "0" + Now.getSeconds())~", "}", "CurHour = Now.getHours()",
          R"~(PMAM = "AM")~", "if (Now.getHours() >= 12) {", "CurHour = Now.getHours() - 12", R"~(PMAM = "PM")~", "}",
          R"~(document.write("The Time is " + CurHour + ":" + Now.getMinutes() + ":" + CurSeconds + " " + PMAM))~"}},
        {"Current Weekday Script", true,
         {R"~(var DayTitle = new Array ("Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"))~",
          "var Now = new Date", R"~(document.write("Today is " + DayTitle[Now.getDay()]))~"}},
        {"Frame Buster", true, {"if (top.location != self.location) {", "top.location = self.location", "}"}},
        {"Last Modified Script", true,
         {"document.write('This document was last modified: ' + document.lastModified)"}},
        {"View Source Code Script", false,
         {R"~(<a href="#" onclick="window.location='view-source:'+window.location; return false;">View Source Code For this Page</a>)~"}},
    };
    return snippets;
}

// One VBScript list item. When lineEndAfterScript is set, a CR LF is added after "</script>".
struct VbSnippet {
    const char* name;
    QList<const char*> body;
    bool lineEndAfterScript = false;
};

// Only the greeting item sets lineEndAfterScript. Its body's last line is the empty string, so an
// empty line also comes before "-->".
const QList<VbSnippet>& vbScriptSnippets()
{
    static const QList<VbSnippet> snippets = {
        {"Browser Name Script", {R"~(Document.write("You are using " & navigator.appname))~"}},
        {"Current Date Script", {R"~(Document.write("Today is " & Date))~"}},
        {"Current Time Script", {R"~(Document.write("The Time is " & Time))~"}},
        {"Current Weekday Script",
         {"Dim DayNum, Daytext", "DayNum = Weekday(Date, 0)", R"~(If DayNum = 1 Then Daytext = "Sunday")~",
          R"~(If DayNum = 2 Then Daytext = "Monday")~", R"~(If DayNum = 3 Then Daytext = "Tuesday")~",
          R"~(If DayNum = 4 Then Daytext = "Wednesday")~", R"~(If DayNum = 5 Then Daytext = "Thursday")~",
          R"~(If DayNum = 6 Then Daytext = "Friday")~", R"~(If DayNum = 7 Then Daytext = "Saturday")~",
          R"~(Document.write("Today is " & Daytext))~"}},
        {"Good Morning, Afternoon, or Evening Script",
         {"If Hour(Time) >= 17 And Hour(Time) < 24 Then", R"~(Document.Write("Good Evening"))~", "End If",
          "If Hour(Time) >= 12 And Hour(Time) < 17 Then", R"~(Document.Write("Good Afternoon"))~", "End If",
          "If Hour(Time) >= 0 And Hour(Time) < 12 Then", R"~(Document.Write("Good Morning"))~", "End If", ""},
         true},
        {"Last Modified Script", {R"~(Document.write("This document was last modified: " & document.lastModified))~"}},
    };
    return snippets;
}

// A bare item is returned as its first line, with no line end. A wrapped item is the header, then
// each line followed by CR LF, then the footer.
QString javaScriptText(const Snippet& s)
{
    if (!s.wrapped)
        return QString::fromUtf8(s.body.first());
    QString text = scriptHeader();
    for (const char* line : s.body)
        text += QString::fromUtf8(line) + crlf;
    return text + scriptFooter();
}

// Every VBScript item is wrapped, in a "VBScript" script element with an HTML comment but without
// the CDATA markers the JavaScript header adds. The text ends at "</script>" unless
// lineEndAfterScript is set.
QString vbScriptText(const VbSnippet& s)
{
    QString text = QStringLiteral("<script language=\"VBScript\">\r\n<!--\r\n");
    for (const char* line : s.body)
        text += QString::fromUtf8(line) + crlf;
    text += QStringLiteral("-->\r\n</script>");
    if (s.lineEndAfterScript)
        text += crlf;
    return text;
}

} // namespace

QString scriptHeader()
{
    return QStringLiteral("<script language=\"Javascript\">\r\n<!--\r\n// <![CDATA[\r\n");
}

// Closes what scriptHeader opened, in reverse order: first the CDATA marker, then the HTML
// comment, then the element.
QString scriptFooter() { return QStringLiteral("\r\n// ]]>\r\n// -->\r\n</script>"); }

// Copied from the static table, so the text and order match exactly what generateScriptSnippet
// compares against.
QStringList javaScriptSnippetNames()
{
    QStringList names;
    for (const Snippet& s : javaScriptSnippets())
        names << QString::fromUtf8(s.name);
    return names;
}

QStringList vbScriptSnippetNames()
{
    QStringList names;
    for (const VbSnippet& s : vbScriptSnippets())
        names << QString::fromUtf8(s.name);
    return names;
}

// A linear search by exact, case-sensitive name, and the first match wins. An empty item (nothing
// selected) finds nothing in either list. So does a name that belongs to the other list.
QString generateScriptSnippet(const ScriptSnippetFields& fields)
{
    if (fields.list == ScriptSnippetFields::List::JavaScript) {
        for (const Snippet& s : javaScriptSnippets())
            if (fields.item == QLatin1String(s.name))
                return javaScriptText(s);
    } else {
        for (const VbSnippet& s : vbScriptSnippets())
            if (fields.item == QLatin1String(s.name))
                return vbScriptText(s);
    }
    // Reached for any unmatched name; callers can tell this case by isEmpty.
    return QString();
}
