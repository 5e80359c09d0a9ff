#pragma once
// The one `img` element the image dialog writes from both of its pages.
#include <QString>
#include <QStringList>

struct GraphicsFields {
    QString mediaType = QStringLiteral("src");  // the source attribute's name
    QString url;
    QString description;   // alt
    QString width;
    QString height;
    QString hspace;
    QString vspace;
    QString border;
    QString alignment;
    QString transparency;
    bool imageMap = false;
    QString mapName;       // usemap, written whenever imageMap is set
    QString filterType;    // one of graphicsFilterTypes(), or "" for none
    QString strength;      // alpha opacity, blur displacement
    QString filterColor;   // "#RRGGBB" or ""
};

// The filter list in the order the dialog offers it.
QStringList graphicsFilterTypes();

// One line, no line end.
QString generateGraphics(const GraphicsFields& fields);
