#include "platform/RichBuffer.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace platform {

namespace {

// QTextDocument reports its changes only while it has a layout. A buffer is
// never shown, so its layout lays out nothing.
class NoLayout : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

std::unique_ptr<QTextDocument> makeDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentLayout(new NoLayout(doc.get()));
    return doc;
}

} // namespace

RichBuffer::RichBuffer()
    : RichBuffer(makeDocument())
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
