#include "platform/ProgramFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A new file of our own beside `path`: O_EXCL refuses any name that is
// already held (a link planted there included), so nothing another user has
// put in the folder is opened. -1 when no name could be had.
int createFreshFile(const QString& path, QByteArray* createdName)
{
    const QString stem = folderOf(path) + QLatin1Char('.') + fileNameOf(path) + QLatin1Char('.');
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            QFile::encodeName(stem + QString::number(QRandomGenerator::system()->generate64(), 36));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *createdName = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

} // namespace

bool isNameTaken(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

unsigned permissionBitsOf(const QString& path, unsigned fallback)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return fallback;
    return st.st_mode & 0777;
}

bool writeProgramFile(const QString& path, const QByteArray& bytes, unsigned mode)
{
    if (path.isEmpty())
        return false;
    QByteArray temporary;
    const int fd = createFreshFile(path, &temporary);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode & 0777) == 0;
    {
        QFile file;
        ok = ok && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
        ok = ok && file.write(bytes) == bytes.size() && file.flush();
        if (!file.isOpen())
            ::close(fd);
    }
    // rename() replaces the name itself: a link that took the name meanwhile
    // is replaced, its target left alone.
    if (ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

} // namespace platform
