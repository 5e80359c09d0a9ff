// The layout on a real main window: the panel's lists over the file system,
// start-up restore, View and Window menus.
#include "document/DocumentWindow.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/FileSystemLists.h"
#include "shell/CommandLine.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "shell/WindowArrange.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<MainWindow> start()
{
    // An empty command line opens no named file, so each start shows only what the store gives.
    shell::setCommandLine(QString());
    auto w = std::make_unique<MainWindow>();
    // loadInitialState reads the settings store, so tests write their keys before calling start.
    w->loadInitialState();
    return w;
}

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text().trimmed();
    return out;
}

// A site folder: files in mixed case, a hidden file, two subfolders.
QString makeSite()
{
    const QString site = testsupport::makeTempFolder();
    // The hidden file and the mixed case let the test show that dot files are left out and that
    // names sort without regard to case.
    for (const char* name : {"b.htm", "A.css", "c.txt", ".hidden"})
        testsupport::writeFile(site + "/" + name, "x");
    QDir(site).mkpath("Zeta");
    QDir(site).mkpath("alpha");
    return site;
}

} // namespace

TEST(LayoutWindow, FirstRunShowsTheHomeFolderInAllThreeLists)
{
    testsupport::clearSettings();
    auto w = start();
    EXPECT_EQ(w->dockWidgetArea(w->websitePanel), Qt::RightDockWidgetArea);
    EXPECT_EQ(w->fileList.Path, QDir::homePath());
    EXPECT_EQ(w->folderList->Path(), QDir::homePath());
    EXPECT_EQ(w->fileList.List->folder(), QDir::homePath());
    ASSERT_GT(w->driveList->count(), 0);
    EXPECT_EQ(w->driveList->itemText(0), QStringLiteral("/"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w->picTools[i]->isVisible()) << i;
        // Default tops at 375 apart, the same as DefaultTops in the rules test.
        EXPECT_EQ(w->Layout.picTools[i].box.top, 30 + 375 * i) << i;
    }
    // 1515 twips at 15 twips a pixel gives 101 pixels.
    EXPECT_EQ(w->mainBarPanel->height(), 1515 / 15);
    EXPECT_EQ(w->Layout.folderList.height, 1500);
    EXPECT_EQ(w->Layout.fileList.height, 2300);
}

TEST(LayoutWindow, ADeletedStoredFolderLeavesTheHomeFolder)
{
    testsupport::clearSettings();
    const QString gone = testsupport::makeTempFolder() + "/gone";
    writeSetting(settings::PreferencesApp, settings::DirectSection, settings::prefs::FilePathKey, gone);
    auto w = start();
    EXPECT_EQ(w->fileList.Path, QDir::homePath());
    EXPECT_EQ(w->fileList.List->folder(), QDir::homePath());
    // The missing folder only falls back to home: the start still opens a document.
    EXPECT_EQ(w->activeDocumentWindow() != nullptr, true);  // start-up went on
}

TEST(LayoutWindow, ListsFollowTheFolderAndOpenFiles)
{
    testsupport::clearSettings();
    const QString site = makeSite();
    writeSetting(settings::PreferencesApp, settings::DirectSection, settings::prefs::FilePathKey, site);
    auto w = start();
    EXPECT_EQ(w->fileList.Path, site);
    // The list leaves out .hidden and both subfolders, and it sorts A, b, c regardless of case.
    EXPECT_EQ(items(w->fileList.List), (QStringList{"A.css", "b.htm", "c.txt"}));
    const QStringList dirs = items(w->folderList);
    // Only the last two entries are checked, because the folder list starts with the path down to
    // the site.
    EXPECT_EQ(dirs.mid(dirs.size() - 2), (QStringList{"alpha", "Zeta"}));

    // Opening a subfolder in the folder list moves the site folder.
    emit w->folderList->itemActivated(w->folderList->item(w->folderList->count() - 1));
    EXPECT_EQ(w->fileList.Path, site + "/Zeta");
    // Zeta holds no files.
    EXPECT_TRUE(items(w->fileList.List).isEmpty());

    // A double click on a document opens it through the file list's routing.
    w->showSiteFolder(site);
    const int before = int(w->MDIArea->subWindowList().size());
    emit w->fileList.List->itemActivated(w->fileList.List->item(1));
    EXPECT_EQ(w->MDIArea->subWindowList().size(), before + 1);
    EXPECT_EQ(w->activeDocumentWindow()->caption(), site + "/b.htm");

    // A file written behind the list's back shows after a refresh.
    testsupport::writeFile(site + "/d.htm", "x");
    // Refresh rereads the folder, so a file written after the listing appears at the end of the
    // sorted list.
    w->fileList.Refresh();
    EXPECT_EQ(items(w->fileList.List).last(), QStringLiteral("d.htm"));
}

TEST(LayoutWindow, BottomDockFromTheStoreAndTheViewMenu)
{
    testsupport::clearSettings();
    settings::write(settings::state::Pic11Align, QStringLiteral("2"));
    // The key written here is the stored visibility of toolbar 2.
    writeSetting(settings::StateApp, settings::PreviousSection, settings::state::toolbarKey(2, "Vis"),
                QStringLiteral("False"));
    auto w = start();
    EXPECT_EQ(w->dockWidgetArea(w->websitePanel), Qt::BottomDockWidgetArea);
    // The folder list takes the bottom-dock design width.
    EXPECT_EQ(w->Layout.folderList.width, 2700);
    EXPECT_FALSE(w->picTools[2]->isVisible());
    EXPECT_FALSE(w->viewActions[2]->isChecked());

    w->viewActions[2]->trigger();
    EXPECT_TRUE(w->picTools[2]->isVisible());
    EXPECT_TRUE(w->viewActions[2]->isChecked());

    // Item 6 swaps the dock. Item 5, the panel toggle, stays ticked.
    w->viewActions[6]->trigger();
    EXPECT_EQ(w->dockWidgetArea(w->websitePanel), Qt::RightDockWidgetArea);
    EXPECT_TRUE(w->viewActions[5]->isChecked());

    w->viewActions[5]->trigger();
    EXPECT_FALSE(w->websitePanel->isVisible());
    EXPECT_FALSE(w->viewActions[5]->isChecked());
}

// Hiding the colour bar closes its band: the toolbars below move up and the
// main bar shrinks by the band, now and at the next start; shown again, the
// colour bar is back in its place.
TEST(LayoutWindow, HidingTheColourBarLeavesNoEmptyBand)
{
    testsupport::clearSettings();
    auto w = start();
    w->resize(1000, 700);
    w->show();
    // Pixel positions are read from the shown window so the restart can be compared against them.
    const int customTop = w->picTools[2]->y();
    const int colourTop = w->picTools[1]->y();
    const int barHeight = w->mainBarPanel->height();

    w->viewActions[1]->trigger();
    EXPECT_FALSE(w->picTools[1]->isVisible());
    EXPECT_EQ(w->picTools[2]->y(), colourTop);
    // The main bar loses exactly the colour bar's band: the gap between the two toolbars' tops.
    EXPECT_EQ(w->mainBarPanel->height(), barHeight - (customTop - colourTop));

    bool cancel = false;
    // The window's state is written here before the window is destroyed, and the second start
    // reads it back.
    w->beforeUnload(cancel);
    ASSERT_FALSE(cancel);
    w.reset();
    w = start();
    w->resize(1000, 700);
    w->show();
    EXPECT_FALSE(w->picTools[1]->isVisible());
    EXPECT_EQ(w->picTools[2]->y(), colourTop);
    EXPECT_EQ(w->mainBarPanel->height(), barHeight - (customTop - colourTop));

    w->viewActions[1]->trigger();
    EXPECT_TRUE(w->picTools[1]->isVisible());
    EXPECT_EQ(w->picTools[1]->y(), colourTop);
    EXPECT_EQ(w->picTools[2]->y(), customTop);
    EXPECT_EQ(w->mainBarPanel->height(), barHeight);
}

TEST(LayoutWindow, WindowMenuTilesAndListsTheDocuments)
{
    testsupport::clearSettings();
    auto w = start();
    w->openDocumentWindow();
    w->openDocumentWindow();
    // There are three documents: the one opened at start plus two more.
    w->windowActions[2]->trigger();   // side by side
    const auto subs = w->MDIArea->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 3);
    EXPECT_EQ(subs[0]->geometry().top(), 0);
    EXPECT_LT(subs[0]->geometry().right(), subs[1]->geometry().left());
    // Side by side, each document window fills the area's full height.
    EXPECT_EQ(subs[0]->height(), w->MDIArea->viewport()->height());

    emit w->windowMenu->aboutToShow();
    const auto actions = w->windowMenu->actions();
    // Three of the eight actions are the document entries, one for each open window. The last is
    // the active "New 3" and is checked.
    ASSERT_EQ(actions.size(), 4 + 1 + 3);
    EXPECT_TRUE(actions.last()->text().startsWith(QStringLiteral("&3 New 3")));
    EXPECT_TRUE(actions.last()->isChecked());
    // actions[5] is the first document entry, which activates the first window created.
    actions[5]->trigger();
    EXPECT_EQ(w->MDIArea->currentSubWindow(), subs[0]);
}

TEST(LayoutLists, DrivesFolderEntriesAndArrangements)
{
    using platform::Volume;
    const QList<Volume> volumes{{"/boot", "ext4"}, {"/proc", "proc"}, {"/", "ext4"}, {"/run", "tmpfs"},
                                {"/media/usb", "vfat"}, {"/sys/fs/cgroup", "cgroup2"}, {"/boot", "ext4"}};
    // proc, tmpfs and cgroup2 mounts are dropped, and so is the second /boot. "/" comes first.
    const QStringList drives = platform::listedDrives(volumes);
    EXPECT_EQ(drives, (QStringList{"/", "/boot", "/media/usb"}));
    // With no volumes at all, "/" is still listed.
    EXPECT_EQ(platform::listedDrives({}), QStringList{"/"});
    EXPECT_EQ(platform::driveOf("/media/usb/site", drives), QStringLiteral("/media/usb"));
    // The match is by whole path part, so "/media/usbstick" is not on "/media/usb".
    EXPECT_EQ(platform::driveOf("/media/usbstick", drives), QStringLiteral("/"));
    EXPECT_EQ(platform::driveOf("/boot", drives), QStringLiteral("/boot"));

    const QString site = makeSite();
    const auto entries = platform::folderEntries(site);
    EXPECT_EQ(entries.first().path, QStringLiteral("/"));
    // There is one entry for each folder from "/" to the site, so the site sits at the index equal
    // to its number of slashes. Its two subfolders follow, giving depth + 3 entries.
    const int depth = int(site.count('/'));
    EXPECT_EQ(entries[depth].path, site);
    EXPECT_TRUE(entries[depth].open);
    ASSERT_EQ(entries.size(), depth + 3);
    EXPECT_EQ(entries[depth + 1], (platform::FolderEntry{site + "/alpha", "alpha", depth + 1, false}));
    EXPECT_TRUE(platform::folderFiles(site + "/missing").isEmpty());

    const auto rows = WindowArrange::tile(3, QSize(100, 50), true);
    // The 50-pixel height splits into rows of 16, 16 and 18, the last row taking the remainder.
    EXPECT_EQ(rows, (QList<QRect>{{0, 0, 100, 16}, {0, 16, 100, 16}, {0, 32, 100, 18}}));
    EXPECT_TRUE(WindowArrange::tile(0, QSize(100, 50), false).isEmpty());
    EXPECT_EQ(WindowArrange::icons(3, QSize(100, 50), QSize(40, 10)),
              (QList<QPoint>{{0, 40}, {40, 40}, {0, 30}}));
}
