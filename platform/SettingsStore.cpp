#include "platform/SettingsStore.h"

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVector>

#include <algorithm>
#include <cctype>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// One application's values in file order, with the names as first written,
// and folded names -> positions so that a lookup does not walk a section of
// 100,000 keys. A section of a few keys is walked instead: a hash of its own
// for every section cost about 2 KB each, and a file of a million one-key
// sections (13.9 MB) took 2.1 GB and 23 s to read.
struct Entry {
    QString key;
    QString value;
    QString folded;  // shares `key` when folding changes nothing
};
struct Section {
    QString name;
    QVector<Entry> entries;
    QHash<QString, qsizetype> keys;  // only past IndexedKeys entries
};
constexpr qsizetype IndexedKeys = 16;

// What a stat of the file said when it was last read or written: the file is
// read again only when this changes.
struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    qint64 size = -1;
    mode_t type = 0;
    bool operator==(const Stamp&) const = default;
};

struct AppData {
    QVector<Section> sections;
    QHash<QString, qsizetype> sectionIndex;
    Stamp stamp;
    bool loaded = false;
    bool unreadable = false;  // there is a file, but not one we can read
    bool dirty = false;       // changed in a batch, not written yet
};

QString fold(const QString& s) { return s.toCaseFolded(); }

struct Store {
    QHash<QString, AppData> files;       // by file path
    QHash<QString, QString> paths;       // application name as given -> file path
    QString folder;                      // cached SettingsStore::folder()
    int batchDepth = 0;
    QSet<QString> checkedInBatch;        // file paths already checked on disk
    bool batchFailed = false;
    bool troublePending = false;
    std::function<void()> troubleHandler;
};

Store& store()
{
    static Store s;
    return s;
}

Stamp stampOf(const struct stat& st)
{
    Stamp s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.seconds = st.st_mtim.tv_sec;
    s.nanoseconds = st.st_mtim.tv_nsec;
    s.size = st.st_size;
    s.type = st.st_mode & S_IFMT;
    return s;
}

Stamp stampOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

bool isSurrogateLoneAt(const QString& s, qsizetype i)
{
    const QChar c = s[i];
    if (c.isHighSurrogate())
        return i + 1 >= s.size() || !s[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !s[i - 1].isHighSurrogate();
    return false;
}

bool needsEscape(const QString& s, qsizetype i)
{
    switch (s[i].unicode()) {
    case '\\': case '\r': case '\n': case '=': case '[': case ']':
        return true;
    default:
        return s[i].isSurrogate() && isSurrogateLoneAt(s, i);
    }
}

// Backslash escapes keep CR, LF, "=", "[" and "]" from breaking the line
// format, and a key's leading ";" from reading as a comment ("\;", which
// every earlier reader already took as ";"). A lone surrogate, which UTF-8
// cannot hold, is written as "\uXXXX". Everything else (Tab, NUL, non-ASCII)
// is written as is, in UTF-8.
QString escape(const QString& s, bool key)
{
    const bool leadingSemicolon = key && s.startsWith(QLatin1Char(';'));
    qsizetype first = leadingSemicolon ? 0 : -1;
    for (qsizetype i = 0; first < 0 && i < s.size(); ++i)
        if (needsEscape(s, i))
            first = i;
    if (first < 0)
        return s;
    QString out;
    out.reserve(s.size() + 16);
    out += QStringView(s).left(first);
    for (qsizetype i = first; i < s.size(); ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '=': out += QLatin1String("\\e"); break;
        case '[': out += QLatin1String("\\o"); break;
        case ']': out += QLatin1String("\\c"); break;
        case ';':
            if (i == 0 && leadingSemicolon)
                out += QLatin1Char('\\');
            out += c;
            break;
        default:
            if (c.isSurrogate() && isSurrogateLoneAt(s, i))
                out += QLatin1String("\\u") + QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString unescape(QStringView s)
{
    if (!s.contains(QLatin1Char('\\')))
        return s.toString();
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s[i];
        if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        QChar n = s[++i];
        switch (n.unicode()) {
        case 'r': out += QLatin1Char('\r'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'e': out += QLatin1Char('='); break;
        case 'o': out += QLatin1Char('['); break;
        case 'c': out += QLatin1Char(']'); break;
        case 'u': {
            const QStringView hex = s.mid(i + 1, 4);
            const bool whole = hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](QChar h) {
                return h.unicode() < 128 && std::isxdigit(h.unicode());
            });
            if (whole) {
                out += QChar(char16_t(hex.toUShort(nullptr, 16)));
                i += 4;
            } else {
                out += n;
            }
            break;
        }
        default: out += n;
        }
    }
    return out;
}

// File names are folded so that "Q11" and "q11" are one application; "/"
// and "%" (and NUL, which no file name holds) are written as "%xx" so that
// no two applications share a file.
QString appFile(const QString& app)
{
    Store& st = store();
    const auto known = st.paths.constFind(app);
    if (known != st.paths.constEnd())
        return *known;
    if (st.folder.isEmpty())
        st.folder = SettingsStore::folder();
    QString name;
    for (QChar c : fold(app)) {
        if (c == QLatin1Char('/') || c == QLatin1Char('%') || c.unicode() == 0)
            name += QLatin1Char('%') + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0'));
        else
            name += c;
    }
    const QString path = st.folder + QLatin1Char('/') + name + QLatin1String(".ini");
    st.paths.insert(app, path);
    return path;
}

Section& sectionFor(AppData& data, const QString& name)
{
    const QString f = fold(name);
    const auto at = data.sectionIndex.constFind(f);
    if (at != data.sectionIndex.constEnd())
        return data.sections[*at];
    data.sectionIndex.insert(f, data.sections.size());
    data.sections.push_back({name, {}, {}});
    return data.sections.back();
}

Section* findSection(AppData& data, const QString& name)
{
    const auto at = data.sectionIndex.constFind(fold(name));
    return at == data.sectionIndex.constEnd() ? nullptr : &data.sections[*at];
}

Entry* findFolded(Section& s, const QString& folded)
{
    if (s.entries.size() <= IndexedKeys) {
        for (Entry& e : s.entries)
            if (e.folded == folded)
                return &e;
        return nullptr;
    }
    const auto at = s.keys.constFind(folded);
    return at == s.keys.constEnd() ? nullptr : &s.entries[*at];
}

Entry* findEntry(Section& s, const QString& key) { return findFolded(s, fold(key)); }

void reindex(Section& s)
{
    s.keys.clear();
    if (s.entries.size() <= IndexedKeys)
        return;
    s.keys.reserve(s.entries.size());
    for (qsizetype i = 0; i < s.entries.size(); ++i)
        s.keys.insert(s.entries[i].folded, i);
}

void setValue(Section& s, const QString& key, const QString& value)
{
    const QString folded = fold(key);
    if (Entry* e = findFolded(s, folded)) {
        e->value = value;
        return;
    }
    s.entries.push_back({key, value, folded});
    if (s.entries.size() == IndexedKeys + 1)
        reindex(s);
    else if (s.entries.size() > IndexedKeys)
        s.keys.insert(folded, s.entries.size() - 1);
}

void reindex(AppData& data)
{
    data.sectionIndex.clear();
    for (qsizetype i = 0; i < data.sections.size(); ++i)
        data.sectionIndex.insert(fold(data.sections[i].name), i);
}

void parse(const QByteArray& bytes, AppData& data)
{
    // The store writes UTF-8 without a mark or a CR, but a file edited by
    // hand comes back as the text editor saved it: a UTF-8 mark hid the first
    // section (lost at the next write), and 8-bit letters turned into U+FFFD.
    // Only such a file takes the text editor's decoding (measured: taking it
    // for every file added a tenth to reading 100,000 organizer entries).
    // A UTF-8 mark is never text, whatever the bytes after it are: taken
    // byte for byte with the rest, it became the first header's "ï»¿" and
    // that section was lost.
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView body = QByteArrayView(bytes).sliced(marked ? 3 : 0);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    if (utf8.hasError())
        text = marked ? normalizeLineEnds(decodeCp1252(body.toByteArray())) : TextFile::decode(bytes).text;
    else if (text.contains(QLatin1Char('\r')))
        text = normalizeLineEnds(text);
    Section* current = nullptr;
    for (QStringView line : QStringView(text).tokenize(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // Blanks around a header's brackets come from editing by hand: the
        // store escapes every "[" and "]" of a key or value, so no key line
        // reads as a header once they are trimmed.
        const QStringView header = line.trimmed();
        if (header.size() >= 2 && header.startsWith(QLatin1Char('[')) && header.endsWith(QLatin1Char(']'))) {
            // A section or key repeated in a hand-edited file: the first one
            // is the one read, as it always was.
            const QString name = unescape(header.mid(1, header.size() - 2));
            current = findSection(data, name) ? nullptr : &sectionFor(data, name);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0)
            continue;
        const QString key = unescape(line.left(eq));
        if (!findEntry(*current, key))
            setValue(*current, key, unescape(line.mid(eq + 1)));
    }
}

// The store's own files stay far below this even with every list at its cap
// and a 50 MB value; a larger one is read as damaged, and is not replaced.
constexpr qint64 MaxSettingsBytes = qint64(256) << 20;

// Reads the whole file without ever blocking: a FIFO opened for reading
// would wait for a writer for ever. Anything but a regular file is
// unreadable.
enum class ReadResult { Missing, Read, Unreadable };
ReadResult readFile(const QString& path, QByteArray& bytes, Stamp& stamp)
{
    struct stat opened;
    RegularFileRead file = readRegularFile(path, MaxSettingsBytes, &opened);
    stamp = opened.st_mode != 0 ? stampOf(opened) : stampOf(path);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Read:
        bytes = std::move(file.bytes);
        return ReadResult::Read;
    case RegularFileRead::Outcome::Missing:
        return stamp.exists ? ReadResult::Unreadable : ReadResult::Missing;
    default:
        return ReadResult::Unreadable;
    }
}

AppData& load(const QString& app)
{
    Store& st = store();
    const QString path = appFile(app);
    AppData& data = st.files[path];
    if (st.batchDepth > 0) {
        if (data.loaded && st.checkedInBatch.contains(path))
            return data;
        st.checkedInBatch.insert(path);
    }
    // Changes waiting in a batch are newer than the file.
    if (data.dirty)
        return data;
    if (data.loaded && stampOf(path) == data.stamp)
        return data;
    data = AppData{};
    QByteArray bytes;
    switch (readFile(path, bytes, data.stamp)) {
    case ReadResult::Missing:
        break;
    case ReadResult::Read:
        parse(bytes, data);
        break;
    case ReadResult::Unreadable:
        data.unreadable = true;
        st.troublePending = true;
        break;
    }
    data.loaded = true;
    return data;
}

bool write(const QString& path, AppData& data)
{
    // What could not be read is not replaced by what little we know of it;
    // nor is a FIFO or a folder that stands where the file should be.
    if (data.unreadable)
        return false;
    const Stamp now = stampOf(path);
    if (now.exists && now.type != S_IFREG)
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QString text;
    for (const Section& s : data.sections) {
        text += QLatin1Char('[') + escape(s.name, false) + QLatin1String("]\n");
        for (const Entry& e : s.entries) {
            text += escape(e.key, true);
            text += QLatin1Char('=');
            text += escape(e.value, false);
            text += QLatin1Char('\n');
        }
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size() || !f.commit())
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    data.stamp = stampOf(path);
    return true;
}

// Writes every file changed in the batch. A file that fails is forgotten, so
// the next read takes what is on disk: the old values, whole.
bool writeChanged()
{
    Store& st = store();
    bool ok = true;
    for (auto it = st.files.begin(); it != st.files.end(); ++it) {
        if (!it->dirty)
            continue;
        it->dirty = false;
        if (!write(it.key(), *it)) {
            ok = false;
            *it = AppData{};
        }
    }
    if (!ok)
        st.troublePending = true;
    return ok;
}

// Called when a public operation is done with the cache: the handler may
// show a window whose event loop reaches the store again.
void reportTrouble()
{
    Store& st = store();
    if (!st.troublePending || !st.troubleHandler)
        return;
    st.troublePending = false;
    const auto handler = st.troubleHandler;
    handler();
}

template<typename F>
bool change(const QString& app, F&& edit)
{
    bool ok;
    {
        SettingsStore::Batch batch;
        AppData& data = load(app);
        const bool changed = edit(data);
        if (changed)
            data.dirty = true;
        ok = batch.commit() && changed;
    }
    reportTrouble();
    return ok;
}

} // namespace

SettingsStore::Batch::Batch() : outermost_(store().batchDepth == 0)
{
    ++store().batchDepth;
}

SettingsStore::Batch::~Batch()
{
    if (outermost_)
        commit();
    Store& st = store();
    if (--st.batchDepth == 0) {
        st.checkedInBatch.clear();
        reportTrouble();
    }
}

bool SettingsStore::Batch::commit()
{
    if (!outermost_)
        return true;
    return writeChanged();
}

QString SettingsStore::folder()
{
    const QByteArray overridden = qgetenv("LORVANE_CONFIG_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/lorvane");
}

QString SettingsStore::get(const QString& app, const QString& section, const QString& key,
                           const QString& defaultValue)
{
    QString value = defaultValue;
    {
        AppData& data = load(app);
        if (Section* s = findSection(data, section))
            if (Entry* e = findEntry(*s, key))
                value = e->value;
    }
    reportTrouble();
    return value;
}

bool SettingsStore::hasKey(const QString& app, const QString& section, const QString& key)
{
    bool found = false;
    {
        AppData& data = load(app);
        Section* s = findSection(data, section);
        found = s && findEntry(*s, key);
    }
    reportTrouble();
    return found;
}

bool SettingsStore::save(const QString& app, const QString& section, const QString& key,
                         const QString& value)
{
    return change(app, [&](AppData& data) {
        setValue(sectionFor(data, section), key, value);
        return true;
    });
}

bool SettingsStore::saveAll(const QString& app, const QList<Write>& writes)
{
    return change(app, [&](AppData& data) {
        for (const Write& w : writes)
            setValue(sectionFor(data, w.section), w.key, w.value);
        return true;
    });
}

bool SettingsStore::deleteApp(const QString& app)
{
    const QString path = appFile(app);
    store().files.remove(path);
    return QFileInfo(path).isFile() && QFile::remove(path);
}

bool SettingsStore::deleteSection(const QString& app, const QString& section)
{
    return change(app, [&](AppData& data) {
        const QString f = fold(section);
        const auto before = data.sections.size();
        data.sections.removeIf([&](const Section& s) { return fold(s.name) == f; });
        if (data.sections.size() == before)
            return false;
        reindex(data);
        return true;
    });
}

bool SettingsStore::deleteKey(const QString& app, const QString& section, const QString& key)
{
    return change(app, [&](AppData& data) {
        Section* s = findSection(data, section);
        if (!s)
            return false;
        const QString f = fold(key);
        const auto before = s->entries.size();
        s->entries.removeIf([&](const Entry& e) { return e.folded == f; });
        if (s->entries.size() == before)
            return false;
        reindex(*s);
        return true;
    });
}

bool SettingsStore::usable(const QString& app)
{
    const QString path = appFile(app);
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || ::access(name.constData(), R_OK | W_OK) != 0)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    // The file is replaced by renaming a new one into its folder; a folder
    // not made yet is made in the nearest one that exists.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder) && folder != QLatin1String("/"))
        folder = QFileInfo(folder).absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    return ::stat(folderName.constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && ::access(folderName.constData(), W_OK | X_OK) == 0;
}

void SettingsStore::setTroubleHandler(std::function<void()> handler)
{
    store().troubleHandler = std::move(handler);
}

void SettingsStore::reset()
{
    Store& st = store();
    st.files.clear();
    st.paths.clear();
    st.folder.clear();
    st.checkedInBatch.clear();
    st.troublePending = false;
}

SettingList SettingList::read(const QString& app, const QString& section)
{
    SettingsStore::Batch batch;
    SettingList list;
    const QString countText = SettingsStore::get(app, section, QStringLiteral("Count"), QStringLiteral("-1"));
    bool ok = false;
    const double count = countText.trimmed().toDouble(&ok);
    if (!ok || count == -1)
        return list;
    list.saved = true;
    // A damaged count gives no entries rather than a runaway loop.
    const int n = count < 0 ? 0 : (count > 100000 ? 100000 : int(count));
    list.entries.reserve(n);
    for (int i = 0; i < n; ++i)
        list.entries << SettingsStore::get(app, section, QString::number(i), QStringLiteral("-1"));
    return list;
}

bool SettingList::write(const QString& app, const QString& section, const QStringList& entries)
{
    SettingsStore::Batch batch;
    SettingsStore::save(app, section, QStringLiteral("Count"), QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        SettingsStore::save(app, section, QString::number(i), entries[i]);
    return batch.commit();
}

} // namespace platform
