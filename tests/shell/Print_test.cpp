/*
 * Prints rich text to PDF files through Universal::PrintRichText and reads the pages back with the
 * external pdftotext tool, so the checks run on what was actually laid out. printed() fills a
 * RichBuffer, prints it on a Letter page with all four margins at 1440, and returns the text of
 * each page. lineNumbersOn() and firstWordAt() then measure those pages. The last test instead
 * drives the main window's print action on a machine with no default printer.
 */
#include "platform/StandardDialogs.h"
#include "platform/RichBuffer.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "platform/Universal.h"
#include "tests/support/TestSupport.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Points the printer at a PDF file called name inside a temp folder, on a Letter page. It returns
// that path so the caller can read the result back.
QString pdfPrinterTarget(QPrinter& printer, const QString& name)
{
    const QString path = testsupport::makeTempFolder() + QLatin1Char('/') + name;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    return path;
}

// The PDF's text, one entry per page.
QStringList pagesOf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    // With -layout, pdftotext ends each page with a form feed, so splitting on it gives one entry
    // per page plus a trailing empty one, which is dropped below. If pdftotext fails to run, the
    // output is empty and the list comes back empty.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("<p>line %1</p>").arg(i, 4, 10, QLatin1Char('0'));
    return lines.join(QLatin1String("\r\n"));
}

// The numbers of the "line nnnn" entries on a page, in order.
QList<int> lineNumbersOn(const QString& page)
{
    QList<int> out;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QLatin1String("line "));
        if (at >= 0)
            out << line.mid(at + 5, 4).toInt();
    }
    return out;
}

QStringList printed(const QString& text, const char* name, QString* pdfPath = nullptr)
{
    platform::RichBuffer box;
    box.setDefaultFormat(QStringLiteral("Courier New"), 10, 0, 0xFFFFFF);
    box.setText(text);
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = pdfPrinterTarget(printer, QString::fromLatin1(name));
    // A failed print is reported here, but the pages are still read, so the caller's page-count
    // check fails as well.
    EXPECT_TRUE(Universal::PrintRichText(box, 1440, 1440, 1440, 1440, printer));
    if (pdfPath)
        *pdfPath = pdf;
    const QStringList pages = pagesOf(pdf);
    return pages;
}

} // namespace

// The first word's top left corner on the page, in points.
QPointF firstWordAt(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    const QRegularExpressionMatch m = word.match(html);
    // Takes the first <word> element of pdftotext's -bbox HTML, whose xMin and yMin are in points
    // from the page's top left. It returns (-1, -1) when there is none, which then fails the
    // distance checks.
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
}

TEST(Print, OneLineIsOnePageInsideOneInchMargins)
{
    QString pdf;
    const QStringList pages = printed(QStringLiteral("<p>only line</p>"), "one.pdf", &pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QLatin1String("<p>only line</p>")));
    const QPointF at = firstWordAt(pdf);
    // With 1440 on every side, the first word is expected one inch in, which is 72 PDF points from
    // the left and from the top. The vertical tolerance is wider than the horizontal one.
    EXPECT_NEAR(at.x(), 72, 2);
    EXPECT_NEAR(at.y(), 72, 4);
}

// A page's worth is measured on a long print; two and a half of them give
// three pages, each line printed once and in order.
TEST(Print, ThreePagesWithEveryLineOnce)
{
    const QStringList probe = printed(numberedLines(400), "probe.pdf");
    ASSERT_GE(probe.size(), 2);
    // A second probe page exists, so the first page is full and its line count is a page's worth.
    const int perPage = int(lineNumbersOn(probe[0]).size());
    ASSERT_GT(perPage, 10);

    // For a page of 50 lines this prints 125 lines: two full pages and half of a third.
    const int total = perPage * 2 + perPage / 2;
    const QStringList pages = printed(numberedLines(total), "three.pdf");
    ASSERT_EQ(pages.size(), 3);
    QList<int> all;
    for (const QString& page : pages) {
        const QList<int> numbers = lineNumbersOn(page);
        EXPECT_FALSE(numbers.isEmpty());
        all << numbers;
    }
    EXPECT_EQ(lineNumbersOn(pages[0]).size(), perPage);
    ASSERT_EQ(all.size(), total);
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(all[i], i + 1);
}

TEST(Print, MarginsThatLeaveNoRoomPrintNothing)
{
    platform::RichBuffer box;
    box.setText(QStringLiteral("text"));
    QPrinter printer(QPrinter::HighResolution);
    pdfPrinterTarget(printer, QStringLiteral("none.pdf"));
    // At the 1440 per inch the first test bears out, 16000 or 18000 across a pair of sides is over
    // 11 inches. That is more than either side of an 8.5 by 11 inch Letter page, so no text area
    // is left whichever sides the pair sets.
    EXPECT_FALSE(Universal::PrintRichText(box, 8000, 1440, 8000, 1440, printer));
    EXPECT_FALSE(Universal::PrintRichText(box, 1440, 9000, 1440, 9000, printer));
}

TEST(Print, WithoutAPrinterTheUserIsTold)
{
    // The test only applies where the machine has no default printer, so it skips everywhere else.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    testsupport::clearSettings();
    // The window starts from cleared settings and with no preview pane.
    MainWindow w;
    w.hasPreviewPane = false;
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(w.openDocumentWindow());
    // The print action must leave this message as the only one ScriptedDialogs records.
    w.onPrintTriggered();
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("No printer is set up.  Add a printer and make it the default to print.")});
}
