// The per-file colour cache.
#include "document/ColorCache.h"

#include "document/ColorEngine.h"
#include "document/DocumentWindow.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "platform/NumberText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <future>
#include <system_error>

namespace ColorCache {

namespace {

// File systems here allow names of 255 bytes in their encoded form; the
// atomic write first makes a temporary file named after the cache file with
// a suffix of its own (".XXXXXX"), which must fit as well.
constexpr qsizetype maxNameBytes = 255 - 16;
// An extension longer than this is no extension worth keeping in a cut name.
constexpr qsizetype maxKeptExtensionBytes = 16;

qsizetype encodedSize(QStringView s) { return QFile::encodeName(s.toString()).size(); }

// The longest head of `name` whose encoded form fits in `budget` bytes,
// never splitting a surrogate pair.
QString headWithin(const QString& name, qsizetype budget)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < name.size()) {
        const qsizetype step = (name[i].isHighSurrogate() && i + 1 < name.size()) ? 2 : 1;
        const qsizetype more = encodedSize(QStringView(name).mid(i, step));
        if (bytes + more > budget)
            break;
        bytes += more;
        i += step;
    }
    return name.left(i);
}

// Creates the folder when it is missing. The cache holds copies of the
// user's documents, so a folder we create is the user's alone.
bool ensureFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

QString cachePath(const QString& documentPath)
{
    const QString name = fileName(documentPath);
    return name.isEmpty() ? QString() : platform::joinPath(folder(), name);
}

} // namespace

QString folder() { return platform::joinPath(platform::cacheFolder(), QStringLiteral("Color-Caching")); }

QString fileName(const QString& documentPath)
{
    QString name = documentPath;
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':')
            c = u'$';
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0)))
        return {};
    if (encodedSize(name) <= maxNameBytes)
        return name;

    const QByteArray hash =
        QCryptographicHash::hash(documentPath.toUtf8(), QCryptographicHash::Sha1).toHex();
    QString tail = QLatin1Char('~') + QString::fromLatin1(hash);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString extension = name.mid(dot);
        if (!extension.contains(QLatin1Char('$')) && encodedSize(extension) <= maxKeptExtensionBytes)
            tail += extension;
    }
    return headWithin(name, maxNameBytes - encodedSize(tail)) + tail;
}

bool isFresh(const QString& cachedText, const QString& fileText)
{
    if (fileText.size() == cachedText.size())
        return fileText == cachedText;
    // A save adds its line end only to a text without one: after a text that
    // has one, the file's extra line end is a line the user added since.
    const bool endsInLineEnd = cachedText.endsWith(u'\n') || cachedText.endsWith(u'\r');
    return !endsInLineEnd && fileText.size() == cachedText.size() + 2 && fileText.endsWith(QLatin1String("\r\n"))
        && QStringView(fileText).first(cachedText.size()) == cachedText;
}

bool write(const QString& documentPath, const QString& text, const platform::ColorRuns& runs,
           const QString& fontName, double fontSize, const QByteArray& stamp)
{
    const QString path = cachePath(documentPath);
    if (path.isEmpty() || !ensureFolder(folder()))
        return false;
    // A copy made read-only was made so on purpose; the atomic write would
    // replace it all the same.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner))
        return false;
    const QByteArray rtf = platform::writeColorRtf(text, runs, fontName, fontSize, stamp);
    // Written whole under another name, then put in place: a torn copy would
    // only be thrown away on the next open, but it would also have replaced
    // a good one. Not synced to disk (that doubled the time of a write): a
    // copy that a power cut leaves short holds another text and counts as
    // missing.
    QTemporaryFile f(path + QStringLiteral(".XXXXXX"));
    if (!f.open())
        return false;
    if (f.write(rtf) != rtf.size() || !f.flush())
        return false;
    if (::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    f.setAutoRemove(false);
    return true;
}

std::optional<Entry> readCopy(const QString& documentPath)
{
    const QString path = cachePath(documentPath);
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError || !bytes.startsWith("{\\rtf"))
        return std::nullopt;
    platform::ColorDocument doc = platform::readColorRtf(bytes);
    return Entry{std::move(doc.text), std::move(doc.runs), std::move(doc.fontName), doc.fontSize, std::move(doc.stamp)};
}

std::optional<Entry> fresh(Entry copy, const QString& fileText)
{
    // The text decides: a copy written for another document that flattens to
    // the same name, for an older state of the file, or cut short on disk
    // holds another text and is never shown.
    if (!isFresh(copy.text, fileText))
        return std::nullopt;
    // The file's text, not the copy's: a copy without the line end a save
    // added would open the file one line short of what it holds.
    copy.text = fileText;
    return copy;
}

std::optional<Entry> read(const QString& documentPath, const QString& fileText)
{
    std::optional<Entry> copy = readCopy(documentPath);
    return copy ? fresh(std::move(*copy), fileText) : std::nullopt;
}

bool touch(const QString& documentPath)
{
    const QString path = cachePath(documentPath);
    if (path.isEmpty())
        return false;
    QFile f(path);
    const QFileInfo info(path);
    if (!info.isFile() || !info.permissions().testFlag(QFileDevice::WriteOwner))
        return false;
    if (!f.open(QIODevice::ReadWrite))
        return false;
    return f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

QByteArray coloursStampPrefix(const ColorEngine::ColorSettings& s)
{
    // Everything a whole colouring reads besides the text and its present
    // colours. The version counts changes to the colouring rules.
    const QString all = QStringList{QStringLiteral("1"),
                                    QString::number(s.colors.tableTags), QString::number(s.colors.frameTags),
                                    QString::number(s.colors.linkTags), QString::number(s.colors.commentsAndScripts),
                                    QString::number(s.colors.otherTags), QString::number(s.colors.serverScripts),
                                    QString::number(s.ForeColor), QString::number(int(s.OnOff)),
                                    QString::number(int(s.aspBold)), s.ServerLanguage}
                            .join(QLatin1Char('|'));
    return QCryptographicHash::hash(all.toUtf8(), QCryptographicHash::Sha1).toHex().left(20) + '.';
}

QByteArray coloursStamp(const ColorEngine::ColorSettings& s, qsizetype textSize)
{
    return coloursStampPrefix(s) + QByteArray::number(textSize);
}

QByteArray peekStamp(const QString& documentPath)
{
    const QString path = cachePath(documentPath);
    if (path.isEmpty())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The stamp follows the font and colour tables, which hold a few
    // hundred bytes.
    const QByteArray head = f.read(4096);
    static const QByteArray mark = QByteArrayLiteral("{\\*\\lvstamp ");
    const qsizetype at = head.indexOf(mark);
    if (at < 0)
        return {};
    const qsizetype end = head.indexOf('}', at);
    return end < 0 ? QByteArray() : head.mid(at + mark.size(), end - at - mark.size());
}

int pruneFilesOlderThan15Days(const QDateTime& now)
{
    const QDate today = now.date();
    int deleted = 0;
    const QFileInfoList files =
        QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        const QDateTime changed = file.lastModified();
        if (!changed.isValid() || std::abs(changed.date().daysTo(today)) <= 15)
            continue;
        // A read-only copy was made so on purpose; it is not forced.
        if (!file.permissions().testFlag(QFileDevice::WriteOwner))
            continue;
        if (QFile::remove(file.filePath()))
            ++deleted;
    }
    return deleted;
}

} // namespace ColorCache
