#pragma once
// Windows-1252, the 8-bit code page of the program's older files. The five
// bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// Latin-1 control character of the same value, so no byte is ever lost.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform {

QChar charFromCp1252(unsigned char code);
// The byte for a character, or -1 when the code page has none for it.
int cp1252FromChar(char16_t c);
QString decodeCp1252(const QByteArray& bytes);

} // namespace platform
