#pragma once
// The website manager's file commands on a folder: new names, deletes and new
// folders, and whether a drive or folder can be shown. Each returns how it
// went so the panel can pick its message; nothing here shows anything.
#include <QString>

namespace sitefiles {

enum class Outcome {
    Done,
    DeviceNotReady,  // the volume is gone, unmounted or not answering
    NameInUse,       // the target name exists already
    Failed,          // anything else
};

// The outcome a failed system call's errno stands for.
Outcome outcomeOfErrno(int err);

// True when `name` names one entry directly inside a folder: not empty, no
// "/", not "." or "..". Anything else would reach outside the folder.
bool isPlainName(const QString& name);

// Whether the drive's root can be listed.
Outcome checkDrive(const QString& root);
// Whether the folder's entries can be listed; a folder whose drive has gone
// counts as DeviceNotReady. `drive` may be empty.
Outcome checkFolder(const QString& folder, const QString& drive);

// Gives `from` in `folder` the name `to`; never replaces an existing entry.
Outcome renameFile(const QString& folder, const QString& from, const QString& to);
// Removes the entry `name` of `folder`. A symbolic link is removed itself,
// never what it points to; folders are never removed.
Outcome deleteFile(const QString& folder, const QString& name);
// Makes the folder `name` directly inside `parent`.
Outcome createFolder(const QString& parent, const QString& name);

} // namespace sitefiles
