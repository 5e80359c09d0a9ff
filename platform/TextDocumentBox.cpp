// The box itself: following the document's changes, the selection, find and
// lines. Its other parts are in TextDocumentBox_*.cpp: positions, the text and
// its undo pieces, formats, colours, and the rich document.
#include "platform/TextDocumentBox.h"
#include "platform/TextDocumentBoxDetail.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace platform {

using namespace boxdetail;

TextDocumentBox::TextDocumentBox(QTextDocument* doc)
    : m_doc(doc)
{
    // Undo is the document window's own (snapshots of text and colours).
    m_doc->setUndoRedoEnabled(false);
    setBoxText(paragraphsToCrLf(m_doc->toRawText()));
    rebuildPieces();
    m_colors.reset(m_text);
    m_connection = QObject::connect(m_doc, &QTextDocument::contentsChange, m_doc,
                     [this](int pos, int removed, int added) { onContentsChange(pos, removed, added); });
}

TextDocumentBox::~TextDocumentBox()
{
    // The document may already be gone (the buffer owns it as a member).
    QObject::disconnect(m_connection);
}

void TextDocumentBox::onContentsChange(int position, int /*removed*/, int added)
{
    // The box's own format changes and whole-text loads keep the model
    // themselves.
    if (m_formatOnly > 0)
        return;
    // Everything after position + added is unchanged, so the CR LF copy keeps
    // its tail and only the span in between is taken from the document.
    const int last = m_doc->characterCount() - 1;
    const int a = std::clamp(position, 0, last);
    const int b = std::clamp(position + added, a, last);
    const qsizetype boxStart = toBoxPosition(a);
    const qsizetype newTotal = qsizetype(last) + m_doc->blockCount() - 1;
    const qsizetype boxTail = newTotal - toBoxPosition(b);
    const qsizetype boxOldLength = length() - boxTail - boxStart;
    QTextCursor c(m_doc);
    c.setPosition(a);
    c.setPosition(b, QTextCursor::KeepAnchor);
    QString span = paragraphsToCrLf(c.selectedText());
    if (boxOldLength < 0) {
        // A notice that does not fit the copy: take the whole text again.
        setBoxText(paragraphsToCrLf(m_doc->toRawText()));
        rebuildPieces();
        resetColors();
        notifyTextChanged();
        return;
    }
    qsizetype start = boxStart;
    qsizetype oldLength = boxOldLength;
    const QString old = textRange(start, oldLength);
    if (showsAs(old, span))
        return;  // a format change
    const qsizetype at = m_inserting.start - start;
    if (m_inserting.active && at >= 0 && at + m_inserting.text.size() <= span.size()
        && showsAs(m_inserting.text, QStringView(span).mid(at, m_inserting.text.size()))) {
        // The box's own insertion: the document shows stand-ins for some
        // characters, the copy takes the real ones.
        span.replace(at, m_inserting.text.size(), m_inserting.text);
    } else {
        // Typed through the editor itself: only what changed is read from
        // the document, so that the real characters around it stay.
        qsizetype head = 0;
        const qsizetype most = std::min(oldLength, span.size());
        while (head < most && shownChar(old[head]) == span[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head
               && shownChar(old[oldLength - 1 - tail]) == span[span.size() - 1 - tail])
            ++tail;
        if (head > 0 || tail > 0) {
            span = span.mid(head, span.size() - head - tail);
            start += head;
            oldLength -= head + tail;
        }
    }
    // The prefix before the change is the same in the old text and the new
    // one, so the line and the format before it are read from either.
    const qsizetype line = GetLineFromChar(start);
    const qsizetype offset = start - lineStart(line);
    const ColorModel::Format format = newTextFormat(start, oldLength);
    replaceText(start, oldLength, span);
    replaceInPieces(start, oldLength, span);
    const qsizetype lines = m_colors.replace(line, offset, oldLength, span, format);
    if (lines < 0 || m_colors.lineCount() != m_doc->blockCount())
        resetColors();  // cannot happen while the copy and the document agree
    else
        colorsChanged();
    notifyTextChanged();
}

void TextDocumentBox::notifyTextChanged()
{
    m_modified = true;
    textModified();
    if (m_onTextChanged)
        m_onTextChanged();
}

void TextDocumentBox::setTextChangedHandler(std::function<void()> handler)
{
    m_onTextChanged = std::move(handler);
}

void TextDocumentBox::caretMoved()
{
    m_pendingColor.reset();
    m_pendingBold.reset();
    if (m_pending.properties().isEmpty())
        return;
    m_pending = QTextCharFormat();
}

qsizetype TextDocumentBox::SelStart() const
{
    return toBoxPosition(boxCursor().selectionStart());
}

qsizetype TextDocumentBox::SelLength() const
{
    const QTextCursor c = boxCursor();
    return toBoxPosition(c.selectionEnd()) - toBoxPosition(c.selectionStart());
}

void TextDocumentBox::select(qsizetype start, qsizetype len)
{
    start = std::clamp<qsizetype>(start, 0, length());
    const qsizetype end = start + std::clamp<qsizetype>(len, 0, length() - start);
    QTextCursor c = boxCursor();
    c.setPosition(toQtPosition(start));
    c.setPosition(toQtPosition(end), QTextCursor::KeepAnchor);
    setBoxCursor(c);
    caretMoved();
}

void TextDocumentBox::setSelStart(qsizetype pos) { select(pos, 0); }

void TextDocumentBox::setSelLength(qsizetype len) { select(SelStart(), len); }

QString TextDocumentBox::SelText() const
{
    return textRange(SelStart(), SelLength());
}

void TextDocumentBox::setSelText(const QString& text)
{
    QTextCursor c = boxCursor();
    QTextCharFormat format;
    if (c.hasSelection()) {
        format = charFormatAt(c.selectionStart());
    } else {
        format = insertionFormat();
        format.merge(m_pending);
    }
    m_inserting = Inserting{true, SelStart(), toBoxText(text)};
    c.insertText(toDocumentText(text), format);
    m_inserting = Inserting{};
    setBoxCursor(c);
    caretMoved();
}

qsizetype TextDocumentBox::Find(const QString& text, qsizetype start, qsizetype end, bool matchCase)
{
    closeGap();
    const qsizetype n = m_text.size();
    start = std::max<qsizetype>(start, 0);
    if (end < 0 || end > n)
        end = n;
    if (text.isEmpty() || start >= end || end - start < text.size())
        return -1;
    const qsizetype at = QStringView(m_text).mid(start, end - start)
                             .indexOf(text, 0, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (at < 0)
        return -1;
    select(start + at, text.size());
    return start + at;
}

qsizetype TextDocumentBox::GetLineFromChar(qsizetype pos) const
{
    return blockAt(pos).blockNumber();
}

qsizetype TextDocumentBox::lineCount() const { return m_doc->blockCount(); }

qsizetype TextDocumentBox::lineStart(qsizetype line) const
{
    const int number = int(std::clamp<qsizetype>(line, 0, m_doc->blockCount() - 1));
    return m_doc->findBlockByNumber(number).position() + number;
}

qsizetype TextDocumentBox::lineEnd(qsizetype line) const
{
    const int number = int(std::clamp<qsizetype>(line, 0, m_doc->blockCount() - 1));
    const QTextBlock b = m_doc->findBlockByNumber(number);
    return b.position() + number + b.length() - 1;
}

void TextDocumentBox::setDefaultFormat(const QString& fontName, double sizePt, quint32 foreColor,
                                       quint32 backColor)
{
    m_defaultFontName = fontName;
    m_defaultFontSize = sizePt > 0 ? sizePt : 8.5;
    // Characters without a colour of their own read as the default one; the
    // view shows them in the palette's colour.
    m_defaultFore = foreColor;
    m_defaultBack = backColor;
    QFont font(fontName);
    if (fontName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(m_defaultFontSize);
    m_doc->setDefaultFont(font);
    defaultFormatChanged();
}

} // namespace platform
