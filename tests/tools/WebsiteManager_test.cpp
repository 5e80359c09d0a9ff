/*
 * Tests the main window's site-folder panel: the file list's menu commands (create link, rename,
 * delete, properties), the folder list's create-directory and refresh commands, the status-bar
 * hints, folder and drive changes that fail, and the properties dialog for a picture and a sound.
 * Each test starts from a temporary site folder holding a.htm ("first") and b.htm ("second"),
 * shown in the panel. Scripted dialogs supply the answers and typed names and record each box
 * shown. A popup hook picks a menu item in place of a menu loop, and the show hook runs modal
 * dialogs in a test lambda.
 */
#include "dialogs/LinkDialog.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/PopupMenu.h"
#include "platform/DesktopLauncher.h"
#include "platform/StatusBar.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ShownMessages.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/FilePropertiesDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The popup hook is reset before the base teardown, so a test's menu lambda, which may capture its
// locals, never outlives that test.
class WebsiteManager : public ToolsFixture {
protected:
    void SetUp() override
    {
        ToolsFixture::SetUp();
        testsupport::writeFile(site + QStringLiteral("/a.htm"), "first");
        testsupport::writeFile(site + QStringLiteral("/b.htm"), "second");
        main->showSiteFolder(site);
    }
    void TearDown() override
    {
        platform::setPopupHook({});
        ToolsFixture::TearDown();
    }

    // Names in the file list's own row order, so tests check both which files are listed and where
    // they sit.
    QStringList files() const
    {
        QStringList names;
        for (int i = 0; i < main->fileList.List->count(); ++i)
            names << main->fileList.List->item(i)->text();
        return names;
    }
    void select(const QString& name)
    {
        // A failed ASSERT here leaves only this helper, so the calling test goes on with the old
        // current item.
        const auto found = main->fileList.List->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        main->fileList.List->setCurrentItem(found.first());
    }
    // The message boxes shown, without the questions and input boxes.
    QStringList boxes() const { return testsupport::messagesShown(dialogs); }
    // An absolute path inside the site folder.
    QString file(const QString& name) const { return site + QLatin1Char('/') + name; }
};

} // namespace

TEST_F(WebsiteManager, FileCommandsNeedASelectedFile)
{
    open(QString());
    // Row -1 leaves no current item.
    main->fileList.List->setCurrentRow(-1);
    // Every item of the file menu is tried. Each must show only "No File Selected", open no modal
    // dialog and leave both files in place.
    for (QAction* item : main->fileListMenu->actions()) {
        dialogs.shown.clear();
        item->trigger();
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("No File Selected")}) << item->text().toStdString();
    }
    EXPECT_EQ(modalShows, 0);
    EXPECT_EQ(files(), (QStringList{"a.htm", "b.htm"}));
}

TEST_F(WebsiteManager, RightClickDropsTheMenuWithoutMovingTheSelection)
{
    select(QStringLiteral("a.htm"));
    auto* list = main->fileList.List;
    // Centre of the second row, b.htm, so a right-click lands on a file other than the chosen one.
    const QPoint onB = list->visualItemRect(list->item(1)).center();
    // Returning no action stands for a menu dismissed without a choice. The right-click must still
    // leave a.htm chosen.
    platform::setPopupHook([](QMenu&) -> QAction* { return nullptr; });
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onB);
    EXPECT_EQ(list->FileName(), QStringLiteral("a.htm"));

    QStringList captions;
    platform::setPopupHook([&](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            captions << a->text();
        return menu.actions().value(1);  // "&Rename File..."
    });
    // The name typed into the rename box that the menu's second item opens.
    dialogs.inputs << QStringLiteral("renamed.htm");
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onB);

    EXPECT_EQ(captions, (QStringList{"&Create a Link To File...", "&Rename File...", "&Delete File", "&Properties..."}));
    // The file chosen before the right click (a.htm) is the one renamed.
    EXPECT_EQ(files(), (QStringList{"b.htm", "renamed.htm"}));
    EXPECT_EQ(dialogs.shown.value(0).text, QStringLiteral("Enter the File's New Name"));
    EXPECT_EQ(dialogs.shown.value(0).title, QStringLiteral("Renaming The File"));

    captions.clear();
    platform::setPopupHook([&](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            captions << a->text();
        return nullptr;
    });
    // The folder list has its own menu with two items, separate from the file menu.
    QTest::mouseClick(main->folderList->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(captions, (QStringList{"&Create Directory", "&Refresh Directory"}));
}

TEST_F(WebsiteManager, Hints)
{
    QTest::mouseMove(main->folderList->viewport(), QPoint(4, 4));
    // Panel 4 of the status bar shows the hint for whichever list the mouse is over.
    EXPECT_EQ(main->mainStatusBar->panelText(4), QStringLiteral("The Directory Listbox"));
    QTest::mouseMove(main->fileList.List->viewport(), QPoint(6, 6));
    EXPECT_EQ(main->mainStatusBar->panelText(4), QStringLiteral("The files in the web site directory."));
}

TEST_F(WebsiteManager, Rename)
{
    struct Case {
        const char* name;
        const char* answer;  // "" = cancelled
        QStringList files;
        QStringList messages;
    };
    // An empty answer is a cancelled input box. A name already in use and a name that leaves the
    // folder are refused with a message, and a.htm keeps its name.
    const Case cases[] = {
        {"new name", "c.htm", {"b.htm", "c.htm"}, {}},
        {"cancelled", "", {"a.htm", "b.htm"}, {}},
        {"name in use", "b.htm", {"a.htm", "b.htm"}, {"That Name Is Being Used"}},
        {"outside the folder", "../c.htm", {"a.htm", "b.htm"}, {"Cannot Rename File"}},
    };
    for (const Case& c : cases) {
        // Each case starts over: a.htm is written back, c.htm removed and the list refreshed, so
        // one case's rename cannot affect the next.
        main->showSiteFolder(site);
        testsupport::writeFile(file(QStringLiteral("a.htm")), "first");
        QFile::remove(file(QStringLiteral("c.htm")));
        main->fileList.Refresh();
        select(QStringLiteral("a.htm"));
        dialogs.shown.clear();
        dialogs.inputs = {QString::fromUtf8(c.answer)};
        main->renameFileAction->trigger();
        EXPECT_EQ(files(), c.files) << c.name;
        EXPECT_EQ(boxes(), c.messages) << c.name;
        // b.htm still holds "second" in every case, so a clashing name never overwrites it.
        EXPECT_EQ(testsupport::readFile(file(QStringLiteral("b.htm"))), QByteArray("second")) << c.name;
    }
    // "../c.htm" would land beside the site folder; nothing may be written there.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(site).dir().filePath(QStringLiteral("c.htm"))));
}

TEST_F(WebsiteManager, DeleteAsksFirst)
{
    select(QStringLiteral("a.htm"));
    // "No" to the yes/no question keeps the file, and no message box follows.
    dialogs.answers = {platform::Answer::No};
    main->deleteFileAction->trigger();
    EXPECT_EQ(dialogs.shown.value(0).kind, QStringLiteral("yesNo"));
    EXPECT_EQ(dialogs.shown.value(0).text, QStringLiteral("                 Proceed?"));
    EXPECT_EQ(dialogs.shown.value(0).title, QStringLiteral("Delete File"));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("a.htm"))));

    dialogs.answers = {platform::Answer::Yes};
    main->deleteFileAction->trigger();
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("a.htm"))));
    EXPECT_EQ(files(), QStringList{QStringLiteral("b.htm")});
    EXPECT_TRUE(boxes().isEmpty());

    // Gone behind the list's back: reported, and the list is left as it was.
    select(QStringLiteral("b.htm"));
    // The file is removed on disk only, so the list still shows it when the delete runs.
    QFile::remove(file(QStringLiteral("b.htm")));
    dialogs.answers = {platform::Answer::Yes};
    main->deleteFileAction->trigger();
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Cannot Delete File")});
    EXPECT_EQ(files(), QStringList{QStringLiteral("b.htm")});
}

// The file chosen in one folder is not chosen in the next one because a file
// there has its name: deleting right after going there deleted that file.
TEST_F(WebsiteManager, AChoiceStaysInItsFolder)
{
    const QString sub = file(QStringLiteral("sub"));
    // The subfolder holds its own a.htm, the same name as the file chosen in the site folder.
    ASSERT_TRUE(QDir().mkdir(sub));
    testsupport::writeFile(sub + QStringLiteral("/a.htm"), "other");
    select(QStringLiteral("a.htm"));

    main->folderList->setPath(sub);
    ASSERT_EQ(main->fileList.Path, sub);
    dialogs.answers = {platform::Answer::Yes};
    // After the change of folder nothing counts as chosen, so "Yes" deletes nothing and the box
    // says so.
    main->deleteFileAction->trigger();

    EXPECT_EQ(boxes(), QStringList{QStringLiteral("No File Selected")});
    EXPECT_TRUE(QFileInfo::exists(sub + QStringLiteral("/a.htm")));

    // Back in the same folder, a refresh keeps what was chosen there.
    select(QStringLiteral("a.htm"));
    // A refresh of the same folder keeps a.htm chosen.
    main->popDirectoryRefresh->trigger();
    EXPECT_EQ(main->fileList.List->FileName(), QStringLiteral("a.htm"));
}

TEST_F(WebsiteManager, CreateDirectoryAndRefresh)
{
    // Four runs of create-directory: a new name, a cancelled box, the same name again, and a name
    // outside the folder. None of them shows a message box, and only "images" is created, inside
    // the site folder.
    dialogs.inputs = {QStringLiteral("images"), QString(), QStringLiteral("images"), QStringLiteral("../beside")};
    for (int i = 0; i < 4; ++i)
        main->popDirectoryItems->trigger();
    EXPECT_EQ(dialogs.shown.value(0).text, QStringLiteral("Enter Name of New Directory"));
    EXPECT_EQ(dialogs.shown.value(0).title, QStringLiteral("Lorvane"));
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("images"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(site).dir().filePath(QStringLiteral("beside"))));
    // The new directory appears in the folder list at once.
    EXPECT_FALSE(main->folderList->findItems(QStringLiteral("images"), Qt::MatchEndsWith).isEmpty());

    testsupport::writeFile(file(QStringLiteral("late.htm")), "x");
    // A file written after listing stays unlisted until the refresh command.
    EXPECT_FALSE(files().contains(QStringLiteral("late.htm")));
    main->popDirectoryRefresh->trigger();
    EXPECT_TRUE(files().contains(QStringLiteral("late.htm")));
}

TEST_F(WebsiteManager, CreateALinkFillsTheLinkDialog)
{
    open(QStringLiteral("text"));
    select(QStringLiteral("b.htm"));
    QString url;
    // The LinkDialog's URL box holds the file name relative to the site folder. Its OK inserts an
    // empty anchor into the active document.
    onModal = [&](QDialog& d) {
        if (auto* anchors = qobject_cast<LinkDialog*>(&d)) {
            url = anchors->urlEdit->text();
            anchors->onOkClicked();
        }
    };
    main->createLinkAction->trigger();
    EXPECT_EQ(url, QStringLiteral("b.htm"));
    EXPECT_TRUE(main->activeDocumentWindow()->sourceEditor->Text().contains(QStringLiteral("<a href=\"b.htm\"></a>")));
}

TEST_F(WebsiteManager, FolderThatCannotBeShownKeepsTheFileList)
{
    // A listed volume whose mount point has gone stands for an unplugged drive.
    main->driveList->addItem(site + QStringLiteral("/unplugged"));
    // A missing folder, a path that is a file, and a folder on the volume added above. Each shows
    // its message and leaves the path and both listed files unchanged.
    const struct {
        const char* folder;
        const char* message;
    } cases[] = {
        {"/missing", "Cannot display directory."},
        {"/a.htm", "Cannot display directory."},
        {"/unplugged/pages", "Device Not Ready."},
    };
    for (const auto& c : cases) {
        main->showSiteFolder(site);
        dialogs.shown.clear();
        main->folderList->setPath(site + QString::fromUtf8(c.folder));
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(c.message)}) << c.folder;
        EXPECT_EQ(main->fileList.Path, site) << c.folder;
        EXPECT_EQ(files(), (QStringList{"a.htm", "b.htm"})) << c.folder;
    }
}

TEST_F(WebsiteManager, DriveThatIsNotReadyGoesBack)
{
    const QString before = main->driveList->Drive();
    main->driveList->addItem(site + QStringLiteral("/unplugged"));
    // Choosing the added volume shows "Device Not Ready". The drive, folder and file lists then go
    // back to what they showed before.
    main->driveList->setCurrentIndex(main->driveList->count() - 1);
    main->onDriveListChanged();
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Device Not Ready")});
    EXPECT_EQ(main->driveList->Drive(), before);
    EXPECT_EQ(main->folderList->Path(), site);
    EXPECT_EQ(main->fileList.Path, site);
}

TEST_F(WebsiteManager, PropertiesOfAPicture)
{
    // A 500 by 100 picture, saved under an upper-case extension, which must still be taken as a
    // picture.
    QImage picture(500, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file(QStringLiteral("wide.BMP")), "BMP"));
    main->fileList.Refresh();
    select(QStringLiteral("wide.BMP"));
    bool seen = false;
    onModal = [&](QDialog& d) {
        auto* p = qobject_cast<FilePropertiesDialog*>(&d);
        ASSERT_NE(p, nullptr);
        seen = true;
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Properties"));
        EXPECT_EQ(p->nameLabel->text(), QStringLiteral("wide.BMP"));
        EXPECT_EQ(p->sizeLabel->text(), QString::number(QFileInfo(file(QStringLiteral("wide.BMP"))).size()) +
                                         QStringLiteral(" Bytes"));
        EXPECT_FALSE(p->dateLabel->text().isEmpty());
        EXPECT_EQ(p->widthLabel->text(), QStringLiteral("Width: 500"));
        EXPECT_EQ(p->heightLabel->text(), QStringLiteral("Height: 100"));
        // The scroll range is the picture width times 15, less the view width. The 100-high
        // picture gives no vertical range.
        EXPECT_EQ(p->previewHScrollBar->maximum(), 500 * 15 - FilePropertiesDialog::ViewWidth);
        EXPECT_EQ(p->previewVScrollBar->maximum(), 0);
        EXPECT_FALSE(p->notWebImageLabel->isVisibleTo(p));
        EXPECT_FALSE(p->playFileButton->isVisibleTo(p));
        // Scroll value 1500 divided by 15 is 100, so the picture label moves 100 to the left.
        p->previewHScrollBar->setValue(1500);
        EXPECT_EQ(p->pictureLabel->x(), -100);
        p->onOkClicked();
    };
    main->filePropertiesAction->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(WebsiteManager, PropertiesOfASound)
{
    testsupport::writeFile(file(QStringLiteral("song.WAV")), "RIFF");
    main->fileList.Refresh();
    select(QStringLiteral("song.WAV"));
    // Records each launch request, and reports failure once succeed is false.
    platform::RecordingLauncher shell;
    onModal = [&](QDialog& d) {
        auto* p = qobject_cast<FilePropertiesDialog*>(&d);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->notWebImageLabel->isVisibleTo(p));
        EXPECT_FALSE(p->pictureLabel->isVisibleTo(p));
        EXPECT_TRUE(p->playFileButton->isVisibleTo(p));
        // The first play succeeds. The second fails and must show the message checked below.
        p->onPlayFileClicked();
        shell.succeed = false;
        p->onPlayFileClicked();
    };
    main->filePropertiesAction->trigger();
    ASSERT_EQ(shell.calls.size(), 2);
    // The launch names no program and passes only the sound file's full path.
    EXPECT_EQ(shell.calls[0].program, QString());
    EXPECT_EQ(shell.calls[0].arguments, QStringList{file(QStringLiteral("song.WAV"))});
    EXPECT_EQ(boxes(),
              QStringList{QStringLiteral("This Windows Application is not installed on your computer")});

    // A file that vanished after it was listed is reported, not shown empty.
    modalShows = 0;
    QFile::remove(file(QStringLiteral("song.WAV")));
    dialogs.shown.clear();
    main->filePropertiesAction->trigger();
    // The file vanished after it was listed: no dialog opens, and a read error is reported
    // instead.
    EXPECT_EQ(modalShows, 0);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Cannot Read File")});
}
