/*
 * Reads a data file's bytes and returns its text with every line end made CR LF. readDataFile
 * first decodes the bytes as UTF-8; if the decoder reports any error, it rebuilds the whole text
 * from the raw bytes, one byte at a time, through charFromCp1252. It then passes the result
 * through normaliseLineEnds.
 */
#include "reference/DataFile.h"

#include <QFile>
#include <QStringDecoder>

namespace reference {

QChar charFromCp1252(int code)
{
    // 0x80..0x9F are the only codes where Windows-1252 and Latin-1 differ.
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (code >= 0x80 && code <= 0x9F)
        return QChar(high[code - 0x80]);
    // Codes outside 0x80..0x9F map to the same code point; only the low byte of `code` is kept.
    return QChar(char16_t(code & 0xFF));
}

QString normaliseLineEnds(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 32);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += u"\r\n";
            // A CR followed by LF is one line end, so "a\r\nb" stays as it is; a lone CR or a lone
            // LF becomes CR LF.
            if (i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QString readDataFile(const QString& path, bool* ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    const QByteArray bytes = file.readAll();
    // An empty file that opens is still a success: `ok` is true and the text is "".
    if (ok)
        *ok = true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // A single invalid sequence makes the whole file Windows-1252, not just the bad bytes.
    if (utf8.hasError()) {
        text.clear();
        text.reserve(bytes.size());
        for (char b : bytes)
            text += charFromCp1252(static_cast<unsigned char>(b));
    }
    return normaliseLineEnds(text);
}

} // namespace reference
