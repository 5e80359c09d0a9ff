#pragma once
// The image map builder's text: an img element that uses a client-side map,
// and the map with one polygon area per hotspot. Corners are kept as the
// builder's vertex list shows them, "x, y, " in pixels.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

struct ImageMapFields {
    QString pictureTitle;  // the picture's file name without its folder
    QString mapName;
    QStringList areas;     // finished area tags, in order
};

// The whole insertion: comments, img, map, areas; CR LF between lines, none
// after the last.
QString generateImageMap(const ImageMapFields& fields);

// A vertex-list entry for a point pressed at (x, y) twips on the picture:
// each pixel coordinate in single precision, each followed by ", ".
QString cornerEntry(double xTwips, double yTwips);

// Where an entry's corner lies, in twips: the whole parts of its two numbers
// times 15, as the outline is drawn back to it.
QPointF cornerTwips(const QString& entry);

// The area tag for the corners and the optional link and title; no value
// with fewer than three corners.
std::optional<QString> generateArea(const QStringList& corners, const QString& url, const QString& title);

// A scroll bar's maximum: how far the picture reaches past the viewing area,
// never below 0.
int scrollMaximum(int pictureTwips, int viewTwips);
