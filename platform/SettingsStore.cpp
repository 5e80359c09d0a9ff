#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVector>

namespace platform {
namespace {

// One application's values in file order, with the names as first written.
struct Entry {
    QString key;
    QString value;
};
struct Section {
    QString name;
    QVector<Entry> entries;
};
struct AppData {
    QVector<Section> sections;
    QDateTime modified;
    qint64 size = -1;
    bool loaded = false;
};

QHash<QString, AppData>& cache()
{
    static QHash<QString, AppData> c;
    return c;
}

QString fold(const QString& s) { return s.toCaseFolded(); }

// Backslash escapes keep CR, LF, "=", "[" and "]" from breaking the line format;
// everything else (Tab, non-ASCII) is written as is, in UTF-8.
QString escape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '=': out += QLatin1String("\\e"); break;
        case '[': out += QLatin1String("\\o"); break;
        case ']': out += QLatin1String("\\c"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescape(QStringView s)
{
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
        default: out += n;
        }
    }
    return out;
}

QString appFile(const QString& app)
{
    // File names are folded so that "Q11" and "q11" are one application.
    QString name = fold(app);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return SettingsStore::folder() + QLatin1Char('/') + name + QLatin1String(".ini");
}

AppData parse(const QByteArray& bytes)
{
    AppData data;
    const QString text = QString::fromUtf8(bytes);
    const auto lines = QStringView(text).split(QLatin1Char('\n'));
    Section* current = nullptr;
    for (QStringView line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            data.sections.push_back({unescape(line.mid(1, line.size() - 2)), {}});
            current = &data.sections.back();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0)
            continue;
        current->entries.push_back({unescape(line.left(eq)), unescape(line.mid(eq + 1))});
    }
    data.loaded = true;
    return data;
}

AppData& load(const QString& app)
{
    const QString path = appFile(app);
    AppData& data = cache()[path];
    const QFileInfo info(path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (data.loaded && data.modified == modified && data.size == size)
        return data;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        data = parse(f.readAll());
    else
        data = AppData{};
    data.loaded = true;
    data.modified = modified;
    data.size = size;
    return data;
}

bool store(const QString& app, AppData& data)
{
    const QString path = appFile(app);
    if (!QDir().mkpath(SettingsStore::folder()))
        return false;
    QString text;
    for (const Section& s : data.sections) {
        text += QLatin1Char('[') + escape(s.name) + QLatin1String("]\n");
        for (const Entry& e : s.entries)
            text += escape(e.key) + QLatin1Char('=') + escape(e.value) + QLatin1Char('\n');
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(text.toUtf8());
    if (!f.commit())
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QFileInfo info(path);
    data.modified = info.lastModified();
    data.size = info.size();
    return true;
}

Section* findSection(AppData& data, const QString& section)
{
    const QString f = fold(section);
    for (Section& s : data.sections)
        if (fold(s.name) == f)
            return &s;
    return nullptr;
}

Entry* findEntry(Section& s, const QString& key)
{
    const QString f = fold(key);
    for (Entry& e : s.entries)
        if (fold(e.key) == f)
            return &e;
    return nullptr;
}

} // namespace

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
    AppData& data = load(app);
    if (Section* s = findSection(data, section))
        if (Entry* e = findEntry(*s, key))
            return e->value;
    return defaultValue;
}

bool SettingsStore::hasKey(const QString& app, const QString& section, const QString& key)
{
    AppData& data = load(app);
    Section* s = findSection(data, section);
    return s && findEntry(*s, key);
}

bool SettingsStore::save(const QString& app, const QString& section, const QString& key,
                         const QString& value)
{
    AppData& data = load(app);
    AppData updated = data;
    Section* s = findSection(updated, section);
    if (!s) {
        updated.sections.push_back({section, {}});
        s = &updated.sections.back();
    }
    if (Entry* e = findEntry(*s, key))
        e->value = value;
    else
        s->entries.push_back({key, value});
    if (!store(app, updated))
        return false;
    data = updated;
    return true;
}

bool SettingsStore::saveAll(const QString& app, const QList<Write>& writes)
{
    AppData& data = load(app);
    AppData updated = data;
    // Folded key -> entry index per section, so a long list of writes stays
    // linear instead of searching the section once per value.
    QHash<QString, QHash<QString, qsizetype>> index;
    for (const Write& w : writes) {
        Section* s = findSection(updated, w.section);
        if (!s) {
            updated.sections.push_back({w.section, {}});
            s = &updated.sections.back();
        }
        const QString sectionName = fold(s->name);
        auto known = index.find(sectionName);
        if (known == index.end()) {
            known = index.insert(sectionName, {});
            for (qsizetype i = 0; i < s->entries.size(); ++i)
                known->insert(fold(s->entries[i].key), i);
        }
        const QString key = fold(w.key);
        const auto at = known->constFind(key);
        if (at != known->constEnd()) {
            s->entries[*at].value = w.value;
        } else {
            known->insert(key, s->entries.size());
            s->entries.push_back({w.key, w.value});
        }
    }
    if (!store(app, updated))
        return false;
    data = updated;
    return true;
}

bool SettingsStore::deleteApp(const QString& app)
{
    const QString path = appFile(app);
    cache().remove(path);
    return QFile::exists(path) && QFile::remove(path);
}

bool SettingsStore::deleteSection(const QString& app, const QString& section)
{
    AppData& data = load(app);
    AppData updated = data;
    const QString f = fold(section);
    const auto before = updated.sections.size();
    updated.sections.removeIf([&](const Section& s) { return fold(s.name) == f; });
    if (updated.sections.size() == before || !store(app, updated))
        return false;
    data = updated;
    return true;
}

bool SettingsStore::deleteKey(const QString& app, const QString& section, const QString& key)
{
    AppData& data = load(app);
    AppData updated = data;
    Section* s = findSection(updated, section);
    if (!s)
        return false;
    const QString f = fold(key);
    const auto before = s->entries.size();
    s->entries.removeIf([&](const Entry& e) { return fold(e.key) == f; });
    if (s->entries.size() == before || !store(app, updated))
        return false;
    data = updated;
    return true;
}

void SettingsStore::reset() { cache().clear(); }

SettingList SettingList::read(const QString& app, const QString& section)
{
    SettingList list;
    const QString countText = SettingsStore::get(app, section, QStringLiteral("Count"), QStringLiteral("-1"));
    bool ok = false;
    const double count = countText.trimmed().toDouble(&ok);
    if (!ok || count == -1)
        return list;
    list.saved = true;
    // A damaged count gives no entries rather than a runaway loop.
    const int n = count < 0 ? 0 : (count > 100000 ? 100000 : int(count));
    for (int i = 0; i < n; ++i)
        list.entries << SettingsStore::get(app, section, QString::number(i), QStringLiteral("-1"));
    return list;
}

bool SettingList::write(const QString& app, const QString& section, const QStringList& entries)
{
    bool ok = SettingsStore::save(app, section, QStringLiteral("Count"), QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        ok = SettingsStore::save(app, section, QString::number(i), entries[i]) && ok;
    return ok;
}

} // namespace platform
