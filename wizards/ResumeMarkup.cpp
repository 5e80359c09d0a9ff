/*
 * Writes the resume page from ResumeFields as a list of lines joined with CR LF. Contact lines
 * come first, then each non-empty section as a title and text pair in a definition list. The
 * address and section texts pass through multiLine, which unifies their line ends before they are
 * turned into XHTML text.
 */
#include "wizards/ResumeMarkup.h"

#include "dialogs/XhtmlIdentifiers.h"
#include "document/TextImport.h"

#include <QStringList>

namespace {

// Boxes hand their text over with whatever line ends were typed or pasted;
// every one of them becomes a CR LF, as a rich-text box would store it, so
// that each turns into a line break on the page.
QString multiLine(const QString& text)
{
    QString crlf;
    // Leaves room for one extra character per sixteen, since each lone LF or CR grows into two
    // characters.
    crlf.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // CR, LF and CR LF each become one CR LF, so a\rb\nc\r\nd turns into a\r\nb\r\nc\r\nd.
        // Skipping the LF after a CR keeps a CR LF from doubling.
        if (c == QLatin1Char('\r')) {
            crlf += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            crlf += QStringLiteral("\r\n");
        } else {
            crlf += c;
        }
    }
    return TextImport::textToXhtml(crlf);
}

} // namespace

std::array<QString, ResumeFields::SectionCount> resumeSectionTitles()
{
    return {QStringLiteral("Objective"),   QStringLiteral("Qualifications"), QStringLiteral("Education"),
            QStringLiteral("Experience"),  QStringLiteral("Affiliations"),   QStringLiteral("Awards"),
            QStringLiteral("References")};
}

QString generateResume(const ResumeFields& f)
{
    QStringList lines;
    // The document type spans two lines: the public id line ends with its closing quote, and the
    // system id starts the next line.
    lines << QStringLiteral("<!DOCTYPE html PUBLIC \"") + xhtml::transitionalPublicId() + QLatin1Char('"')
          << QLatin1Char('"') + xhtml::transitionalSystemId() + QStringLiteral("\">")
          << xhtml::htmlStartTag()
          << QStringLiteral("<head>")
          << QStringLiteral("<title>") + f.name + QStringLiteral("</title>")
          << QStringLiteral("</head>")
          << QStringLiteral("<body>")
          << QStringLiteral("<font face=\"arial\">")
          << QStringLiteral("<font size=\"6\">") + f.name + QStringLiteral("</font><br />")
          << multiLine(f.address) + QStringLiteral("<br />")
          << QStringLiteral("Phone: ") + f.phone + QStringLiteral("<br />");
    // Fax and e-mail lines are left out when empty, while the phone line is always written, even
    // as a bare "Phone: ".
    if (!f.fax.isEmpty())
        lines << QStringLiteral("Fax: ") + f.fax + QStringLiteral("<br />");
    if (!f.email.isEmpty())
        lines << f.email + QStringLiteral("<br />");
    lines << QStringLiteral("<dl>");
    const auto titles = resumeSectionTitles();
    for (int i = 0; i < ResumeFields::SectionCount; ++i) {
        // Empty sections are skipped whole, title included, and each section that is written is
        // followed by a blank line.
        if (f.sections[i].isEmpty())
            continue;
        lines << QStringLiteral("<dt><b>") + titles[i] + QStringLiteral("</b></dt>")
              << QStringLiteral("<dd>") + multiLine(f.sections[i]) + QStringLiteral("</dd><br><br />")
              << QString();
    }
    lines << QStringLiteral("</dl>") << QStringLiteral("</font>") << QStringLiteral("</body>")
          << QStringLiteral("</html>");
    return lines.join(QStringLiteral("\r\n"));
}
