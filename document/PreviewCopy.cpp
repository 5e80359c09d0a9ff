#include "document/PreviewCopy.h"

#include "document/SaveEncoding.h"
#include "platform/Paths.h"
#include "platform/ProgramFile.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace PreviewCopy {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString fileNameOf(const QString& caption)
{
    const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? caption : caption.mid(slash + 1);
}

// The extension with its dot, or "" for a name without one. A leading dot
// marks a hidden file, not an extension; a trailing dot is no extension.
QString extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == fileName.size() - 1)
        return {};
    return fileName.mid(dot);
}

// Which file is at a path: a save replaces the file (a new inode) and stamps
// it anew. The kernel stamps files from a clock that advances a few
// milliseconds at a time, so a save right after a preview can carry the same
// stamp; the inode tells them apart. A link is not followed: one that took
// the copy's name is not the copy.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {st.st_dev, st.st_ino, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// What the program last wrote into a copy: its size and a hash of its bytes,
// not the bytes, so that a multi-megabyte page is not held twice; and which
// file it was, since a document saved over its copy may hold the very same
// bytes (the toolbar preview's copy is the text alone) and is the user's file.
struct Written {
    const QObject* owner = nullptr;
    qsizetype size = 0;
    size_t hash = 0;
    FileStamp stamp;
};

QHash<QString, Written>& ledger()
{
    static QHash<QString, Written> copies;
    return copies;
}

Written fingerprint(const QString& path, const QByteArray& bytes, const QObject* owner)
{
    return {owner, bytes.size(), qHash(bytes), stampOf(path)};
}

bool isAsWritten(const QString& path, const Written& written)
{
    QFile file(path);
    if (file.size() != written.size || !(stampOf(path) == written.stamp) || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.size() == written.size && qHash(bytes) == written.hash;
}

// Removes the file when it is still as written; a file that is gone, cannot
// be read or has changed stays as it is.
void removeIfAsWritten(const QString& path, const Written& written)
{
    if (isAsWritten(path, written))
        QFile::remove(path);
}

} // namespace

bool isUntitled(const QString& caption) { return caption.startsWith(QLatin1String("New")); }

QString copyName(const QString& caption)
{
    if (isUntitled(caption))
        return QStringLiteral("caching.htm");
    const QString fileName = fileNameOf(caption);
    QString extension = extensionOf(fileName);
    if (extension.isEmpty())
        extension = QStringLiteral(".htm");
    const QString name = QLatin1String("caching") + extension;
    // Compared without case: on a case-blind volume the two names are one file.
    if (name.compare(fileName, Qt::CaseInsensitive) == 0)
        return QLatin1String("caching1") + extension;
    return name;
}

unsigned copyMode(const QString& caption)
{
    return isUntitled(caption) ? platform::kPrivateFileMode : platform::permissionBitsOf(caption);
}

QString copyPath(const QString& caption, const QString& websiteFolder)
{
    if (isUntitled(caption))
        return platform::joinPath(websiteFolder, copyName(caption));
    const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : caption.left(slash + 1);
    return folder + copyName(caption);
}

QString firstFreeCopyPath(const QString& folder, const QString& extension, const QString& documentPath)
{
    const auto isFree = [&](const QString& path) {
        // Compared without case: on a case-blind volume the two names are one file.
        return path.compare(documentPath, Qt::CaseInsensitive) != 0 && isFreeForCopy(path);
    };
    const QString first = platform::joinPath(folder, QLatin1String("caching") + extension);
    if (isFree(first))
        return first;
    // Bounded so that a folder full of such names cannot stall the preview.
    for (int n = 1; n <= 1000; ++n) {
        const QString path = platform::joinPath(folder, QLatin1String("caching") + QString::number(n) + extension);
        if (isFree(path))
            return path;
    }
    return {};
}

QString freeCopyPath(const QString& caption, const QString& websiteFolder)
{
    const QString path = copyPath(caption, websiteFolder);
    if (isFreeForCopy(path))
        return path;
    const QString name = fileNameOf(path);
    return firstFreeCopyPath(path.chopped(name.size()), extensionOf(name), isUntitled(caption) ? QString() : caption);
}

bool takesScrollScript(const QString& copyName)
{
    return copyName.contains(QLatin1String(".htm"), Qt::CaseInsensitive);
}

QString scrollScript(Trigger trigger, qint64 n)
{
    const QString scrollLine = QLatin1String("window.scrollTo(0,") + QString::number(n) + QLatin1String(")");
    if (trigger == Trigger::Tab1)
        return QLatin1String("<script language=\"Javascript\">") + kCrLf
            + QLatin1String("setTimeout('ScrollStart()',5)") + kCrLf
            + QLatin1String("function ScrollStart() {") + kCrLf
            + scrollLine + kCrLf
            + QLatin1String("}") + kCrLf
            + QLatin1String("</script>") + kCrLf;
    return QLatin1String("<SCRIPT language=\"Javascript\">") + kCrLf
        + QLatin1String("setTimeout('ScrollStart()',5)") + kCrLf
        + QLatin1String("function ScrollStart() {") + kCrLf
        + scrollLine + kCrLf
        + QLatin1String("}</SCRIPT>") + kCrLf;
}

qint64 restoreOffset(const QString& shownTitle, qint64 scrollY)
{
    if (shownTitle == QLatin1String("Lorvane XI Manual"))
        return 0;
    return scrollY;
}

Copy make(const QString& caption, const QString& websiteFolder, const QString& editorText,
          Trigger trigger, qint64 n)
{
    Copy copy;
    copy.path = freeCopyPath(caption, websiteFolder);
    copy.mode = copyMode(caption);
    const bool script = takesScrollScript(copyName(caption));
    const QString tail = script ? scrollScript(trigger, n) : QString();
    copy.content.reserve(editorText.size() + kCrLf.size() + tail.size());
    copy.content += editorText;
    copy.content += kCrLf;
    copy.content += tail;
    return copy;
}

bool write(const Copy& copy, platform::TextEncoding encoding, const QObject* owner, const QByteArray& charset)
{
    // The copy is the program's own: nobody is asked, it goes as a Yes would.
    const std::optional<SaveEncoding::Plan> plan =
        SaveEncoding::plan(copy.content, copy.path, encoding, charset, [](const QString&) { return true; });
    const QByteArray bytes =
        platform::TextFile::encode(plan->text, plan->encoding, platform::LineEnds::CRLF, plan->charset);
    if (!platform::writeProgramFile(copy.path, bytes, copy.mode))
        return false;
    remember(copy.path, bytes, owner);
    return true;
}

void remember(const QString& path, const QByteArray& bytes, const QObject* owner)
{
    ledger().insert(path, fingerprint(path, bytes, owner));
}

void rememberAsOnDisk(const QString& path, const QObject* owner)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        remember(path, file.readAll(), owner);
}

bool isFreeForCopy(const QString& path)
{
    if (!platform::isNameTaken(path))
        return true;
    const auto it = ledger().constFind(path);
    return it != ledger().cend() && isAsWritten(path, *it);
}

void removeFor(const QObject* owner)
{
    QHash<QString, Written>& copies = ledger();
    for (auto it = copies.begin(); it != copies.end();) {
        if (it->owner == owner) {
            removeIfAsWritten(it.key(), *it);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
}

void removeAll()
{
    QHash<QString, Written>& copies = ledger();
    for (auto it = copies.cbegin(); it != copies.cend(); ++it)
        removeIfAsWritten(it.key(), *it);
    copies.clear();
}

} // namespace PreviewCopy
