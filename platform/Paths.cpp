/*
 * Finds the program's data and cache folders and joins path parts. programFolder tries an
 * environment override first, then three candidate folders in a fixed order.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString programFolder()
{
    // qgetenv gives an empty array both when the variable is unset and when it is set to nothing,
    // so an empty LORVANE_DATA_DIR is ignored.
    const QByteArray overridden = qgetenv("LORVANE_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(overridden));
    // Without an application object the executable's folder cannot be asked for, so the candidates
    // are sought from the working folder.
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QDir::currentPath();
    const QString beside = exeDir + QLatin1String("/data");
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = QDir::cleanPath(exeDir + QLatin1String("/../share/lorvane/data"));
    if (QFileInfo(installed).isDir())
        return installed;
    // Test aids live one folder below the build tree's top.
    const QString above = QDir::cleanPath(exeDir + QLatin1String("/../data"));
    if (QFileInfo(above).isDir())
        return above;
    // When no candidate exists, the path beside the executable is returned anyway, so the result
    // may name a missing folder.
    return beside;
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QLatin1String("/lorvane");
}

QString homeFolder() { return QDir::homePath(); }

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    QString tail = name;
    // An empty folder returns `name` unchanged, leading slashes included; otherwise "a" and "/b"
    // give "a/b".
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    if (folder.endsWith(QLatin1Char('/')))
        return folder + tail;
    return folder + QLatin1Char('/') + tail;
}

bool isRootFolder(const QString& folder) { return QDir::cleanPath(folder) == QLatin1String("/"); }

} // namespace platform
