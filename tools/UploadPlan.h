#pragma once
// What one step of the FTP upload computes, apart from its window: which file
// comes next, where it goes on the server, the command that sends it and the
// message a failure gets.
#include <QList>
#include <QString>

namespace upload {

// The next selected file after `index` (-1 before the first), or
// selected.size() when none is left.
qsizetype nextSelected(qsizetype index, const QList<bool>& selected);

// The upload directory as a prefix of remote names: "" stays "", any other
// text ends in exactly the "/" the user typed or one added.
QString remoteFolder(const QString& directory);

// "SEND {staging} {remote folder}{name}", each path quoted when it holds a
// blank so that the transfer reads it back whole.
QString sendCommand(const QString& stagingPath, const QString& remoteFolder, const QString& fileName);

// The message for a failed step by the transfer's error number.
QString failureMessage(int error);

} // namespace upload
