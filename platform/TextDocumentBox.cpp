#include "platform/TextDocumentBox.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <tuple>
#include <future>
#include <system_error>

namespace platform {

namespace {

// A paragraph's bullet: a block property of ours, so that the plain-text
// editor needs no list objects.
constexpr int BulletProperty = QTextFormat::UserProperty + 1;

// Characters QTextDocument keeps for itself: a paragraph separator would
// split the block, the frame marks would become frame breaks. The document
// shows a stand-in for each (one character for one, so positions hold); the
// box's CR LF copy keeps the real ones and is the only text ever read back.
constexpr char16_t ParagraphStandIn = 0x00B6;  // pilcrow
bool isReserved(char16_t c) { return c == 0x2029 || c == 0xFDD0 || c == 0xFDD1; }
char16_t standIn(char16_t c) { return c == 0x2029 ? ParagraphStandIn : char16_t(QChar::ReplacementCharacter); }

// What the document shows for the box's character `c`.
QChar shownChar(QChar c) { return isReserved(c.unicode()) ? QChar(standIn(c.unicode())) : c; }

// Whether the box text `box` shows as the document text `shown` (line ends
// counted as CR LF in both).
bool showsAs(QStringView box, QStringView shown)
{
    if (box.size() != shown.size())
        return false;
    for (qsizetype i = 0; i < box.size(); ++i)
        if (shownChar(box[i]) != shown[i])
            return false;
    return true;
}

// Text as the document takes it: the reserved characters as their
// stand-ins. Line ends stay as they are: the document's own insertion takes
// CR LF, CR and LF each as one block break, so that a page needs no copy
// made only to change them.
QString toDocumentText(const QString& text)
{
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !isReserved(s[i].unicode()))
        ++i;
    if (i == n)
        return text;  // shared, not copied
    QString out = text;
    QChar* o = out.data();
    for (; i < n; ++i)
        if (isReserved(o[i].unicode()))
            o[i] = QChar(standIn(o[i].unicode()));
    return out;
}

// The box's text for `text`: any of CR LF, CR or LF one CR LF; every other
// character as it is.
QString toBoxText(const QString& text)
{
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype extra = 0;
    bool change = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
            else
                change = true;
        } else if (s[i] == u'\n') {
            ++extra;
            change = true;
        }
    }
    if (!change)
        return text;  // shared, not copied
    QString out;
    out.reserve(n + extra);
    qsizetype from = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            out.append(QStringView(s + from, i - from)).append(u"\r\n");
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
            from = i + 1;
        } else if (s[i] == u'\n') {
            out.append(QStringView(s + from, i - from)).append(u"\r\n");
            from = i + 1;
        }
    }
    out.append(QStringView(s + from, n - from));
    return out;
}

QString paragraphsToCrLf(QString text)
{
    qsizetype count = 0;
    for (QChar c : std::as_const(text))
        count += (c == QChar::ParagraphSeparator || c == u'\n');
    if (count == 0)
        return text;
    QString out;
    out.reserve(text.size() + count);
    for (QChar c : std::as_const(text)) {
        if (c == QChar::ParagraphSeparator || c == u'\n')
            out += QLatin1String("\r\n");
        else
            out += c;
    }
    return out;
}

QColor toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

Alignment toAlignment(Qt::Alignment a)
{
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignJustify)
        return Alignment::Justify;
    if (h & Qt::AlignHCenter)
        return Alignment::Center;
    if (h & Qt::AlignRight)
        return Alignment::Right;
    return Alignment::Left;
}

Qt::Alignment toQtAlignment(Alignment a)
{
    switch (a) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Justify: return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

QString familyOf(const QTextCharFormat& f)
{
    return f.fontFamilies().toStringList().value(0);
}

// Visits the character formats of [qs, qe) in order: the text fragments of
// each block and the paragraph separators between blocks. A separator's
// format is the one QTextBlock::charFormat() reports for the following block.
// fn(boxPos, boxLen, formatIndex): positions in the CR LF text, a separator
// being two characters long; the index is one of QTextDocument::allFormats().
template <class Fn>
void forEachFormatIndex(const QTextDocument* doc, int qs, int qe, Fn fn)
{
    if (qs >= qe)
        return;
    QTextBlock b = doc->findBlock(qs);
    qsizetype number = b.blockNumber();
    while (b.isValid() && b.position() < qe) {
        // Fragment positions cost a tree walk each; lengths add up instead.
        int start = b.position();
        for (auto it = b.begin(); !it.atEnd() && start < qe; ++it) {
            const QTextFragment frag = it.fragment();
            const int end = start + frag.length();
            const int fs = std::max(start, qs);
            const int fe = std::min(end, qe);
            if (fs < fe)
                fn(fs + number, qsizetype(fe - fs), frag.charFormatIndex());
            start = end;
        }
        const QTextBlock next = b.next();
        const int sep = b.position() + b.length() - 1;
        if (next.isValid() && sep >= qs && sep < qe)
            fn(sep + number, qsizetype(2), next.charFormatIndex());
        b = next;
        ++number;
    }
}

// The same with the formats themselves. Building a QTextCharFormat per
// fragment is the dominant cost on a whole page, so each distinct format is
// converted once.
template <class Fn>
void forEachFormat(const QTextDocument* doc, int qs, int qe, Fn fn)
{
    const QList<QTextFormat> formats = doc->allFormats();
    forEachFormatIndex(doc, qs, qe, [&](qsizetype pos, qsizetype len, int index) {
        static const QTextCharFormat none;
        fn(pos, len, index >= 0 && index < formats.size() ? formats[index].toCharFormat() : none);
    });
}

} // namespace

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

// The blocks last looked up, for the next lookups until the document next
// changes: a key asks for the caret's and the selection's places many times
// over, and each search of a large document's blocks misses the caches.
template <class Holds>
const TextDocumentBox::BlockSpot* TextDocumentBox::findSpot(Holds holds) const
{
    const int revision = m_doc->revision();
    for (const BlockSpot& s : m_spots)
        if (s.revision == revision && holds(s))
            return &s;
    return nullptr;
}

const TextDocumentBox::BlockSpot* TextDocumentBox::spotForQt(int qtPos) const
{
    return findSpot([qtPos](const BlockSpot& s) { return qtPos >= s.qtStart && qtPos < s.qtStart + s.qtLength; });
}

const TextDocumentBox::BlockSpot* TextDocumentBox::spotForBox(qsizetype pos) const
{
    // The block's characters and its line end's first character.
    return findSpot([pos](const BlockSpot& s) {
        const qsizetype boxStart = qsizetype(s.qtStart) + s.number;
        return pos >= boxStart && pos < boxStart + s.qtLength;
    });
}

void TextDocumentBox::rememberBlock(const QTextBlock& b) const
{
    BlockSpot& s = m_spots[m_nextSpot++ % m_spots.size()];
    s = BlockSpot{m_doc->revision(), b, b.position(), b.length(), b.blockNumber()};
}

qsizetype TextDocumentBox::toBoxPosition(int qtPos) const
{
    const int last = m_doc->characterCount() - 1;
    qtPos = std::clamp(qtPos, 0, last);
    if (const BlockSpot* s = spotForQt(qtPos))
        return qtPos + s->number;
    const QTextBlock b = m_doc->findBlock(qtPos);
    rememberBlock(b);
    return qtPos + b.blockNumber();
}

// The block holding box position pos: the last whose start (Qt start +
// number) is at or before it.
QTextBlock TextDocumentBox::blockAt(qsizetype pos) const
{
    pos = std::clamp<qsizetype>(pos, 0, length());
    if (const BlockSpot* s = spotForBox(pos))
        return s->block;
    const QTextBlock b = searchBlockAt(pos);
    rememberBlock(b);
    return b;
}

QTextBlock TextDocumentBox::searchBlockAt(qsizetype pos) const
{
    const int last = m_doc->characterCount() - 1;
    const auto qtAt = [&](qsizetype p) { return int(std::clamp<qsizetype>(p, 0, last)); };
    // Its number n is at most that of Qt position pos; and Qt position
    // pos - k lies in block n or later for k <= n, before block n + 1 for
    // k >= n + 1. Each pair of lookups narrows the bounds by about a line's
    // length, so two pairs mostly meet.
    int hi = m_doc->findBlock(qtAt(pos)).blockNumber();
    int lo = 0;
    for (int round = 0; round < 3 && lo < hi; ++round) {
        lo = std::max(lo, m_doc->findBlock(qtAt(pos - hi - 1)).blockNumber());
        hi = std::min(hi, m_doc->findBlock(qtAt(pos - lo)).blockNumber());
    }
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (m_doc->findBlockByNumber(mid).position() + mid <= pos)
            lo = mid;
        else
            hi = mid - 1;
    }
    return m_doc->findBlockByNumber(lo);
}

int TextDocumentBox::toQtPosition(qsizetype pos) const
{
    pos = std::clamp<qsizetype>(pos, 0, length());
    const QTextBlock b = blockAt(pos);
    const qsizetype offset = std::min<qsizetype>(pos - (b.position() + b.blockNumber()), b.length() - 1);
    return b.position() + int(offset);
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

// The copy has a gap where the last edit was: typing goes into it, and only
// reading the whole text closes it. Without one every keystroke would move
// all the text after the caret.
namespace {
constexpr qsizetype GapSize = 16 * 1024;

quint64 nextRevision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
} // namespace

void TextDocumentBox::noteEdit(qsizetype start)
{
    m_revision = nextRevision();
    m_edits[m_editCount++ % m_edits.size()] = Edit{m_revision, start};
}

qsizetype TextDocumentBox::unchangedSince(quint64 revision) const
{
    qsizetype first = length();
    const size_t kept = std::min(m_editCount, m_edits.size());
    for (size_t k = 0; k < kept; ++k) {
        const Edit& e = m_edits[(m_editCount - 1 - k) % m_edits.size()];
        if (e.revision == revision)
            return first;
        first = std::min(first, e.start);
    }
    return -1;
}

void TextDocumentBox::setBoxText(const QString& text)
{
    noteEdit(0);
    // The room for edits is made now, at the end where growing the copy
    // moves none of it: made by the first key, it took a copy of the whole
    // text into fresh memory, a quarter of a second on a 20 MB page.
    m_text = text;
    m_gap = m_text.size();
    m_text.resize(m_gap + GapSize);
    m_gapLength = GapSize;
}

void TextDocumentBox::closeGap() const
{
    if (m_gapLength == 0)
        return;
    m_text.remove(m_gap, m_gapLength);
    m_gapLength = 0;
}

QString TextDocumentBox::Text() const
{
    closeGap();
    return m_text;
}

QString TextDocumentBox::textRange(qsizetype start, qsizetype length) const
{
    const qsizetype n = this->length();
    const qsizetype end = std::clamp<qsizetype>(start + std::max<qsizetype>(length, 0), 0, n);
    start = std::clamp<qsizetype>(start, 0, end);
    const QChar* d = m_text.constData();
    if (end <= m_gap || m_gapLength == 0)
        return QString(d + start, end - start);
    if (start >= m_gap)
        return QString(d + start + m_gapLength, end - start);
    QString out;
    out.reserve(end - start);
    out.append(d + start, m_gap - start).append(d + m_gap + m_gapLength, end - m_gap);
    return out;
}

QStringView TextDocumentBox::textView(qsizetype start, qsizetype length) const
{
    const qsizetype n = this->length();
    const qsizetype end = std::clamp<qsizetype>(start + std::max<qsizetype>(length, 0), 0, n);
    start = std::clamp<qsizetype>(start, 0, end);
    if (m_gapLength > 0 && start < m_gap && m_gap < end && !m_text.isDetached())
        closeGap();  // someone shares the copy: it is not moved under them
    if (m_gapLength > 0 && start < m_gap && m_gap < end) {
        // The room goes to whichever end of the stretch is nearer; the next
        // edit at the caret moves it back as far.
        QChar* d = m_text.data();
        if (end - m_gap <= m_gap - start) {
            std::memmove(d + m_gap, d + m_gap + m_gapLength, size_t(end - m_gap) * sizeof(QChar));
            m_gap = end;
        } else {
            std::memmove(d + start + m_gapLength, d + start, size_t(m_gap - start) * sizeof(QChar));
            m_gap = start;
        }
    }
    const QChar* d = m_text.constData();
    return QStringView(d + (start >= m_gap ? start + m_gapLength : start), end - start);
}

void TextDocumentBox::replaceText(qsizetype start, qsizetype removed, const QString& inserted)
{
    noteEdit(start);
    const qsizetype n = length();
    if (!m_text.isDetached()) {
        // Someone holds the text: this edit copies it anyway, with a gap.
        closeGap();
        QString fresh;
        fresh.reserve(n - removed + inserted.size() + GapSize);
        fresh.append(QStringView(m_text).left(start)).append(inserted);
        fresh.resize(fresh.size() + GapSize);
        fresh.append(QStringView(m_text).mid(start + removed));
        m_text = std::move(fresh);
        m_gap = start + inserted.size();
        m_gapLength = GapSize;
        return;
    }
    QChar* d = m_text.data();
    if (m_gapLength == 0) {
        m_gap = start;
    } else if (start < m_gap) {
        std::memmove(d + start + m_gapLength, d + start, size_t(m_gap - start) * sizeof(QChar));
        m_gap = start;
    } else if (start > m_gap) {
        std::memmove(d + m_gap, d + m_gap + m_gapLength, size_t(start - m_gap) * sizeof(QChar));
        m_gap = start;
    }
    m_gapLength += removed;
    if (inserted.size() > m_gapLength) {
        const qsizetype grow = inserted.size() - m_gapLength + GapSize;
        m_text.insert(m_gap + m_gapLength, QString(grow, QChar()));
        m_gapLength += grow;
        d = m_text.data();
    }
    std::copy(inserted.constData(), inserted.constData() + inserted.size(), d + m_gap);
    m_gap += inserted.size();
    m_gapLength -= inserted.size();
}

namespace {

// Characters per piece of the shared text: small enough that an edit in a
// piece an undo step shares copies little, large enough that a step copies
// few pointers (2,600 on a 20 MB page).
constexpr qsizetype PieceSize = 8 * 1024;

using Piece = TextSnapshot::Piece;

void appendPieces(std::vector<Piece>& out, QStringView text)
{
    for (qsizetype at = 0; at < text.size(); at += PieceSize)
        out.emplace_back(text.mid(at, PieceSize));
}

std::vector<Piece> piecesOf(QStringView text)
{
    std::vector<Piece> pieces;
    pieces.reserve(size_t(text.size() / PieceSize + 1));
    appendPieces(pieces, text);
    if (pieces.empty())
        pieces.emplace_back();
    return pieces;
}

// Characters from which the box's own copies of a new text are made on
// another thread while the document takes the text: on a 5 MB page they cost
// about 10 ms, against 150 ms for the document. Below it a thread costs more
// than it saves.
constexpr qsizetype ParallelSetTextFrom = 256 * 1024;

} // namespace

void TextDocumentBox::setText(const QString& text)
{
    struct Prepared {
        QString text;
        std::vector<Piece> pieces;
        ColorModel colors;
    };
    // Made from `text` alone: the box itself stays as it was until the
    // document has the text, as anyone told of the change meanwhile expects.
    const auto prepare = [text] {
        Prepared p;
        p.text = toBoxText(text);
        p.pieces = piecesOf(p.text);
        p.colors.reset(p.text);
        return p;
    };
    std::future<Prepared> preparing;
    if (text.size() >= ParallelSetTextFrom) {
        try {
            preparing = std::async(std::launch::async, prepare);
        } catch (const std::system_error&) {
            // No thread to be had: made after the document's part.
        }
    }
    ++m_formatOnly;
    m_doc->setPlainText(toDocumentText(text));
    --m_formatOnly;
    Prepared prepared = preparing.valid() ? preparing.get() : prepare();
    setBoxText(prepared.text);
    m_pieces.m_pieces = std::move(prepared.pieces);
    m_colors = std::move(prepared.colors);
    colorsChanged();
    QTextCursor c(m_doc);
    c.setPosition(0);
    setBoxCursor(c);
    caretMoved();
    notifyTextChanged();
}

void TextDocumentBox::caretMoved()
{
    m_pendingColor.reset();
    m_pendingBold.reset();
    if (m_pending.properties().isEmpty())
        return;
    m_pending = QTextCharFormat();
}


void TextDocumentBox::rebuildPieces()
{
    closeGap();
    m_pieces.m_pieces = piecesOf(m_text);
}

// The pieces holding [start, start + removed) become one piece (or a few, if
// it grows large) with `inserted` in place; the others stay shared.
void TextDocumentBox::replaceInPieces(qsizetype start, qsizetype removed, const QString& inserted)
{
    std::vector<Piece>& pieces = m_pieces.m_pieces;
    size_t a = 0;
    qsizetype aStart = 0;
    while (a + 1 < pieces.size() && aStart + pieces[a].size() <= start)
        aStart += pieces[a++].size();
    const qsizetype end = start + removed;
    size_t b = a;
    qsizetype bStart = aStart;
    while (b + 1 < pieces.size() && bStart + pieces[b].size() < end)
        bStart += pieces[b++].size();
    // A piece no undo step shares is changed where it lies.
    if (a == b && pieces[a].isDetached() && pieces[a].size() - removed + inserted.size() <= 2 * PieceSize) {
        pieces[a].replace(start - aStart, removed, inserted);
        if (pieces.size() > 1 && pieces[a].isEmpty())
            pieces.erase(pieces.begin() + qsizetype(a));
        return;
    }
    QString joined;
    const qsizetype tailFrom = std::min(end - bStart, pieces[b].size());
    joined.reserve(start - aStart + inserted.size() + pieces[b].size() - tailFrom);
    pieces[a].appendTo(joined, 0, start - aStart);
    joined.append(inserted);
    pieces[b].appendTo(joined, tailFrom);
    std::vector<Piece> fresh;
    if (joined.size() <= 2 * PieceSize)
        fresh.emplace_back(joined);
    else
        appendPieces(fresh, joined);
    pieces.erase(pieces.begin() + qsizetype(a), pieces.begin() + qsizetype(b) + 1);
    pieces.insert(pieces.begin() + qsizetype(a), std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
    // An emptied piece among others would only be walked past.
    if (pieces.size() > 1 && pieces[a].isEmpty())
        pieces.erase(pieces.begin() + qsizetype(a));
}

void TextDocumentBox::resetColors()
{
    closeGap();
    m_colors.reset(m_text);
    colorsChanged();
}

ColorModel::Format TextDocumentBox::colorFormatAt(qsizetype pos) const
{
    const qsizetype line = GetLineFromChar(pos);
    return m_colors.formatAt(line, pos - lineStart(line));
}

// What new text at `start` takes: the format of the first character it
// replaces, else the insertion format (one set since the caret last moved,
// else that of the character before, of the first one at 0).
ColorModel::Format TextDocumentBox::newTextFormat(qsizetype start, qsizetype removed) const
{
    if (removed > 0)
        return colorFormatAt(start);
    ColorModel::Format f;
    if (start > 0)
        f = colorFormatAt(start - 1);
    else if (length() > 0)
        f = colorFormatAt(0);
    if (m_pendingColor)
        f.color = *m_pendingColor;
    if (m_pendingBold)
        f.bold = *m_pendingBold;
    return f;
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

QTextCharFormat TextDocumentBox::charFormatAt(int qtPos) const
{
    QTextCharFormat result;
    forEachFormat(m_doc, qtPos, qtPos + 1,
                  [&](qsizetype, qsizetype, const QTextCharFormat& f) { result = f; });
    return result;
}

QTextCharFormat TextDocumentBox::insertionFormat() const
{
    const int caret = boxCursor().position();
    if (caret > 0)
        return charFormatAt(caret - 1);
    if (m_doc->characterCount() > 1)
        return charFormatAt(0);
    return QTextCharFormat();
}

template <class T, class Get>
std::optional<T> TextDocumentBox::uniformCharValue(Get get) const
{
    const QTextCursor c = boxCursor();
    if (!c.hasSelection()) {
        QTextCharFormat f = insertionFormat();
        f.merge(m_pending);
        return get(f);
    }
    std::optional<T> value;
    bool mixed = false;
    forEachFormat(m_doc, c.selectionStart(), c.selectionEnd(),
                  [&](qsizetype, qsizetype, const QTextCharFormat& f) {
                      if (mixed)
                          return;
                      const T v = get(f);
                      if (!value)
                          value = v;
                      else if (!(*value == v))
                          mixed = true;
                  });
    if (mixed)
        return std::nullopt;
    return value;
}

template <class T, class Get>
std::optional<T> TextDocumentBox::uniformBlockValue(Get get) const
{
    const QTextCursor c = boxCursor();
    const int qs = c.selectionStart();
    const int qe = std::max(qs, c.selectionEnd() - 1);
    QTextBlock b = m_doc->findBlock(qs);
    const QTextBlock lastBlock = m_doc->findBlock(qe);
    const T value = get(b.blockFormat());
    while (b.isValid() && b != lastBlock) {
        b = b.next();
        if (!(get(b.blockFormat()) == value))
            return std::nullopt;
    }
    return value;
}

template <class T, class Get>
std::optional<T> TextDocumentBox::uniformColorValue(Get get) const
{
    auto shown = [this](ColorModel::Format f) {
        if (f.color == ColorModel::NoColor)
            f.color = m_defaultFore;
        return f;
    };
    const qsizetype start = SelStart();
    const qsizetype length = SelLength();
    if (length == 0)
        return get(shown(newTextFormat(start, 0)));
    std::optional<T> value;
    bool mixed = false;
    const qsizetype line = GetLineFromChar(start);
    m_colors.forEach(line, start - lineStart(line), length, [&](qsizetype, ColorModel::Format f) {
        const T v = get(shown(f));
        if (!value)
            value = v;
        else if (!(*value == v))
            mixed = true;
    });
    if (mixed)
        return std::nullopt;
    return value;
}

void TextDocumentBox::changeCharFormat(const QTextCharFormat& change)
{
    QTextCursor c = boxCursor();
    if (!c.hasSelection()) {
        m_pending.merge(change);
        insertionFormatChanged(m_pending);
        return;
    }
    ++m_formatOnly;
    c.mergeCharFormat(change);
    --m_formatOnly;
}

void TextDocumentBox::changeSelColor(ColorModel::Format format, bool setColor, bool setBold)
{
    const qsizetype length = SelLength();
    if (length == 0) {
        if (setColor)
            m_pendingColor = quint32(format.color);
        if (setBold)
            m_pendingBold = bool(format.bold);
        return;
    }
    overlayColors({ColorRun{SelStart(), length, format.color, format.bold}}, setColor, setBold, false);
}

std::optional<quint32> TextDocumentBox::SelColor() const
{
    return uniformColorValue<quint32>([](ColorModel::Format f) { return f.color; });
}

void TextDocumentBox::setSelColor(quint32 color)
{
    changeSelColor(ColorModel::Format{color & 0xFFFFFF, false}, true, false);
}

std::optional<bool> TextDocumentBox::SelBold() const
{
    return uniformColorValue<bool>([](ColorModel::Format f) { return f.bold; });
}

void TextDocumentBox::setSelBold(bool bold)
{
    changeSelColor(ColorModel::Format{ColorModel::NoColor, bold}, false, true);
}

std::optional<bool> TextDocumentBox::SelItalic() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void TextDocumentBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    changeCharFormat(f);
}

std::optional<bool> TextDocumentBox::SelUnderline() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void TextDocumentBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    changeCharFormat(f);
}

std::optional<bool> TextDocumentBox::SelStrike() const
{
    return uniformCharValue<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

void TextDocumentBox::setSelStrike(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    changeCharFormat(f);
}

std::optional<QString> TextDocumentBox::SelFontName() const
{
    return uniformCharValue<QString>([this](const QTextCharFormat& f) {
        const QString family = familyOf(f);
        return family.isEmpty() ? m_defaultFontName : family;
    });
}

void TextDocumentBox::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    changeCharFormat(f);
}

std::optional<double> TextDocumentBox::SelFontSize() const
{
    return uniformCharValue<double>([this](const QTextCharFormat& f) {
        const double size = f.fontPointSize();
        return size > 0 ? size : m_defaultFontSize;
    });
}

void TextDocumentBox::setSelFontSize(double points)
{
    if (!(points > 0))
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    changeCharFormat(f);
}

std::optional<Alignment> TextDocumentBox::SelAlignment() const
{
    return uniformBlockValue<Alignment>(
        [](const QTextBlockFormat& f) { return toAlignment(f.alignment()); });
}

void TextDocumentBox::setSelAlignment(Alignment alignment)
{
    QTextBlockFormat f;
    f.setAlignment(toQtAlignment(alignment));
    QTextCursor c = boxCursor();
    ++m_formatOnly;
    c.mergeBlockFormat(f);
    --m_formatOnly;
}

std::optional<bool> TextDocumentBox::SelBullet() const
{
    return uniformBlockValue<bool>(
        [](const QTextBlockFormat& f) { return f.boolProperty(BulletProperty); });
}

void TextDocumentBox::setSelBullet(bool on)
{
    QTextBlockFormat f;
    f.setProperty(BulletProperty, on);
    QTextCursor c = boxCursor();
    ++m_formatOnly;
    c.mergeBlockFormat(f);
    --m_formatOnly;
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

ColorRuns TextDocumentBox::colorRuns() const
{
    return m_colors.runs(m_defaultFore);
}

ColorRuns TextDocumentBox::colorRuns(qsizetype start, qsizetype length) const
{
    ColorRuns out;
    if (this->length() == 0)
        return out;
    start = std::clamp<qsizetype>(start, 0, this->length());
    const qsizetype first = GetLineFromChar(start);
    const qsizetype last = GetLineFromChar(std::min(this->length(), start + std::max<qsizetype>(length, 0)));
    m_colors.appendRuns(out, first, last - first + 1, lineStart(first), m_defaultFore);
    return out;
}

void TextDocumentBox::applyColorRuns(const ColorRuns& runs)
{
    overlayColors(runs, true, true, true);
}

ColorSnapshot TextDocumentBox::colorSnapshot() const
{
    ColorSnapshot s;
    s.m_data = std::make_shared<const ColorModel>(m_colors.snapshot());
    return s;
}

void TextDocumentBox::restoreColors(const ColorSnapshot& snapshot)
{
    const auto* model = static_cast<const ColorModel*>(snapshot.m_data.get());
    if (!model) {
        resetColors();
        return;
    }
    // The model holds for this text only if its lines are the text's lines.
    // The box's own model has those, and is read faster than the document's
    // blocks (a page's first colours come this way).
    bool fits = model->lineCount() == m_colors.lineCount();
    for (qsizetype i = 0; fits && i < model->lineCount(); ++i)
        fits = model->line(i).length == m_colors.line(i).length;
    if (!fits) {
        const ColorRuns runs = model->runs(m_defaultFore);
        resetColors();
        applyColorRuns(runs);
        return;
    }
    m_colors = *model;
    // The snapshot's lines were drawn into layouts that no longer exist.
    m_colors.clearDrawn();
    colorsChanged();
}

namespace {

// Lays the runs over `model`, the colours of a text of `n` characters read
// through charAt, line by line, touching only the lines they cover. Runs out
// of order or overlapping apply one after the other. lineOf(pos) gives the
// line holding pos and the position it starts at. Returns whether a line
// changed.
template <class CharAt, class LineOf>
bool layRuns(ColorModel& model, qsizetype n, CharAt charAt, LineOf lineOf, const ColorRuns& runs,
             bool setColor, bool setBold, bool onlyDiffering, quint32 defaultFore)
{
    // A line end takes one format: a stretch that starts or ends between its
    // CR and LF is taken from the CR.
    auto snap = [&](qsizetype pos) {
        pos = std::clamp<qsizetype>(pos, 0, n);
        return pos > 0 && pos < n && charAt(pos) == u'\n' && charAt(pos - 1) == u'\r' ? pos - 1 : pos;
    };
    bool changed = false;
    qsizetype line = -1;
    qsizetype lineBegin = 0;
    std::vector<ColorModel::Change> changes;
    auto flush = [&] {
        if (changes.empty())
            return;
        changed = model.overlay(line, changes, defaultFore, onlyDiffering) || changed;
        changes.clear();
    };
    for (const ColorRun& r : runs) {
        qsizetype pos = snap(r.start);
        const qsizetype end = snap(r.start + std::max<qsizetype>(r.length, 0));
        if (pos >= end)
            continue;
        if (line < 0 || pos < lineBegin) {
            flush();
            std::tie(line, lineBegin) = lineOf(pos);
        } else if (!changes.empty() && pos < lineBegin + changes.back().offset + changes.back().length) {
            flush();  // overlaps what this line already takes
        }
        while (pos < end) {
            while (pos >= lineBegin + model.line(line).length && line + 1 < model.lineCount()) {
                flush();
                lineBegin += model.line(line).length;
                ++line;
            }
            const qsizetype to = std::min(end, lineBegin + model.line(line).length);
            if (to <= pos)
                break;
            changes.push_back(ColorModel::Change{pos - lineBegin, to - pos, {r.color, r.bold}, setColor, setBold});
            pos = to;
        }
    }
    flush();
    return changed;
}

} // namespace

void TextDocumentBox::overlayColors(const ColorRuns& runs, bool setColor, bool setBold,
                                    bool onlyDiffering)
{
    const auto charAt = [this](qsizetype i) { return this->charAt(i); };
    const auto lineOf = [this](qsizetype pos) {
        const qsizetype line = GetLineFromChar(pos);
        return std::pair<qsizetype, qsizetype>(line, lineStart(line));
    };
    if (layRuns(m_colors, length(), charAt, lineOf, runs, setColor, setBold, onlyDiffering, m_defaultFore))
        colorsChanged();
}

ColorSnapshot TextDocumentBox::colorsFor(const QString& text, const ColorRuns& runs, quint32 defaultFore)
{
    const QString boxText = toBoxText(text);
    auto model = std::make_shared<ColorModel>();
    model->reset(boxText);
    std::vector<qsizetype> starts;  // of each line, made when first asked
    const auto charAt = [&boxText](qsizetype i) { return boxText.at(i); };
    const auto lineOf = [&](qsizetype pos) {
        if (starts.empty()) {
            starts.reserve(size_t(model->lineCount()));
            qsizetype at = 0;
            for (qsizetype i = 0; i < model->lineCount(); ++i) {
                starts.push_back(at);
                at += model->line(i).length;
            }
        }
        // The last line starting at or before pos; an empty last line shares
        // its start with the end of the text.
        const qsizetype line = qsizetype(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
        return std::pair<qsizetype, qsizetype>(line, starts[size_t(line)]);
    };
    layRuns(*model, boxText.size(), charAt, lineOf, runs, true, true, true, defaultFore);
    ColorSnapshot s;
    s.m_data = std::move(model);
    return s;
}

const QTextCharFormat& TextDocumentBox::drawFormat(ColorModel::Format format)
{
    const quint64 key = quint64(format.color) | (quint64(format.bold) << 32);
    auto it = m_drawFormats.find(key);
    if (it == m_drawFormats.end()) {
        QTextCharFormat f;
        if (format.color != ColorModel::NoColor)
            f.setForeground(toQColor(format.color));
        if (format.bold)
            f.setFontWeight(QFont::Bold);
        it = m_drawFormats.insert(key, f);
    }
    return *it;
}

bool TextDocumentBox::drawColors(const QTextBlock& block, qsizetype number, bool weightOnly, qsizetype mostRanges)
{
    if (number < 0 || number >= m_colors.lineCount() || m_colors.drawn(number))
        return false;
    m_colors.setDrawn(number);
    ++m_drawnSinceForgetting;
    QTextLayout* layout = block.layout();
    if (!layout)
        return false;
    QList<QTextLayout::FormatRange> ranges;
    const ColorModel::Line& line = m_colors.line(number);
    const int textLength = block.length() - 1;
    int pos = 0;
    for (const ColorModel::Segment& s : line.segments) {
        const int from = pos;
        const int to = int(std::min<qsizetype>(pos + s.length, textLength));
        pos += int(s.length);
        if (from >= to)
            break;
        if (weightOnly) {
            if (!s.format.bold)
                continue;
            // Bold stretches of several colours are one stretch of weight.
            if (!ranges.isEmpty() && ranges.back().start + ranges.back().length == from) {
                ranges.back().length += to - from;
                continue;
            }
            ranges.append(QTextLayout::FormatRange{from, to - from, drawFormat(ColorModel::Format{ColorModel::NoColor, true})});
            continue;
        }
        if (s.format.color == ColorModel::NoColor && !s.format.bold)
            continue;  // the palette's colour, the font's weight
        ranges.append(QTextLayout::FormatRange{from, to - from, drawFormat(s.format)});
    }
    if (mostRanges >= 0 && ranges.size() > mostRanges)
        ranges.resize(mostRanges);
    // New formats lay the block out again: the same ones need not.
    if (ranges == layout->formats())
        return false;
    layout->setFormats(ranges);
    return true;
}

QList<QTextLayout::FormatRange> TextDocumentBox::colorFormats(qsizetype number, int from, int to)
{
    QList<QTextLayout::FormatRange> ranges;
    if (number < 0 || number >= m_colors.lineCount() || from >= to)
        return ranges;
    int pos = from;
    m_colors.forEach(number, from, to - from, [&](qsizetype length, ColorModel::Format format) {
        if (format.color != ColorModel::NoColor || format.bold)
            ranges.append(QTextLayout::FormatRange{pos - from, int(length), drawFormat(format)});
        pos += int(length);
    });
    return ranges;
}

void TextDocumentBox::redrawAllColors()
{
    m_colors.clearDrawn();
}

void TextDocumentBox::forgetColorsOutside(qsizetype first, qsizetype last)
{
    m_drawnSinceForgetting = 0;
    if (m_colors.lineCount() != m_doc->blockCount())
        return;
    int from = -1;
    int to = -1;
    QTextBlock b;
    qsizetype number = -1;  // b's
    for (qsizetype i = 0; i < m_colors.lineCount(); ++i) {
        if (!m_colors.drawn(i) || (i >= first && i <= last))
            continue;
        m_colors.setUndrawn(i);
        // Lines drawn are mostly near each other: the next one is reached
        // from the one before.
        if (b.isValid() && i - number <= 64) {
            for (; b.isValid() && number < i; ++number)
                b = b.next();
        } else {
            b = m_doc->findBlockByNumber(int(i));
            number = i;
        }
        if (!b.isValid() || !b.layout() || b.layout()->formats().isEmpty())
            continue;
        b.layout()->clearFormats();
        if (from < 0)
            from = b.position();
        to = b.position() + b.length();
    }
    // Each cleared layout told the document that its block changed; the
    // layouts of the blocks between are only emptied, to be laid out again
    // when shown.
    if (from >= 0)
        m_doc->markContentsDirty(from, to - from);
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

RichDocument TextDocumentBox::richDocument() const
{
    RichDocument d;
    d.text = Text();
    d.defaultFontName = m_defaultFontName;
    d.defaultFontSize = m_defaultFontSize;
    // Colour and weight from the model, the rest from the document's
    // character formats: both cover the text in order.
    const ColorRuns colors = colorRuns();
    qsizetype k = 0;
    forEachFormat(m_doc, 0, m_doc->characterCount() - 1,
                  [&](qsizetype pos, qsizetype len, const QTextCharFormat& f) {
                      CharFormat cf;
                      cf.italic = f.fontItalic();
                      cf.underline = f.fontUnderline();
                      cf.strike = f.fontStrikeOut();
                      cf.fontName = familyOf(f);
                      cf.fontSize = std::max(0.0, f.fontPointSize());
                      for (const qsizetype end = pos + len; pos < end;) {
                          while (k + 1 < colors.size() && colors[k].start + colors[k].length <= pos)
                              ++k;
                          qsizetype to = end;
                          if (k < colors.size()) {
                              cf.color = colors[k].color;
                              cf.bold = colors[k].bold;
                              to = std::min(end, std::max(pos + 1, colors[k].start + colors[k].length));
                          }
                          if (!d.runs.isEmpty() && d.runs.last().format == cf
                              && d.runs.last().start + d.runs.last().length == pos)
                              d.runs.last().length += to - pos;
                          else
                              d.runs.append(FormatRun{pos, to - pos, cf});
                          pos = to;
                      }
                  });
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        d.paragraphs.append(ParagraphFormat{toAlignment(bf.alignment()), bf.boolProperty(BulletProperty)});
    }
    return d;
}

void TextDocumentBox::setRichDocument(const RichDocument& d)
{
    setDefaultFormat(d.defaultFontName, d.defaultFontSize, m_defaultFore, m_defaultBack);
    setText(d.text);
    QTextCursor c(m_doc);
    ColorRuns colors;
    ++m_formatOnly;
    c.beginEditBlock();
    for (const FormatRun& r : d.runs) {
        colors.append(ColorRun{r.start, r.length, r.format.color, r.format.bold});
        if (!r.format.italic && !r.format.underline && !r.format.strike
            && r.format.fontName.isEmpty() && !(r.format.fontSize > 0))
            continue;  // the text as loaded has none of them
        const int qs = toQtPosition(r.start);
        const int qe = toQtPosition(r.start + r.length);
        if (qs >= qe)
            continue;
        QTextCharFormat f;
        f.setFontItalic(r.format.italic);
        f.setFontUnderline(r.format.underline);
        f.setFontStrikeOut(r.format.strike);
        if (!r.format.fontName.isEmpty())
            f.setFontFamilies(QStringList{r.format.fontName});
        if (r.format.fontSize > 0)
            f.setFontPointSize(r.format.fontSize);
        c.setPosition(qs);
        c.setPosition(qe, QTextCursor::KeepAnchor);
        c.setCharFormat(f);
    }
    QTextBlock b = m_doc->begin();
    for (const ParagraphFormat& p : d.paragraphs) {
        if (!b.isValid())
            break;
        QTextBlockFormat bf;
        bf.setAlignment(toQtAlignment(p.alignment));
        bf.setProperty(BulletProperty, p.bullet);
        c.setPosition(b.position());
        c.setBlockFormat(bf);
        b = b.next();
    }
    c.endEditBlock();
    --m_formatOnly;
    // Every run's colour is the character's own, even where it equals the
    // default one.
    overlayColors(colors, true, true, false);
}

} // namespace platform
