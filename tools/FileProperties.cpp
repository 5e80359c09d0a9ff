#include "tools/FileProperties.h"

#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <sys/stat.h>

namespace fileprops {

QString attributeText(const Attributes& a)
{
    QString text;
    if (a.archive)
        text += QStringLiteral(", Archive ");
    if (a.hidden)
        text += QStringLiteral(", Hidden ");
    if (a.system)
        text += QStringLiteral(", System File ");
    return text.mid(2);
}

bool isWebImageName(const QString& name)
{
    for (const char* ext : {".jpg", ".bmp", ".gif"})
        if (name.contains(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

bool isPlayableName(const QString& path)
{
    const QString tail = path.right(4).toUpper();
    return tail == QLatin1String(".MID") || tail == QLatin1String(".WAV") || tail == QLatin1String(".AVI");
}

ScrollRanges scrollRanges(QSize pictureTwips, QSize viewTwips)
{
    return {std::max(0, pictureTwips.width() - viewTwips.width()),
            std::max(0, pictureTwips.height() - viewTwips.height())};
}

QString widthText(const QSize& pixels) { return QStringLiteral("Width: ") + QString::number(pixels.width()); }
QString heightText(const QSize& pixels) { return QStringLiteral("Height: ") + QString::number(pixels.height()); }

FileProperties readFileProperties(const QString& folder, const QString& name, const QLocale& locale)
{
    FileProperties p;
    p.name = name;
    p.path = platform::joinPath(folder, name);
    p.playable = isPlayableName(p.path);

    struct stat st;
    if (::stat(QFile::encodeName(p.path).constData(), &st) != 0)
        return p;
    p.readable = true;

    const QFileInfo info(p.path);
    p.size = QString::number(qint64(st.st_size)) + QStringLiteral(" Bytes");
    p.changed = locale.toString(info.lastModified(), QLocale::ShortFormat);

    // The file system keeps no archive bit; hidden is the leading dot, and
    // what is no plain file (a device, pipe or socket) is a system file.
    Attributes a;
    a.hidden = name.startsWith(QLatin1Char('.'));
    a.system = !S_ISREG(st.st_mode);
    p.attributes = attributeText(a);

    if (isWebImageName(name)) {
        QImageReader reader(p.path);
        const QSize size = reader.size();
        // A name that promises a picture the file does not hold shows as no
        // web image rather than as an empty preview.
        if (size.isValid() && reader.canRead()) {
            p.picture = true;
            p.pixels = size;
        }
    }
    return p;
}

} // namespace fileprops
