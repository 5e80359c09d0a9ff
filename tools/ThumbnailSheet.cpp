#include "tools/ThumbnailSheet.h"

#include "platform/FileSystemLists.h"
#include "platform/Paths.h"
#include "platform/Twips.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace thumbnails {

namespace {

// The name's extension says nothing once a file is called "photo.jpg.bak";
// the reader goes by the bytes.
void readByContent(QImageReader& reader) { reader.setDecideFormatFromContent(true); }

} // namespace

bool isPictureName(const QString& name)
{
    for (const QLatin1String ext : {QLatin1String(".bmp"), QLatin1String(".gif"), QLatin1String(".jpg")})
        if (name.contains(ext, Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList pictureFiles(const QString& folder)
{
    QStringList names = platform::folderFiles(folder);
    names.removeIf([](const QString& name) { return !isPictureName(name); });
    return names;
}

QSizeF fitToCell(QSizeF twips)
{
    double w = twips.width();
    double h = twips.height();
    // A picture wider than the whole grid still needs only a few dozen steps.
    while (w > CellTwips || h > CellTwips) {
        w /= 1.1;
        h /= 1.1;
    }
    return {w, h};
}

QSize thumbnailPixels(QSize naturalPixels)
{
    const QSizeF fitted = fitToCell(QSizeF(platform::pixelsToTwips(naturalPixels.width()),
                                           platform::pixelsToTwips(naturalPixels.height())));
    return {std::max(1, platform::twipsToPixels(fitted.width())), std::max(1, platform::twipsToPixels(fitted.height()))};
}

QString sizeText(qint64 bytes, QSize pixels)
{
    return QString::number(bytes) + QLatin1String(" bytes\r\n") + QString::number(pixels.width())
        + QLatin1String(" by ") + QString::number(pixels.height()) + QLatin1String(" pixels");
}

std::optional<Picture> measure(const QString& folder, const QString& name)
{
    Picture picture;
    picture.path = platform::joinPath(folder, name);
    picture.name = name;
    const QFileInfo info(picture.path);
    if (!info.isFile())
        return std::nullopt;
    picture.bytes = info.size();
    QImageReader reader(picture.path);
    readByContent(reader);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        // A format that keeps its size to itself is decoded whole, once.
        const QImage whole = reader.read();
        if (whole.isNull())
            return std::nullopt;
        size = whole.size();
    } else if (!reader.canRead()) {
        return std::nullopt;
    }
    picture.pixels = size;
    return picture;
}

QImage thumbnail(const Picture& picture)
{
    QImageReader reader(picture.path);
    readByContent(reader);
    const QSize target = thumbnailPixels(picture.pixels);
    // JPEG decodes straight at a fraction of its size; the other formats are
    // scaled by the reader after decoding. Either way no full-size copy is
    // kept per file.
    if (target != picture.pixels)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace thumbnails
