/*
 * Builds the table builder's HTML text from a TableFields record in one pass: an optional centre
 * wrapper, the table tag with each non-empty setting as an attribute, an optional title head, then
 * one row per data row and one cell per column. Widths come from twips divided by 15, either as
 * fractional pixels or, in percentage mode, as each column's whole-number share of the rounded
 * total. Each cell's text passes through crlfLines and then TextImport::textToXhtml, after any
 * image tag.
 */
#include "builders/TableMarkup.h"

#include "document/TextImport.h"
#include "platform/Universal.h"

#include <cmath>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Sizes in pixels keep their fraction: 1900 twips is 126.666666666667.
QString number(double value) { return QString::number(value, 'g', 15); }

// An empty value writes nothing at all, so unset settings leave no empty attribute behind; "5" for
// border gives ` border="5"`.
QString attribute(const char* name, const QString& value)
{
    return value.isEmpty() ? QString() : QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
}

// Only the low 24 bits count, and black is written when Universal::htmlColorText has no text for
// the value.
QString colorText(quint32 value) { return Universal::htmlColorText(value & 0xFFFFFF).value_or(QStringLiteral("#000000")); }

// (twips / 15) / totalPixels * 100 rounded down, in whole numbers: in
// floating point 29 of 100 pixels came out as 28.999... and was written 28%.
qint64 percentOfTotal(qint64 twips, qint64 totalPixels)
{
    // Scaling both sides into integers keeps the division exact: 435 twips of 100 pixels is 43500
    // / 1500 = 29. C++ division truncates toward zero, so a negative numerator with a remainder is
    // moved one lower: -100 / 1500 truncates to 0 and becomes -1.
    const qint64 numerator = twips * 100;
    const qint64 denominator = totalPixels * 15;
    qint64 quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient;  // down, not toward zero
    return quotient;
}

// Any line break as CR LF, as a rich-text box gives text back.
QString crlfLines(QString text)
{
    // The order matters: CR LF pairs are first folded to LF so they are not doubled, lone CRs
    // follow, then every LF is widened. "a\r\nb\rc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.replace(CRLF, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), CRLF);
    return text;
}

} // namespace

QString generateTable(const TableFields& f)
{
    const qsizetype cols = f.columnWidths.size();
    // The total is 64-bit: a grid wider than 32767 twips is a plain case, not
    // an overflow.
    qint64 totalTwips = 0;
    for (int w : f.columnWidths)
        totalTwips += w;
    const auto totalPixels = qint64(std::nearbyint(double(totalTwips) / 15.0));  // halves to even

    const bool centre = f.align == QLatin1String("center");
    QString out = CRLF;
    out += QStringLiteral("<!-- Begin Table -->") + CRLF;
    if (centre)
        out += QStringLiteral("<center>") + CRLF;

    QString table = QStringLiteral("<table");
    // The align value is written without quotes, unlike the other attributes.
    if (!f.align.isEmpty())
        table += QStringLiteral(" align=") + f.align;
    table += attribute("border", f.border) + attribute("bordercolor", f.borderColor)
             + attribute("cellpadding", f.cellPadding) + attribute("cellspacing", f.cellSpacing)
             + attribute("frame", f.frame) + attribute("rules", f.rules) + attribute("gradangle", f.gradAngle)
             + attribute("gradcolor", f.gradColor) + attribute("transparency", f.transparency);
    if (f.percentWidth)
        table += QStringLiteral(" width=\"%1\"").arg(f.tableWidth);
    out += table + QStringLiteral(">") + CRLF;

    if (!f.title.isEmpty()) {
        out += QStringLiteral("<thead>") + CRLF + QStringLiteral("<tr>") + CRLF;
        // The title cell spans every data column.
        out += QStringLiteral("<th colspan=\"%1\">%2</th>").arg(cols).arg(f.title) + CRLF;
        out += QStringLiteral("</tr>") + CRLF + QStringLiteral("</thead>") + CRLF + QStringLiteral("<tbody>") + CRLF;
    }

    for (qsizetype r = 0; r < f.cells.size(); ++r) {
        out += QStringLiteral("<tr>") + CRLF;
        const QList<TableCell>& row = f.cells[r];
        // Cells past the last column width are left out, and a short row simply ends early with
        // fewer cells.
        for (qsizetype c = 0; c < cols && c < row.size(); ++c) {
            const TableCell& cell = row[c];
            const double pixels = f.columnWidths[c] / 15.0;
            QString width;
            if (!f.percentWidth)
                width = number(pixels);
            else if (totalPixels > 0)
                width = QString::number(percentOfTotal(f.columnWidths[c], totalPixels)) + QLatin1Char('%');
            else
                width = QStringLiteral("0%");  // no width to share out
            QString td = QStringLiteral("<td width=\"%1\"").arg(width);
            // A row with no height entry gets no height attribute even when heights are on.
            if (f.cellHeights && r < f.rowHeights.size())
                td += QStringLiteral(" height=\"%1\"").arg(number(f.rowHeights[r] / 15.0));
            if (!f.transparentBackgrounds) {
                // 0 is no colour of its own: white. The 1 that stands for a
                // chosen black is written as black.
                QString bg = cell.backColor == 0 ? QStringLiteral("#FFFFFF") : colorText(cell.backColor);
                if (bg == QLatin1String("#010000"))
                    bg = QStringLiteral("#000000");
                td += QStringLiteral(" bgcolor=\"%1\"").arg(bg);
            }
            td += attribute("align", f.textAlign) + attribute("valign", f.textVAlign);
            out += td + QStringLiteral(">") + CRLF;

            QString style = QStringLiteral("<span style=\"");
            if (f.textColors)
                style += QStringLiteral("color: %1; ").arg(colorText(cell.foreColor));
            style += QStringLiteral("font-size: %1pt\">").arg(number(cell.fontSize));
            out += style + CRLF;
            QString content;
            if (!cell.image.isEmpty())
                content = QStringLiteral("<img src=\"%1\">").arg(cell.image);
            // An image and text may both appear: the img tag comes first in the same span.
            content += TextImport::textToXhtml(crlfLines(cell.text));
            out += content + CRLF;
            out += QStringLiteral("</span>") + CRLF + QStringLiteral("</td>") + CRLF;
        }
        out += QStringLiteral("</tr>") + CRLF;
    }

    if (!f.title.isEmpty())
        out += QStringLiteral("</tbody>") + CRLF;
    out += QStringLiteral("</table>") + CRLF;
    if (centre)
        out += QStringLiteral("</center>") + CRLF;
    out += QStringLiteral("<!-- End Table -->");
    return out;
}
