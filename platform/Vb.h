#pragma once
// Number and text conversions with the rules the program's stored settings and
// dialog fields were written for: the leading number of a text, "&H" and "&O"
// prefixes, rounding half to even, 16-bit integers. Out-of-range values get the
// nearest representable value instead of an overflow error.
#include <QString>
#include <cstdint>

namespace vb {

// The number at the start of a text: blanks, Tabs and line feeds are skipped,
// then an optional sign, digits, a decimal point and an exponent; "&H" and "&O"
// read hexadecimal and octal. A text without a leading number gives 0.
double Val(const QString& text);

// True when the whole text (surrounding blanks allowed) is one number,
// including "&H" and "&O" forms.
bool IsNumeric(const QString& text);

// Round half to even, then clamp to the 16-bit (CInt) or 32-bit (CLng) range.
int16_t CInt(double value);
int32_t CLng(double value);

// A text converted as a numeric assignment would: the number when the text is
// numeric, else `fallback` rather than a type error.
int16_t CIntText(const QString& text, int16_t fallback = 0);
int32_t CLngText(const QString& text, int32_t fallback = 0);
double CDblText(const QString& text, double fallback = 0);

// A text taken as a truth value: a number is true when not 0, "True"/"False"
// in any case; anything else gives `fallback`.
bool CBoolText(const QString& text, bool fallback = false);

// The decimal text of a single-precision value as pages and settings hold it:
// no exponent for ordinary sizes, no trailing zeros, "." as decimal point.
QString Str(double value);

} // namespace vb
