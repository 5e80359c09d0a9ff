#pragma once
// The document type definition scanner: finds element, attribute-list and
// parameter-entity declarations by their markers in the text, expands
// parameter entities wherever they are referenced, and gives the reference tree's nodes
// for one DTD or one entity set. A reference for the typing assistant, not a
// validator: comments and conditional sections are read like everything else.
#include <QString>
#include <QStringList>
#include <QVector>

namespace reference {

// Appended to the text of an element node declared EMPTY (and of the DOCTYPE
// node); readers look for it.
inline const QString EmptyMarker = QStringLiteral("      EMPTY");

struct DtdNode {
    int parent = 0;        // 0: the DTD's root node; else the 1-based place of the parent in the list
    QString text;
    bool sorted = false;   // the node shows its children in alphabetical order
    friend bool operator==(const DtdNode&, const DtdNode&) = default;
};

struct DtdResult {
    // In the order they are to be added: the DOCTYPE node, then each element
    // directly followed by its attribute nodes (readers walk an element's
    // attributes by index).
    QVector<DtdNode> nodes;
    // The scan stopped early (the nodes so far stand), or the expansion went
    // over the bounds of one parse (no nodes at all).
    bool failed = false;
};

// The nodes of the DTD whose text is `text`. `folder` is where external
// parameter entities named by a file name are looked for ("" for none).
DtdResult parseDtd(QString text, const QString& folder = QString());

// The entity nodes of an entity set, in file order: "&name;", blanks to a
// name width of ten (at least one), the character.
QStringList parseEntitySet(const QString& text);

} // namespace reference
