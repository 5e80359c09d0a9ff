// The box's text and formats as a rich document, to and from the RTF reader
// and writer.
#include "platform/TextDocumentBox.h"
#include "platform/TextDocumentBoxDetail.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace platform {

using namespace boxdetail;

// Builds the RTF writer's view of the box: the text, one format run per stretch whose colour,
// weight and document character format all match, and one paragraph format per block.
RichDocument TextDocumentBox::richDocument() const
{
    RichDocument d;
    d.text = Text();
    d.defaultFontName = m_defaultFontName;
    d.defaultFontSize = m_defaultFontSize;
    // Colour and weight from the model, the rest from the document's
    // character formats: both cover the text in order.
    const ColorRuns colors = colorRuns();
    // Index into colors that only moves forward, as both the format callback and the colour runs
    // go through the text in order.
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
                          // Skips colour runs ending at or before pos but never past the last run,
                          // so k stays in range.
                          while (k + 1 < colors.size() && colors[k].start + colors[k].length <= pos)
                              ++k;
                          qsizetype to = end;
                          if (k < colors.size()) {
                              cf.color = colors[k].color;
                              cf.bold = colors[k].bold;
                              // The pos + 1 floor keeps the loop moving when the current colour
                              // run ends before pos; e.g. a span [0,10) over colour runs [0,4) and
                              // [4,10) yields runs [0,4) and [4,10).
                              to = std::min(end, std::max(pos + 1, colors[k].start + colors[k].length));
                          }
                          // Joins the piece to the previous run when it has the same format and
                          // starts where that run ends, so the runs stay as few as the formats
                          // allow.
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
    // Defaults go first and the text after, since setText replaces the whole document and would
    // drop any format applied before it.
    setDefaultFormat(d.defaultFontName, d.defaultFontSize, m_defaultFore, m_defaultBack);
    setText(d.text);
    QTextCursor c(m_doc);
    ColorRuns colors;
    // Raised for the whole edit block and lowered after it, as setText does around the document's
    // own change.
    ++m_formatOnly;
    c.beginEditBlock();
    for (const FormatRun& r : d.runs) {
        // Every run's colour is gathered, including runs skipped below.
        colors.append(ColorRun{r.start, r.length, r.format.color, r.format.bold});
        if (!r.format.italic && !r.format.underline && !r.format.strike
            && r.format.fontName.isEmpty() && !(r.format.fontSize > 0))
            continue;  // the text as loaded has none of them
        const int qs = toQtPosition(r.start);
        const int qe = toQtPosition(r.start + r.length);
        // A run that holds only the CR of a line end maps to an empty Qt range and is skipped.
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
    // Paragraph formats go to blocks in order: extra formats are dropped, and blocks beyond the
    // list keep what setText gave them.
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
