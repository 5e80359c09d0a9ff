/*
 * Computes the lines of the drive, folder and file lists from the file system, without any
 * widgets. Directory reading goes through entries, which drops dot names and sorts the rest. The
 * drive list filters the mounted volumes, and file masks are compiled once into case-insensitive
 * wildcard expressions that namesMatching and matchesPattern apply.
 */
#include "platform/FileSystemLists.h"

#include "platform/Paths.h"

#include <QCollator>
#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

namespace platform {

namespace {

bool isPseudoFileSystem(const QByteArray& type)
{
    static const QSet<QByteArray> pseudo{
        "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "ramfs", "cgroup", "cgroup2", "securityfs", "pstore",
        "debugfs", "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "bpf", "autofs", "binfmt_misc",
        "efivarfs", "nsfs", "rpc_pipefs", "selinuxfs", "squashfs", "fuse.gvfsd-fuse", "fuse.portal"};
    return pseudo.contains(type);
}

void sortNames(QStringList& names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int c = collator.compare(a, b);
        // Names that are equal but for case fall back to a plain comparison, so "a" and "A" always
        // come in the same order.
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList entries(const QString& folder, QDir::Filters filters)
{
    // An empty name would make QDir use the working folder, so it lists nothing instead.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList names = dir.entryList(filters | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& n) { return n.startsWith(QLatin1Char('.')); });
    sortNames(names);
    return names;
}

} // namespace

QList<Volume> mountedVolumes()
{
    QList<Volume> out;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid())
            out.push_back({s.rootPath(), s.fileSystemType()});
    return out;
}

QStringList listedDrives(const QList<Volume>& volumes)
{
    QStringList out{QStringLiteral("/")};
    for (const Volume& v : volumes) {
        // Empty roots, kernel and memory file systems and repeated mount points are skipped. "/"
        // is already in the list, so its own volume adds nothing.
        if (v.root.isEmpty() || isPseudoFileSystem(v.type) || out.contains(v.root))
            continue;
        out << v.root;
    }
    return out;
}

QString driveOf(const QString& folder, const QStringList& drives)
{
    QString best = QStringLiteral("/");
    for (const QString& d : drives) {
        // The added slash keeps a drive from matching a longer name. With drives "/" and
        // "/mnt/data", the folder "/mnt/database" stays on "/", while "/mnt/data/site" gets
        // "/mnt/data".
        const bool inside = folder == d || folder.startsWith(d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/'));
        if (inside && d.size() > best.size())
            best = d;
    }
    return best;
}

QList<FolderEntry> folderEntries(const QString& folder)
{
    QList<FolderEntry> out;
    // An empty folder shows the root. For "/srv/www" the lines are "/" at depth 0, then "srv" at 1
    // and "www" at 2, all open, then the subfolders of /srv/www at depth 3.
    const QString clean = QDir::cleanPath(folder.isEmpty() ? QStringLiteral("/") : folder);
    out.push_back({QStringLiteral("/"), QStringLiteral("/"), 0, true});
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    for (int i = 0; i < parts.size(); ++i) {
        path = joinPath(path, parts[i]);
        out.push_back({path, parts[i], i + 1, true});
    }
    const int depth = int(parts.size()) + 1;
    for (const QString& name : entries(clean, QDir::Dirs))
        out.push_back({joinPath(clean, name), name, depth, false});
    return out;
}

QStringList folderFiles(const QString& folder) { return entries(folder, QDir::Files); }

namespace {

QList<QRegularExpression> compileMasks(const QString& pattern)
{
    QList<QRegularExpression> masks;
    for (const QString& mask : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        masks.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask.trimmed()),
                                        QRegularExpression::CaseInsensitiveOption));
    return masks;
}

bool fitsAny(const QString& name, const QList<QRegularExpression>& masks)
{
    // No masks, whether from an empty pattern or from one of only ";", lets every name through.
    if (masks.isEmpty())
        return true;
    for (const QRegularExpression& re : masks)
        if (re.match(name).hasMatch())
            return true;
    return false;
}

} // namespace

bool matchesPattern(const QString& name, const QString& pattern) { return fitsAny(name, compileMasks(pattern)); }

QStringList namesMatching(const QStringList& names, const QString& pattern)
{
    const QList<QRegularExpression> masks = compileMasks(pattern);
    QStringList out;
    for (const QString& name : names)
        if (fitsAny(name, masks))
            out << name;
    return out;
}

} // namespace platform
