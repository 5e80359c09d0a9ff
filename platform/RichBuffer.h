#pragma once
// A rich-text box without a window: the hidden buffers that imports, the
// colour cache and the text conversions fill and read, and the tests.
#include "platform/TextDocumentBox.h"

#include <memory>

namespace platform {

class RichBuffer : public TextDocumentBox {
public:
    RichBuffer();
    ~RichBuffer() override;

    int firstVisibleLine() const override { return 0; }
    void setFirstVisibleLine(int) override {}
    QRect caretRect() const override { return {}; }
    int RightMargin() const override { return m_rightMargin; }
    void setRightMargin(int twips) override { m_rightMargin = twips; }

protected:
    QTextCursor boxCursor() const override { return m_cursor; }
    void setBoxCursor(const QTextCursor& c) override { m_cursor = c; }

private:
    RichBuffer(std::unique_ptr<QTextDocument> doc);
    std::unique_ptr<QTextDocument> m_ownedDoc;
    QTextCursor m_cursor;
    int m_rightMargin = 0;
};

} // namespace platform
