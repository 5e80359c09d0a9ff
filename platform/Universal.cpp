#include "platform/Universal.h"

#include "platform/StandardDialogs.h"
#include "platform/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace Universal {

std::optional<QString> htmlColorText(qint64 value)
{
    if (value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    // Padding comes before the byte pairs are swapped: 4095 is "000FFF",
    // written red first as "#FF0F00".
    const QString hex = QString::number(value, 16).toUpper().rightJustified(6, QLatin1Char('0'));
    return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

QString GetWindowsDir() { return QStringLiteral("/usr"); }

bool MoveEditToCell(QWidget& textBox, QTableWidget& grid)
{
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid())
        return false;
    const QRect cell = grid.visualRect(current);
    // The cell rectangle is in viewport coordinates; the box lives beside the
    // grid in the grid's parent.
    const QPoint topLeft = grid.viewport()->mapTo(&grid, cell.topLeft()) + grid.pos();
    textBox.move(topLeft);
    // The column's width, not the visual rectangle, which leaves out the grid line.
    textBox.resize(grid.columnWidth(current.column()), textBox.height());
    textBox.setVisible(true);
    return true;
}

namespace {

QTextCharFormat toCharFormat(const platform::CharFormat& f)
{
    QTextCharFormat out;
    out.setForeground(platform::valueToColor(f.color));
    out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(f.italic);
    out.setFontUnderline(f.underline);
    out.setFontStrikeOut(f.strike);
    if (!f.fontName.isEmpty())
        out.setFontFamilies({f.fontName});
    if (f.fontSize > 0)
        out.setFontPointSize(f.fontSize);
    return out;
}

// The box's content as a document laid out for `device`: its text in one
// block per line, each run in its own format.
void fillDocument(QTextDocument& doc, const platform::RichDocument& rich)
{
    QFont font(rich.defaultFontName);
    font.setStyleHint(QFont::Monospace);
    if (rich.defaultFontSize > 0)
        font.setPointSizeF(rich.defaultFontSize);
    doc.setDefaultFont(font);

    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    const QString& text = rich.text;
    auto insertPiece = [&](qsizetype start, qsizetype end, const QTextCharFormat& format) {
        QString piece;
        piece.reserve(end - start);
        for (qsizetype i = start; i < end; ++i) {
            const QChar c = text[i];
            if (c == u'\n' && i > 0 && text[i - 1] == u'\r')
                continue;  // the LF of a CR LF already made its line break
            piece += c == u'\r' ? QChar(u'\n') : c;
        }
        if (!piece.isEmpty())
            cursor.insertText(piece, format);
    };
    qsizetype done = 0;
    for (const platform::FormatRun& run : rich.runs) {
        const qsizetype start = std::clamp<qsizetype>(run.start, done, text.size());
        const qsizetype end = std::clamp<qsizetype>(run.start + run.length, start, text.size());
        insertPiece(done, start, QTextCharFormat());
        insertPiece(start, end, toCharFormat(run.format));
        done = end;
    }
    insertPiece(done, text.size(), QTextCharFormat());

    int line = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && line < rich.paragraphs.size(); b = b.next(), ++line) {
        Qt::Alignment align = Qt::AlignLeft;
        switch (rich.paragraphs[line].alignment) {
        case platform::Alignment::Left: continue;
        case platform::Alignment::Right: align = Qt::AlignRight; break;
        case platform::Alignment::Center: align = Qt::AlignHCenter; break;
        case platform::Alignment::Justify: align = Qt::AlignJustify; break;
        }
        QTextCursor at(b);
        QTextBlockFormat bf = b.blockFormat();
        bf.setAlignment(align);
        at.setBlockFormat(bf);
    }
    cursor.endEditBlock();
}

} // namespace

bool PrintRichText(const platform::RichTextBox& box, qint32 left, qint32 top, qint32 right, qint32 bottom,
                   QPrinter& printer)
{
    // Margins count from the paper's edges, whatever part of the paper the
    // printer itself cannot reach.
    printer.setFullPage(true);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    const QRectF body(paper.left() + left * dpiX / 1440.0, paper.top() + top * dpiY / 1440.0,
                      paper.width() - (double(left) + right) * dpiX / 1440.0,
                      paper.height() - (double(top) + bottom) * dpiY / 1440.0);
    if (body.width() < 1 || body.height() < 1)
        return false;

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDocumentMargin(0);
    fillDocument(doc, box.richDocument());
    // A page height makes the layout move a line that would cross the foot
    // of a page to the next one.
    doc.setPageSize(body.size());
    // The layout runs lazily; every line needs its place before printing.
    doc.pageCount();

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setPen(Qt::black);
    // Line by line rather than page by page through a clip: text that a clip
    // only hides would still sit in a PDF and turn up twice in its text.
    const double pageHeight = body.height();
    int page = 0;
    bool ok = true;
    for (QTextBlock b = doc.begin(); b.isValid() && ok; b = b.next()) {
        const QTextLayout* layout = b.layout();
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount() && ok; ++i) {
            const QTextLine line = layout->lineAt(i);
            // Half a device pixel of slack: a line moved to the next page
            // starts on its boundary, which rounding may put just above.
            const int linePage = std::max(page, int((origin.y() + line.y() + 0.5) / pageHeight));
            while (page < linePage && ok)
                ok = printer.newPage() && ++page;
            painter.save();
            painter.translate(body.left(), body.top() - page * pageHeight);
            painter.setClipRect(QRectF(0, page * pageHeight, body.width(), pageHeight));
            line.draw(&painter, origin);
            painter.restore();
        }
    }
    return painter.end() && ok;
}

std::unique_ptr<QPrinter> DefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace Universal
