// The colour layer: colour and weight per line, laid over runs and drawn
// through the block layouts' formats.
#include "platform/TextDocumentBox.h"
#include "platform/StandardDialogs.h"
#include "platform/TextDocumentBoxDetail.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <tuple>
#include <vector>

namespace platform {

using namespace boxdetail;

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
            f.setForeground(valueToColor(format.color));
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

} // namespace platform
