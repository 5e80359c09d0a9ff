/*
 * Prints a heading, an empty line and then each line of the text, wrapping every one to the page's
 * width and starting a new page when the next wrapped line would run past the bottom.
 */
#include "tools/AgendaPrint.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace organizer {

bool printAgenda(QPrinter& printer, const QString& heading, const QString& text)
{
    QStringList lines{heading, QString()};
    QString body = text;
    // CRLF becomes LF first, so splitting on LF leaves no stray CR at the end of a line.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines += body.split(QLatin1Char('\n'));

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font(QStringLiteral("Arial"), 12);
    font.setStyleHint(QFont::SansSerif);
    painter.setFont(font);
    painter.setPen(Qt::black);

    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double width = page.width();
    const double height = page.height();
    const double lineSpacing = QFontMetricsF(font, &printer).lineSpacing();
    double y = 0;
    bool ok = true;
    for (const QString& line : lines) {
        QTextLayout layout(line, font, &printer);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(width);
        layout.endLayout();
        // A line that produces no layout lines still advances by one line spacing, so empty lines
        // keep their space.
        if (layout.lineCount() == 0) {
            y += lineSpacing;
            continue;
        }
        for (int i = 0; i < layout.lineCount() && ok; ++i) {
            const QTextLine l = layout.lineAt(i);
            // The y > 0 test draws a line taller than the page at the top of a page, instead of
            // starting new pages over and over.
            if (y > 0 && y + l.height() > height) {
                ok = printer.newPage();
                y = 0;
            }
            // Subtracting l.y() places each wrapped line at y, whatever its position inside its
            // own layout.
            l.draw(&painter, QPointF(0, y - l.y()));
            y += l.height();
        }
        if (!ok)
            break;
    }
    // The painter is ended even after a failed page, and both steps must succeed for true.
    return painter.end() && ok;
}

} // namespace organizer
