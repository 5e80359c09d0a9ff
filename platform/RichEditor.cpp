#include "platform/RichEditor.h"

#include "platform/KeyAdapter.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace platform {

RichEditor::RichEditor(QWidget* parent)
    : QPlainTextEdit(parent)
    , TextDocumentBox(QPlainTextEdit::document())
{
    setUndoRedoEnabled(false);
    setLineWrapMode(NoWrap);
    // Dropped files belong to the main window, which opens them.
    setAcceptDrops(false);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { caretMoved(); });
}

RichEditor::~RichEditor()
{
    if (m_keys)
        m_keys->m_editor = nullptr;
}

int RichEditor::firstVisibleLine() const
{
    return firstVisibleBlock().blockNumber();
}

void RichEditor::setFirstVisibleLine(int line)
{
    // The scroll bar counts display lines; unwrapped blocks count one each.
    const QTextBlock b = QPlainTextEdit::document()->findBlockByNumber(
        std::clamp(line, 0, QPlainTextEdit::document()->blockCount() - 1));
    verticalScrollBar()->setValue(b.firstLineNumber());
}

QRect RichEditor::caretRect() const
{
    return cursorRect();
}

void RichEditor::setRightMargin(int twips)
{
    m_rightMargin = twips;
    setLineWrapMode(twips < noWrapMargin ? WidgetWidth : NoWrap);
}

void RichEditor::insertionFormatChanged(const QTextCharFormat& f)
{
    mergeCurrentCharFormat(f);
}

void RichEditor::defaultFormatChanged()
{
    setFont(QPlainTextEdit::document()->defaultFont());
    QPalette p = palette();
    const quint32 fore = defaultForeColor();
    p.setColor(QPalette::Text, QColor(int(fore & 0xFF), int((fore >> 8) & 0xFF), int((fore >> 16) & 0xFF)));
    const quint32 back = defaultBackColor();
    p.setColor(QPalette::Base, QColor(int(back & 0xFF), int((back >> 8) & 0xFF), int((back >> 16) & 0xFF)));
    setPalette(p);
}

void RichEditor::colorsChanged()
{
    viewport()->update();
}

void RichEditor::paintEvent(QPaintEvent* e)
{
    drawVisibleColors();
    QPlainTextEdit::paintEvent(e);
}

// Colours reach a block's layout only when the block is about to be shown:
// a whole page's colouring then costs what the screen shows, not what the
// page holds. A block whose formats change is laid out again (bold is wider).
void RichEditor::drawVisibleColors()
{
    QTextBlock block = firstVisibleBlock();
    const QPointF offset = contentOffset();
    const qreal bottom = viewport()->rect().bottom();
    int from = -1;
    int to = -1;
    while (block.isValid()) {
        const QRectF r = blockBoundingGeometry(block).translated(offset);
        if (r.top() > bottom)
            break;
        if (drawColors(block)) {
            if (from < 0)
                from = block.position();
            to = block.position() + block.length();
        }
        block = block.next();
    }
    if (from >= 0)
        QPlainTextEdit::document()->markContentsDirty(from, to - from);
}

void RichEditor::keyPressEvent(QKeyEvent* e)
{
    if (m_keys)
        m_keys->keyPress(e);
    else
        QPlainTextEdit::keyPressEvent(e);
}

void RichEditor::keyReleaseEvent(QKeyEvent* e)
{
    if (m_keys)
        m_keys->keyRelease(e);
    else
        QPlainTextEdit::keyReleaseEvent(e);
}

void RichEditor::inputMethodEvent(QInputMethodEvent* e)
{
    if (m_keys)
        m_keys->inputMethod(e);
    else
        QPlainTextEdit::inputMethodEvent(e);
}

// The middle button would paste the X selection behind the program's back
// (no undo step, no colouring).
void RichEditor::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(e);
}

void RichEditor::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(e);
}

} // namespace platform
