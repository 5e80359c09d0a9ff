/*
 * Implements the per-line format store. reset builds plain lines in chunks of ChunkLines, and
 * replace splices an edit into the lines it covers. overlay lays colour changes over one line, and
 * runs/appendRuns flatten lines into merged ColorRuns. Chunks are shared with snapshots, and every
 * write goes through writable(), which copies a chunk only while another model holds it. After a
 * structural change, renumber rebuilds m_firstLine, and the drawn flags of the touched lines are
 * cleared so the view lays them out again.
 */
#include "platform/ColorModel.h"

#include <algorithm>

namespace platform {

namespace {

using Segment = ColorModel::Segment;
using Format = ColorModel::Format;

// Empty stretches are dropped, and a stretch with the same format as the previous segment extends
// it, so built lists hold no empty or adjacent equal segments; (3, red) then (2, red) gives one
// (5, red).
void appendSegment(std::vector<Segment>& out, qsizetype length, Format format)
{
    if (length <= 0)
        return;
    if (!out.empty() && out.back().format == format)
        out.back().length += length;
    else
        out.push_back(Segment{quint32(length), format});
}

// The segments of `line`, a plain line made one segment.
void appendLine(std::vector<Segment>& out, const ColorModel::Line& line)
{
    if (line.segments.empty())
        appendSegment(out, line.length, Format{});
    else
        for (const Segment& s : line.segments)
            appendSegment(out, s.length, s.format);
}

// The part [from, to) of `segments`.
void appendPart(std::vector<Segment>& out, const std::vector<Segment>& segments, qsizetype from,
                qsizetype to)
{
    // Each segment is clipped to [from, to). With segments of length 4 and 6 and the window [2,
    // 7), the first gives 2 characters and the second 3.
    qsizetype pos = 0;
    for (const Segment& s : segments) {
        const qsizetype a = std::max(pos, from);
        const qsizetype b = std::min(pos + s.length, to);
        if (a < b)
            appendSegment(out, b - a, s.format);
        pos += s.length;
        if (pos >= to)
            break;
    }
}

// A line of one plain stretch keeps no segments.
void normalise(std::vector<Segment>& segments)
{
    // An empty vector already means the whole line is plain, so a lone default segment is stored
    // as none.
    if (segments.size() == 1 && segments.front().format == Format{})
        segments.clear();
}

} // namespace

void ColorModel::reset(QStringView text)
{
    m_chunks.clear();
    m_firstLine.clear();
    m_lineCount = 0;
    m_hint = 0;
    auto chunk = std::make_shared<Chunk>();
    chunk->reserve(ChunkLines);
    auto add = [&](qsizetype length) {
        // A full chunk is closed before the next line goes in. Its first line is m_lineCount minus
        // its size: 0 for the first chunk, 256 for the second.
        if (chunk->size() == ChunkLines) {
            m_firstLine.push_back(m_lineCount - qsizetype(chunk->size()));
            m_chunks.push_back(std::move(chunk));
            chunk = std::make_shared<Chunk>();
            chunk->reserve(ChunkLines);
        }
        chunk->push_back(Line{length, {}});
        ++m_lineCount;
    };
    // Each CR LF stays with its line, so "ab\r\ncd" gives lengths 4 and 2. The text after the last
    // CR LF always makes one more line, so empty text gives one line of length 0.
    qsizetype start = 0;
    for (qsizetype i = text.indexOf(u"\r\n"); i >= 0; i = text.indexOf(u"\r\n", i + 2)) {
        add(i + 2 - start);
        start = i + 2;
    }
    add(text.size() - start);
    m_firstLine.push_back(m_lineCount - qsizetype(chunk->size()));
    m_chunks.push_back(std::move(chunk));
    m_drawn.assign(size_t(m_lineCount), char(0));
}

ColorModel ColorModel::snapshot() const
{
    // Only the chunk pointers and the index are copied. The copy's drawn flags are empty, so
    // clearDrawn must run before its drawn() is read.
    ColorModel copy;
    copy.m_chunks = m_chunks;
    copy.m_firstLine = m_firstLine;
    copy.m_lineCount = m_lineCount;
    copy.m_drawn.clear();
    return copy;
}

qsizetype ColorModel::textLength() const
{
    qsizetype n = 0;
    for (const auto& chunk : m_chunks)
        for (const Line& l : *chunk)
            n += l.length;
    return n;
}

ColorModel::Chunk& ColorModel::writable(size_t c)
{
    // A use_count above one means a snapshot still holds this chunk. The chunk is copied before
    // the write, so the snapshot keeps the old lines.
    std::shared_ptr<Chunk>& p = m_chunks[c];
    if (p.use_count() > 1)
        p = std::make_shared<Chunk>(*p);
    return *p;
}

ColorModel::Line& ColorModel::writableLine(qsizetype i)
{
    const size_t c = chunkOf(i);
    return writable(c)[size_t(i - m_firstLine[c])];
}

// Many lines pasted or split into one chunk would make the next copy of it
// as dear as copying the page; cut it back to chunks of the usual size.
void ColorModel::splitLarge(size_t c)
{
    // Chunks of up to twice ChunkLines stay whole. A 700-line chunk keeps its first 256 lines and
    // gives new chunks of 256 and 188. m_firstLine is only resized here, so the caller must
    // renumber.
    if (m_chunks[c]->size() <= 2 * ChunkLines)
        return;
    Chunk& big = writable(c);
    std::vector<std::shared_ptr<Chunk>> pieces;
    for (size_t at = ChunkLines; at < big.size(); at += ChunkLines) {
        const size_t to = std::min(big.size(), at + ChunkLines);
        pieces.push_back(std::make_shared<Chunk>(std::make_move_iterator(big.begin() + at),
                                                 std::make_move_iterator(big.begin() + to)));
    }
    big.resize(ChunkLines);
    m_chunks.insert(m_chunks.begin() + qsizetype(c) + 1, std::make_move_iterator(pieces.begin()),
                    std::make_move_iterator(pieces.end()));
    m_firstLine.resize(m_chunks.size());
}

void ColorModel::renumber(size_t from)
{
    m_firstLine.resize(m_chunks.size());
    // Chunks before `from` keep their first lines, and each later chunk starts where the previous
    // one ends. The hint is reset because chunk positions may have shifted.
    qsizetype first = from == 0 ? 0 : m_firstLine[from - 1] + qsizetype(m_chunks[from - 1]->size());
    for (size_t c = from; c < m_chunks.size(); ++c) {
        m_firstLine[c] = first;
        first += qsizetype(m_chunks[c]->size());
    }
    m_hint = 0;
}

ColorModel::Format ColorModel::formatAt(qsizetype i, qsizetype offset) const
{
    if (i < 0 || i >= lineCount())
        return {};
    qsizetype pos = 0;
    for (const Segment& s : line(i).segments) {
        pos += s.length;
        if (offset < pos)
            return s.format;
    }
    return {};
}

qsizetype ColorModel::replace(qsizetype i, qsizetype offset, qsizetype removed, QStringView inserted,
                              Format format)
{
    const qsizetype count = lineCount();
    if (i < 0 || i >= count || offset < 0 || removed < 0)
        return -1;
    // The stretch starts before the line's own line end.
    const qsizetype firstLength = line(i).length;
    // The stretch must start on line i before its CR LF; the last line has none and may be reached
    // up to its end. On "abc\r\n" the offset may be at most 3.
    if (offset > (i + 1 < count ? firstLength - 2 : firstLength))
        return -1;
    // Lines [i, last] hold the removed stretch; everything after it up to
    // the end of `last` stays and holds no line end but the last one.
    const qsizetype end = offset + removed;
    qsizetype last = i;
    qsizetype covered = firstLength;
    // Lines join while the removed stretch reaches their end. When end == covered the CR LF is
    // removed, so the next line joins the remnant. With lines of 5 and 4, offset 3 and removed 2,
    // end 5 equals covered 5, so line i+1 joins and covered becomes 9.
    while (end >= covered && last + 1 < count) {
        ++last;
        covered += line(last).length;
    }
    if (end > covered)
        return -1;

    // The old lines' formats are flattened into one list. [offset, end) is cut out, the inserted
    // text takes its place with `format`, and the remnant up to `covered` follows.
    std::vector<Segment> old;
    for (qsizetype k = i; k <= last; ++k)
        appendLine(old, line(k));
    std::vector<Segment> joined;
    appendPart(joined, old, 0, offset);
    appendSegment(joined, inserted.size(), format);
    appendPart(joined, old, end, covered);

    std::vector<qsizetype> lengths;
    qsizetype lineStart = 0;
    // The result is cut again at each CR LF of the inserted text, counting from line i's start.
    // Continuing the example with inserted "x\r\ny", the new lengths are 3+1+2 = 6, then 1 + (9 −
    // 5) = 5.
    for (qsizetype at = inserted.indexOf(u"\r\n"); at >= 0; at = inserted.indexOf(u"\r\n", at + 2)) {
        lengths.push_back(offset + at + 2 - lineStart);
        lineStart = offset + at + 2;
    }
    lengths.push_back(offset + inserted.size() + (covered - end) - lineStart);

    std::vector<Line> fresh(lengths.size());
    qsizetype pos = 0;
    for (size_t k = 0; k < lengths.size(); ++k) {
        fresh[k].length = lengths[k];
        appendPart(fresh[k].segments, joined, pos, pos + lengths[k]);
        normalise(fresh[k].segments);
        fresh[k].segments.shrink_to_fit();
        pos += lengths[k];
    }
    const size_t ca = chunkOf(i);
    const size_t cb = chunkOf(last);
    const qsizetype oa = i - m_firstLine[ca];
    const qsizetype ob = last - m_firstLine[cb];
    const qsizetype oldCount = last - i + 1;
    const qsizetype freshCount = qsizetype(fresh.size());
    if (ca == cb) {
        Chunk& chunk = writable(ca);
        const auto from = chunk.begin() + oa;
        const qsizetype same = std::min(oldCount, freshCount);
        std::move(fresh.begin(), fresh.begin() + same, from);
        if (oldCount > same)
            chunk.erase(from + same, from + oldCount);
        else
            chunk.insert(from + same, std::make_move_iterator(fresh.begin() + same),
                         std::make_move_iterator(fresh.end()));
    } else {
        // The changed lines span chunks: they and the rest of their chunks
        // become one chunk.
        auto merged = std::make_shared<Chunk>();
        const Chunk& a = *m_chunks[ca];
        const Chunk& b = *m_chunks[cb];
        merged->reserve(size_t(oa) + fresh.size() + (b.size() - size_t(ob) - 1));
        merged->insert(merged->end(), a.begin(), a.begin() + oa);
        merged->insert(merged->end(), std::make_move_iterator(fresh.begin()),
                       std::make_move_iterator(fresh.end()));
        merged->insert(merged->end(), b.begin() + ob + 1, b.end());
        m_chunks[ca] = std::move(merged);
        m_chunks.erase(m_chunks.begin() + qsizetype(ca) + 1, m_chunks.begin() + qsizetype(cb) + 1);
    }
    m_lineCount += freshCount - oldCount;
    // splitLarge runs before renumber because it leaves m_firstLine only resized; renumber from ca
    // then sets it for the pieces and every later chunk.
    splitLarge(ca);
    renumber(ca);
    // Only a change in the number of lines moves the flags after them.
    const auto drawnFrom = m_drawn.begin() + i;
    const qsizetype same = std::min(oldCount, freshCount);
    // The replaced lines' flags are cleared so the view lays them out again. Two old lines
    // becoming three clears 2 flags and inserts 1.
    std::fill(drawnFrom, drawnFrom + same, char(0));
    if (oldCount > same)
        m_drawn.erase(drawnFrom + same, drawnFrom + oldCount);
    else if (freshCount > same)
        m_drawn.insert(drawnFrom + same, size_t(freshCount - same), char(0));
    return freshCount;
}

namespace {

// Walks `segments` split at the changes' edges: fn(length, old, new).
template <class Fn>
void walkOverlay(const Segment* segments, size_t count, const std::vector<ColorModel::Change>& changes,
                 quint32 defaultFore, bool onlyDiffering, Fn fn)
{
    // A character with no colour of its own is compared as defaultFore, so plain text and text
    // coloured with the default count as showing the same.
    auto shown = [defaultFore](Format f) {
        if (f.color == ColorModel::NoColor)
            f.color = defaultFore;
        return f;
    };
    size_t c = 0;
    qsizetype pos = 0;
    for (const Segment* s = segments; s != segments + count; ++s) {
        const qsizetype end = pos + s->length;
        qsizetype at = pos;
        while (at < end) {
            while (c < changes.size() && changes[c].offset + changes[c].length <= at)
                ++c;
            if (c < changes.size() && changes[c].offset <= at) {
                const ColorModel::Change& ch = changes[c];
                const qsizetype to = std::min(end, ch.offset + ch.length);
                Format f = s->format;
                // With onlyDiffering, a stretch whose shown colour and weight both equal the
                // change's keeps its stored format, so NoColor is not replaced by an explicit
                // default colour. Only the fields flagged by setColor and setBold are taken.
                if (!onlyDiffering || !(shown(s->format) == shown(ch.format))) {
                    if (ch.setColor)
                        f.color = ch.format.color;
                    if (ch.setBold)
                        f.bold = ch.format.bold;
                }
                fn(to - at, s->format, f);
                at = to;
            } else {
                const qsizetype to = c < changes.size() ? std::min(end, changes[c].offset) : end;
                fn(to - at, s->format, s->format);
                at = to;
            }
        }
        pos = end;
    }
}

} // namespace

bool ColorModel::overlay(qsizetype i, const std::vector<Change>& changes, quint32 defaultFore,
                         bool onlyDiffering)
{
    if (i < 0 || i >= lineCount() || changes.empty())
        return false;
    const Line& line = this->line(i);
    // A plain line is read as one default segment spanning it, so both walks see the same input.
    const Segment plain{quint32(line.length), Format{}};
    const Segment* segments = line.segments.empty() ? &plain : line.segments.data();
    const size_t count = line.segments.empty() ? 1 : line.segments.size();
    // Colouring an unchanged page again changes nothing: find that out
    // without building the line anew.
    bool changed = false;
    walkOverlay(segments, count, changes, defaultFore, onlyDiffering,
                [&](qsizetype, Format was, Format now) { changed = changed || !(was == now); });
    if (!changed)
        return false;
    // Built in a buffer kept between calls and stored at its exact size:
    // growing a line's own vector would leave room unused on every line of
    // a page.
    static thread_local std::vector<Segment> out;
    out.clear();
    walkOverlay(segments, count, changes, defaultFore, onlyDiffering,
                [&](qsizetype length, Format, Format now) { appendSegment(out, length, now); });
    normalise(out);
    // writableLine copies the chunk first if a snapshot shares it. Clearing the line's drawn flag
    // makes the view draw it again.
    writableLine(i).segments = std::vector<Segment>(out.begin(), out.end());
    m_drawn[size_t(i)] = 0;
    return true;
}

ColorRuns ColorModel::runs(quint32 defaultFore) const
{
    // Counting one run per segment, or one for a plain line, lets the output be reserved once;
    // merging may leave fewer runs.
    qsizetype segments = 0;
    for (const auto& chunk : m_chunks)
        for (const Line& l : *chunk)
            segments += l.segments.empty() ? 1 : qsizetype(l.segments.size());
    ColorRuns out;
    out.reserve(segments);
    appendRuns(out, 0, lineCount(), 0, defaultFore);
    return out;
}

void ColorModel::appendRuns(ColorRuns& out, qsizetype first, qsizetype count, qsizetype start,
                            quint32 defaultFore) const
{
    qsizetype pos = start;
    auto append = [&](qsizetype length, Format f) {
        if (length <= 0)
            return;
        const quint32 color = f.color == NoColor ? defaultFore : f.color;
        if (!out.isEmpty()) {
            ColorRun& last = out.last();
            // A stretch merges only when colour, weight and position all continue the last run.
            // Since NoColor is resolved first, a plain stretch after one explicitly in defaultFore
            // joins it.
            if (last.color == color && last.bold == f.bold && last.start + last.length == pos) {
                last.length += length;
                pos += length;
                return;
            }
        }
        out.append(ColorRun{pos, length, color, f.bold});
        pos += length;
    };
    // The range is clipped to the lines held, so a count running past the end stops at the last
    // line, and a negative first starts at 0.
    const qsizetype end = std::min(lineCount(), first + count);
    for (qsizetype i = std::max<qsizetype>(first, 0); i < end; ++i) {
        const Line& l = line(i);
        if (l.segments.empty())
            append(l.length, Format{});
        else
            for (const Segment& s : l.segments)
                append(s.length, s.format);
    }
}

} // namespace platform
