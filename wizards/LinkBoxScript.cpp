/*
 * Builds the HTML for a drop-down link list and its script as one string with CR LF line ends,
 * framed by Begin and End LinkBox comments. The form holds one select whose first option is the
 * caption and whose later options are the rows' listings. Its onchange calls a generated function
 * that compares the list's selectedIndex with each row's position and sets location.href to that
 * row's address, which goes through scriptStringBody while listings and caption go in as typed.
 */
#include "wizards/LinkBoxScript.h"

#include "wizards/ScriptSnippets.h"
#include "wizards/ScriptStringLiteral.h"

QString generateLinkBox(const LinkBoxFields& f)
{
    const QString crlf = QStringLiteral("\r\n");
    // The name also names the form, the list and the script's function.
    const QString name = scriptIdentifier(f.name);
    QString t;
    t += QStringLiteral("<!--Begin LinkBox -->") + crlf;
    t += QStringLiteral("<form name=\"") + name + QStringLiteral("Form\">") + crlf;
    t += QStringLiteral("<select name=\"") + name + QStringLiteral("\" size=\"1\" onchange=\"") + name +
         QStringLiteral("Script(") + name + QStringLiteral("Form)\">") + crlf;
    t += QStringLiteral("<option>") + f.caption + QStringLiteral("</option>") + crlf;
    for (const LinkBoxFields::Row& row : f.rows)
        t += QStringLiteral("<option>") + row.listing + QStringLiteral("</option>") + crlf;
    t += QStringLiteral("</select>") + crlf + QStringLiteral("</form>") + crlf;
    t += scriptHeader();
    t += QStringLiteral("function ") + name + QStringLiteral("Script(form)") + crlf + QStringLiteral("{") + crlf;
    // A list without a name is reached as the form's only element: "form..selectedIndex"
    // would stop the whole script.
    const QString list = name.isEmpty() ? QStringLiteral("form.elements[0]") : QStringLiteral("form.") + name;
    // Row i is tested against i + 1 because option 0 is the caption: with name N and two rows this
    // writes "if(form.N.selectedIndex==1)" and "...==2"; no rows leaves the function body empty.
    for (qsizetype i = 0; i < f.rows.size(); ++i)
        t += QStringLiteral("if(") + list + QStringLiteral(".selectedIndex==") + QString::number(i + 1) +
             QStringLiteral(") location.href=\"") +
             scriptStringBody(f.rows[i].address, ScriptLanguage::JavaScript) + QStringLiteral("\"") + crlf;
    t += QStringLiteral("}") + crlf;
    t += scriptFooter();
    t += QStringLiteral("<!-- End LinkBox -->");
    return t;
}
