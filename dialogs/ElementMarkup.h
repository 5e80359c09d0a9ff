#pragma once
// The one-element texts of the font, floating frame, applet, parameter,
// script and horizontal rule dialogs. Values are written as typed; which
// attributes are always written and in which order is fixed per element.
#include <QList>
#include <QPair>
#include <QString>

struct FontFields {
    QString size;            // "1".."7" or empty
    QString color;
    QString primaryFace;
    QString secondaryFace;
    QString effect;          // WebTV
    QString transparency;    // WebTV
    QString selection;       // the document's selection, wrapped
};
// "<font ...>selection</font>"; a line break only where the selection has one.
QString generateFont(const FontFields& fields);

struct IFrameFields {
    QString align = QStringLiteral("TOP");
    QString name = QStringLiteral("Frame1");
    QString id;
    QString src;
    QString width;
    QString height;
    QString marginHeight;
    QString marginWidth;
    bool frameBorder = false;
    bool scrollBars = false;
};
QString generateIFrame(const IFrameFields& fields);

struct AppletFields {
    QString align;
    QString alt;
    QString code;       // always written
    QString codebase;   // always written
    QString name;       // always written
    QString width = QStringLiteral("100");
    QString height = QStringLiteral("100");
    QString hspace = QStringLiteral("100");
    QString vspace = QStringLiteral("100");
};
QString generateApplet(const AppletFields& fields);

// One `param` line per (name, value) row, CR LF between rows, none after the
// last; an empty row still gives its line.
QString generateParams(const QList<QPair<QString, QString>>& rows);

struct ScriptFields {
    QString language = QStringLiteral("Javascript");
    QString source;
};
// The start tag, a commented body in the language's own comment style with
// two empty lines for the script, and the end tag.
QString generateScriptElement(const ScriptFields& fields);

struct HRuleFields {
    QString color;
    QString height = QStringLiteral("4");
    QString width = QStringLiteral("100%");
    bool noShade = false;
    bool raised = false;  // WebTV
};
QString generateHRule(const HRuleFields& fields);
