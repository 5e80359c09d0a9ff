/*
 * Turns the builder's state into markup. Corner entries are kept as text in pixels and read back
 * as twips for drawing. Three or more entries join into one polygon area tag, and the finished
 * areas go inside the map, which follows an img that names it.
 */
#include "builders/ImageMapMarkup.h"

#include "platform/Twips.h"
#include "platform/NumberText.h"

#include <QStringView>
#include <algorithm>
#include <cmath>

QString generateImageMap(const ImageMapFields& f)
{
    QStringList lines;
    lines << QStringLiteral("<!-- Begin Image Map -->");
    lines << QStringLiteral("<img src=\"") + f.pictureTitle + QStringLiteral("\" usemap=\"#") + f.mapName
                 + QStringLiteral("\" border=\"0\" />");
    lines << QStringLiteral("<map name=\"") + f.mapName + QStringLiteral("\">");
    lines << f.areas;
    lines << QStringLiteral("</map>");
    lines << QStringLiteral("<!-- End Image Map -->");
    return lines.join(QStringLiteral("\r\n"));
}

QString cornerEntry(double xTwips, double yTwips)
{
    return numbertext::decimalText(xTwips / platform::TwipsPerPixel) + QStringLiteral(", ")
         + numbertext::decimalText(yTwips / platform::TwipsPerPixel) + QStringLiteral(", ");
}

QPointF cornerTwips(const QString& entry)
{
    const QList<QStringView> parts = QStringView(entry).split(u',');
    // A missing piece gives 0, so an entry without a second comma-separated number yields y = 0;
    // each number loses its fraction before it is scaled to twips.
    auto whole = [&](int i) {
        return i < parts.size() ? std::trunc(numbertext::leadingNumber(parts[i].toString())) * platform::TwipsPerPixel : 0.0;
    };
    return {whole(0), whole(1)};
}

std::optional<QString> generateArea(const QStringList& corners, const QString& url, const QString& title)
{
    if (corners.size() < 3)
        return std::nullopt;
    QString coords = corners.join(QString());
    // Each entry ends in ", ", so only the last one's is cut: "1, 2, ", "3, 4, ", "5, 6, " gives
    // "1, 2, 3, 4, 5, 6".
    coords.chop(2);
    QString area = QStringLiteral("<area shape=\"POLY\" coords=\"") + coords + u'"';
    if (!url.isEmpty())
        area += QStringLiteral(" href= \"") + url + u'"';
    if (!title.isEmpty())
        area += QStringLiteral(" title=\"") + title + u'"';
    return area + u'>';
}

int scrollMaximum(int pictureTwips, int viewTwips)
{
    // A 6000-twip picture in a 4500-twip view scrolls up to 1500; a picture smaller than the view
    // gives 0.
    return std::max(0, pictureTwips - viewTwips);
}
