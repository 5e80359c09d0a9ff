#pragma once
// The one `a` element the link dialog writes, from the boxes of the page
// that is showing.
#include <QString>

struct AnchorFields {
    enum class Page { Link, NamedReference, Email, Newsgroups };
    Page page = Page::Link;

    // Link page
    QString url;
    QString linkCaption;
    QString toolTip;
    QString target;
    bool webTvSelected = false;
    // Named Reference page
    QString referenceText;
    QString textDisplayed;
    // E-mail page
    QString emailCaption;
    QString emailAddress;
    // Newsgroups page
    QString newsCaption;
    QString newsAddress;
};

// One line, no line end.
QString generateAnchor(const AnchorFields& fields);
