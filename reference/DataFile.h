#pragma once
// Reading the program folder's data files (DTDs, entity sets, server lists).
#include <QString>

namespace reference {

// The file's text with every line end (CR LF, LF or a lone CR) made CR LF, as
// the parsers count on. UTF-8 when the bytes are valid UTF-8, else
// Windows-1252. `ok` is false when the file cannot be read (the text is "").
QString readDataFile(const QString& path, bool* ok = nullptr);

// Any line ends of `text` made CR LF.
QString normaliseLineEnds(const QString& text);

// The character an 8-bit code stands for in Windows-1252; codes that have no
// character there keep their Latin-1 code point.
QChar charFromCp1252(int code);

} // namespace reference
