/*
 * Turns an HTAFields record into the text of an HTML application page. attribute() and yesNo()
 * format single attributes. htaApplicationElement() builds the one HTA:APPLICATION tag from those
 * attributes. generateHTA() wraps that tag in the doctype, html, head, title and body lines.
 */
#include "wizards/HTAMarkup.h"

#include "dialogs/XhtmlIdentifiers.h"

#include <QStringList>

namespace {

// Returns ` name="value"` with a leading blank, so attributes can be appended one after another.
QString attribute(const char* name, const QString& value)
{
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

QString yesNo(bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); }

} // namespace

QString htaApplicationElement(const HTAFields& f)
{
    QString line = QStringLiteral("<HTA:APPLICATION ID=oHTA");
    line += attribute("applicationname", f.name);
    // The order here is the order in the tag, and an empty value drops its attribute. For example,
    // name "Demo", an empty version and border "thin" give applicationname="Demo" border="thin"
    // with no version attribute.
    const std::pair<const char*, const QString*> optional[] = {
        {"version", &f.version},         {"border", &f.border}, {"borderstyle", &f.borderStyle},
        {"windowstate", &f.windowState}, {"icon", &f.icon},
    };
    for (const auto& [name, value] : optional)
        if (!value->isEmpty())
            line += attribute(name, *value);
    line += attribute("caption", yesNo(f.caption));
    line += attribute("maximizebutton", yesNo(f.maximizeButton));
    line += attribute("minimizebutton", yesNo(f.minimizeButton));
    line += attribute("showintaskbar", yesNo(f.showInTaskbar));
    line += attribute("singleinstance", yesNo(f.singleInstance));
    line += attribute("sysmenu", yesNo(f.sysMenu));
    line += QLatin1Char('>');
    return line;
}

QString generateHTA(const HTAFields& f)
{
    const QStringList lines{
        QStringLiteral("<!DOCTYPE html PUBLIC \"") + xhtml::transitionalPublicId() +
            QStringLiteral("\" \"DTD/xhtml1-transitional.dtd\">"),
        xhtml::htmlStartTag(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + f.name + QStringLiteral("</title>"),
        htaApplicationElement(f),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QString(),
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    // Once joined, the two empty strings leave two blank lines between <body> and </body>.
    return lines.join(QStringLiteral("\r\n"));
}
