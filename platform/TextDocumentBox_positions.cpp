// Positions: the CR LF text against the document's, through the blocks
// last looked up.
#include "platform/TextDocumentBox.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace platform {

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

} // namespace platform
