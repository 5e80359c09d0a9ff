#pragma once
// The one-line ASP blocks of the server script snippets. The delimiters are
// "<%" and "%>" whatever server language the settings name: these are ASP
// expressions and keywords.
#include <QString>
#include <QStringList>

// The server variables and conditional keywords the two lists offer, in order.
QStringList serverVariableNames();
QStringList conditionalKeywords();

struct ServerSnippetFields {
    enum class Kind { ServerVariable, Conditional };
    Kind kind = Kind::ServerVariable;
    QString value;  // the chosen variable or keyword, written as it is
};

// No line end; "" when nothing is chosen.
QString generateServerSnippet(const ServerSnippetFields& fields);
