/*
 * Writes one `a` element from AnchorFields, reading only the fields of the page set in f.page; the
 * start tag gathers that page's attributes, then the caption text follows and `</a>` closes it.
 */
#include "dialogs/AnchorMarkup.h"

#include "dialogs/AttributeText.h"

using dialogs::attribute;
using dialogs::optionalAttribute;

QString generateAnchor(const AnchorFields& f)
{
    QString start = QStringLiteral("<a");
    QString content;
    switch (f.page) {
    case AnchorFields::Page::Link:
        start += attribute(QLatin1StringView("href"), f.url);
        start += optionalAttribute(QLatin1StringView("target"), f.target);
        start += optionalAttribute(QLatin1StringView("title"), f.toolTip);
        if (f.webTvSelected)
            start += QLatin1String(" selected=\"selected\"");
        content = f.linkCaption;
        break;
    case AnchorFields::Page::NamedReference:
        start += attribute(QLatin1StringView("name"), f.referenceText);
        content = f.textDisplayed;
        break;
    case AnchorFields::Page::Email:
        // The scheme is put before the typed address, so "user@host" becomes
        // href="mailto:user@host"; an empty box still gives href="mailto:".
        start += attribute(QLatin1StringView("href"), QLatin1String("mailto:") + f.emailAddress);
        content = f.emailCaption;
        break;
    case AnchorFields::Page::Newsgroups:
        start += attribute(QLatin1StringView("href"), QLatin1String("news:") + f.newsAddress);
        content = f.newsCaption;
        break;
    }
    return start + QLatin1Char('>') + content + QLatin1String("</a>");
}
