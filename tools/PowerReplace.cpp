#include "tools/PowerReplace.h"

#include "document/SearchReplace.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

namespace powerreplace {
namespace {

// Past this a file is no page a person edits, and reading it whole would
// hold the program up.
constexpr qint64 kLargestText = qint64(64) * 1024 * 1024;

// Which file a name reaches, so that one file under two names (a link, hard
// links) is changed once: twice would replace inside the replacements.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

size_t qHash(const FileId& id, size_t seed = 0) { return qHashMulti(seed, id.device, id.inode); }

bool isInside(const QString& path, const QString& folder)
{
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// What one file became.
struct Outcome {
    bool changed = false;
    QString reason;  // why not, when it was not
};

Outcome replaceInFile(const QString& path, const Request& request)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("cannot be read")};
    if (file.size() > kLargestText)
        return {false, QStringLiteral("larger than 64 MB")};
    const QByteArray bytes = file.read(kLargestText + 1);
    if (file.error() != QFileDevice::NoError)
        return {false, QStringLiteral("cannot be read")};
    if (bytes.size() > kLargestText)
        return {false, QStringLiteral("larger than 64 MB")};
    file.close();

    // Line ends stay as they are: a rewrite in one style changed every line
    // of a file with mixed ones, and every stray LF byte of a binary file.
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    QByteArray charset;
    const QString original = platform::TextFile::decodeAsIs(bytes, &encoding, &charset);
    if (original.contains(QChar(0)))
        return {false, QStringLiteral("holds NUL bytes: not a text file")};
    const QString text = SearchReplace::replaceAll(original, request.find, request.replacement, request.matchCase);
    if (text == original)
        return {};
    // A Windows-1252 file would get "?" for what it cannot hold: the
    // replacement would corrupt the page instead of changing it.
    if (!platform::TextFile::canEncode(text, encoding, charset))
        return {false, QStringLiteral("cannot hold the replacement's characters")};
    // An atomic save would replace a read-only file through its folder.
    if (!QFileInfo(path).isWritable()
        || !platform::writeFileAtomically(path, platform::TextFile::encodeAsIs(text, encoding, charset)))
        return {false, QStringLiteral("cannot be written")};
    return {true, {}};
}

} // namespace

QString filePattern(const QString& docTypes)
{
    QString pattern;
    for (const QString& ext : docTypes.split(QLatin1Char('\t'), Qt::SkipEmptyParts))
        pattern += QLatin1String(";*") + ext;
    if (pattern.isEmpty())
        return QStringLiteral("*.htm;*.html;*.txt");
    return pattern.mid(1);
}

Report replaceInFiles(const Request& request)
{
    Report report;
    if (request.find.isEmpty())
        return report;
    const QString folder = QFileInfo(request.folder).canonicalFilePath();
    QHash<FileId, Outcome> done;
    for (const QString& name : request.names) {
        const QString path = platform::joinPath(request.folder, name);
        QString target = path;
        if (QFileInfo(path).isSymLink()) {
            // The folder's files are what the user chose to change, not
            // whatever a link in it points to.
            target = QFileInfo(path).canonicalFilePath();
            if (!target.isEmpty() && (folder.isEmpty() || !isInside(target, folder))) {
                report.failures.push_back({name, QStringLiteral("a link to a file outside the folder")});
                continue;
            }
        }
        // Only a regular file: opening a named pipe would wait for a writer
        // for ever.
        struct stat st {};
        if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            report.failures.push_back({name, QStringLiteral("cannot be read")});
            continue;
        }
        const FileId id{st.st_dev, st.st_ino};
        auto it = done.constFind(id);
        if (it == done.cend()) {
            it = done.insert(id, replaceInFile(target, request));
            // A replaced file is a new one: its other names reach that.
            if (it->changed && ::stat(QFile::encodeName(target).constData(), &st) == 0)
                done.insert({st.st_dev, st.st_ino}, *it);
            it = done.constFind(id);
        }
        if (it->changed)
            report.changed << name;
        else if (!it->reason.isEmpty())
            report.failures.push_back({name, it->reason});
    }
    return report;
}

QString failureMessage(const Report& report)
{
    if (report.failures.isEmpty())
        return {};
    QString message = QStringLiteral("These files were not changed:");
    for (const Failure& f : report.failures)
        message += QLatin1String("\r\n") + f.name + QLatin1String(" (") + f.reason + QLatin1Char(')');
    return message;
}

} // namespace powerreplace
