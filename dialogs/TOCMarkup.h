#pragma once
// The table-of-contents page: a whole XHTML page listing pages as links
// under a heading.
#include <QList>
#include <QString>

struct TOCEntry {
    QString title;
    QString url;
};

struct TOCFields {
    QString header;          // the sub-heading
    QList<TOCEntry> entries; // in the order added
};

// CR LF line ends, none after the last line. Texts go in as typed: the
// person writes markup and may put entities or tags into a title on purpose.
QString generateTOC(const TOCFields& fields);
