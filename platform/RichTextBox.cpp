/*
 * Gives a box's undo snapshots their text, kept in pieces of one byte a character while every
 * character is Latin-1 and UTF-16 otherwise, and gives every box its file loading and saving.
 * LoadFile reads a regular file up to MaxDocumentBytes and decides between rich and plain text by
 * the request and the "{\rtf" signature; rich bytes go to the reader installed in one shared slot,
 * which by default fills the box through setRichDocument. SaveFile writes UTF-8 text with CR LF
 * line ends, or RTF through an atomic write.
 */
#include "platform/RichTextBox.h"

#include "platform/RegularFile.h"
#include "platform/TextFile.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <algorithm>

namespace platform {

qsizetype TextSnapshot::size() const
{
    qsizetype n = 0;
    for (const Piece& piece : m_pieces)
        n += piece.size();
    return n;
}

QString TextSnapshot::toString() const
{
    QString out;
    // Summing the pieces first lets the appends below fill one allocation.
    out.reserve(size());
    for (const Piece& piece : m_pieces)
        piece.appendTo(out);
    return out;
}

TextSnapshot::Piece::Piece(QStringView text)
    : m_wide(!QtPrivate::isLatin1(text))
{
    if (m_wide)
        m_text = text.toString();
    else
        m_bytes = text.toLatin1();
}

void TextSnapshot::Piece::appendTo(QString& out, qsizetype from, qsizetype n) const
{
    from = std::clamp<qsizetype>(from, 0, size());
    // A negative n means to the piece's end: with size 10 and from 4, n -1 gives 6 characters, and
    // n 20 is cut to 6 as well.
    n = n < 0 ? size() - from : std::min(n, size() - from);
    if (m_wide)
        out.append(QStringView(m_text).mid(from, n));
    else
        out.append(QLatin1StringView(m_bytes.constData() + from, n));
}

void TextSnapshot::Piece::replace(qsizetype at, qsizetype removed, QStringView inserted)
{
    at = std::clamp<qsizetype>(at, 0, size());
    removed = std::clamp<qsizetype>(removed, 0, size() - at);
    // The piece stays one byte a character while what comes in is Latin-1 too.
    if (!m_wide && QtPrivate::isLatin1(inserted)) {
        m_bytes.replace(at, removed, inserted.toLatin1());
        return;
    }
    // The first non-Latin-1 insertion widens the whole piece once; nothing here narrows it again.
    if (!m_wide) {
        m_text = QString::fromLatin1(m_bytes);
        m_bytes = QByteArray();
        m_wide = true;
    }
    m_text.replace(at, removed, inserted.constData(), inserted.size());
}

namespace {

bool readOurRtf(RichTextBox& box, const QByteArray& rtf)
{
    box.setRichDocument(readRtf(rtf));
    // Reports success whatever readRtf made of the bytes.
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
    // An empty reader puts the default back, so the slot never holds an empty function.
    rtfReaderSlot() = reader ? std::move(reader) : RtfReader(readOurRtf);
}

const RichTextBox::RtfReader& RichTextBox::rtfReader() { return rtfReaderSlot(); }

bool RichTextBox::LoadFile(const QString& path, FileFormat format)
{
    const RegularFileRead file = readRegularFile(path, MaxDocumentBytes);
    if (!file.ok())
        return false;
    const QByteArray& bytes = file.bytes;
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
    // Auto and Text both save as text.
    if (format != FileFormat::Rtf)
        return TextFile::write(path, Text(), TextEncoding::Utf8, LineEnds::CRLF);
    return writeFileAtomically(path, writeRtf(richDocument()));
}

} // namespace platform
