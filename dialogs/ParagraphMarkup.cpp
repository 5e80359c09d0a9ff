/*
 * Holds the paragraph builder's rules that need no window. It wraps converted text in a commented
 * paragraph frame, picks rich or plain text from a file name, flips toolbar toggles, and maps font
 * sizes to list items. It also slices and splices formatted documents. A RichDocument here pairs
 * text that uses CR LF line breaks with character runs of (start, length, format) and one
 * paragraph format per line. Slicing and splicing keep all three in step, using clipRuns for runs
 * and lineOf for line numbers, and neither changes the document it is given.
 */
#include "dialogs/ParagraphMarkup.h"

#include <algorithm>

using platform::FormatRun;
using platform::ParagraphFormat;
using platform::RichDocument;

QString generateParagraph(const QString& convertedXhtml)
{
    return QStringList{QStringLiteral("<!-- Begin Paragraph -->"), QStringLiteral("<p>"), convertedXhtml,
                       QStringLiteral("</p>"), QStringLiteral("<!-- End Paragraph -->")}
        .join(QStringLiteral("\r\n"));
}

platform::RichTextBox::FileFormat paragraphFileFormat(const QString& fileName)
{
    // The test looks for a substring, not the extension, so "notes.rtf.bak" also loads as rich
    // text.
    return fileName.contains(QLatin1String(".RTF"), Qt::CaseInsensitive) ? platform::RichTextBox::FileFormat::Rtf
                                                                          : platform::RichTextBox::FileFormat::Text;
}

bool toggledState(std::optional<bool> current)
{
    // An unknown or mixed state counts as off, so nullopt and false both give true, and only true
    // gives false.
    return !current.value_or(false);
}

QStringList paragraphFontSizes()
{
    return {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("18"), QStringLiteral("24"), QStringLiteral("36")};
}

int fontSizeItem(double points)
{
    const QStringList sizes = paragraphFontSizes();
    // The sizes are compared as numbers, so 12.0 finds item 2 ("12"), while 11 is not offered and
    // gives -1.
    for (int i = 0; i < sizes.size(); ++i)
        if (sizes[i].toDouble() == points)
            return i;
    return -1;
}

namespace {

// Runs of `runs` that overlap [from, to), clipped and moved by `shift`.
QVector<FormatRun> clipRuns(const QVector<FormatRun>& runs, qsizetype from, qsizetype to, qsizetype shift)
{
    QVector<FormatRun> out;
    for (const FormatRun& r : runs) {
        // Each run is clipped to the range and moved by shift. Example: a run at 5 of length 10
        // with range [8, 12) and shift -8 gives s 8 and e 12, which becomes a run at 0 of length
        // 4. Runs outside the range have s >= e and are dropped.
        const qsizetype s = std::max(r.start, from);
        const qsizetype e = std::min(r.start + r.length, to);
        if (s < e)
            out.append({s + shift, e - s, r.format});
    }
    return out;
}

qsizetype lineOf(const QString& text, qsizetype pos)
{
    // Only CR LF pairs count as line breaks, so a bare LF leaves the line number unchanged.
    return text.left(pos).count(QLatin1String("\r\n"));
}

ParagraphFormat paragraphAt(const RichDocument& doc, qsizetype line)
{
    if (doc.paragraphs.isEmpty())
        return {};
    // A line past the last paragraph format takes the last one, so a document with fewer formats
    // than lines still yields a format for each line.
    return doc.paragraphs[std::clamp<qsizetype>(line, 0, doc.paragraphs.size() - 1)];
}

} // namespace

RichDocument sliceRichDocument(const RichDocument& doc, qsizetype start, qsizetype length)
{
    // Out-of-range bounds are pulled into the text rather than failing. Start 50 in a 20-character
    // text becomes 20 and length becomes 0, which gives an empty slice.
    start = std::clamp<qsizetype>(start, 0, doc.text.size());
    length = std::clamp<qsizetype>(length, 0, doc.text.size() - start);
    RichDocument out;
    out.defaultFontName = doc.defaultFontName;
    out.defaultFontSize = doc.defaultFontSize;
    out.text = doc.text.mid(start, length);
    out.runs = clipRuns(doc.runs, start, start + length, -start);
    const qsizetype first = lineOf(doc.text, start);
    // N CR LF pairs mean N + 1 lines, so even an empty slice carries the paragraph format of the
    // line that holds start.
    const qsizetype lines = out.text.count(QLatin1String("\r\n")) + 1;
    for (qsizetype i = 0; i < lines; ++i)
        out.paragraphs.append(paragraphAt(doc, first + i));
    return out;
}

RichDocument spliceRichDocument(const RichDocument& doc, qsizetype start, qsizetype length,
                                const RichDocument& insert)
{
    start = std::clamp<qsizetype>(start, 0, doc.text.size());
    length = std::clamp<qsizetype>(length, 0, doc.text.size() - start);
    const qsizetype end = start + length;
    const qsizetype added = insert.text.size();

    RichDocument out = doc;
    out.text = doc.text.left(start) + insert.text + doc.text.mid(end);
    // Runs before the cut stay where they are, and inserted runs move by start. Runs after the cut
    // shift by added - length, so replacing 3 characters with 5 moves them 2 to the right.
    out.runs = clipRuns(doc.runs, 0, start, 0);
    for (FormatRun r : insert.runs) {
        r.start += start;
        out.runs.append(r);
    }
    out.runs += clipRuns(doc.runs, end, doc.text.size(), added - length);
    // The gap-filling pass below walks the runs in text order, so they must be sorted first.
    std::sort(out.runs.begin(), out.runs.end(), [](const FormatRun& a, const FormatRun& b) { return a.start < b.start; });
    // Text that the pasted document left without a run reads as plain text.
    QVector<FormatRun> covered;
    // at marks where the last run ended. A gap before the next run, or a tail after the last run,
    // gets a run with a default format, so the runs end up covering the whole text without holes.
    qsizetype at = 0;
    for (const FormatRun& r : std::as_const(out.runs)) {
        if (r.start > at)
            covered.append({at, r.start - at, {}});
        covered.append(r);
        at = r.start + r.length;
    }
    if (at < out.text.size())
        covered.append({at, out.text.size() - at, {}});
    out.runs = covered;

    const qsizetype startLine = lineOf(doc.text, start);
    const qsizetype endLine = lineOf(doc.text, end);
    const qsizetype docLines = doc.text.count(QLatin1String("\r\n")) + 1;
    const qsizetype insertLines = insert.text.count(QLatin1String("\r\n")) + 1;
    // Lines up to the one holding start keep doc's formats, and the first inserted line joins that
    // line. Each further inserted line brings insert's format, and the lines after the one holding
    // end follow from doc. Formats of lines inside the cut are dropped with the cut text.
    out.paragraphs.clear();
    for (qsizetype i = 0; i <= startLine; ++i)
        out.paragraphs.append(paragraphAt(doc, i));
    for (qsizetype i = 1; i < insertLines; ++i)
        out.paragraphs.append(paragraphAt(insert, i));
    for (qsizetype i = endLine + 1; i < docLines; ++i)
        out.paragraphs.append(paragraphAt(doc, i));
    return out;
}
