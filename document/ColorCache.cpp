// The per-file colour cache, and the main window's services over it.
#include "document/ColorCache.h"

#include "document/ColorEngine.h"
#include "document/DocumentWindow.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "platform/Vb.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "shell/MDIform1.h"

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
    return fileText.size() == cachedText.size() + 2 && fileText.endsWith(QLatin1String("\r\n"))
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

std::optional<Entry> read(const QString& documentPath, const QString& fileText)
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
    // The text decides: a copy written for another document that flattens to
    // the same name, for an older state of the file, or cut short on disk
    // holds another text and is never shown.
    if (!isFresh(doc.text, fileText))
        return std::nullopt;
    return Entry{std::move(doc.text), std::move(doc.runs), std::move(doc.fontName), doc.fontSize,
                 std::move(doc.stamp)};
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

QByteArray coloursStamp(const ColorEngine::ColorSettings& s, qsizetype textSize)
{
    // Everything a whole colouring reads besides the text and its present
    // colours. The version counts changes to the colouring rules.
    const QString all = QStringList{QStringLiteral("1"),
                                    QString::number(s.Color1), QString::number(s.Color2),
                                    QString::number(s.Color3), QString::number(s.Color4),
                                    QString::number(s.Color5), QString::number(s.Color6),
                                    QString::number(s.ForeColor), QString::number(int(s.OnOff)),
                                    QString::number(int(s.aspBold)), s.ServerLanguage}
                            .join(QLatin1Char('|'));
    return QCryptographicHash::hash(all.toUtf8(), QCryptographicHash::Sha1).toHex().left(20) + '.'
        + QByteArray::number(textSize);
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

void MDIform1::PushColorCache(const QString& strFile) { pushColorCache(strFile, OpenedColours::Unknown); }

void MDIform1::pushColorCache(const QString& strFile, OpenedColours colours, const platform::ColorRuns* runs)
{
    const DocumentWindow* doc = ActiveForm();
    if (!doc || !doc->Text1)
        return;
    // Rewriting 9 MB of the same bytes only to date the file cost more than
    // the open saved by it.
    if (colours == OpenedColours::CurrentAndCached && ColorCache::touch(strFile))
        return;
    const QString text = doc->Text1->Text();
    const QByteArray stamp =
        colours == OpenedColours::Unknown ? QByteArray() : ColorCache::coloursStamp(colorSettings(), text.size());
    ColorCache::write(strFile, text, runs ? *runs : doc->Text1->colorRuns(), FonterName, vb::Val(Fonter), stamp);
}

bool MDIform1::PopColorCache(const QString& strFile)
{
    OpenedColours colours = OpenedColours::Unknown;
    return openThroughColorCache(strFile, colours, false);
}

bool MDIform1::openThroughColorCache(const QString& strFile, OpenedColours& colours, bool cacheAsOpened)
{
    colours = OpenedColours::Unknown;
    DocumentWindow* doc = ActiveForm();
    if (!doc || !doc->Text1)
        return false;
    const platform::TextFileContent file = platform::TextFile::read(strFile);
    if (!file.ok)
        return false;
    doc->FileEncoding = file.encoding;
    doc->FileLineEnds = file.lineEnds;
    const ColorEngine::ColorSettings settings = colorSettings();

    // A copy stamped for a text of the file's length, or of its length
    // without the line end a save adds, tells the text the editor will get
    // from it: the editor takes that text while the copy is read.
    QString likely;
    const QByteArray peeked = ColorCache::peekStamp(strFile);
    if (!peeked.isEmpty()) {
        if (peeked == ColorCache::coloursStamp(settings, file.text.size()))
            likely = file.text;
        else if (file.text.endsWith(QLatin1String("\r\n"))
                 && peeked == ColorCache::coloursStamp(settings, file.text.size() - 2))
            likely = file.text.first(file.text.size() - 2);
    }
    std::optional<ColorCache::Entry> cached;
    bool editorHasIt = false;
    // The copy's colours as the editor holds them, made beside the reading
    // for the text the editor takes meanwhile.
    platform::ColorSnapshot prepared;
    if (!likely.isNull()) {
        struct Read {
            std::optional<ColorCache::Entry> entry;
            platform::ColorSnapshot colours;
        };
        std::future<Read> reading;
        try {
            reading = std::async(std::launch::async, [strFile, text = file.text, likely,
                                                      fore = doc->Text1->defaultForeColor()] {
                Read r{ColorCache::read(strFile, text), {}};
                if (r.entry && r.entry->text.size() == likely.size())
                    r.colours = platform::TextDocumentBox::colorsFor(likely, r.entry->runs, fore);
                return r;
            });
        } catch (const std::system_error&) {
        }
        doc->Text1->setText(likely);
        Read read = reading.valid() ? reading.get() : Read{ColorCache::read(strFile, file.text), {}};
        cached = std::move(read.entry);
        prepared = read.colours;
        // A fresh copy of that length holds that very text.
        editorHasIt = cached && cached->text.size() == likely.size();
    } else {
        cached = ColorCache::read(strFile, file.text);
    }
    if (cached) {
        if (!editorHasIt)
            doc->Text1->setText(cached->text);
        if (editorHasIt && !prepared.isNull())
            doc->Text1->restoreColors(prepared);
        else
            doc->Text1->applyColorRuns(cached->runs);
        // The stamp holds only for the text the colours were computed on;
        // the editor keeps a few characters in another form.
        if (cached->stamp == ColorCache::coloursStamp(settings, cached->text.size())
            && doc->Text1->Text() == cached->text) {
            const bool sameFont = cached->fontName == FonterName
                && qRound64(cached->fontSize * 20) == qRound64(vb::Val(Fonter) * 20);
            colours = sameFont ? OpenedColours::CurrentAndCached : OpenedColours::Current;
        }
        return true;
    }
    // Smartcolor leaves a script document as it is; anything else it
    // colours whole under the present settings. The colours are computed
    // from the file's text while the editor takes it: on a 5 MB page that
    // hides a tenth of the open.
    if (isScript()) {
        doc->Text1->setText(file.text);
        TextStart = 0;
        TextLength = 0;
        Smartcolor();
        return true;
    }
    // A new text has the editor's default colour throughout, not bold.
    const quint32 fore = doc->Text1->defaultForeColor();
    struct Early {
        platform::ColorRuns runs;
        platform::ColorSnapshot colours;  // the runs as the editor holds them
        bool cached = false;
    };
    std::future<Early> early;
    try {
        // The copy NewForm caches next is this text in these colours, so it
        // is written here too, off the editor's time.
        early = std::async(std::launch::async, [text = file.text, settings, fore, strFile, cacheAsOpened,
                                                fontName = FonterName, fontSize = vb::Val(Fonter)] {
            platform::ColorRuns present;
            if (!text.isEmpty())
                present.append(platform::ColorRun{0, text.size(), fore, false});
            Early out;
            out.runs = ColorEngine::computeColors(text, settings, present).runs;
            out.colours = platform::TextDocumentBox::colorsFor(text, out.runs, fore);
            if (cacheAsOpened)
                out.cached = ColorCache::write(strFile, text, out.runs, fontName, fontSize,
                                               ColorCache::coloursStamp(settings, text.size()));
            return out;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the colours are computed after loading.
    }
    doc->Text1->setText(file.text);
    TextStart = 0;
    TextLength = 0;
    platform::RichEditor* editor = doc->Text1;
    colourActiveDocument(true, [&] {
        colours = OpenedColours::Current;
        const bool computedEarly = early.valid();
        Early computed = computedEarly ? early.get() : Early();
        // The editor keeps a few characters in another form; its text then
        // is not the file's and is coloured as it is.
        if (!computedEarly || editor->Text() != file.text || editor->defaultForeColor() != fore)
            return ColorEngine::computeColors(editor->Text(), settings, editor->colorRuns()).runs;
        if (computed.cached)
            colours = OpenedColours::CurrentAndCached;
        // Given whole here: no run is left to lay over them.
        editor->restoreColors(computed.colours);
        return platform::ColorRuns();
    });
    return true;
}

void MDIform1::RefreshColorCache() { ColorCache::pruneFilesOlderThan15Days(); }
