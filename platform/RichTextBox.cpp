#include "platform/RichTextBox.h"

#include "platform/TextFile.h"

#include <QFile>

namespace platform {

namespace {
RichTextBox::RtfReader& rtfReaderSlot()
{
    static RichTextBox::RtfReader reader;
    return reader;
}
} // namespace

RichTextBox::~RichTextBox() = default;

void RichTextBox::setRtfReader(RtfReader reader) { rtfReaderSlot() = std::move(reader); }

const RichTextBox::RtfReader& RichTextBox::rtfReader() { return rtfReaderSlot(); }

bool RichTextBox::LoadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    if (bytes.startsWith("{\\rtf")) {
        // Shown as plain text, RTF would put its markup into the document.
        const RtfReader& reader = rtfReader();
        return reader && reader(*this, bytes);
    }
    setText(TextFile::decode(bytes).text);
    return true;
}

bool RichTextBox::SaveFile(const QString& path) const
{
    return TextFile::write(path, Text(), TextEncoding::Utf8, LineEnds::CRLF);
}

} // namespace platform
