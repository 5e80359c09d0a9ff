#include "platform/TextFile.h"

#include "platform/CharsetDeclaration.h"
#include "platform/Cp1252.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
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
// save. `bytes` holds whole units after the first `skip` bytes.
QString decodeUtf16(const QByteArray& bytes, bool bigEndian, qsizetype skip)
{
    const qsizetype n = (bytes.size() - skip) / 2;
    QString text(n, Qt::Uninitialized);
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + skip;
    QChar* out = text.data();
    for (qsizetype i = 0; i < n; ++i, b += 2)
        out[i] = QChar(bigEndian ? char16_t(b[0] << 8 | b[1]) : char16_t(b[1] << 8 | b[0]));
    return text;
}

QByteArray encodeUtf16(const QString& text, bool bigEndian, bool mark)
{
    QByteArray out((text.size() + (mark ? 1 : 0)) * 2, Qt::Uninitialized);
    char* o = out.data();
    auto put = [&o, bigEndian](char16_t u) {
        *o++ = char(bigEndian ? u >> 8 : u & 0xFF);
        *o++ = char(bigEndian ? u & 0xFF : u >> 8);
    };
    if (mark)
        put(0xFEFF);
    for (const QChar c : text)
        put(c.unicode());
    return out;
}

// UTF-32 after its mark, or nullopt when a unit is no character: a surrogate
// read as a character would pair with the next one and not come back the
// same, so such a file is read as the UTF-16 its mark also is.
std::optional<QString> decodeUtf32(const QByteArray& bytes, bool bigEndian)
{
    const qsizetype n = bytes.size() / 4 - 1;
    QString text;
    text.reserve(n);
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + 4;
    for (qsizetype i = 0; i < n; ++i, b += 4) {
        const char32_t u = bigEndian ? char32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3]
                                     : char32_t(b[3]) << 24 | b[2] << 16 | b[1] << 8 | b[0];
        if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
            return std::nullopt;
        text += QChar::fromUcs4(u);
    }
    return text;
}

QByteArray encodeUtf32(const QString& text, bool bigEndian)
{
    QByteArray out;
    out.reserve((text.size() + 1) * 4);
    auto put = [&out, bigEndian](char32_t u) {
        const char big[4] = {char(u >> 24), char(u >> 16 & 0xFF), char(u >> 8 & 0xFF), char(u & 0xFF)};
        const char little[4] = {big[3], big[2], big[1], big[0]};
        out.append(bigEndian ? big : little, 4);
    };
    put(0xFEFF);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            put(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            put(c.isSurrogate() ? u'?' : c.unicode());
        }
    }
    return out;
}

// UTF-16 without a mark, as editors recognise it: in the first kilobytes at
// least half the code units have a NUL in the same half, and few a NUL in the
// other. nullopt for any other file, else whether it is big-endian.
std::optional<bool> unmarkedUtf16(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() % 2 != 0)
        return std::nullopt;
    const qsizetype units = std::min<qsizetype>(bytes.size(), 4096) / 2;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype nulHigh = 0;  // ASCII in little-endian order
    qsizetype nulLow = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const uchar first = b[2 * i];
        const uchar second = b[2 * i + 1];
        if (second == 0 && first != 0)
            ++nulHigh;
        else if (first == 0 && second != 0)
            ++nulLow;
    }
    if (nulHigh * 2 >= units && nulLow * 8 <= nulHigh)
        return false;
    if (nulLow * 2 >= units && nulHigh * 8 <= nulLow)
        return true;
    return std::nullopt;
}

bool isUtfName(const QByteArray& charset)
{
    return charset.startsWith("utf") || charset.startsWith("ucs") || charset.startsWith("unicode");
}

// The bytes in the charset, when they read in it without error and write
// back in it the same; nullopt otherwise.
std::optional<QString> decodeExactly(const QByteArray& bytes, const QByteArray& charset)
{
    QStringDecoder decoder(charset.constData(), QStringConverter::Flag::Stateless);
    QStringEncoder encoder(charset.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid() || !encoder.isValid())
        return std::nullopt;
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    const QByteArray back = encoder(text);
    if (encoder.hasError() || back != bytes)
        return std::nullopt;
    return text;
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
    const QString text = decodeAsIs(bytes, &r.encoding, &r.charset);
    const qsizetype cr = text.indexOf(u'\r');
    const qsizetype lf = text.indexOf(u'\n');
    if (cr >= 0 && (lf < 0 || cr < lf))
        r.lineEnds = lf == cr + 1 ? LineEnds::CRLF : LineEnds::CR;
    else if (lf >= 0)
        r.lineEnds = LineEnds::LF;
    r.text = normalizeLineEnds(text);
    return r;
}

QString TextFile::decodeAsIs(const QByteArray& bytes, TextEncoding* encoding, QByteArray* charset)
{
    TextEncoding found = TextEncoding::Utf8;
    QByteArray foundCharset;
    QString text;
    // An odd byte count is no UTF-16 text: such a file is read byte for byte
    // below rather than losing its last byte.
    const bool wholeUnits = bytes.size() % 2 == 0;
    const bool wholeUtf32 = bytes.size() % 4 == 0;
    std::optional<QString> utf32;
    std::optional<bool> unmarked;
    if (wholeUtf32 && bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))
        && (utf32 = decodeUtf32(bytes, false))) {
        found = TextEncoding::Utf32LE;
        text = *utf32;
    } else if (wholeUtf32 && bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))
               && (utf32 = decodeUtf32(bytes, true))) {
        found = TextEncoding::Utf32BE;
        text = *utf32;
    } else if (wholeUnits && bytes.startsWith("\xFF\xFE")) {
        found = TextEncoding::Utf16LE;
        text = decodeUtf16(bytes, false, 2);
    } else if (wholeUnits && bytes.startsWith("\xFE\xFF")) {
        found = TextEncoding::Utf16BE;
        text = decodeUtf16(bytes, true, 2);
    } else if ((unmarked = unmarkedUtf16(bytes))) {
        found = *unmarked ? TextEncoding::Utf16BENoMark : TextEncoding::Utf16LENoMark;
        text = decodeUtf16(bytes, *unmarked, 0);
    } else {
        // A mark followed by bytes that are no UTF-8 is read byte for byte
        // like any other such file: decoded as UTF-8, each stray byte became
        // U+FFFD and the next save wrote that in its place. Only the first
        // mark is the file's; a second one is a character of the text.
        const bool marked = bytes.startsWith("\xEF\xBB\xBF");
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        text = utf8(QByteArrayView(bytes).sliced(marked ? 3 : 0));
        const QByteArray declared = marked ? QByteArray() : declaredCharset(QString::fromLatin1(bytes.left(4096)));
        const bool legacy = !declared.isEmpty() && !isUtfName(declared) && !isUtf8CharsetName(declared);
        if (!utf8.hasError()) {
            found = marked ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
            // ASCII reads the same in any charset a page can declare; read in
            // the declared one, what is typed into it is saved as the page says.
            const bool ascii = text.size() == bytes.size();
            if (ascii && legacy) {
                if (isWesternCharsetName(declared)) {
                    found = TextEncoding::Windows1252;
                } else if (QStringEncoder(declared.constData()).isValid()) {
                    found = TextEncoding::Charset;
                    foundCharset = declared;
                }
            }
        } else if (std::optional<QString> inDeclared = legacy && !isWesternCharsetName(declared)
                       ? decodeExactly(bytes, declared) : std::nullopt) {
            found = TextEncoding::Charset;
            foundCharset = declared;
            text = *inDeclared;
        } else {
            found = TextEncoding::Windows1252;
            text = decodeCp1252(bytes);
        }
    }
    if (encoding)
        *encoding = found;
    if (charset)
        *charset = foundCharset;
    return text;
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

QByteArray TextFile::encode(const QString& text, TextEncoding encoding, LineEnds lineEnds,
                           const QByteArray& charset)
{
    return encodeAsIs(withLineEnds(text, lineEnds), encoding, charset);
}

QByteArray TextFile::encodeAsIs(const QString& t, TextEncoding encoding, const QByteArray& charset)
{
    switch (encoding) {
    case TextEncoding::Utf8: return t.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    case TextEncoding::Utf16LE: return encodeUtf16(t, false, true);
    case TextEncoding::Utf16BE: return encodeUtf16(t, true, true);
    case TextEncoding::Utf16LENoMark: return encodeUtf16(t, false, false);
    case TextEncoding::Utf16BENoMark: return encodeUtf16(t, true, false);
    case TextEncoding::Utf32LE: return encodeUtf32(t, false);
    case TextEncoding::Utf32BE: return encodeUtf32(t, true);
    case TextEncoding::Windows1252: {
        QByteArray out(t.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < t.size(); ++i) {
            const int b = cp1252FromChar(t[i].unicode());
            out[i] = b < 0 ? '?' : char(b);
        }
        return out;
    }
    case TextEncoding::Charset: {
        QStringEncoder encoder(charset.constData(), QStringConverter::Flag::Stateless);
        return encoder.isValid() ? QByteArray(encoder(t)) : t.toUtf8();
    }
    }
    return {};
}

bool TextFile::isUnicode(TextEncoding encoding)
{
    return encoding != TextEncoding::Windows1252 && encoding != TextEncoding::Charset;
}

QString TextFile::charsetName(TextEncoding encoding, const QByteArray& charset)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom: return QStringLiteral("utf-8");
    case TextEncoding::Windows1252: return QStringLiteral("windows-1252");
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16LENoMark:
    case TextEncoding::Utf16BENoMark: return QStringLiteral("utf-16");
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE: return QStringLiteral("utf-32");
    case TextEncoding::Charset: return QString::fromLatin1(charset);
    }
    return {};
}

CharacterFit::CharacterFit(TextEncoding encoding, const QByteArray& charset) : encoding_(encoding)
{
    if (encoding == TextEncoding::Charset) {
        encoder_.emplace(charset.constData(), QStringConverter::Flag::Stateless);
        decoder_.emplace(charset.constData(), QStringConverter::Flag::Stateless);
    }
}

CharacterFit::~CharacterFit() = default;

bool CharacterFit::holds(char32_t c)
{
    // UTF-16 holds any sequence of code units, a lone surrogate included;
    // nothing else has a form for one.
    if (encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE
        || encoding_ == TextEncoding::Utf16LENoMark || encoding_ == TextEncoding::Utf16BENoMark)
        return true;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (TextFile::isUnicode(encoding_))
        return true;
    if (encoding_ == TextEncoding::Windows1252)
        return c <= 0xFFFF && cp1252FromChar(char16_t(c)) >= 0;
    if (c < 0x80)
        return true;
    if (!encoder_->isValid() || !decoder_->isValid())
        return false;
    // A charset holds a character when it writes it and reads it back the
    // same; asked once per character a text holds, not per occurrence.
    const auto known = answers_.constFind(c);
    if (known != answers_.cend())
        return *known;
    const QString one = QString::fromUcs4(&c, 1);
    const QByteArray bytes = (*encoder_)(one);
    const bool ok = !encoder_->hasError() && QString((*decoder_)(bytes)) == one && !decoder_->hasError();
    encoder_->resetState();
    decoder_->resetState();
    answers_.insert(c, ok);
    return ok;
}

bool TextFile::canEncode(const QString& text, TextEncoding encoding, const QByteArray& charset)
{
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE
        || encoding == TextEncoding::Utf16LENoMark || encoding == TextEncoding::Utf16BENoMark)
        return true;
    if (encoding == TextEncoding::Windows1252) {
        for (const QChar c : text)
            if (cp1252FromChar(c.unicode()) < 0)
                return false;
        return true;
    }
    CharacterFit fit(encoding, charset);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80)
            continue;
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        if (!fit.holds(code))
            return false;
    }
    return true;
}

bool TextFile::write(const QString& path, const QString& text, TextEncoding encoding,
                     LineEnds lineEnds, const QByteArray& charset)
{
    return writeFileAtomically(path, encode(text, encoding, lineEnds, charset));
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

// A file with several names is one file: a replacement would go to this name
// alone and leave the others with the old text. It is rewritten where it is.
// The space is claimed first, so that a full disk fails before anything is
// touched; should the write still fail, the old bytes are put back.
bool rewriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray old = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    if (bytes.size() > old.size() && ::fallocate(f.handle(), 0, 0, bytes.size()) != 0
        && errno != EOPNOTSUPP)
        return false;
    const auto put = [&f](const QByteArray& content) {
        return f.seek(0) && f.write(content) == content.size() && f.resize(content.size()) && f.flush()
            && ::fsync(f.handle()) == 0;
    };
    if (put(bytes))
        return true;
    f.unsetError();
    put(old);
    return false;
}

bool hasOtherNames(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (hasOtherNames(path))
        return rewriteInPlace(path, bytes);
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
