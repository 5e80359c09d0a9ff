#pragma once
// The colour and weight of every character of a box's text, kept per line so
// that an edit or a partial colouring touches only the lines it covers and
// never copies the whole document's runs. Offsets count in the CR LF text; a
// line covers its characters and its CR LF (the last line has none), so a
// line end has one colour.
#include "platform/RichText.h"

#include <QStringView>

#include <vector>

namespace platform {

class ColorModel {
public:
    // No character can be given this value: the character has no colour of
    // its own and shows the box's default colour, whatever that becomes.
    static constexpr quint32 NoColor = 0xFF000000u;

    struct Format {
        quint32 color = NoColor;
        bool bold = false;
        friend bool operator==(const Format&, const Format&) = default;
    };
    struct Segment {
        qsizetype length = 0;
        Format format;
    };
    struct Line {
        qsizetype length = 0;
        std::vector<Segment> segments;  // empty: the whole line plain
        // The view's layout of this line shows its formats. A view that
        // draws lines only as they are shown clears it on every change.
        bool drawn = false;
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

    qsizetype lineCount() const { return qsizetype(m_lines.size()); }
    const Line& line(qsizetype i) const { return m_lines[size_t(i)]; }
    void setDrawn(qsizetype i) { m_lines[size_t(i)].drawn = true; }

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
            const Line& l = m_lines[size_t(i)];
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
    std::vector<Line> m_lines;
};

} // namespace platform
