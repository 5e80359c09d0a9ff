/*
 * Checks how the main window starts up from the settings store. It covers defaults from an empty
 * or damaged store, values restored from it, window placement fitted to the screen, files on the
 * command line opened or refused with a message, and the recent-files and document-type lists.
 * Each test clears or prepares the store, then builds a window through startMainWindow, which sets
 * the command line before loadInitialState reads it. ProgramFolder swaps LORVANE_DATA_DIR for one
 * scope, so the references list comes from a chosen folder. ScriptedDialogs instances collect the
 * messages shown during start-up.
 */
#include <QDir>
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "shell/CommandLine.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "platform/StandardDialogs.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// A fresh start of the main window: an empty or prepared store, no command
// line unless given, the scripted dialogs of the test program.
std::unique_ptr<MainWindow> startMainWindow(const QString& commandLine = QString())
{
    // The command line is set before the window is built, because loadInitialState reads it. The
    // empty default names no file.
    shell::setCommandLine(commandLine);
    auto w = std::make_unique<MainWindow>();
    w->loadInitialState();
    return w;
}

QStringList captions(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << a->text();
    return out;
}

QStringList menuBarCaptions(MainWindow& w) { return captions(w.menuBar()->actions()); }

// Points the program folder somewhere else for one test.
class ProgramFolder {
public:
    // The old value is saved on construction and put back on destruction, so the change lasts only
    // for the object's scope.
    explicit ProgramFolder(const QString& folder) : old_(qgetenv("LORVANE_DATA_DIR"))
    {
        qputenv("LORVANE_DATA_DIR", folder.toLocal8Bit());
    }
    ~ProgramFolder() { qputenv("LORVANE_DATA_DIR", old_); }

private:
    QByteArray old_;
};

void storeEverywhere(const QString& value)
{
    using namespace settings;
    // The same text is written to every preference and state key that start-up reads, so a single
    // bad value reaches every parser.
    for (const Key& k : {prefs::RefreshRate, prefs::WordWrap, prefs::Fontsize, prefs::Fontname, prefs::Tables,
                         prefs::Frames, prefs::Links, prefs::Comments, prefs::Other, prefs::Asp, prefs::AutoQuote,
                         prefs::AutoEmptySlash, prefs::AutoCase, prefs::AutoEndTag, prefs::AutoEndTagHighlight,
                         prefs::AutoEndTagWhiteSpace, state::WindowState, state::Top, state::Left, state::Width,
                         state::Height, state::Pic11Align, state::Pic11Height, state::Pic11Width, state::DirWidth,
                         state::FileWidth, state::DirHeight, state::FileHeight, state::Picture11})
        write(k, value);
    // The two list sections each get the value as their Count.
    for (const QLatin1String section : {GraphicsSection, DocTypesSection})
        writeSetting(PreferencesApp, section, QStringLiteral("Count"), value);
    // For each of the four toolbars the loop writes its visibility, left and top, plus one
    // recent-file slot.
    for (int i = 0; i < 4; ++i) {
        for (const char* what : {"Vis", "Left", "Top"})
            writeSetting(StateApp, PreviousSection, state::toolbarKey(i, what), value);
        writeSetting(StateApp, RecentFilesSection, state::recentFileKey(i), value);
    }
    // The site folder key gets the value too.
    writeSetting(PreferencesApp, DirectSection, prefs::FilePathKey, value);
}

} // namespace

TEST(MainWindow, FirstStartShowsNewOneMenusAndStatusBar)
{
    testsupport::clearSettings();
    auto w = startMainWindow();

    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMaximized());
    const auto subs = w->MDIArea->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    EXPECT_EQ(subs[0]->windowTitle(), QStringLiteral("New 1"));
    EXPECT_TRUE(subs[0]->isMaximized());
    EXPECT_EQ(w->openDocumentCount(), 1);
    // NewNum counts untitled documents; "New 1" makes it 1.
    EXPECT_EQ(w->NewNum, 1);

    EXPECT_EQ(menuBarCaptions(*w), (QStringList{"&File", "&Edit", "&View", "&XHTML", "&Tools", "&MS Apps",
                                                 "&Window", "&Help"}));
    EXPECT_EQ(captions(w->viewActions),
              (QStringList{"&XHTML Bar", "&Color Bar", "Custom &Bar", "F&ile Bar", "Reset toolbars",
                           "&Website Manager", "Swap Website Manager Position"}));
    EXPECT_EQ(captions(w->lessonActions).first(), QStringLiteral("Lesson 1 (The Structure)"));
    EXPECT_EQ(w->contextMenuActions.size(), 16);
    // A document is open, so the document commands are on.
    EXPECT_TRUE(w->toolsMenu->menuAction()->isEnabled());
    EXPECT_TRUE(w->saveAction->isEnabled());

    ASSERT_NE(w->mainStatusBar, nullptr);
    // Status panel 4 starts empty.
    EXPECT_EQ(w->mainStatusBar->panelText(4), QString());

    // The shipped references list fills the Help menu.
    ASSERT_GE(w->onlineReferenceActions.size(), 3);
    // Every shipped reference carries an http URL as its data.
    for (QAction* item : w->onlineReferenceActions)
        EXPECT_TRUE(item->data().toString().startsWith(QStringLiteral("http"))) << item->text().toStdString();

    // Untitled documents count on; closing one lowers the counter.
    ASSERT_TRUE(w->openDocumentWindow());
    EXPECT_EQ(w->MDIArea->subWindowList().last()->windowTitle(), QStringLiteral("New 2"));
    EXPECT_EQ(w->openDocumentCount(), 2);
    // Deleting the subwindow is enough to lower the count, with no close command needed.
    delete w->MDIArea->subWindowList().last();
    EXPECT_EQ(w->openDocumentCount(), 1);
}

TEST(MainWindow, EmptyStoreGivesEveryDefault)
{
    testsupport::clearSettings();
    auto w = startMainWindow();
    EXPECT_EQ(w->fontSizeText, QStringLiteral("8.5"));
    EXPECT_EQ(w->fontNameText, QStringLiteral("Courier New"));
    EXPECT_EQ((QList<quint32>{w->typing.colors.tableTags, w->typing.colors.frameTags, w->typing.colors.linkTags, w->typing.colors.commentsAndScripts, w->typing.colors.otherTags, w->typing.colors.serverScripts}),
              (QList<quint32>{8388736, 192, 8388608, 8421504, 32768, 6776628}));
    // The default refresh rate is 7.
    EXPECT_EQ(w->RefreshRate, 7);
    EXPECT_FALSE(w->mnuWrapItem->isChecked());
    EXPECT_EQ((QList<int>{w->typing.xml.quoteAttributes, w->typing.xml.emptyTagSlash, w->typing.xml.lowerCaseTags, w->typing.xml.endTags, w->typing.xml.highlightEndTags,
                          w->typing.xml.endTagsOnSpaceOnly}),
              (QList<int>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(w->imageFileTypes, (QStringList{".bmp", ".jpg", ".gif", ".png", ".wrl"}));
    EXPECT_EQ(w->getDocTypes(),
              QStringLiteral(".asa\t.asp\t.css\t.hta\t.htm\t.html\t.inc\t.js\t.jsp\t.php\t.smil\t.txt\t.vbs\t.xml"));
    EXPECT_EQ(w->customTabCaptions,
              (QStringList{"Custom1", "Custom2", "Custom3", "Custom4", "Custom5", "Custom6"}));
    // Four empty recent slots, so the recent-files menu is disabled.
    EXPECT_EQ(w->RecentFiles, QStringList(4, QString()));
    EXPECT_FALSE(w->recentFileMenu->menuAction()->isEnabled());
    EXPECT_EQ(w->fileList.Path, QDir::homePath());
    EXPECT_TRUE(w->websitePanel->isVisible());
    EXPECT_EQ(w->dockWidgetArea(w->websitePanel), Qt::RightDockWidgetArea);
    // Items 0 to 3 are the toolbars and 5 is the panel. Items 4 and 6 are commands, reset and
    // swap, and are not checked.
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_TRUE(w->viewActions[i]->isChecked()) << i;
    EXPECT_FALSE(w->screenFontList.isEmpty());
}

TEST(MainWindow, StoredValuesAreRestored)
{
    testsupport::clearSettings();
    using namespace settings;
    write(prefs::Fontname, QStringLiteral("DejaVu Sans Mono"));
    write(prefs::Fontsize, QStringLiteral("12"));
    write(prefs::Links, QStringLiteral("255"));
    write(prefs::WordWrap, QStringLiteral("1"));
    writeSetting(PreferencesApp, XmlSection, QStringLiteral("AutoEndTagHighlight"), QStringLiteral("0"));
    write(state::Pic11Align, QStringLiteral("2"));
    write(state::Picture11, QStringLiteral("False"));
    writeSetting(StateApp, PreviousSection, state::toolbarKey(1, "Vis"), QStringLiteral("False"));
    writeSetting(PreferencesApp, CustomSection, QStringLiteral("03"), QStringLiteral("Mine"));
    writeSetting(StateApp, RecentFilesSection, QStringLiteral("0"), QStringLiteral("/tmp/a&b.htm"));
    // An empty list is saved, to show how it comes back through getDocTypes.
    platform::SettingList::write(PreferencesApp, DocTypesSection, {});
    const QString site = testsupport::makeTempFolder();
    writeSetting(PreferencesApp, DirectSection, prefs::FilePathKey, site);

    auto w = startMainWindow();
    EXPECT_EQ(w->fontNameText, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(w->fontSizeText, QStringLiteral("12"));
    EXPECT_EQ(w->typing.colors.linkTags, 255u);
    EXPECT_TRUE(w->mnuWrapItem->isChecked());
    EXPECT_EQ(w->typing.xml.highlightEndTags, 0);
    EXPECT_EQ(w->dockWidgetArea(w->websitePanel), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(w->websitePanel->isVisible());
    EXPECT_FALSE(w->viewActions[5]->isChecked());
    EXPECT_FALSE(w->viewActions[1]->isChecked());
    EXPECT_TRUE(w->viewActions[2]->isChecked());
    EXPECT_EQ(w->customTabCaptions[3], QStringLiteral("Mine"));
    EXPECT_EQ(w->RecentFiles[0], QStringLiteral("/tmp/a&b.htm"));
    // The ampersand is doubled in the menu text so Qt shows it literally instead of taking it as a
    // shortcut mark.
    EXPECT_EQ(w->recentFileActions[0]->text(), QStringLiteral("/tmp/a&&b.htm"));
    EXPECT_TRUE(w->recentFileActions[0]->isVisible());
    // Empty recent slots are hidden, not shown blank.
    EXPECT_FALSE(w->recentFileActions[1]->isVisible());
    EXPECT_TRUE(w->recentFileMenu->menuAction()->isEnabled());
    // A saved empty list is one empty entry, exchanged as "".
    EXPECT_EQ(w->getDocTypes(), QString());
    EXPECT_EQ(w->fileList.Path, site);
}

TEST(MainWindow, GarbageInEveryKeyStartsWithDefaults)
{
    // The garbage includes text, a negative number, numbers too large for an int or a double's
    // normal range, an empty string and a tab.
    for (const char* garbage : {"garbage", "-1", "99999999999", "1e308", "", "\t"}) {
        testsupport::clearSettings();
        storeEverywhere(QString::fromLatin1(garbage));
        // No references list in this program folder.
        ProgramFolder folder(testsupport::makeTempFolder());
        auto w = startMainWindow();
        ASSERT_EQ(w->MDIArea->subWindowList().size(), 1) << garbage;
        EXPECT_EQ(w->fontSizeText, QStringLiteral("8.5")) << garbage;
        EXPECT_EQ(w->typing.colors.tableTags, 8388736u) << garbage;
        // Whatever the stored rate, the rate in use stays within 1 to 30.
        EXPECT_GE(w->RefreshRate, 1) << garbage;
        EXPECT_LE(w->RefreshRate, 30) << garbage;
        EXPECT_TRUE(w->isMaximized()) << garbage;
        EXPECT_EQ(w->onlineReferenceActions.size(), 1) << garbage;
        EXPECT_EQ(w->onlineReferenceActions[0]->text(), QStringLiteral("W3C &XHTML Reference"));
    }
}

TEST(MainWindow, SitesListWithBadLinesKeepsTheGoodOnes)
{
    testsupport::clearSettings();
    const QString folder = testsupport::makeTempFolder();
    testsupport::writeFile(folder + QStringLiteral("/documentation/sites.txt"),
                           "First\thttp://one\r\nno tab\r\n\r\nSecond\thttp://two");
    ProgramFolder program(folder);
    auto w = startMainWindow();
    EXPECT_EQ(captions(w->onlineReferenceActions), (QStringList{"First", "Second"}));
    EXPECT_EQ(w->onlineReferenceActions[1]->data().toString(), QStringLiteral("http://two"));
}

TEST(MainWindow, SecondStartRestoresThePlacementTheFirstStored)
{
    testsupport::clearSettings();
    {
        auto first = startMainWindow();
        EXPECT_TRUE(first->isMaximized());
        // What the shut-down writes for a normal window at 100,50 of 600 x 400 pixels.
        using namespace settings;
        // 0 is a normal window. The twip values divide by 15 into pixels: 1500 gives 100, 750
        // gives 50, 9000 gives 600 and 6000 gives 400.
        write(state::WindowState, QStringLiteral("0"));
        write(state::Left, QStringLiteral("1500"));
        write(state::Top, QStringLiteral("750"));
        write(state::Width, QStringLiteral("9000"));
        write(state::Height, QStringLiteral("6000"));
    }
    auto second = startMainWindow();
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->pos(), QPoint(100, 50));
    EXPECT_EQ(second->size(), QSize(600, 400));

    // A stored 1 (minimized) starts maximized.
    second.reset();
    // A stored minimized state is not restored; the window starts maximized.
    settings::write(settings::state::WindowState, QStringLiteral("1"));
    EXPECT_TRUE(startMainWindow()->isMaximized());
}

TEST(MainWindow, StoredPlacementFitsIntoTheScreen)
{
    // Stored on another screen, started on this one: the title bar, the
    // panel and the status bar stay within reach.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The screen must be larger than 600 by 400 for the 600 by 400 cases to fit.
    ASSERT_GT(area.width(), 600);
    ASSERT_GT(area.height(), 400);
    // Stored: the frame's position and the window's inner size, as quit
    // writes them. Expected: the frame, given the size the frame adds.
    const struct {
        const char* name;
        QRect stored;
        std::function<QRect(QSize)> expected;
    } cases[] = {
        {"larger than the screen", {0, 0, 1280, 1005}, [&](QSize) { return area; }},
        {"larger and elsewhere", {3000, -200, 1280, 1005}, [&](QSize) { return area; }},
        {"past the right and bottom edges", {area.right() - 100, area.bottom() - 100, 600, 400},
         [&](QSize d) {
             // QRect's right and bottom are inclusive, so the frame that ends on the screen's edge
             // starts at right + 1 - width.
             const QSize frame = QSize(600, 400) + d;
             return QRect(QPoint(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height()), frame);
         }},
        {"above and left of the screen", {-500, -300, 600, 400},
         [&](QSize d) { return QRect(area.topLeft(), QSize(600, 400) + d); }},
        {"within the screen", {area.x() + 100, area.y() + 50, 600, 400},
         [&](QSize d) { return QRect(area.topLeft() + QPoint(100, 50), QSize(600, 400) + d); }},
    };
    for (const auto& c : cases) {
        testsupport::clearSettings();
        using namespace settings;
        write(state::WindowState, QStringLiteral("0"));
        // Pixels are stored as twips, 15 to a pixel, the same way the stored placement is written.
        write(state::Left, QString::number(c.stored.x() * 15));
        write(state::Top, QString::number(c.stored.y() * 15));
        write(state::Width, QString::number(c.stored.width() * 15));
        write(state::Height, QString::number(c.stored.height() * 15));
        auto w = startMainWindow();
        // Events are processed so the placement has taken effect before the frame is read.
        QCoreApplication::processEvents();
        // The frame's extra size d is measured from the live window, so the expectation holds for
        // any window decoration.
        EXPECT_EQ(w->frameGeometry(), c.expected(w->frameGeometry().size() - w->size())) << c.name;
        const QRect statusBar(w->statusBar()->mapToGlobal(QPoint(0, 0)), w->statusBar()->size());
        EXPECT_TRUE(area.contains(statusBar)) << c.name;
        // The panel's frame is relative to the window's inner area, so it is moved by that area's
        // screen position before the check.
        EXPECT_TRUE(area.contains(w->websitePanel->frameGeometry().translated(w->geometry().topLeft()))) << c.name;
    }
}

TEST(MainWindow, CommandLineOpensTheFileWholeAndAMissingOneOpensNothing)
{
    testsupport::clearSettings();
    const QString path = testsupport::makeTempFolder() + QStringLiteral("/my page.htm");
    testsupport::writeFile(path, "<p>hi</p>");
    auto w = startMainWindow(path);
    auto subs = w->MDIArea->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    EXPECT_EQ(subs[0]->windowTitle(), path);
    EXPECT_TRUE(subs[0]->isMaximized());
    // A named file opens in place of the untitled one, so NewNum stays 0.
    EXPECT_EQ(w->NewNum, 0);

    platform::ScriptedDialogs dialogs;
    w = startMainWindow(path + QStringLiteral(".gone"));
    // The message names the missing path on a second line.
    EXPECT_EQ(dialogs.messages(), QStringList{"File Does Not Exist.\n" + path + ".gone"});
    EXPECT_TRUE(w->MDIArea->subWindowList().isEmpty());
    EXPECT_EQ(w->openDocumentCount(), 0);
    // With no document open, the document commands are disabled, but the window itself is still
    // shown.
    EXPECT_FALSE(w->toolsMenu->menuAction()->isEnabled());
    EXPECT_TRUE(w->isVisible());
}

// Names as the system passes them: each that is missing, or that has no
// UTF-8 form Qt could open a file by, is named in a message, and the others
// open. A name whose bytes are no UTF-8 is a real file on disk here.
TEST(MainWindow, CommandLineNamesWhatItCannotOpenAndOpensTheRest)
{
    testsupport::clearSettings();
    const QString folder = testsupport::makeTempFolder();
    const QString page = testsupport::writeFile(folder + QStringLiteral("/page.htm"), "<p>hi</p>\r\n");
    const QByteArray latin1Name = QFile::encodeName(folder) + "/caf\xE9.htm";
    // QFile::encodeName(folder) gives the folder's bytes, and the file name's 0xE9 byte is
    // appended as raw bytes, not UTF-8. The file is made with POSIX open on that byte name.
    const int fd = ::open(latin1Name.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Writes all 10 bytes of the page.
    ASSERT_EQ(::write(fd, "<p>x</p>\r\n", 10), 10);
    ::close(fd);

    platform::ScriptedDialogs dialogs;
    // The names are given as the raw bytes a program receives, not as decoded strings.
    shell::setCommandLineBytes({latin1Name, QFile::encodeName(folder) + "/gone.htm", QFile::encodeName(page)});
    auto w = std::make_unique<MainWindow>();
    w->loadInitialState();
    const QStringList messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2);
    // The match stops at "caf" and leaves out how the invalid byte is shown in the message.
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot open ") + folder + QStringLiteral("/caf")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("not valid UTF-8")));
    EXPECT_EQ(messages[1], QStringLiteral("File Does Not Exist.\n") + folder + QStringLiteral("/gone.htm"));
    ASSERT_EQ(w->MDIArea->subWindowList().size(), 1);
    EXPECT_EQ(w->MDIArea->subWindowList()[0]->windowTitle(), page);
    // The command line is reset so later tests do not inherit these names.
    shell::setCommandLine(QString());
}

// A FIFO named on the command line blocked the window thread for ever in
// open(), and /dev/zero was read until the memory ran out: whatever is there
// but is no regular file is refused with the open's message, and the window
// goes on with no document.
TEST(MainWindow, CommandLineRefusesWhatIsNoRegularFile)
{
    const QString folder = testsupport::makeTempFolder();
    const QString fifo = folder + QStringLiteral("/pipe.htm");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeroLink = folder + QStringLiteral("/zero.htm");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));
    const struct { const char* name; QString path; } cases[] = {
        {"/dev/zero", QStringLiteral("/dev/zero")},
        {"a link to /dev/zero", zeroLink},
        {"a FIFO", fifo},
        {"a folder", folder},
    };
    for (const auto& c : cases) {
        testsupport::clearSettings();
        platform::ScriptedDialogs answers;
        std::unique_ptr<MainWindow> w;
        {
            // Only the start runs inside the watchdog's scope, which is named after the case.
            testsupport::Watchdog watchdog(c.name, 20);
            w = startMainWindow(c.path);
        }
        EXPECT_EQ(answers.messages(), QStringList{QStringLiteral("Unable to load file")}) << c.name;
        EXPECT_TRUE(w->MDIArea->subWindowList().isEmpty()) << c.name;
        EXPECT_EQ(w->openDocumentCount(), 0) << c.name;
        EXPECT_TRUE(w->isVisible()) << c.name;
        // The window goes on: a new document opens as usual.
        EXPECT_TRUE(w->openDocumentWindow()) << c.name;
        EXPECT_EQ(w->MDIArea->subWindowList().size(), 1) << c.name;
    }
}

// Started in the file's folder with its bare name, as from a terminal: the
// document is that file wherever the program goes, and Save writes it.
TEST(MainWindow, CommandLineNameInTheStartFolderSavesWithoutAsking)
{
    testsupport::clearSettings();
    const QString folder = testsupport::makeTempFolder();
    const QString path = testsupport::writeFile(folder + QStringLiteral("/Newsletter.htm"), "<p>news</p>\r\n");
    const QString before = QDir::currentPath();
    // The bare name resolves against the current folder. That folder is restored right after the
    // start, so the absolute title below shows the name was resolved during start-up.
    ASSERT_TRUE(QDir::setCurrent(folder));
    auto w = startMainWindow(QStringLiteral("Newsletter.htm"));
    ASSERT_TRUE(QDir::setCurrent(before));
    ASSERT_EQ(w->MDIArea->subWindowList().size(), 1);
    EXPECT_EQ(w->MDIArea->subWindowList()[0]->windowTitle(), path);

    // The text has no final line end, but the saved file ends with CRLF.
    w->activeDocumentWindow()->sourceEditor->setText(QStringLiteral("<p>news</p>\r\n<p>more</p>"));
    platform::ScriptedDialogs dialogs;
    EXPECT_TRUE(w->onSaveTriggered());
    // No file dialog was asked for, because the document already has its path.
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());
    EXPECT_EQ(testsupport::readFile(path), QByteArray("<p>news</p>\r\n<p>more</p>\r\n"));
    // The saved file moves to the front of the recent files.
    EXPECT_EQ(w->RecentFiles.value(0), path);
}

TEST(MainWindow, RecentFilesKeepListedPathsAndDropTheOldest)
{
    testsupport::clearSettings();
    auto w = startMainWindow();
    for (const char* p : {"/a", "/b", "/c", "/d"})
        w->AddRecentFile(QString::fromLatin1(p));
    // The list is newest first and holds four entries.
    EXPECT_EQ(w->RecentFiles, (QStringList{"/d", "/c", "/b", "/a"}));
    w->AddRecentFile(QStringLiteral("/b"));  // listed: keeps its place
    EXPECT_EQ(w->RecentFiles, (QStringList{"/d", "/c", "/b", "/a"}));
    w->AddRecentFile(QStringLiteral("/B"));  // another file by case
    // Paths are compared with case, so "/B" is new. It goes in front and pushes out the oldest,
    // "/a".
    EXPECT_EQ(w->RecentFiles, (QStringList{"/B", "/d", "/c", "/b"}));
    EXPECT_EQ(captions(w->recentFileActions), (QStringList{"/B", "/d", "/c", "/b"}));

    platform::ScriptedDialogs dialogs;
    w->onRecentFileTriggered(0);
    // "/B" does not exist on disk, so the message has no path line.
    EXPECT_EQ(dialogs.messages(), QStringList{"File Does Not Exist."});
    const QString real = testsupport::makeTempFolder() + QStringLiteral("/r.htm");
    testsupport::writeFile(real, "x");
    w->AddRecentFile(real);
    // The real file is now at index 0 and opens in a new document window.
    w->onRecentFileTriggered(0);
    EXPECT_EQ(w->MDIArea->subWindowList().last()->windowTitle(), real);
}

TEST(MainWindow, DocTypesExchange)
{
    testsupport::clearSettings();
    auto w = startMainWindow();
    const QString builtIn = w->getDocTypes();
    // 13 tabs separate the 14 built-in types.
    EXPECT_EQ(builtIn.count(QLatin1Char('\t')), 13);
    w->setDocTypes(QStringLiteral(".a\t\t.b"));
    // An empty entry between two tabs is kept, not dropped.
    EXPECT_EQ(w->getDocTypes(), QStringLiteral(".a\t\t.b"));
    w->setDocTypes(QString());
    // An empty string round-trips as empty.
    EXPECT_EQ(w->getDocTypes(), QString());
    w->setDocTypes(builtIn);
    EXPECT_EQ(w->getDocTypes(), builtIn);
}
