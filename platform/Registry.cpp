/*
 * Reads Wine registry files and .reg exports into a tree of keys whose names compare without
 * regard to case, each value holding text or nothing. RegistryBuilder walks the text line by line:
 * the first non-empty line may set the format, key lines set the current key and create its path,
 * and value lines store into that key. Continued hex lines are joined before they are dispatched.
 * Several builders can fill one Registry; buildClassesRoot must run after all of them, because it
 * replaces the ClassesRoot hive with a merge of the other hives and the explicitly named classes
 * keys.
 */
#include "platform/Registry.h"

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QDir>

namespace platform {

namespace {

// Every insert and lookup in byName_ and values_ goes through this, so "CLSID" and "clsid" reach
// the same entry.
QString folded(QStringView name)
{
    return name.toString().toCaseFolded();
}

// The format decides which escapes readEscaped honours and how the bytes of a hex string value
// become text.
enum class Format { Export4, Export5, Wine };

// Registry value types as .reg files number them in "hex(N)" and "str(N)".
constexpr int kString = 1;
constexpr int kExpandString = 2;
constexpr int kMultiString = 7;

// Only these types get text from hex bytes; plain "hex:" (type 3) and any other type store a value
// without text.
bool isTextType(int type)
{
    return type == kString || type == kExpandString || type == kMultiString;
}

// The -1 for a non-hexadecimal character is what callers use to stop reading digits.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads a quoted or bracketed text starting after its opening character, up
// to the unescaped `end`; `pos` is left after the closing character. nullopt
// when the line ends first. An export escapes only "\\" and "\""; Wine also
// writes C-style escapes, "\x" with up to four hexadecimal digits and octal.
std::optional<QString> readEscaped(QStringView line, qsizetype& pos, QChar end, Format format)
{
    QString out;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c == end)
            return out;
        // A backslash that is the line's last character is kept as itself.
        if (c != QLatin1Char('\\') || pos >= line.size()) {
            out += c;
            continue;
        }
        const QChar e = line[pos];
        if (e == QLatin1Char('\\') || e == QLatin1Char('"')) {
            out += e;
            ++pos;
            continue;
        }
        // The backslash is kept and `pos` is not moved, so the next character is read on its own
        // in the next round: in an export, "a\n" stays "a\n".
        if (format != Format::Wine) {
            out += c;  // a lone backslash in an export is the character itself
            continue;
        }
        ++pos;
        switch (e.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'a': out += QChar(7); break;
        case 'b': out += QChar(8); break;
        case 'e': out += QChar(27); break;
        case 'f': out += QChar(12); break;
        case 'v': out += QChar(11); break;
        // At most four digits are read: "\x41z" gives "A" then "z"; "\x" with no digit after it
        // gives a plain "x".
        case 'x': {
            int value = 0;
            int digits = 0;
            while (digits < 4 && pos < line.size() && hexDigit(line[pos]) >= 0) {
                value = value * 16 + hexDigit(line[pos++]);
                ++digits;
            }
            if (digits == 0)
                out += e;
            else
                out += QChar(char16_t(value));
            break;
        }
        default:
            // Up to three octal digits: "\101" gives "A" and "\7" gives character 7; the largest,
            // "\777", is 511, which fits a char16_t.
            if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                int value = e.unicode() - '0';
                for (int digits = 1; digits < 3 && pos < line.size() && line[pos] >= QLatin1Char('0')
                                     && line[pos] <= QLatin1Char('7');
                     ++digits)
                    value = value * 8 + (line[pos++].unicode() - '0');
                out += QChar(char16_t(value));
            } else {
                // Any other escaped character stands for itself: "\q" gives "q".
                out += e;
            }
        }
    }
    // An unclosed text yields nullopt, and every caller then drops the whole line.
    return std::nullopt;
}

// "aa,bb,cc" (blanks and a continuation's leftovers allowed). Stops at the
// first pair that is not hexadecimal: what came before is kept.
QByteArray readHexBytes(QStringView data)
{
    QByteArray bytes;
    // -1 means the current pair has no digit yet.
    int value = -1;
    for (QChar c : data) {
        const int d = hexDigit(c);
        if (d >= 0) {
            if (value < 0) {
                value = d;
            } else if (value < 16) {
                value = value * 16 + d;
            } else {
                break;  // three digits in a row: malformed from here on
            }
        } else if (c == QLatin1Char(',')) {
            // A comma ends a pair; commas in a row add no byte.
            if (value >= 0)
                bytes.append(char(value));
            value = -1;
        } else if (!c.isSpace() && c != QLatin1Char('\\')) {
            break;
        }
    }
    // The last pair needs no comma after it: "aa,bb" gives two bytes.
    if (value >= 0 && value < 256)
        bytes.append(char(value));
    return bytes;
}

// The text of a string value given as bytes: UTF-16 little-endian in Wine
// files and version 5 exports, the 8-bit code page in REGEDIT4. Trailing
// NULs are the terminator, not text.
QString textFromBytes(const QByteArray& bytes, Format format)
{
    QString text;
    // Otherwise bytes are read in little-endian pairs (41,00 gives "A"); an odd last byte is
    // dropped.
    if (format == Format::Export4) {
        text = decodeCp1252(bytes);
    } else {
        text.reserve(bytes.size() / 2);
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            text += QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    }
    // All trailing NULs go, so a multi-string's closing double NUL disappears while the NULs
    // between its strings stay.
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

// "HKCU\Software" returns "HKCU" with `rest` at 5, just past the slash; a path without a backslash
// is all hive, with `rest` at its end.
QStringView hivePrefixEnd(QStringView path, qsizetype& rest)
{
    const qsizetype slash = path.indexOf(QLatin1Char('\\'));
    rest = slash < 0 ? path.size() : slash + 1;
    return slash < 0 ? path : path.left(slash);
}

// Full and short names are both accepted in any case; an unknown hive gives nullopt, and the key
// line or lookup is then dropped.
std::optional<Registry::Hive> hiveNamed(QStringView name)
{
    struct Name {
        const char* full;
        const char* shortName;
        Registry::Hive hive;
    };
    static const Name names[] = {
        {"HKEY_CLASSES_ROOT", "HKCR", Registry::Hive::ClassesRoot},
        {"HKEY_CURRENT_USER", "HKCU", Registry::Hive::CurrentUser},
        {"HKEY_LOCAL_MACHINE", "HKLM", Registry::Hive::LocalMachine},
        {"HKEY_USERS", "HKU", Registry::Hive::Users},
        {"HKEY_CURRENT_CONFIG", "HKCC", Registry::Hive::CurrentConfig},
    };
    for (const Name& n : names)
        if (name.compare(QLatin1String(n.full), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(n.shortName), Qt::CaseInsensitive) == 0)
            return n.hive;
    return std::nullopt;
}

// Only the decoded text of TextFile::decode's result is used.
QString decodeFile(const QByteArray& bytes) { return TextFile::decode(bytes).text; }

} // namespace

const RegistryKey* RegistryKey::subkey(int index) const
{
    // An index out of range gives nullptr rather than an invalid access.
    if (index < 0 || index >= int(children_.size()))
        return nullptr;
    return children_[size_t(index)].get();
}

RegistryKey* RegistryKey::child(const QString& name)
{
    return byName_.value(folded(name), nullptr);
}

// An existing child of any spelling is reused, so the first spelling seen stays the key's name.
// children_ owns the keys in first-seen order, while byName_ only points to them.
RegistryKey* RegistryKey::ensureChild(const QString& name)
{
    const QString key = folded(name);
    if (RegistryKey* existing = byName_.value(key, nullptr))
        return existing;
    children_.push_back(std::make_unique<RegistryKey>(name));
    RegistryKey* made = children_.back().get();
    byName_.insert(key, made);
    return made;
}

const RegistryKey* RegistryKey::find(QStringView relativePath) const
{
    const RegistryKey* key = this;
    for (QStringView part : relativePath.split(QLatin1Char('\\'))) {
        // Empty parts from leading, trailing or doubled backslashes are skipped, so "\a\b\" finds
        // a\b; an empty path returns this key.
        if (part.isEmpty())
            continue;
        key = key->byName_.value(folded(part), nullptr);
        if (!key)
            return nullptr;
    }
    return key;
}

std::optional<QString> RegistryKey::stringValue(const QString& valueName) const
{
    // A value stored without text returns its empty optional, so numbers and binary values also
    // give nullopt.
    const auto it = values_.constFind(folded(valueName));
    if (it == values_.constEnd())
        return std::nullopt;
    return it->text;
}

// The parser, with access to the keys it fills.
struct RegistryBuilder {
    Registry& registry;
    Format format = Format::Export5;
    // The hive that key paths in a Wine file are relative to.
    Registry::Hive wineHive = Registry::Hive::LocalMachine;
    // The key that value lines go into. parse passes value lines on only while this is set, so
    // values under an unreadable or deleting key line are dropped.
    RegistryKey* current = nullptr;

    RegistryKey* hiveRoot(Registry::Hive hive)
    {
        // Explicit HKEY_CLASSES_ROOT keys are kept aside, because buildClassesRoot replaces
        // hives_[ClassesRoot] with the merged view.
        if (hive == Registry::Hive::ClassesRoot)
            return registry.explicitClasses_.get();
        return registry.hives_[int(hive)].get();
    }

    RegistryKey* makePath(RegistryKey* key, QStringView path)
    {
        for (QStringView part : path.split(QLatin1Char('\\'))) {
            if (!part.isEmpty())
                key = key->ensureChild(part.toString());
        }
        return key;
    }

    void keyLine(QStringView line)
    {
        // Cleared first, so a failed key line cannot leave later values going into the previous
        // key.
        current = nullptr;
        qsizetype pos = 1;
        if (format == Format::Wine) {
            // [Software\\Classes\\CLSID] 1234567890: escaped, relative to the
            // file's hive, followed by a time stamp.
            const std::optional<QString> path = readEscaped(line, pos, QLatin1Char(']'), format);
            if (path)
                current = makePath(hiveRoot(wineHive), *path);
            return;
        }
        // [HKEY_CLASSES_ROOT\CLSID]: raw names; "[-" deletes a key, whose
        // values are then not ours to read.
        if (line.size() > 1 && line[1] == QLatin1Char('-'))
            return;
        const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
        if (close < 0)
            return;
        // For "[HKCU\X]", close is 7 and mid(1, 6) gives "HKCU\X", without the brackets.
        const QStringView path = line.mid(1, close - 1);
        qsizetype rest = 0;
        const std::optional<Registry::Hive> hive = hiveNamed(hivePrefixEnd(path, rest));
        if (!hive)
            return;
        // For a bare hive such as "[HKCU]" the rest is empty, so current becomes the hive root
        // itself.
        current = makePath(hiveRoot(*hive), path.mid(rest));
    }

    void valueLine(QStringView line)
    {
        qsizetype pos = 0;
        QString name;
        // "@" is the default value, stored under the empty name.
        if (line[0] == QLatin1Char('@')) {
            pos = 1;
        } else {
            pos = 1;
            // parse passes only lines starting with '"' or '@', so pos 1 is just past the opening
            // quote.
            const std::optional<QString> quoted = readEscaped(line, pos, QLatin1Char('"'), format);
            if (!quoted)
                return;
            name = *quoted;
        }
        while (pos < line.size() && line[pos].isSpace())
            ++pos;
        // A line without "=" after the name is dropped.
        if (pos >= line.size() || line[pos] != QLatin1Char('='))
            return;
        ++pos;
        while (pos < line.size() && line[pos].isSpace())
            ++pos;
        const QStringView data = line.mid(pos);
        const QString key = folded(name);

        // A quoted text is stored as it stands; an unclosed quote drops the value.
        if (data.startsWith(QLatin1Char('"'))) {
            qsizetype at = 1;
            if (const std::optional<QString> text = readEscaped(data, at, QLatin1Char('"'), format))
                current->values_.insert(key, {*text});
            return;
        }
        // "-" removes a value that an earlier line of the same text set.
        if (data == QLatin1String("-")) {
            current->values_.remove(key);
            return;
        }
        if (data.startsWith(QLatin1String("str("))) {
            // Wine: str(2):"..." and str(7):"..." carry text with a type.
            const qsizetype quote = data.indexOf(QLatin1String("):\""));
            if (quote < 0)
                return;
            qsizetype at = quote + 3;
            if (const std::optional<QString> text = readEscaped(data, at, QLatin1Char('"'), format))
                current->values_.insert(key, {*text});
            return;
        }
        if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            int type = 3;  // plain "hex:" is binary
            qsizetype colon = data.indexOf(QLatin1Char(':'));
            if (colon < 0)
                return;
            // "hex(7):" has its close at 5, and mid(4, 1) = "7", read as hexadecimal, gives type
            // 7. "hex():" gives an empty type text, ok stays false, and the line is dropped.
            if (data.size() > 3 && data[3] == QLatin1Char('(')) {
                const qsizetype close = data.indexOf(QLatin1Char(')'));
                bool ok = false;
                type = close > 4 ? data.mid(4, close - 4).toInt(&ok, 16) : 0;
                if (!ok)
                    return;
            }
            const QByteArray bytes = readHexBytes(data.mid(colon + 1));
            // A value without text is still inserted, so it replaces an earlier text value of the
            // same name.
            if (isTextType(type))
                current->values_.insert(key, {textFromBytes(bytes, format)});
            else
                current->values_.insert(key, {std::nullopt});
            return;
        }
        // dword: and anything else this reader does not know hold no text.
        current->values_.insert(key, {std::nullopt});
    }

    void parse(const QString& text)
    {
        // trimmed() below also removes the CR of a CR LF line end.
        const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
        bool sawHeader = false;
        QString joined;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QStringView line = lines[i].trimmed();
            if (line.isEmpty())
                continue;
            // Only the first non-empty line is checked for a header; a text without one is read as
            // a version 5 export.
            if (!sawHeader) {
                sawHeader = true;
                if (line.startsWith(QLatin1String("WINE REGISTRY Version"))) {
                    format = Format::Wine;
                    continue;
                }
                if (line == QLatin1String("REGEDIT4")) {
                    format = Format::Export4;
                    continue;
                }
                if (line.startsWith(QLatin1String("Windows Registry Editor Version"))) {
                    format = Format::Export5;
                    continue;
                }
            }
            // A hex list goes on over lines that end in "\".
            if (line.endsWith(QLatin1Char('\\')) && line.contains(QLatin1String("=hex"), Qt::CaseInsensitive)) {
                joined = line.toString();
                while (joined.endsWith(QLatin1Char('\\')) && i + 1 < lines.size()) {
                    joined.chop(1);
                    joined += lines[++i].trimmed();
                }
                // `line` now views `joined`, which stays alive until the next join, after this
                // line has been dispatched.
                line = joined;
            }
            // The empty-line check above makes line[0] valid.
            const QChar first = line[0];
            if (first == QLatin1Char('['))
                keyLine(line);
            else if (current && (first == QLatin1Char('"') || first == QLatin1Char('@')))
                valueLine(line);
            // Comments (";"), Wine's "#time=" and "#link" lines and anything
            // unreadable are passed over.
        }
    }
};

Registry::Registry()
{
    // Every hive and explicitClasses_ start as empty unnamed keys, so hiveRoot and root never
    // dereference null.
    for (auto& hive : hives_)
        hive = std::make_unique<RegistryKey>(QString());
    explicitClasses_ = std::make_unique<RegistryKey>(QString());
}

Registry::~Registry() = default;
Registry::Registry(Registry&&) noexcept = default;
Registry& Registry::operator=(Registry&&) noexcept = default;

void Registry::buildClassesRoot()
{
    // Copies keys and values of `source` into `target`; a value `source`
    // holds wins over one already there.
    struct Copier {
        static void copy(RegistryKey& target, const RegistryKey& source)
        {
            for (auto it = source.values_.constBegin(); it != source.values_.constEnd(); ++it)
                target.values_.insert(it.key(), it.value());
            for (const auto& child : source.children_)
                copy(*target.ensureChild(child->name_), *child);
        }
    };
    // The copies run machine, then user, then explicit keys, each overwriting same-named values:
    // if both machine and user set the default of ".txt", the user's text remains.
    auto view = std::make_unique<RegistryKey>(QString());
    if (const RegistryKey* machine = hives_[int(Hive::LocalMachine)]->find(u"Software\\Classes"))
        Copier::copy(*view, *machine);
    if (const RegistryKey* user = hives_[int(Hive::CurrentUser)]->find(u"Software\\Classes"))
        Copier::copy(*view, *user);
    Copier::copy(*view, *explicitClasses_);
    hives_[int(Hive::ClassesRoot)] = std::move(view);
}

Registry Registry::fromText(const QString& text, Hive wineHive)
{
    Registry registry;
    RegistryBuilder builder{registry};
    // ClassesRoot is rebuilt after parsing, so Wine key paths are never placed there; LocalMachine
    // is used instead.
    builder.wineHive = wineHive == Hive::ClassesRoot ? Hive::LocalMachine : wineHive;
    builder.parse(text);
    registry.buildClassesRoot();
    return registry;
}

namespace {
// A Wine prefix's system.reg holds tens of megabytes.
constexpr qint64 MaxHiveBytes = qint64(1) << 30;
} // namespace

Registry Registry::fromFile(const QString& path, Hive wineHive)
{
    // A file that cannot be read, or is larger than 1 GiB, gives an empty registry.
    const RegularFileRead file = readRegularFile(path, MaxHiveBytes);
    if (!file.ok())
        return Registry();
    return fromText(decodeFile(file.bytes), wineHive);
}

Registry Registry::fromWinePrefix(const QString& prefixFolder)
{
    Registry registry;
    const QDir prefix(prefixFolder);
    const struct {
        const char* file;
        Hive hive;
    } files[] = {{"system.reg", Hive::LocalMachine}, {"user.reg", Hive::CurrentUser}};
    // A missing file is skipped. Both files fill the same registry, and the classes view is merged
    // once, after both.
    for (const auto& f : files) {
        const RegularFileRead file = readRegularFile(prefix.filePath(QLatin1String(f.file)), MaxHiveBytes);
        if (!file.ok())
            continue;
        // A fresh builder per file starts again with the default format and no current key.
        RegistryBuilder builder{registry};
        builder.wineHive = f.hive;
        builder.parse(decodeFile(file.bytes));
    }
    registry.buildClassesRoot();
    return registry;
}

Registry Registry::current()
{
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::home().filePath(QStringLiteral(".wine"));
    return fromWinePrefix(prefix);
}

const RegistryKey& Registry::root(Hive hive) const
{
    return *hives_[int(hive)];
}

// "HKCR\CLSID" resolves to the ClassesRoot hive, then find("CLSID") runs in the merged view.
const RegistryKey* Registry::open(QStringView path) const
{
    qsizetype rest = 0;
    const std::optional<Hive> hive = hiveNamed(hivePrefixEnd(path, rest));
    if (!hive)
        return nullptr;
    return root(*hive).find(path.mid(rest));
}

bool Registry::isEmpty() const
{
    // explicitClasses_ is not checked; after buildClassesRoot its keys and values are in the
    // ClassesRoot hive.
    for (const auto& hive : hives_)
        if (hive->subkeyCount() > 0 || !hive->values_.isEmpty())
            return false;
    return true;
}

} // namespace platform
