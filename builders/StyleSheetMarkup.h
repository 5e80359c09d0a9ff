#pragma once
// The style sheet editor's three outputs: a full style sheet (one rule per
// element), an element with a style attribute wrapped around the selection,
// and a bare style attribute for the tag being edited. Values are written as
// typed; a property is written only when its value is not "". Each `values`
// list is indexed by catalogue number; missing entries count as "".
#include <QList>
#include <QString>
#include <QStringList>

struct StyleRule {
    QString element;
    QStringList values;
};

struct FullStyleFields {
    bool withStyleTags = true;  // "Include STYLE tags"
    QList<StyleRule> rules;     // in list order
};

struct InlineStyleFields {
    QString element;
    QStringList values;
    bool emptyElement = false;  // the current document type declares it EMPTY
    QString selection;          // the document's selected text
};

struct InTagStyleFields {
    QStringList values;
};

QString generateFullStyleSheet(const FullStyleFields& fields);
QString generateInlineStyle(const InlineStyleFields& fields);
QString generateInTagStyle(const InTagStyleFields& fields);
