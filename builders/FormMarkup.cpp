/*
 * Writes the frame of a form element from FormFields and fills in mail handling. generateForm adds
 * each attribute through optionalAttribute in a fixed order, name to enctype, then closes the
 * opening tag.
 */
#include "builders/FormMarkup.h"

#include "dialogs/AttributeText.h"

#include <QStringList>

using dialogs::optionalAttribute;

QString generateForm(const FormFields& f)
{
    QString tag = QStringLiteral("<form");
    tag += optionalAttribute(QLatin1StringView("name"), f.name);
    tag += optionalAttribute(QLatin1StringView("id"), f.id);
    tag += optionalAttribute(QLatin1StringView("class"), f.className);
    tag += optionalAttribute(QLatin1StringView("title"), f.title);
    tag += optionalAttribute(QLatin1StringView("action"), f.action);
    tag += optionalAttribute(QLatin1StringView("method"), f.method);
    tag += optionalAttribute(QLatin1StringView("target"), f.target);
    tag += optionalAttribute(QLatin1StringView("enctype"), f.enctype);
    tag += QLatin1Char('>');
    // The two empty strings are the two blank body lines; joining six items with CR LF puts in
    // five line breaks, none after the last comment.
    const QStringList lines{QStringLiteral("<!-- Begin Form -->"), tag, QString(), QString(),
                            QStringLiteral("</form>"), QStringLiteral("<!-- Form End -->")};
    return lines.join(QStringLiteral("\r\n"));
}

void applyMailHandling(FormFields& f, const QString& address)
{
    if (address.isEmpty())
        return;
    f.action = QStringLiteral("mailto:") + address + QStringLiteral("?subject=Posted Data");
    f.method = QStringLiteral("POST");
    f.enctype = QStringLiteral("multipart/form-data");
    f.name = QStringLiteral("MailForm");
}
