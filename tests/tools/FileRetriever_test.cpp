// Copying a file into the website folder: replacing only when asked, never a
// file onto itself, and the retriever window around it.
#include "platform/DirListBox.h"
#include "platform/FileListBox.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/FileRetriever.h"
#include "tools/FileRetrieverDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace {

using retriever::CopyOutcome;

// Each test gets two fresh temporary folders, the source and the website folder.
struct Folders {
    QString from = testsupport::makeTempFolder();
    QString to = testsupport::makeTempFolder();
};

TEST(FileRetrieverCopy, CopiesWholeAndAsksBeforeReplacing)
{
    Folders f;
    // The byte pattern i * 7 differs from one position to the next, so a chunk dropped, repeated
    // or moved would make the copy differ.
    QByteArray picture(3 << 20, '\0');  // larger than one read
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7);
    testsupport::writeFile(f.from + "/logo.gif", picture);
    testsupport::writeFile(f.from + "/page.htm", "new page");
    testsupport::writeFile(f.to + "/page.htm", "old page");

    QStringList asked;
    // Builds a replace-question callback that records the destination path it was asked about and
    // gives a fixed answer.
    auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString& destination) {
            asked << destination;
            return yes;
        };
    };
    // The answer is "no", but no file of that name exists in the target, so the copy goes ahead
    // and nothing is asked.
    EXPECT_EQ(retriever::copyIntoFolder(f.from, "logo.gif", f.to, answer(false)), CopyOutcome::Copied);
    EXPECT_EQ(testsupport::readFile(f.to + "/logo.gif"), picture);
    EXPECT_TRUE(asked.isEmpty());

    // The question names the full destination path, and a "no" leaves the old contents in place.
    EXPECT_EQ(retriever::copyIntoFolder(f.from, "page.htm", f.to, answer(false)), CopyOutcome::Declined);
    EXPECT_EQ(testsupport::readFile(f.to + "/page.htm"), "old page");
    EXPECT_EQ(asked, QStringList({f.to + "/page.htm"}));

    EXPECT_EQ(retriever::copyIntoFolder(f.from, "page.htm", f.to, answer(true)), CopyOutcome::Copied);
    EXPECT_EQ(testsupport::readFile(f.to + "/page.htm"), "new page");
}

// A file replaced keeps its mode: a script that ran before runs after, a
// read-only page stays read-only. A new file gets the usual mode.
TEST(FileRetrieverCopy, AReplacedFileKeepsItsMode)
{
    Folders f;
    const struct {
        const char* name;
        QFile::Permissions mode;
    } cases[] = {
        {"run.cgi", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup},
        {"kept.htm", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther},
    };
    // Each file is replaced with a "yes" answer, and its earlier mode must survive, whether it
    // includes execute bits or leaves out write.
    for (const auto& c : cases) {
        testsupport::writeFile(f.from + "/" + c.name, "new");
        const QString old = testsupport::writeFile(f.to + "/" + c.name, "old");
        ASSERT_TRUE(QFile::setPermissions(old, c.mode));
        EXPECT_EQ(retriever::copyIntoFolder(f.from, c.name, f.to, [](const QString&) { return true; }),
                  CopyOutcome::Copied)
            << c.name;
        EXPECT_EQ(testsupport::readFile(old), "new") << c.name;
        EXPECT_EQ(QFileInfo(old).permissions() & 0x7077, c.mode) << c.name;  // owner, group, others
    }
}

TEST(FileRetrieverCopy, FailuresLeaveEveryFileAsItWas)
{
    Folders f;
    testsupport::writeFile(f.from + "/page.htm", "source");
    const QString link = f.to + "/linked.htm";
    ASSERT_TRUE(QFile::link(f.from + "/page.htm", link));
    QDir(f.to).mkdir("sub.htm");
    testsupport::writeFile(f.from + "/sub.htm", "not a folder");

    auto yes = [](const QString&) { return true; };
    // Each row must fail: an empty name, a missing source, the source folder as target, the source
    // folder reached through "..", a target folder that does not exist, and a folder already
    // holding the name.
    struct Row {
        const char* name;
        QString sourceFolder, file, targetFolder;
    };
    const Row rows[] = {
        {"nothing chosen", f.from, "", f.to},
        {"missing source", f.from, "gone.htm", f.to},
        {"onto itself", f.from, "page.htm", f.from},
        {"onto itself through another spelling", f.from, "page.htm", f.from + "/../" + QFileInfo(f.from).fileName()},
        {"target folder missing", f.from, "page.htm", f.to + "/nowhere"},
        {"a folder holds the name", f.from, "sub.htm", f.to},
    };
    for (const Row& row : rows)
        EXPECT_EQ(retriever::copyIntoFolder(row.sourceFolder, row.file, row.targetFolder, yes), CopyOutcome::Failed)
            << row.name;
    // After all of these failures the source and the folder in the way are unchanged.
    EXPECT_EQ(testsupport::readFile(f.from + "/page.htm"), "source");
    EXPECT_TRUE(QFileInfo(f.to + "/sub.htm").isDir());

    // A link in the source folder that leads to the website's own file.
    testsupport::writeFile(f.to + "/own.htm", "site");
    // The source entry is a link to the website's own file, so copying it would write the file
    // onto itself; this must fail as well.
    ASSERT_TRUE(QFile::link(f.to + "/own.htm", f.from + "/own.htm"));
    EXPECT_EQ(retriever::copyIntoFolder(f.from, "own.htm", f.to, yes), CopyOutcome::Failed);
    EXPECT_EQ(testsupport::readFile(f.to + "/own.htm"), "site");
}

class FileRetrieverWindow : public ToolsFixture {
protected:
    // The website folder holds index.htm, and the other folder holds logo.gif and its own
    // index.htm, so one copy is new and one needs a replace question. The main window is shown the
    // site folder before the dialog fills its lists.
    void SetUp() override
    {
        ToolsFixture::SetUp();
        testsupport::writeFile(site + "/index.htm", "site index");
        testsupport::writeFile(elsewhere + "/logo.gif", "GIF89a");
        testsupport::writeFile(elsewhere + "/index.htm", "other index");
        main->showSiteFolder(site);
        w.showSiteFolders();
    }
    // Returns the captions of the list in display order.
    static QStringList names(const platform::FileListBox* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // The assertion only stops this helper, not the test, so a name missing or shown twice fails
    // here and the test goes on with nothing selected.
    void choose(const QString& name)
    {
        const auto found = w.sourceFileList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        found.first()->setSelected(true);
    }

    // This temporary folder serves as a source that is not the website folder.
    QString elsewhere = testsupport::makeTempFolder();
    FileRetrieverDialog w;
};

TEST_F(FileRetrieverWindow, OpensOnTheWebsiteManagersFolders)
{
    EXPECT_EQ(w.windowTitle(), "File Retriever");
    // All three lists open on the folder the main window shows.
    EXPECT_EQ(w.sourceFolderList->Path(), site);
    EXPECT_EQ(w.sourceFileList->folder(), site);
    EXPECT_EQ(w.siteFileList->folder(), site);
    EXPECT_EQ(w.copyButton->text(), "=>");
}

// Setting the source folder refreshes the source file list. After the copy both the dialog's site
// list and the main window's file list show the new file in sorted order.
TEST_F(FileRetrieverWindow, CopiesTheChosenFileAndShowsItInBothLists)
{
    w.sourceFolderList->setPath(elsewhere);
    EXPECT_EQ(w.sourceFileList->folder(), elsewhere);
    choose("logo.gif");
    w.onCopyClicked();
    EXPECT_EQ(testsupport::readFile(site + "/logo.gif"), "GIF89a");
    EXPECT_EQ(names(w.siteFileList), QStringList({"index.htm", "logo.gif"}));
    EXPECT_EQ(names(main->fileList.List), QStringList({"index.htm", "logo.gif"}));
    EXPECT_EQ(dialogs.messages(), QStringList({"File Copied!"}));
}

// A double-click on the source file copies just as the button does. Refusing leaves the site file
// alone and shows only the yes/no question.
TEST_F(FileRetrieverWindow, ReplacingAskedAndRefused)
{
    w.sourceFolderList->setPath(elsewhere);
    choose("index.htm");
    dialogs.answers = {platform::Answer::No};
    w.onSourceFileListDoubleClicked();
    EXPECT_EQ(testsupport::readFile(site + "/index.htm"), "site index");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "yesNo");
    EXPECT_EQ(dialogs.shown[0].text, "The website directory already holds index.htm. Replace it?");

    // The second attempt shows the question again and then the success message, so three dialogs
    // have been shown in all.
    dialogs.answers = {platform::Answer::Yes};
    w.onCopyClicked();
    EXPECT_EQ(testsupport::readFile(site + "/index.htm"), "other index");
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[2].kind, "message");
    EXPECT_EQ(dialogs.shown[2].text, "File Copied!");
}

// The first click has nothing selected. The second picks index.htm in the website folder itself,
// which would copy it onto itself; both report the same message.
TEST_F(FileRetrieverWindow, NothingChosenOrTheSameFileCannotBeCopied)
{
    w.onCopyClicked();
    choose("index.htm");  // the source list still shows the website folder
    w.onCopyClicked();
    EXPECT_EQ(dialogs.messages(), QStringList({"Cannot Copy File!", "Cannot Copy File!"}));
    EXPECT_EQ(testsupport::readFile(site + "/index.htm"), "site index");
}

// Done accepts the dialog and gives the keyboard back to the editor of the active document window,
// even though the main window was activated last.
TEST_F(FileRetrieverWindow, DoneGivesTheKeyboardToTheActiveDocument)
{
    PreviewDocumentWindow* form = open(QStringLiteral("<p>x</p>"));
    main->activateWindow();
    form->sourceEditor->clearFocus();
    w.onDoneClicked();
    QApplication::processEvents();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(QApplication::focusWidget(), form->sourceEditor);
}

// The modal hook only records the caption, and the counter proves the dialog was shown modally
// once.
TEST_F(FileRetrieverWindow, ToolbarButtonNineOpensItModally)
{
    QString caption;
    onModal = [&caption](QDialog& d) { caption = d.windowTitle(); };
    main->onMainToolBarButtonClicked(9);
    EXPECT_EQ(modalShows, 1);
    EXPECT_EQ(caption, "File Retriever");
}

} // namespace
