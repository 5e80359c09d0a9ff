#include "platform/RichBuffer.h"

#include <QTextDocument>

namespace platform {

RichBuffer::RichBuffer()
    : RichBuffer(std::make_unique<QTextDocument>())
{
}

RichBuffer::RichBuffer(std::unique_ptr<QTextDocument> doc)
    : TextDocumentBox(doc.get())
    , m_ownedDoc(std::move(doc))
    , m_cursor(m_ownedDoc.get())
{
}

RichBuffer::~RichBuffer() = default;

} // namespace platform
