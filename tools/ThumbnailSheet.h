#pragma once
// What the thumbnail browser shows of a folder, computed apart from its
// window: which files count as pictures, how large each thumbnail is drawn,
// the caption beneath it, and the scaled picture itself.
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace thumbnails {

// A thumbnail cell is this many twips wide and high.
constexpr int CellTwips = 2000;

// Names holding ".bmp", ".gif" or ".jpg" in any case, followed by anything:
// "photo.jpg.bak" counts, "photo.jpeg" does not.
bool isPictureName(const QString& name);

// The picture files of a folder, in the website manager's file order.
QStringList pictureFiles(const QString& folder);

// A natural size in twips shrunk in steps of 1.1 until both sides fit a
// cell; a picture that fits already keeps its size.
QSizeF fitToCell(QSizeF twips);

// The size in pixels a thumbnail is drawn at (at least 1 by 1).
QSize thumbnailPixels(QSize naturalPixels);

// The caption under a thumbnail: "N bytes", CR LF, "W by H pixels".
QString sizeText(qint64 bytes, QSize pixels);

struct Picture {
    QString path;
    QString name;       // without folder
    qint64 bytes = 0;   // file length
    QSize pixels;       // natural size
};

// Reads only as much of the file as tells its size; nullopt when it holds
// no picture that can be read.
std::optional<Picture> measure(const QString& folder, const QString& name);

// The picture decoded at thumbnail size; null when it cannot be read.
QImage thumbnail(const Picture& picture);

} // namespace thumbnails
