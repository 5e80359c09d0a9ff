/*
 * Turns text into numbers. leadingNumber reads a radix-prefixed or decimal number from the start,
 * skipping blanks before and inside it and ignoring whatever follows. isNumber accepts only text
 * that is one whole number once trimmed, with no inner blanks. The typed conversions return their
 * fallback unless isNumber holds; otherwise they take leadingNumber and round half to even,
 * clamped to the type's range.
 */
#include "platform/NumberText.h"

#include <cmath>
#include <limits>

namespace numbertext {
namespace {

bool isSkippable(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// Reads a radix-prefixed number ("&H1F", "&O17") at `i`; returns false when
// there is none.
bool readPrefixed(const QString& t, qsizetype& i, double& out)
{
    // Needs an '&' with a character after it, so a lone "&" at the end is no number.
    if (i + 1 >= t.size() || t[i] != QLatin1Char('&'))
        return false;
    const QChar p = t[i + 1].toUpper();
    int radix = p == QLatin1Char('H') ? 16 : p == QLatin1Char('O') ? 8 : 0;
    if (!radix)
        return false;
    qsizetype j = i + 2;
    qint64 v = 0;
    bool any = false;
    while (j < t.size()) {
        const char16_t c = t[j].toUpper().unicode();
        // A character that is not a hex digit maps to 99, above any radix, so it ends the number;
        // under radix 8 the digit '8' ends it too.
        const int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
        if (d >= radix)
            break;
        v = v * radix + d;
        // Only the low 32 bits are kept: "&H1FFFFFFFF" becomes 0xFFFFFFFF, which then reads as -1.
        if (v > 0xFFFFFFFFLL)
            v &= 0xFFFFFFFFLL;
        any = true;
        ++j;
    }
    if (!any)
        return false;
    // "&HFFFF" is -1 as a 16-bit constant and "&HFFFFFFFF" -1 as 32-bit.
    if (v <= 0xFFFF && v >= 0x8000 && (j - i - 2) <= 4)
        v -= 0x10000;
    else if (v >= 0x80000000LL)
        v -= 0x100000000LL;
    // The 16-bit rule counts digits: "&H8000" gives -32768, but "&H08000", with five digits, gives
    // 32768.
    out = double(v);
    i = j;
    return true;
}

// Reads a decimal number at `i`, skipping blanks inside it like leadingNumber does.
// Returns the number of digits consumed (0: no number).
int readDecimal(const QString& t, qsizetype& i, double& out, bool skipInner)
{
    QString buf;
    int digits = 0;
    // With skipInner, blanks after the sign and after each digit are passed over, so "- 1 2" reads
    // as -12.
    auto skip = [&] { while (skipInner && i < t.size() && isSkippable(t[i])) ++i; };
    skip();
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        buf += t[i++];
        skip();
    }
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) { buf += t[i++]; ++digits; skip(); }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        buf += t[i++];
        skip();
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) { buf += t[i++]; ++digits; skip(); }
    }
    // A 'D' exponent is written as 'e'. An exponent letter with no digits after it is left unread,
    // so "1e" reads as 1 and stops at the 'e'.
    if (digits && i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E') || t[i] == QLatin1Char('d') || t[i] == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            exp += t[j++];
        int ed = 0;
        while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128) { exp += t[j++]; ++ed; }
        if (ed) {
            buf += exp;
            i = j;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    out = buf.toDouble(&ok);
    // An overflow such as "1e999" becomes the largest finite double, keeping its sign, rather than
    // infinity.
    if (!ok || !std::isfinite(out))
        out = buf.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return digits;
}

template <typename T>
T roundClamp(double value)
{
    if (std::isnan(value))
        return 0;
    // 2.5 rounds to 2 and 3.5 to 4; NaN is 0.
    const double r = std::nearbyint(value); // the default rounding mode is half to even
    if (r < double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r > double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(r);
}

} // namespace

// "12abc" gives 12, and text with no number gives 0.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isSkippable(text[i]))
        ++i;
    double v = 0;
    if (readPrefixed(text, i, v))
        return v;
    if (readDecimal(text, i, v, true))
        return v;
    return 0;
}

bool isNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    double v = 0;
    if (readPrefixed(t, i, v))
        return i == t.size();
    i = 0;
    // Blanks are not skipped here, so "1 2" and "12abc" both fail.
    return readDecimal(t, i, v, false) && i == t.size();
}

int16_t roundToInt16(double value) { return roundClamp<int16_t>(value); }
int32_t roundToInt32(double value) { return roundClamp<int32_t>(value); }

int16_t int16FromText(const QString& text, int16_t fallback)
{
    return isNumber(text) ? roundToInt16(leadingNumber(text)) : fallback;
}

int32_t int32FromText(const QString& text, int32_t fallback)
{
    return isNumber(text) ? roundToInt32(leadingNumber(text)) : fallback;
}

double doubleFromText(const QString& text, double fallback)
{
    return isNumber(text) ? leadingNumber(text) : fallback;
}

bool boolFromText(const QString& text, bool fallback)
{
    const QString t = text.trimmed();
    // The words are compared case-insensitively before numbers are tried; any nonzero number is
    // true.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (isNumber(t))
        return leadingNumber(t) != 0;
    return fallback;
}

QString decimalText(double value)
{
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral("0");
    // The value goes through float with seven significant digits: 123456789 gives "1.234568e+08".
    return QString::number(float(value), 'g', 7);
}

} // namespace numbertext
