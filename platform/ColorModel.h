#pragma once
// The colour and weight of every character of a box's text, kept per line so
// that an edit or a partial colouring touches only the lines it covers and
// never copies the whole document's runs. Offsets count in the CR LF text; a
// line covers its characters and its CR LF (the last line has none), so a
// line end has one colour.
//
// Lines are held in chunks shared between copies: a copy (an undo step) costs
// a pointer per chunk, and the first edit after it copies only the chunk it
// touches.
#include "platform/RichText.h"

#include <QStringView>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

class ColorModel {
public:
    // No character can be given this value: the character has no colour of
    // its own and shows the box's default colour, whatever that becomes.
    static constexpr quint32 NoColor = 0x7F000000u;

    // Colour and weight in one word, and a segment in two: a page has a
    // stretch of its own every few characters, millions on a large page.
    struct Format {
        quint32 color : 31 = NoColor;
        bool bold : 1 = false;
        friend bool operator==(const Format&, const Format&) = default;
    };
    static_assert(sizeof(Format) == 4);
    struct Segment {
        quint32 length = 0;  // a line is shorter than a text document can hold
        Format format;
    };
    static_assert(sizeof(Segment) == 8);
    struct Line {
        qsizetype length = 0;
        std::vector<Segment> segments;  // empty: the whole line plain
    };
    // A stretch of one line to give a colour, a weight or both.
    struct Change {
        qsizetype offset = 0;
        qsizetype length = 0;
        Format format;
        bool setColor = true;
        bool setBold = true;
    };

    ColorModel() { reset({}); }

    // One plain line per line of `text` (CR LF line ends).
    void reset(QStringView text);

    qsizetype lineCount() const { return m_lineCount; }
    const Line& line(qsizetype i) const
    {
        const size_t c = chunkOf(i);
        return (*m_chunks[c])[size_t(i - m_firstLine[c])];
    }
    // The view's layout of the line shows its formats: a view draws lines
    // only as they are shown, and every change of a line clears this. Each
    // copy keeps its own flags, since only one of them is on screen.
    bool drawn(qsizetype i) const { return m_drawn[size_t(i)] != 0; }
    void setDrawn(qsizetype i) { m_drawn[size_t(i)] = 1; }
    void setUndrawn(qsizetype i) { m_drawn[size_t(i)] = 0; }
    void clearDrawn() { m_drawn.assign(size_t(m_lineCount), char(0)); }
    // A copy for an undo step: it shares the lines and keeps no drawn flags
    // (clearDrawn gives them back), so that taking it copies nothing per
    // line.
    ColorModel snapshot() const;
    // The sum of the line lengths: the length of the text the model covers.
    qsizetype textLength() const;

    // The format of the character at `offset` of line `i`; plain past the end.
    Format formatAt(qsizetype i, qsizetype offset) const;

    // Replaces `removed` characters from `offset` of line `i` (they may run
    // over several lines) by `inserted` (CR LF line ends), which takes
    // `format`. Returns how many lines now stand where the changed ones
    // stood, or -1 (nothing changed) when the stretch does not fit the lines.
    qsizetype replace(qsizetype i, qsizetype offset, qsizetype removed, QStringView inserted,
                      Format format);

    // Lays `changes` (ordered, not overlapping, within the line) over line
    // `i`. With onlyDiffering a stretch that already shows the change's
    // colour and weight (NoColor counting as defaultFore) keeps its own
    // format. Returns whether the line changed.
    bool overlay(qsizetype i, const std::vector<Change>& changes, quint32 defaultFore,
                 bool onlyDiffering);

    // Visits [offset, offset + length) from line `i` on, over line ends:
    // fn(length, format) for each stretch of one format.
    template <class Fn>
    void forEach(qsizetype i, qsizetype offset, qsizetype length, Fn fn) const
    {
        for (; length > 0 && i < lineCount(); ++i, offset = 0) {
            const Line& l = line(i);
            if (l.segments.empty()) {
                const qsizetype n = std::min(length, l.length - offset);
                if (n > 0) {
                    fn(n, Format{});
                    length -= n;
                }
                continue;
            }
            qsizetype pos = 0;
            for (const Segment& s : l.segments) {
                const qsizetype from = std::max(pos, offset);
                const qsizetype to = std::min(pos + s.length, offset + length);
                if (from < to)
                    fn(to - from, s.format);
                pos += s.length;
                if (pos >= offset + length)
                    break;
            }
            length -= std::max<qsizetype>(0, std::min(l.length, offset + length) - offset);
        }
    }

    // The whole text's runs, NoColor read as defaultFore, merged.
    ColorRuns runs(quint32 defaultFore) const;
    // The same for `count` lines from line `first`, which starts at `start`.
    void appendRuns(ColorRuns& out, qsizetype first, qsizetype count, qsizetype start,
                    quint32 defaultFore) const;

private:
    using Chunk = std::vector<Line>;
    // Lines per chunk as they are built; a chunk that grows past twice this
    // is split again.
    static constexpr size_t ChunkLines = 256;

    size_t chunkOf(qsizetype i) const
    {
        size_t c = m_hint;
        if (c >= m_chunks.size() || i < m_firstLine[c]
            || i >= m_firstLine[c] + qsizetype(m_chunks[c]->size())) {
            c = size_t(std::upper_bound(m_firstLine.begin(), m_firstLine.end(), i)
                       - m_firstLine.begin()) - 1;
            m_hint = c;
        }
        return c;
    }
    // The chunk, copied first when another model shares it.
    Chunk& writable(size_t c);
    Line& writableLine(qsizetype i);
    void splitLarge(size_t c);
    void renumber(size_t from);

    std::vector<std::shared_ptr<Chunk>> m_chunks;  // never empty, no empty chunk
    std::vector<qsizetype> m_firstLine;            // the first line of each chunk
    std::vector<char> m_drawn;                     // per line
    qsizetype m_lineCount = 0;
    mutable size_t m_hint = 0;  // the chunk found last: lines are mostly walked in order
};

} // namespace platform
