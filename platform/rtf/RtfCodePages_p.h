#pragma once
// Code pages for the RTF reader and writer. Private to platform/rtf.
#include <array>

#include <QByteArray>
#include <QtGlobal>

namespace platform::rtfdetail {

struct CodePage {
    int number = 1252;
    // Multi-byte pages (East Asian, UTF-8) are decoded through a stateful
    // decoder over a run of bytes; the table is unused for them.
    bool multiByte = false;
    QByteArray decoderName;
    std::array<char16_t, 256> table{};
};

// The code page `number`, or Windows-1252 when the number is unknown here.
// Bytes a single-byte page leaves undefined keep their Latin-1 code point, as
// text files do, so no byte is ever lost.
const CodePage& codePage(int number);

// The Windows code page a font's \fcharset stands for, as word processors
// read it: the ANSI charset (0) is Windows-1252 whatever the document's
// \ansicpg says. 0 for the default and symbol charsets and unknown ones,
// which follow the document's \ansicpg.
int codePageForCharset(int charset);

// The Windows-1252 byte for a UTF-16 unit from 0x80 up, or 0 when that page
// has no such character.
quint8 encode1252(char16_t unit);

} // namespace platform::rtfdetail
