#pragma once
// Number and text conversions with the rules the program's stored settings and
// dialog fields were written for: the leading number of a text, "&H" and "&O"
// prefixes, rounding half to even, 16-bit integers. Out-of-range values get the
// nearest representable value instead of an overflow error.
#include <QString>
#include <cstdint>

namespace numbertext {

// The number at the start of a text: blanks, Tabs and line feeds are skipped,
// then an optional sign, digits, a decimal point and an exponent; "&H" and "&O"
// read hexadecimal and octal. A text without a leading number gives 0.
double leadingNumber(const QString& text);

// True when the whole text (surrounding blanks allowed) is one number,
// including "&H" and "&O" forms.
bool isNumber(const QString& text);

// Round half to even, then clamp to the 16-bit or 32-bit range.
int16_t roundToInt16(double value);
int32_t roundToInt32(double value);

// A text converted as a numeric assignment would: the number when the text is
// numeric, else `fallback` rather than a type error.
int16_t int16FromText(const QString& text, int16_t fallback = 0);
int32_t int32FromText(const QString& text, int32_t fallback = 0);
double doubleFromText(const QString& text, double fallback = 0);

// A text taken as a truth value: a number is true when not 0, "True"/"False"
// in any case; anything else gives `fallback`.
bool boolFromText(const QString& text, bool fallback = false);

// The decimal text of a single-precision value as pages and settings hold it:
// no exponent for ordinary sizes, no trailing zeros, "." as decimal point.
QString decimalText(double value);

} // namespace numbertext
