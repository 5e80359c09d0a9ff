#include "platform/RichTextBox.h"

#include "platform/TextFile.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QFile>

namespace platform {

qsizetype TextSnapshot::size() const
{
    qsizetype n = 0;
    for (const QString& piece : m_pieces)
        n += piece.size();
    return n;
}

QString TextSnapshot::toString() const
{
    if (m_pieces.size() == 1)
        return m_pieces.front();
    QString out;
    out.reserve(size());
    for (const QString& piece : m_pieces)
        out += piece;
    return out;
}

namespace {

bool readOurRtf(RichTextBox& box, const QByteArray& rtf)
{
    box.setRichDocument(readRtf(rtf));
    return true;
}

// Held in a function so that the reader is in place before any static
// initialiser of another file could load a box, and so that no linker can
// drop it from the static library.
RichTextBox::RtfReader& rtfReaderSlot()
{
    static RichTextBox::RtfReader reader = readOurRtf;
    return reader;
}

bool isRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

} // namespace

RichTextBox::~RichTextBox() = default;

void RichTextBox::setRtfReader(RtfReader reader)
{
    rtfReaderSlot() = reader ? std::move(reader) : RtfReader(readOurRtf);
}

const RichTextBox::RtfReader& RichTextBox::rtfReader() { return rtfReaderSlot(); }

bool RichTextBox::LoadFile(const QString& path, FileFormat format)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    const bool rich = format == FileFormat::Rtf || (format == FileFormat::Auto && isRtf(bytes));
    if (rich) {
        // Shown as text, another kind of file would pass for a rich document.
        if (!isRtf(bytes))
            return false;
        const RtfReader& reader = rtfReader();
        return reader && reader(*this, bytes);
    }
    setText(TextFile::decode(bytes).text);
    return true;
}

bool RichTextBox::SaveFile(const QString& path, FileFormat format) const
{
    if (format != FileFormat::Rtf)
        return TextFile::write(path, Text(), TextEncoding::Utf8, LineEnds::CRLF);
    return writeFileAtomically(path, writeRtf(richDocument()));
}

} // namespace platform
