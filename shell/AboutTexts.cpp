/*
 * Returns the about box's fixed texts as plain strings, and assembles the credits for the bundled
 * document type definitions from a table. dtdCredits walks the table in order. It adds a heading,
 * then for each definition its title, a dashed rule and its credit lines, and joins all of it with
 * CR LF. The disclaimer is one line ended by CR LF, left for the box to wrap.
 */
#include "shell/AboutTexts.h"

#include <QStringList>

namespace about {

QString productName() { return QStringLiteral("Lorvane"); }
QString edition() { return QStringLiteral("Version XI"); }
QString trademarkNotice() { return QStringLiteral("ActiveX and VBScript are trademarks of Microsoft"); }
QString homePage() { return QStringLiteral("https://lorvane.example/"); }

QString dtdCredits()
{
    // One definition's entry: its title as Latin-1 text and its credit lines as given.
    struct Credit {
        const char* title;
        QStringList lines;
    };
    // The holders each definition names itself.
    const Credit credits[] = {
        {"XHTML 1.0 DTD",
         {QStringLiteral("Copyright (c) 1998-2002 W3C (MIT, INRIA, Keio),"), QStringLiteral("All Rights Reserved."),
          QStringLiteral("http://www.w3.org/TR/xhtml1")}},
        {"OpenEBook Document DTD",
         {QStringLiteral("Open eBook Publication Structure, basic document DTD."),
          QStringLiteral("Copyright (c) Open eBook Forum, All Rights Reserved.")}},
        {"OpenEBook Package DTD",
         {QStringLiteral("Open eBook Publication Structure, package DTD."),
          QStringLiteral("Copyright (c) Open eBook Forum, All Rights Reserved.")}},
        {"SMIL 1.0 DTD",
         {QStringLiteral("Authors: Jacco van Ossenbruggen, Sjoerd Mullender"),
          QStringLiteral("Copyright (c) 1998 W3C (MIT, INRIA, Keio), All Rights Reserved."),
          QStringLiteral("http://www.w3.org/AudioVideo/")}},
        {"SVG 1.0 DTD",
         {QStringLiteral("Copyright (c) 2000 W3C (MIT, INRIA, Keio), All Rights Reserved."),
          QStringLiteral("http://www.w3.org/TR/2001/REC-SVG-20010904/")}},
        {"WML 1.3",
         {QStringLiteral("Wireless Markup Language 1.3."),
          QStringLiteral("Copyright (c) Wireless Application Protocol Forum Ltd., All Rights Reserved.")}},
        {"X3D Compromise 0.79 DTD ",
         {QStringLiteral("Extensible 3D, compromise profile."),
          QStringLiteral("Copyright (c) Web3D Consortium, All Rights Reserved.")}},
    };

    const QString crlf = QStringLiteral("\r\n");
    const QString rule = QString(40, QLatin1Char('_'));
    // The heading: 40 underscores, the title line, 40 underscores again, then an empty line before
    // the first block.
    QStringList lines{rule, QStringLiteral("Copyrights and Credits For Included DTDs"), rule, QString()};
    // Skips the separator before the first block only, so blocks are separated by two empty lines
    // but not preceded by them.
    bool first = true;
    for (const Credit& c : credits) {
        if (!first)
            lines << QString() << QString();
        first = false;
        // The rule under each title is always 33 dashes, whatever the title's length.
        lines << QString::fromLatin1(c.title) << QString(33, QLatin1Char('-')) << c.lines;
    }
    // join puts CR LF only between lines; the added one ends the last credit line too, which the
    // about box strips again for display.
    return lines.join(crlf) + crlf;
}

QString warrantyDisclaimer()
{
    // One paragraph: the box wraps it to its own width.
    return QStringLiteral(
        "THIS SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
        "LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO "
        "EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN "
        "AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE "
        "OR OTHER DEALINGS IN THE SOFTWARE.\r\n");
}

} // namespace about
