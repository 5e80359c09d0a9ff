#pragma once
// Files the program writes on its own beside the user's (preview copies, the
// pages it hands to a browser or to the page editing engine). The folder may
// be shared with others, who can plant a link under such a name: these files
// are never written through a link, and they are no more readable than the
// document they come from.
#include <QByteArray>
#include <QString>

namespace platform {

// The mode given to a file that comes from no saved document.
constexpr unsigned kPrivateFileMode = 0600;

// True when anything holds the name `path`: a file, a folder, or a symbolic
// link, whether it points anywhere or not.
bool isNameTaken(const QString& path);

// The permission bits of the file at `path` (of its target for a link), or
// `fallback` when there is no such file.
unsigned permissionBitsOf(const QString& path, unsigned fallback = kPrivateFileMode);

// Writes `bytes` under a fresh name in the folder of `path`, with permission
// bits `mode`, then renames it into place: whatever held the name before (a
// link included) is replaced, never written through. False when it could not
// be written; what held the name then stays as it was.
bool writeProgramFile(const QString& path, const QByteArray& bytes, unsigned mode);

} // namespace platform
