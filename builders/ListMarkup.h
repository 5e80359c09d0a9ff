#pragma once
// The list builder's markup: one dl, ol, ul, menu or dir element from the
// grid's items, between "Begin List" and "End List" comments.
#include <QList>
#include <QString>

struct ListItem {
    QString text;             // term of a definition list
    quint32 color = 0;        // 0x00BBGGRR; 0 when none was chosen
    QString definition;       // definition lists only
    quint32 definitionColor = 0;
};

struct ListFields {
    enum class Type { Definition, Ordered, Unordered, Menu, Directory };
    Type type = Type::Ordered;
    QString start = QStringLiteral("1");  // ordered lists; empty omits the attribute
    QString numbering = QStringLiteral("1");  // the type attribute: 1, A, a, I or i
    bool useItemColors = false;
    QList<ListItem> items;
};

// The numbering type value of a name from the builder's list ("Small
// Letters" -> "a"); "1" for a name it does not know.
QString numberingType(const QString& name);

// The list markup: CR LF line ends, no line end after "<!-- End List -->".
// Item texts are written as typed.
QString generateList(const ListFields& fields);
