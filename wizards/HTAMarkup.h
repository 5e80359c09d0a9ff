#pragma once
// The HTML application page: an XHTML page whose head carries one
// HTA:APPLICATION element describing the application's window.
#include <QString>

struct HTAFields {
    QString name;                       // title and applicationname
    QString version;
    QString border = QStringLiteral("thin");
    QString borderStyle = QStringLiteral("normal");
    QString windowState = QStringLiteral("normal");
    QString icon;
    bool caption = true;
    bool maximizeButton = true;
    bool minimizeButton = true;
    bool showInTaskbar = true;
    bool singleInstance = true;
    bool sysMenu = true;
};

// The "<HTA:APPLICATION …>" line: applicationname and the six switches
// always, the other attributes only when filled, values as typed.
QString htaApplicationElement(const HTAFields& fields);

// CR LF line ends, none after "</html>".
QString generateHTA(const HTAFields& fields);
