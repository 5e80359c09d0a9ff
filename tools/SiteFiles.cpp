/*
 * Carries out the website manager's folder commands with POSIX calls and returns an Outcome for
 * each. Names are checked with isPlainName first, then joined to the folder and encoded to file
 * system bytes by native. When a call fails, outcomeOfErrno sorts its errno into a missing device,
 * a taken name or a plain failure. The drive and folder checks open the directory and close it
 * again at once, so nothing stays open between calls.
 */
#include "tools/SiteFiles.h"

#include "platform/Paths.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sitefiles {

namespace {

QByteArray native(const QString& folder, const QString& name)
{
    return QFile::encodeName(platform::joinPath(folder, name));
}

Outcome listable(const QString& folder)
{
    if (folder.isEmpty())
        return Outcome::Failed;
    // Opening the directory is the whole test. For example, EIO from an unreachable volume becomes
    // DeviceNotReady through outcomeOfErrno.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return outcomeOfErrno(errno);
    ::closedir(dir);
    return Outcome::Done;
}

// rename() replaces an existing target without a word; renameat2 refuses
// instead, and where a file system cannot do that the check comes first.
int renameNoReplace(const char* from, const char* to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the kernel or file system lacks the no-replace mode, so the lstat
    // check below takes over. Any other error is kept in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
#endif
    struct stat st;
    // lstat rather than stat, so that a dangling link at the target still counts as a taken name.
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

} // namespace

Outcome outcomeOfErrno(int err)
{
    switch (err) {
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
    case EIO:
    case ESTALE:
    case ENOTCONN:
        return Outcome::DeviceNotReady;
    case EEXIST:
    case ENOTEMPTY:
        return Outcome::NameInUse;
    default:
        return Outcome::Failed;
    }
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

Outcome checkDrive(const QString& root)
{
    const Outcome o = listable(root);
    // A mount point that has vanished is a device that went away.
    if (o == Outcome::Failed && !root.isEmpty() && !QFile::exists(root))
        return Outcome::DeviceNotReady;
    // A listing has no taken name to report, so NameInUse is passed on as Failed.
    return o == Outcome::NameInUse ? Outcome::Failed : o;
}

Outcome checkFolder(const QString& folder, const QString& drive)
{
    const Outcome o = listable(folder);
    // A folder that cannot be listed while its drive is gone counts as the device's fault. For
    // example, a removed stick gives DeviceNotReady rather than Failed.
    if (o == Outcome::Failed && !drive.isEmpty() && checkDrive(drive) == Outcome::DeviceNotReady)
        return Outcome::DeviceNotReady;
    return o == Outcome::NameInUse ? Outcome::Failed : o;
}

Outcome renameFile(const QString& folder, const QString& from, const QString& to)
{
    if (!isPlainName(from) || !isPlainName(to))
        return Outcome::Failed;
    if (renameNoReplace(native(folder, from).constData(), native(folder, to).constData()) == 0)
        return Outcome::Done;
    return outcomeOfErrno(errno);
}

Outcome deleteFile(const QString& folder, const QString& name)
{
    if (!isPlainName(name))
        return Outcome::Failed;
    const QByteArray path = native(folder, name);
    struct stat st;
    // lstat judges the entry itself, so a link to a folder passes and is unlinked, while a real
    // folder is refused.
    if (::lstat(path.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return Outcome::Failed;
    // unlink() takes the link itself, so a link to a file elsewhere leaves
    // that file alone.
    if (::unlink(path.constData()) != 0)
        return Outcome::Failed;
    return Outcome::Done;
}

Outcome createFolder(const QString& parent, const QString& name)
{
    if (!isPlainName(name))
        return Outcome::Failed;
    // The 0777 mode is narrowed by the process umask; a umask of 022 leaves 0755.
    if (::mkdir(native(parent, name).constData(), 0777) == 0)
        return Outcome::Done;
    return outcomeOfErrno(errno);
}

} // namespace sitefiles
