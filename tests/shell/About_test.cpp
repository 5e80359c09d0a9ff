/*
 * Tests the figures, texts and commands of the About box. Byte counts become megabyte strings and
 * millisecond counts become hour strings; a SystemFacts record is assembled into a fixed
 * multi-line description, and /proc/meminfo style text is parsed into MemoryFigures. The live
 * host's facts are checked only against loose bounds, the DTD credits text against its layout of
 * headings, dashes and blank lines, and the dialog against its label texts. Launcher, dialog and
 * show-hook test doubles capture the home-page launch and the modal show without opening anything.
 */
#include "dialogs/DialogShow.h"
#include "platform/StandardDialogs.h"
#include "platform/DesktopLauncher.h"
#include "shell/AboutTexts.h"
#include "shell/MainWindow.h"
#include "shell/SystemDescription.h"
#include "shell/AboutDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// A binary megabyte, 1,048,576 bytes; every byte figure below is a multiple or fraction of it.
const quint64 MB = 1024 * 1024;

// Values are rounded to at most two decimals and trailing zeros are dropped: 267889541 / 1048576 =
// 255.479… gives "255.48", and 256 MB − 1 gives 255.999… and so "256". The largest quint64 gives
// 2^64 / 2^20 = 2^44, which shows the division keeps the full 64-bit range.
TEST(About, MegabyteFigures)
{
    struct Case {
        quint64 bytes;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {MB, "1"},
        {MB * 3 / 2, "1.5"},
        {267889541, "255.48"},
        {MB + 5243, "1.01"},            // 0.005000… rounds up
        {MB + 5242, "1"},               // 0.004999… rounds down
        {256 * MB - 1, "256"},
        {quint64(8) * 1024 * MB, "8192"},  // above 2 GB and 4 GB
        {std::numeric_limits<quint64>::max(), "17592186044416"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(about::megabytes(c.bytes), QString::fromLatin1(c.expected)) << c.bytes;
}

TEST(About, RunningHours)
{
    struct Case {
        quint64 ms;
        const char* expected;
    } cases[] = {
        {0, "0.00"},
        {1800000, "0.50"},
        {17999, "0.00"},
        {18000, "0.01"},
        {3600000, "1.00"},
        {quint64(30) * 24 * 3600000, "720.00"},  // past 24.8 days: no wrap
        {4444200000ULL, "1,234.50"},
        {quint64(1000000) * 3600000, "1,000,000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(about::hours(c.ms), QString::fromLatin1(c.expected)) << c.ms;
}

// Every line ends in "\r\n", the last one included. 24 GB of physical memory shows as 24576
// Megabytes, and the available figures reuse the megabyte cases above.
TEST(About, SystemDescriptionLines)
{
    about::SystemFacts f;
    f.processorType = QStringLiteral("x86_64");
    f.processorCount = 8;
    f.systemFolder = QStringLiteral("/usr");
    f.systemProgramsFolder = QStringLiteral("/usr/bin");
    f.totalPhysical = quint64(24) * 1024 * MB;
    f.availablePhysical = 267889541;
    f.totalVirtual = quint64(32) * 1024 * MB;
    f.availableVirtual = MB * 3 / 2;
    f.uptimeMs = 4444200000ULL;
    EXPECT_EQ(about::systemDescription(f),
              QStringLiteral("--About Your System--\r\n"
                             "Processor Type:  x86_64\r\n"
                             "# Of Processors: 8\r\n"
                             "Operating System Directory: /usr\r\n"
                             "System Directory: /usr/bin\r\n"
                             "Total Physical Memory: 24576 Megabytes\r\n"
                             "Physical Memory Available: 255.48 Megabytes\r\n"
                             "Total Virtual Memory: 32768 Megabytes\r\n"
                             "Virtual Memory Available: 1.5 Megabytes\r\n"
                             "The system has been running for: 1,234.50 Hours\r\n"));
}

// "kB" values are multiplied by 1024 to give bytes.
TEST(About, MeminfoParsing)
{
    const QByteArray modern = "MemTotal:       24576000 kB\n"
                              "MemFree:          100000 kB\n"
                              "MemAvailable:   12000000 kB\n"
                              "Buffers:           20000 kB\n"
                              "SwapTotal:       2097148 kB\n"
                              "SwapFree:        2000000 kB\n"
                              "HugePages_Total:       0\n";
    about::MemoryFigures m = about::parseMeminfo(modern);
    EXPECT_EQ(m.memTotal, 24576000ULL * 1024);
    EXPECT_EQ(m.memAvailable, 12000000ULL * 1024);
    EXPECT_EQ(m.swapTotal, 2097148ULL * 1024);
    EXPECT_EQ(m.swapFree, 2000000ULL * 1024);

    // An old kernel without MemAvailable, no swap lines, and lines that are
    // not figures at all.
    m = about::parseMeminfo("MemTotal: 1000 kB\nMemFree: 400 kB\ngarbage\nSwapTotal: lots kB\n:\n");
    // Without a MemAvailable line, MemFree stands in for it. The unreadable SwapTotal value gives
    // 0, and the "garbage" and ":" lines are skipped without an error.
    EXPECT_EQ(m.memTotal, 1000ULL * 1024);
    EXPECT_EQ(m.memAvailable, 400ULL * 1024);
    EXPECT_EQ(m.swapTotal, 0u);
    EXPECT_EQ(m.swapFree, 0u);

    // Empty input leaves every figure at zero.
    m = about::parseMeminfo(QByteArray());
    EXPECT_EQ(m.memTotal, 0u);
}

// Reads the machine the tests run on, so only relations between the figures are checked, not their
// values; only the system folder is exact.
TEST(About, HostFactsAreSensible)
{
    const about::SystemFacts f = about::hostSystemFacts();
    EXPECT_FALSE(f.processorType.isEmpty());
    EXPECT_GE(f.processorCount, 1);
    EXPECT_GT(f.totalPhysical, 0u);
    EXPECT_LE(f.availablePhysical, f.totalPhysical);
    EXPECT_GE(f.totalVirtual, f.totalPhysical);
    EXPECT_LE(f.availableVirtual, f.totalVirtual);
    EXPECT_GT(f.uptimeMs, 0u);
    EXPECT_EQ(f.systemFolder, QStringLiteral("/usr"));
}

TEST(About, CreditsHeadingAndBlocks)
{
    // Splitting on "\r\n" leaves an empty last element, because the text ends with a line end.
    const QStringList lines = about::dtdCredits().split(QStringLiteral("\r\n"));
    const QString underscores(40, QLatin1Char('_'));
    const QString dashes(33, QLatin1Char('-'));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], underscores);
    EXPECT_EQ(lines[1], QStringLiteral("Copyrights and Credits For Included DTDs"));
    EXPECT_EQ(lines[2], underscores);
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines.last(), QString()) << "the text ends with a line end";

    // Every title is followed by its dashes and at least one credit line, and
    // every block after the first is preceded by exactly two empty lines.
    QStringList titles;
    // A title is any line followed by the 33-dash rule. The bound i + 1 < size keeps lines[i + 1]
    // in range, and value(i + 2) yields an empty string past the end, so a title without a credit
    // line fails instead of reading out of bounds.
    for (qsizetype i = 4; i + 1 < lines.size(); ++i) {
        if (lines[i + 1] != dashes)
            continue;
        titles << lines[i];
        EXPECT_FALSE(lines.value(i + 2).isEmpty()) << lines[i].toStdString();
        if (titles.size() > 1) {
            EXPECT_TRUE(lines[i - 1].isEmpty() && lines[i - 2].isEmpty()) << lines[i].toStdString();
            EXPECT_FALSE(lines[i - 3].isEmpty()) << lines[i].toStdString();
        } else {
            // The first title must follow the heading's blank line directly, at index 4.
            EXPECT_EQ(i, 4);
        }
    }
    // The last title keeps its trailing space exactly as the text holds it.
    EXPECT_EQ(titles, QStringList({"XHTML 1.0 DTD", "OpenEBook Document DTD", "OpenEBook Package DTD", "SMIL 1.0 DTD",
                                   "SVG 1.0 DTD", "WML 1.3", "X3D Compromise 0.79 DTD "}));
}

TEST(About, BoxShowsItsTextsAndOpensTheHomePage)
{
    // The launcher and dialog doubles record launches and shown dialogs instead of acting, so the
    // link test below opens nothing.
    platform::RecordingLauncher shell;
    platform::ScriptedDialogs dialogs;
    AboutDialog box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(box.programNameLabel->text(), QStringLiteral("Lorvane"));
    EXPECT_EQ(box.editionLabel->text(), QStringLiteral("Version XI"));
    EXPECT_EQ(box.trademarkLabel->text(), QStringLiteral("ActiveX and VBScript are trademarks of Microsoft"));
    EXPECT_EQ(box.okButton->text(), QStringLiteral("&OK"));
    const QStringList system = box.systemInfoEdit->toPlainText().split(QLatin1Char('\n'));
    // The description shows here as ten lines, one per fact line.
    ASSERT_EQ(system.size(), 10);
    EXPECT_EQ(system[0], QStringLiteral("--About Your System--"));
    EXPECT_TRUE(system[9].endsWith(QStringLiteral(" Hours")));
    EXPECT_TRUE(box.disclaimerEdit->toPlainText().startsWith(QStringLiteral("THIS SOFTWARE IS PROVIDED")));
    EXPECT_TRUE(box.creditsEdit->toPlainText().contains(QStringLiteral("Copyrights and Credits For Included DTDs")));

    // A home page that will not open is no error to the user.
    shell.succeed = false;
    emit box.homePageLabel->linkActivated(about::homePage());
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, QString());
    EXPECT_EQ(shell.calls[0].arguments, QStringList{about::homePage()});
    EXPECT_TRUE(dialogs.shown.isEmpty());

    box.show();
    box.okButton->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(About, HelpMenuShowsTheBoxModally)
{
    MainWindow main;
    QStringList shown;
    // The hook replaces the modal show, so the test records the dialog's title and type without
    // blocking. The previous hook is put back right after the trigger, before any check can stop
    // the test.
    const dialogs::ShowHook previous = dialogs::setShowHook([&](QDialog& d) {
        shown << d.windowTitle();
        EXPECT_NE(qobject_cast<AboutDialog*>(&d), nullptr);
    });
    QAction* item = nullptr;
    // The item is found by its menu text, mnemonic ampersand included.
    for (QAction* a : main.helpMenu->actions())
        if (a->text() == QStringLiteral("&About..."))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    dialogs::setShowHook(previous);
    EXPECT_EQ(shown, QStringList{"About..."});
}

} // namespace
