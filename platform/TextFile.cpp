#include "platform/TextFile.h"

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString withLineEnds(const QString& crlfText, LineEnds lineEnds)
{
    QString text = normalizeLineEnds(crlfText);
    switch (lineEnds) {
    case LineEnds::CRLF: return text;
    case LineEnds::LF: return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    case LineEnds::CR: return text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    }
    return text;
}

// Code units taken as they are, so that even a lone surrogate survives a
// save. `bytes` holds whole units after the mark.
QString decodeUtf16(const QByteArray& bytes, bool bigEndian)
{
    const qsizetype n = (bytes.size() - 2) / 2;
    QString text(n, Qt::Uninitialized);
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + 2;
    QChar* out = text.data();
    for (qsizetype i = 0; i < n; ++i, b += 2)
        out[i] = QChar(bigEndian ? char16_t(b[0] << 8 | b[1]) : char16_t(b[1] << 8 | b[0]));
    return text;
}

QByteArray encodeUtf16(const QString& text, bool bigEndian)
{
    QByteArray out((text.size() + 1) * 2, Qt::Uninitialized);
    char* o = out.data();
    auto put = [&o, bigEndian](char16_t u) {
        *o++ = char(bigEndian ? u >> 8 : u & 0xFF);
        *o++ = char(bigEndian ? u & 0xFF : u >> 8);
    };
    put(0xFEFF);
    for (const QChar c : text)
        put(c.unicode());
    return out;
}

} // namespace

QString normalizeLineEnds(const QString& text)
{
    // Most texts are already CR LF throughout: return them unchanged (shared).
    bool clean = true;
    const qsizetype n = text.size();
    const QChar* s = text.constData();
    for (qsizetype i = 0; i < n && clean; ++i) {
        if (s[i] == u'\r')
            clean = i + 1 < n && s[i + 1] == u'\n' ? (++i, true) : false;
        else if (s[i] == u'\n')
            clean = false;
    }
    if (clean)
        return text;
    QString out;
    out.reserve(n + n / 16);
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            out += QLatin1String("\r\n");
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
        } else if (s[i] == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += s[i];
        }
    }
    return out;
}

TextFileContent TextFile::decode(const QByteArray& bytes)
{
    TextFileContent r;
    r.ok = true;
    QString text;
    // An odd byte count is no UTF-16 text: such a file is read byte for byte
    // below rather than losing its last byte.
    const bool wholeUnits = bytes.size() % 2 == 0;
    if (wholeUnits && bytes.startsWith("\xFF\xFE")) {
        r.encoding = TextEncoding::Utf16LE;
        text = decodeUtf16(bytes, false);
    } else if (wholeUnits && bytes.startsWith("\xFE\xFF")) {
        r.encoding = TextEncoding::Utf16BE;
        text = decodeUtf16(bytes, true);
    } else {
        // A mark followed by bytes that are no UTF-8 is read byte for byte
        // like any other such file: decoded as UTF-8, each stray byte became
        // U+FFFD and the next save wrote that in its place.
        const bool marked = bytes.startsWith("\xEF\xBB\xBF");
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(QByteArrayView(bytes).sliced(marked ? 3 : 0));
        if (utf8.hasError()) {
            r.encoding = TextEncoding::Windows1252;
            text = decodeCp1252(bytes);
        } else {
            r.encoding = marked ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
        }
    }
    const qsizetype cr = text.indexOf(u'\r');
    const qsizetype lf = text.indexOf(u'\n');
    if (cr >= 0 && (lf < 0 || cr < lf))
        r.lineEnds = lf == cr + 1 ? LineEnds::CRLF : LineEnds::CR;
    else if (lf >= 0)
        r.lineEnds = LineEnds::LF;
    r.text = normalizeLineEnds(text);
    return r;
}

TextFileContent TextFile::read(const QString& path, qint64 limit)
{
    RegularFileRead file = readRegularFile(path, limit);
    if (!file.ok()) {
        TextFileContent r;
        r.error = file.error;
        return r;
    }
    return decode(file.bytes);
}

QByteArray TextFile::encode(const QString& text, TextEncoding encoding, LineEnds lineEnds)
{
    const QString t = withLineEnds(text, lineEnds);
    switch (encoding) {
    case TextEncoding::Utf8: return t.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    case TextEncoding::Utf16LE: return encodeUtf16(t, false);
    case TextEncoding::Utf16BE: return encodeUtf16(t, true);
    case TextEncoding::Windows1252: {
        QByteArray out(t.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < t.size(); ++i) {
            const int b = cp1252FromChar(t[i].unicode());
            out[i] = b < 0 ? '?' : char(b);
        }
        return out;
    }
    }
    return {};
}

bool TextFile::canEncode(const QString& text, TextEncoding encoding)
{
    // UTF-16 holds any sequence of code units.
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
        return true;
    if (encoding != TextEncoding::Windows1252) {
        // A lone surrogate has no UTF-8 form.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                return false;
        }
        return true;
    }
    for (const QChar c : text)
        if (cp1252FromChar(c.unicode()) < 0)
            return false;
    return true;
}

bool TextFile::write(const QString& path, const QString& text, TextEncoding encoding,
                     LineEnds lineEnds)
{
    return writeFileAtomically(path, encode(text, encoding, lineEnds));
}

namespace {

// The replacement is a file of whoever saves: a page of the web server's
// user that root edited came back root's own and, at mode 0640, unreadable
// by the server. The system lets root give it back to anyone and others only
// to a group they belong to; what it refuses stays as the save made it. The
// mode is set after this, as a change of owner clears the set-id bits.
void keepOwner(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return;
    [[maybe_unused]] const int groupOnly = ::fchown(fd, uid_t(-1), old.st_gid);
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return replaceFileAtomically(path, [&bytes](QSaveFile& f) { return f.write(bytes) == bytes.size(); });
}

bool replaceFileAtomically(const QString& path, const std::function<bool(QSaveFile&)>& write)
{
    // The replacement is a new file: without this a read-only page that root
    // saves would come back writable (0444 became 0644).
    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (existed)
        keepOwner(f.handle(), old);
    if (!write(f) || (existed && ::fchmod(f.handle(), old.st_mode & 07777) != 0)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

void letOversizedWritesFail() { std::signal(SIGXFSZ, SIG_IGN); }

QString readDataFile(const QString& path, bool* ok, qint64 limit)
{
    const TextFileContent c = TextFile::read(path, limit);
    if (ok)
        *ok = c.ok;
    return c.ok ? c.text : QString();
}

} // namespace platform
