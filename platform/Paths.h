#pragma once
// Where the program's files are, and how paths are joined.
#include <QString>

namespace platform {

// The program folder: the installed data/ folder (Dtd/, Server/,
// documentation/). LORVANE_DATA_DIR overrides; else data/ beside the
// executable (a build tree), else the install prefix's share/lorvane/data.
QString programFolder();

// Writable per-user places: the cache folder holds the colour cache and
// generated previews ($XDG_CACHE_HOME/lorvane).
QString cacheFolder();

// The user's home folder, the website manager's default folder.
QString homeFolder();

// A folder and a name joined with "/", never doubling the separator (a root
// "/" already ends in one).
QString joinPath(const QString& folder, const QString& name);

// True when the folder is the file system's root.
bool isRootFolder(const QString& folder);

} // namespace platform
