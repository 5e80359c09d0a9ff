#pragma once
// The event-handler attribute the in-tag script dialog writes into the tag
// being edited: " language="L" event="code"", or "  event="code"" (two
// blanks) without a language. The code is written unchanged.
#include <QString>
#include <QStringList>

QStringList scriptLanguageNames();
// The events the event box offers, in order.
QStringList scriptEventNames();

struct InTagScriptFields {
    QString language = QStringLiteral("Javascript");
    QString event;
    QString code;

    // Both the event and the code are filled.
    bool complete() const { return !event.isEmpty() && !code.isEmpty(); }
};

QString inTagScriptIncompleteMessage();

// No line end.
QString generateInTagScript(const InTagScriptFields& fields);
