#pragma once
// Reading a whole file that came from outside the program: a document the
// user named, a data file of the program folder, a settings file. Only a
// regular file is read, and only up to a size that fits its kind: a FIFO
// named as a document blocked the window thread for ever in open(), and
// /dev/zero (or a link to it standing for a DTD) was read until the memory
// ran out.
#include <QByteArray>
#include <QString>

#include <limits>

struct stat;

namespace platform {

// The editor's text document counts its characters with an int; no file of
// more bytes than that can become one document.
inline constexpr qint64 MaxDocumentBytes = std::numeric_limits<int>::max();
// Document type definitions, entity sets and the program's lists: the
// largest W3C DTD is under 200 KB.
inline constexpr qint64 MaxDataFileBytes = qint64(16) << 20;

struct RegularFileRead {
    enum class Outcome { Read, Missing, NotRegular, TooLarge, Failed };
    Outcome outcome = Outcome::Failed;
    QByteArray bytes;
    QString error;  // why it was not read; "" when it was
    bool ok() const { return outcome == Outcome::Read; }
};

// Opens `path` without blocking and checks what was opened (a check by name
// before opening could be raced by swapping the file), refuses anything but
// a regular file, refuses by its size a file larger than `limit` before
// reading, and never reads more than `limit` bytes (a file that grows past
// it while being read is refused too). When `opened` is given it receives
// the opened file's status, or st_mode 0 when nothing was opened.
RegularFileRead readRegularFile(const QString& path, qint64 limit, struct stat* opened = nullptr);

} // namespace platform
