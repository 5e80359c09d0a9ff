/*
 * Writes a whole Transitional XHTML page with a fixed title and first heading, the header as an h3
 * and one linked list item per entry in the given order.
 */
#include "dialogs/TOCMarkup.h"

#include "dialogs/XhtmlIdentifiers.h"

#include <QStringList>

QString generateTOC(const TOCFields& fields)
{
    QStringList lines;
    // The document type declaration spans two lines: the public identifier on the first, and the
    // quoted system identifier closing it on the second.
    lines << QStringLiteral("<!DOCTYPE html PUBLIC \"") + xhtml::transitionalPublicId() + QLatin1Char('"')
          << QLatin1Char('"') + xhtml::transitionalSystemId() + QStringLiteral("\">")
          << xhtml::htmlStartTag()
          << QStringLiteral("<head>")
          << QStringLiteral("<title>Table of Contents</title>")
          << QStringLiteral("</head>")
          << QStringLiteral("<body>")
          << QStringLiteral("<h1>Table of Contents</h1>")
          << QStringLiteral("<hr />")
          << QStringLiteral("<h3>") + fields.header + QStringLiteral("</h3>")
          << QStringLiteral("<ul>");
    // An entry titled "Home" for "index.html" gives <li><a href="index.html">Home</a></li>. With
    // no entries, the ul is left empty.
    for (const TOCEntry& e : fields.entries)
        lines << QStringLiteral("<li><a href=\"") + e.url + QStringLiteral("\">") + e.title + QStringLiteral("</a></li>");
    lines << QStringLiteral("</ul>")
          << QStringLiteral("<hr />")
          << QStringLiteral("</body>")
          << QStringLiteral("</html>");
    return lines.join(QStringLiteral("\r\n"));
}
