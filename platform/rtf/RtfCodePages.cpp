/*
 * Supplies byte-to-UTF-16 tables for the RTF reader and writer. Windows-1252 is built once from
 * charFromCp1252 and returned without locking. Any other page number is built on first request
 * through a QStringDecoder and cached until the program ends. Single-byte pages get a 256-entry
 * table, while the multi-byte numbers keep only a decoder name so the reader can decode whole byte
 * runs. codePageForCharset turns a font's \fcharset into a page number, and encode1252 goes the
 * other way for one UTF-16 unit.
 */
#include "platform/rtf/RtfCodePages_p.h"

#include "platform/Cp1252.h"

#include <QMutex>
#include <QStringDecoder>

#include <map>
#include <memory>

namespace platform::rtfdetail {
namespace {

std::unique_ptr<CodePage> make1252()
{
    auto page = std::make_unique<CodePage>();
    for (int b = 0; b < 256; ++b)
        page->table[b] = charFromCp1252(static_cast<unsigned char>(b)).unicode();
    page->decoderName = "windows-1252";
    return page;
}

bool isMultiByte(int number)
{
    switch (number) {
    case 932: case 936: case 949: case 950: case 54936: case 65001:
        return true;
    default:
        return false;
    }
}

QByteArray decoderNameFor(int number)
{
    if (number == 65001)
        return "UTF-8";
    if (number == 54936)
        return "GB18030";
    // Tries the "windows-N" spelling first, then "cpN", and takes the first that QStringDecoder
    // accepts; empty means neither exists here.
    const QByteArray candidates[] = {"windows-" + QByteArray::number(number), "cp" + QByteArray::number(number)};
    for (const QByteArray& name : candidates) {
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return name;
    }
    return {};
}

std::unique_ptr<CodePage> makePage(int number)
{
    const QByteArray name = decoderNameFor(number);
    if (name.isEmpty())
        return nullptr;
    auto page = std::make_unique<CodePage>();
    page->number = number;
    page->decoderName = name;
    page->multiByte = isMultiByte(number);
    if (page->multiByte)
        return page;
    // Each byte gets a fresh decoder so no state carries from one byte to the next; anything but
    // exactly one real character keeps the byte's own value.
    for (int b = 0; b < 256; ++b) {
        QStringDecoder decoder(name.constData());
        const char byte = char(b);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        page->table[b] = (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter) ? s.at(0).unicode() : char16_t(b);
    }
    return page;
}

} // namespace

const CodePage& codePage(int number)
{
    static const std::unique_ptr<CodePage> cp1252 = make1252();
    if (number == 1252 || number <= 0)
        return *cp1252;
    // A failed build is cached as nullptr, so an unknown number is tried once and then answered
    // with Windows-1252; the returned references stay valid because each page sits in its own heap
    // object.
    static QMutex mutex;
    static std::map<int, std::unique_ptr<CodePage>> pages;
    QMutexLocker lock(&mutex);
    auto it = pages.find(number);
    if (it == pages.end())
        it = pages.emplace(number, makePage(number)).first;
    return it->second ? *it->second : *cp1252;
}

int codePageForCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

quint8 encode1252(char16_t unit)
{
    // Only the bytes that stand for a character of their own: ASCII and the
    // undefined control bytes are written another way.
    const int b = cp1252FromChar(unit);
    // Bytes below 0x80 give 0, and so does any byte in 0x80..0x9F that only maps to the same code
    // point.
    if (b >= 0xA0 || (b >= 0x80 && charFromCp1252(quint8(b)) != QChar(char16_t(b))))
        return quint8(b);
    return 0;
}

} // namespace platform::rtfdetail
