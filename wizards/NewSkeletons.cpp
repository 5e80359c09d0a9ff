/*
 * Builds the two starting documents as lists of lines joined with CR LF. The Transitional doctype
 * identifiers, the html start tag and the namespace come from the xhtml helpers, while the
 * Frameset doctype is written out here in full.
 */
#include "wizards/NewSkeletons.h"

#include "dialogs/XhtmlIdentifiers.h"

#include <QStringList>

QString structuralSkeleton()
{
    const QStringList lines{
        QStringLiteral("<!DOCTYPE html PUBLIC \"") + xhtml::transitionalPublicId() + QStringLiteral("\"  \"") +
            xhtml::transitionalSystemId() + QStringLiteral("\">"),
        xhtml::htmlStartTag(),
        QStringLiteral("<head>"),
        QStringLiteral("<title></title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    // join puts CR LF only between items, so the empty item becomes the blank line between
    // "<body>" and "</body>".
    return lines.join(QStringLiteral("\r\n"));
}

QString framesetSkeleton()
{
    const QStringList lines{
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" \"DTD/xhtml1-frameset.dtd\">"),
        xhtml::htmlStartTag(),
        QStringLiteral("<head xmlns=\"") + xhtml::namespaceName() + QStringLiteral("\">"),
        QStringLiteral("<title>Title Goes Here</title>"),
        QStringLiteral("</head>"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("<body>"),
        QStringLiteral("&nbsp"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(QStringLiteral("\r\n"));
}
