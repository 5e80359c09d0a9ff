// The CR LF copy of the text, with its gap for edits, and the pieces that
// undo steps share.
#include "platform/TextDocumentBox.h"
#include "platform/TextDocumentBoxDetail.h"

#include <QTextDocument>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <system_error>

namespace platform {

using namespace boxdetail;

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

} // namespace platform
