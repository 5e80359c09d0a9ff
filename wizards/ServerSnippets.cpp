/*
 * Supplies the entries of the two lists and wraps a chosen one in an ASP block.
 */
#include "wizards/ServerSnippets.h"

QStringList serverVariableNames()
{
    return {QStringLiteral("ALL_HTTP"),        QStringLiteral("AUTH_PASS"),       QStringLiteral("AUTH_TYPE"),
            QStringLiteral("CONTENT_LENGTH"),  QStringLiteral("CONTENT_TYPE"),    QStringLiteral("GATEWAY_INTERFACE"),
            QStringLiteral("PATH_INFO"),       QStringLiteral("PATH_TRANSLATED"), QStringLiteral("QUERY_STRING"),
            QStringLiteral("REMOTE_ADDR"),     QStringLiteral("REMOTE_HOST"),     QStringLiteral("REMOTE_IDENT"),
            QStringLiteral("REMOTE_USER"),     QStringLiteral("REQUEST_BODY"),    QStringLiteral("REQUEST_METHOD"),
            QStringLiteral("SCRIPT_NAME"),     QStringLiteral("SERVER_NAME"),     QStringLiteral("SERVER_PORT"),
            QStringLiteral("SERVER_PROTOCOL"), QStringLiteral("SERVER_SOFTWARE")};
}

QStringList conditionalKeywords() { return {QStringLiteral("Else"), QStringLiteral("End If"), QStringLiteral("If")}; }

QString generateServerSnippet(const ServerSnippetFields& f)
{
    // An empty value is the nothing-chosen case, and it gives "" for either kind.
    if (f.value.isEmpty())
        return QString();
    // "REMOTE_ADDR" gives `<%= Request.ServerVariables("REMOTE_ADDR") %>`, an output expression. A
    // keyword such as "End If" gives `<% End If %>`, a statement block.
    if (f.kind == ServerSnippetFields::Kind::ServerVariable)
        return QStringLiteral("<%= Request.ServerVariables(\"") + f.value + QStringLiteral("\") %>");
    return QStringLiteral("<% ") + f.value + QStringLiteral(" %>");
}
