#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform {

namespace {

// Windows-1252 at 0x80..0x9F; 0 marks the five bytes the code page leaves
// undefined, which read as the Latin-1 control character of the same value.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

QString decode1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0 && cp1252High[b - 0x80] != 0)
            c = cp1252High[b - 0x80];
        d[i] = QChar(c);
    }
    return out;
}

// The byte for a character in Windows-1252, or -1.
int encode1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (c >= 0x80 && c < 0xA0)
        return cp1252High[c - 0x80] == 0 ? int(c) : -1;
    for (int i = 0; i < 32; ++i)
        if (cp1252High[i] == c)
            return 0x80 + i;
    return -1;
}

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
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        r.encoding = TextEncoding::Utf8Bom;
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes);
        if (utf8.hasError()) {
            r.encoding = TextEncoding::Windows1252;
            text = decode1252(bytes);
        } else {
            r.encoding = TextEncoding::Utf8;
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

TextFileContent TextFile::read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        TextFileContent r;
        r.error = f.errorString();
        return r;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        TextFileContent r;
        r.error = f.errorString();
        return r;
    }
    return decode(bytes);
}

QByteArray TextFile::encode(const QString& text, TextEncoding encoding, LineEnds lineEnds)
{
    const QString t = withLineEnds(text, lineEnds);
    switch (encoding) {
    case TextEncoding::Utf8: return t.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    case TextEncoding::Windows1252: {
        QByteArray out(t.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < t.size(); ++i) {
            const int b = encode1252(t[i].unicode());
            out[i] = b < 0 ? '?' : char(b);
        }
        return out;
    }
    }
    return {};
}

bool TextFile::canEncode(const QString& text, TextEncoding encoding)
{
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
        if (encode1252(c.unicode()) < 0)
            return false;
    return true;
}

bool TextFile::write(const QString& path, const QString& text, TextEncoding encoding,
                     LineEnds lineEnds)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encode(text, encoding, lineEnds);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString readDataFile(const QString& path)
{
    const TextFileContent c = TextFile::read(path);
    return c.ok ? c.text : QString();
}

} // namespace platform
