#pragma once
// What the website manager's drive, folder and file lists show, computed
// apart from their widgets.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

struct Volume {
    QString root;        // mount point
    QByteArray type;     // file system type, as the system names it
};

// The mounted volumes of the running system.
QList<Volume> mountedVolumes();

// The drive list: "/" first, then the other mount points worth choosing a
// site folder on, in the order given, each once. Kernel and memory file
// systems (proc, sysfs, tmpfs, cgroups, snap images...) are left out.
QStringList listedDrives(const QList<Volume>& volumes);

// The drive a folder lies on: the longest listed mount point that contains it.
QString driveOf(const QString& folder, const QStringList& drives);

// One line of the folder list: the open folders from the root down to the
// current one, then the current folder's subfolders.
struct FolderEntry {
    QString path;
    QString name;        // "/" for the root
    int depth = 0;       // indentation level
    bool open = false;   // on the way from the root to the current folder
    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};
// Subfolders sorted without regard to case; hidden ones (".name") left out.
QList<FolderEntry> folderEntries(const QString& folder);

// The files of a folder sorted without regard to case, hidden ones left out;
// a missing or unreadable folder has none.
QStringList folderFiles(const QString& folder);

// Whether a file name fits a file list's pattern: masks such as "*.htm"
// joined by ";", compared without regard to case as the pickers do. An empty
// pattern fits every name.
bool matchesPattern(const QString& name, const QString& pattern);
// The names that fit `pattern`, in the order given. The masks are compiled
// once for the whole list: compiling them for each name took 2.6 s for a
// folder of 20,000 pictures under the fourteen document masks.
QStringList namesMatching(const QStringList& names, const QString& pattern);

} // namespace platform
