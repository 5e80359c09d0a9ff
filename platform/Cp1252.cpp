/*
 * Converts between Windows-1252 bytes and UTF-16 characters. Bytes outside 0x80..0x9F decode to
 * the character of the same value, so only that range goes through the lookup table, and decoding
 * turns each byte into exactly one character.
 */
#include "platform/Cp1252.h"

namespace platform {
namespace {

// 0x80..0x9F; 0 marks the undefined bytes.
constexpr char16_t high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QChar charFromCp1252(unsigned char code)
{
    // A zero table entry falls through to the byte's own value, so 0x81 decodes to U+0081.
    if (code >= 0x80 && code < 0xA0 && high[code - 0x80] != 0)
        return QChar(high[code - 0x80]);
    return QChar(char16_t(code));
}

int cp1252FromChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // A character in 0x80..0x9F encodes as itself only where the table holds zero: 0x81 gives
    // 0x81, while 0x80 gives -1 because that byte stands for another character.
    if (c < 0xA0)
        return high[c - 0x80] == 0 ? int(c) : -1;
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return 0x80 + i;
    return -1;
}

QString decodeCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = charFromCp1252(static_cast<unsigned char>(bytes[i]));
    return out;
}

} // namespace platform
