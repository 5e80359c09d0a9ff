/*
 * Reads a whole file through one descriptor, opened without blocking, so the checks apply to what
 * was actually opened. fstat on that descriptor decides between refusing a non-regular file,
 * refusing one whose reported size exceeds the limit, and reading it. Reading starts with a buffer
 * of the reported size, then probes through a small side buffer and grows the buffer, never past
 * the limit. Descriptor closes the file on every return.
 */
#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A refusal carries no bytes, only the outcome and the reason.
RegularFileRead refused(RegularFileRead::Outcome outcome, const QString& error)
{
    RegularFileRead r;
    r.outcome = outcome;
    r.error = error;
    return r;
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

RegularFileRead readRegularFile(const QString& path, qint64 limit, struct stat* opened)
{
    // Cleared first so a failed open leaves st_mode 0.
    if (opened)
        std::memset(opened, 0, sizeof *opened);
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        // Only ENOENT counts as Missing; any other open error is Failed.
        return refused(error == ENOENT ? RegularFileRead::Outcome::Missing : RegularFileRead::Outcome::Failed,
                       systemError(error));
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0)
        return refused(RegularFileRead::Outcome::Failed, systemError(errno));
    if (opened)
        *opened = st;
    if (!S_ISREG(st.st_mode))
        return refused(RegularFileRead::Outcome::NotRegular, QStringLiteral("not a regular file"));
    // Built once, since the size is refused both here and after growth while reading.
    const QString tooLarge = QStringLiteral("larger than %1 bytes").arg(limit);
    if (st.st_size > limit)
        return refused(RegularFileRead::Outcome::TooLarge, tooLarge);

    // The size is where reading starts, not a promise: a file may grow or
    // shrink while it is read, and files of /proc say 0. Past the buffer a
    // small read says whether the file ends there, so a file read whole
    // never costs a second buffer.
    auto readSome = [fd = file.fd](char* into, qint64 size) {
        ssize_t got;
        do
            got = ::read(fd, into, size_t(size));
        while (got < 0 && errno == EINTR);
        return got;
    };
    RegularFileRead r;
    r.bytes.resize(qsizetype(st.st_size));
    qint64 total = 0;
    for (;;) {
        if (total < r.bytes.size()) {
            const ssize_t got = readSome(r.bytes.data() + total, r.bytes.size() - total);
            if (got < 0)
                return refused(RegularFileRead::Outcome::Failed, systemError(errno));
            if (got == 0)
                break;
            total += got;
            continue;
        }
        char more[4096];
        // Asking for one byte past the limit reveals growth: with limit 100 and total 100 it reads
        // at most 1 byte, and any byte read means too large.
        const ssize_t got = readSome(more, std::min<qint64>(sizeof more, limit - total + 1));
        if (got < 0)
            return refused(RegularFileRead::Outcome::Failed, systemError(errno));
        if (got == 0)
            break;
        if (total + got > limit)
            return refused(RegularFileRead::Outcome::TooLarge, tooLarge);
        // Doubles, or adds at least 4096, capped at the limit: a /proc file reporting 0 that
        // yields 10 bytes grows to 4096, and later reads go straight into the buffer.
        r.bytes.resize(qsizetype(std::min<qint64>(limit, std::max<qint64>(total * 2, total + qint64(sizeof more)))));
        std::memcpy(r.bytes.data() + total, more, size_t(got));
        total += got;
    }
    // Trims the buffer to the bytes actually read, which can be fewer if the file shrank.
    r.bytes.resize(qsizetype(total));
    r.outcome = RegularFileRead::Outcome::Read;
    return r;
}

} // namespace platform
