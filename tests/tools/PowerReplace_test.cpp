// Replacing across the files of a folder: what is written, what is left
// byte for byte, what is reported; and the dialog that picks the files.
#include "platform/DirListBox.h"
#include "platform/FileListBox.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/PowerReplace.h"
#include "tools/MultiFileReplaceDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using powerreplace::Request;

QByteArray bytesOf(const QString& folder, const QString& name)
{
    return testsupport::readFile(folder + QLatin1Char('/') + name);
}

TEST(PowerReplacePattern, OneMaskPerExtensionInListOrder)
{
    const std::pair<QString, QString> rows[] = {
        {"", "*.htm;*.html;*.txt"},
        {".htm", "*.htm"},
        {".php\t.htm\t.asp", "*.php;*.htm;*.asp"},
    };
    for (const auto& [types, pattern] : rows)
        EXPECT_EQ(powerreplace::filePattern(types), pattern) << types.toStdString();
}

TEST(PowerReplaceText, OccurrencesUnderEachCaseRule)
{
    struct Row {
        const char* name;
        QByteArray before;
        QString find, replacement;
        bool matchCase;
        QByteArray after;
    };
    const Row rows[] = {
        {"any case", "<TABLE><table><Table>", "TABLE", "div", false, "<div><div><div>"},
        {"case must match", "<TABLE><table><Table>", "TABLE", "div", true, "<div><table><Table>"},
        {"left to right without overlap", "aaaaa", "aa", "b", false, "bba"},
        {"inserted text is not searched again", "a-a", "a", "aa", false, "aa-aa"},
        {"empty replacement deletes", "<b>x</b>", "<b>", "", false, "x</b>"},
    };
    for (const Row& row : rows) {
        const QString folder = testsupport::makeTempFolder();
        testsupport::writeFile(folder + "/p.htm", row.before);
        const auto report = powerreplace::replaceInFiles({folder, {"p.htm"}, row.find, row.replacement, row.matchCase});
        EXPECT_EQ(bytesOf(folder, "p.htm"), row.after) << row.name;
        EXPECT_TRUE(report.failures.isEmpty()) << row.name;
    }
}

TEST(PowerReplaceText, FilesKeepTheirEncodingAndLineEnds)
{
    struct Row {
        const char* name;
        QByteArray before, after;
    };
    // "café" in Windows-1252 and in UTF-8 with a BOM; LF, CR LF and CR files.
    const Row rows[] = {
        {"Windows-1252, LF", "caf\xe9 old\nold\n", "caf\xe9 new\nnew\n"},
        {"UTF-8 with BOM, CR LF", "\xEF\xBB\xBF" "caf\xc3\xa9 old\r\n", "\xEF\xBB\xBF" "caf\xc3\xa9 new\r\n"},
        {"UTF-8, CR", "old\rcaf\xc3\xa9\r", "new\rcaf\xc3\xa9\r"},
        {"no line end at the end", "old", "new"},
    };
    for (const Row& row : rows) {
        const QString folder = testsupport::makeTempFolder();
        testsupport::writeFile(folder + "/p.htm", row.before);
        powerreplace::replaceInFiles({folder, {"p.htm"}, "old", "new", false});
        EXPECT_EQ(bytesOf(folder, "p.htm"), row.after) << row.name;
    }
}

TEST(PowerReplaceText, FilesWithNothingToChangeAreNotRewritten)
{
    // Mixed line ends would be evened out by a rewrite: untouched files
    // must stay byte for byte, and an empty search text touches none.
    const QByteArray mixed = "a\r\nold\nb\r";
    const QString folder = testsupport::makeTempFolder();
    testsupport::writeFile(folder + "/mixed.htm", mixed);
    testsupport::writeFile(folder + "/other.htm", "x\r\nold\n");
    // An old time stamp, so that a rewrite would show even within one tick.
    const QDateTime stamp = QDateTime::currentDateTime().addDays(-3);
    {
        QFile other(folder + "/other.htm");
        ASSERT_TRUE(other.open(QIODevice::ReadWrite));
        ASSERT_TRUE(other.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    auto report = powerreplace::replaceInFiles({folder, {"mixed.htm", "other.htm"}, "", "new", false});
    EXPECT_TRUE(report.changed.isEmpty());
    EXPECT_TRUE(report.failures.isEmpty());
    EXPECT_EQ(bytesOf(folder, "mixed.htm"), mixed);

    report = powerreplace::replaceInFiles({folder, {"mixed.htm", "other.htm"}, "absent", "new", false});
    EXPECT_TRUE(report.changed.isEmpty());
    EXPECT_EQ(bytesOf(folder, "mixed.htm"), mixed);
    EXPECT_EQ(QFileInfo(folder + "/other.htm").lastModified().toSecsSinceEpoch(), stamp.toSecsSinceEpoch());
}

TEST(PowerReplaceText, AFileThatFailsIsReportedAndTheRunGoesOn)
{
    const QString folder = testsupport::makeTempFolder();
    testsupport::writeFile(folder + "/a.htm", "old");
    testsupport::writeFile(folder + "/latin.htm", "caf\xe9 old");
    testsupport::writeFile(folder + "/z.htm", "old");

    // "gone.htm" vanished after the list was read; a snowman has no
    // Windows-1252 byte, so "latin.htm" would be damaged by a "?".
    const auto report = powerreplace::replaceInFiles(
        {folder, {"a.htm", "gone.htm", "latin.htm", "z.htm"}, "old", QString::fromUtf8("\u2603"), false});
    EXPECT_EQ(report.changed, QStringList({"a.htm", "z.htm"}));
    EXPECT_EQ(bytesOf(folder, "z.htm"), "\xe2\x98\x83");
    EXPECT_EQ(bytesOf(folder, "latin.htm"), "caf\xe9 old");
    EXPECT_FALSE(QFile::exists(folder + "/gone.htm"));
    EXPECT_EQ(powerreplace::failureMessage(report),
              "These files were not changed:\r\n"
              "gone.htm (cannot be read)\r\n"
              "latin.htm (cannot hold the replacement's characters)");
    EXPECT_EQ(powerreplace::failureMessage({}), "");
}

TEST(PowerReplaceText, AReadOnlyFileIsLeftAlone)
{
    const QString folder = testsupport::makeTempFolder();
    const QString path = testsupport::writeFile(folder + "/locked.htm", "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const auto report = powerreplace::replaceInFiles({folder, {"locked.htm"}, "old", "new", false});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFileInfo(path).isWritable() && report.failures.isEmpty())
        GTEST_SKIP() << "running as a user who can write anywhere";
    EXPECT_EQ(bytesOf(folder, "locked.htm"), "old");
    ASSERT_EQ(report.failures.size(), 1);
    EXPECT_EQ(report.failures[0].reason, "cannot be written");
}

// A page of another user (the web server's, say) that the administrator
// changes stays that user's, with its mode: at 0640 the server could no
// longer read a page that had become root's own.
TEST(PowerReplaceText, AChangedFileKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can give a file to another user";
    const struct {
        const char* name;
        uid_t uid;
        gid_t gid;
        mode_t mode;
    } cases[] = {
        {"another user's page", 54321, 54322, 0640},
        {"another group's set-group-id page", 0, 54322, 02664},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testsupport::makeTempFolder();
        const QByteArray path = QFile::encodeName(testsupport::writeFile(folder + "/page.htm", "<p>old</p>"));
        ASSERT_EQ(::chown(path.constData(), c.uid, c.gid), 0);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);

        const auto report = powerreplace::replaceInFiles({folder, {"page.htm"}, "old", "new", false});

        EXPECT_EQ(report.changed, QStringList{"page.htm"});
        EXPECT_EQ(bytesOf(folder, "page.htm"), "<p>new</p>");
        struct stat st {};
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, c.uid);
        EXPECT_EQ(st.st_gid, c.gid);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
}

TEST(PowerReplaceText, AFileThatCannotBeWrittenIsReported)
{
    // The kernel's own folder: readable by all, and no one, not even the
    // administrator, can put a file in it.
    if (!QFileInfo(QStringLiteral("/proc/version")).isReadable())
        GTEST_SKIP() << "no kernel information folder";
    const QByteArray before = testsupport::readFile(QStringLiteral("/proc/version"));
    const auto report = powerreplace::replaceInFiles({"/proc", {"version"}, "Linux", "Unix", true});
    EXPECT_TRUE(report.changed.isEmpty());
    ASSERT_EQ(report.failures.size(), 1);
    EXPECT_EQ(report.failures[0].name, "version");
    EXPECT_EQ(report.failures[0].reason, "cannot be written");
    EXPECT_EQ(testsupport::readFile(QStringLiteral("/proc/version")), before);
}

// Only the matched text changes: a rewrite in one line-end style changed
// every line of a file with mixed ones, and every stray LF byte of a binary
// file that happened to match the document patterns.
TEST(PowerReplaceText, EveryByteOutsideTheMatchesIsKept)
{
    const struct {
        const char* name;
        QByteArray before, after;
    } rows[] = {
        {"CR LF, LF and lone CR lines", "old\r\nold\nold\rtail old\n\r\n", "new\r\nnew\nnew\rtail new\n\r\n"},
        {"LF first, then CR LF", "\nold\r\n", "\nnew\r\n"},
        {"Windows-1252 with a lone CR", "caf\xe9\rold\r\n", "caf\xe9\rnew\r\n"},
        {"UTF-16 with mixed line ends", QByteArray("\xFF\xFEo\0l\0d\0\r\0\n\0o\0l\0d\0\n\0", 20),
         QByteArray("\xFF\xFEn\0e\0w\0\r\0\n\0n\0e\0w\0\n\0", 20)},
        {"bytes of an image header", "\x89PNG\r\n\x1a\nold\xff\n", "\x89PNG\r\n\x1a\nnew\xff\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = testsupport::makeTempFolder();
        testsupport::writeFile(folder + "/p.htm", row.before);
        const auto report = powerreplace::replaceInFiles({folder, {"p.htm"}, "old", "new", false});
        EXPECT_EQ(report.changed, QStringList{"p.htm"});
        EXPECT_EQ(bytesOf(folder, "p.htm"), row.after);
    }
}

// What is not a page is left alone and said so: a file with NUL bytes, and
// one past 64 MB (a sparse file, so that it costs no disk).
TEST(PowerReplaceText, FilesThatAreNoPagesAreListedNotChanged)
{
    const QString folder = testsupport::makeTempFolder();
    const QByteArray binary("GIF89a old\0\0\x01old\n", 17);
    testsupport::writeFile(folder + "/image.htm", binary);
    const QString large = testsupport::writeFile(folder + "/large.htm", "old\r\n");
    ASSERT_EQ(::truncate(QFile::encodeName(large).constData(), 64 * 1024 * 1024 + 1), 0);
    testsupport::writeFile(folder + "/page.htm", "old");

    const auto report = powerreplace::replaceInFiles(
        {folder, {"image.htm", "large.htm", "page.htm"}, "old", "new", false});

    EXPECT_EQ(report.changed, QStringList{"page.htm"});
    EXPECT_EQ(bytesOf(folder, "image.htm"), binary);
    EXPECT_EQ(QFileInfo(large).size(), 64 * 1024 * 1024 + 1);
    QFile head(large);
    ASSERT_TRUE(head.open(QIODevice::ReadOnly));
    EXPECT_EQ(head.read(5), "old\r\n");
    EXPECT_EQ(powerreplace::failureMessage(report),
              "These files were not changed:\r\n"
              "image.htm (holds NUL bytes: not a text file)\r\n"
              "large.htm (larger than 64 MB)");
}

// The chosen folder is what changes: a link in it to a file elsewhere is
// listed, and its target left alone. A link to a file in the folder changes
// that file, once however many names reach it.
TEST(PowerReplaceText, LinksOutOfTheFolderAreNotFollowed)
{
    const QString root = testsupport::makeTempFolder();
    const QString site = root + "/site";
    const QString notes = testsupport::writeFile(root + "/private/notes.htm", "old secret");
    testsupport::writeFile(site + "/page.htm", "old");
    testsupport::writeFile(site + "/sub/part.htm", "old");
    ASSERT_TRUE(QFile::link("../private/notes.htm", site + "/link.html"));
    ASSERT_TRUE(QFile::link(notes, site + "/absolute.htm"));
    ASSERT_TRUE(QFile::link("page.htm", site + "/same.htm"));
    ASSERT_TRUE(QFile::link("sub/part.htm", site + "/part.htm"));
    ASSERT_TRUE(QFile::link("../private/planted.htm", site + "/dangling.htm"));

    const auto report = powerreplace::replaceInFiles(
        {site, {"absolute.htm", "dangling.htm", "link.html", "page.htm", "part.htm", "same.htm"}, "old", "oldnew",
         false});

    EXPECT_EQ(testsupport::readFile(notes), "old secret");
    EXPECT_FALSE(QFile::exists(root + "/private/planted.htm"));
    EXPECT_EQ(bytesOf(site, "page.htm"), "oldnew");
    EXPECT_EQ(bytesOf(site, "sub/part.htm"), "oldnew");
    EXPECT_TRUE(QFileInfo(site + "/same.htm").isSymLink());
    EXPECT_EQ(report.changed, QStringList({"page.htm", "part.htm", "same.htm"}));
    EXPECT_EQ(powerreplace::failureMessage(report),
              "These files were not changed:\r\n"
              "absolute.htm (a link to a file outside the folder)\r\n"
              "dangling.htm (cannot be read)\r\n"
              "link.html (a link to a file outside the folder)");
}

// A file with a second name elsewhere is changed where it is, so that the
// other name sees the change too; a replacement would have left it the old text.
TEST(PowerReplaceText, AHardLinkedFileChangesUnderEveryName)
{
    const QString root = testsupport::makeTempFolder();
    const QString page = testsupport::writeFile(root + "/site/page.htm", "<p>old</p>\n");
    const QString other = root + "/copy/page.htm";
    QDir().mkpath(root + "/copy");
    ASSERT_EQ(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()), 0);
    ASSERT_TRUE(QFile::link("page.htm", root + "/site/alias.htm"));

    const auto report =
        powerreplace::replaceInFiles({root + "/site", {"alias.htm", "page.htm"}, "old", "oldnew", false});

    EXPECT_EQ(report.changed, QStringList({"alias.htm", "page.htm"}));
    EXPECT_EQ(testsupport::readFile(page), "<p>oldnew</p>\n");
    EXPECT_EQ(testsupport::readFile(other), "<p>oldnew</p>\n");
    struct stat a {}, b {};
    ASSERT_EQ(::stat(QFile::encodeName(page).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
}

// The dialog over a site folder of three documents and two other files.
class PowerReplaceWindow : public ToolsFixture {
protected:
    void SetUp() override
    {
        ToolsFixture::SetUp();
        for (const char* name : {"a.htm", "B.HTML", "c.txt", "style.css", "logo.png"})
            testsupport::writeFile(site + "/" + name, "<TABLE>table</TABLE>");
        main->setDocTypes(QStringLiteral(".htm\t.html\t.txt"));
    }
    QStringList listed(const MultiFileReplaceDialog& w) const
    {
        QStringList names;
        for (int i = 0; i < w.fileList->count(); ++i)
            names << w.fileList->item(i)->text();
        return names;
    }
    QStringList changedFiles() const
    {
        QStringList names;
        for (const char* name : {"a.htm", "B.HTML", "c.txt", "style.css", "logo.png"})
            if (QFile::exists(site + "/" + name) && testsupport::readFile(site + "/" + name) != "<TABLE>table</TABLE>")
                names << name;
        return names;
    }
};

TEST_F(PowerReplaceWindow, OpensOnTheSiteFolderWithItsDocumentFiles)
{
    MultiFileReplaceDialog w;
    w.showSiteDocuments();
    EXPECT_EQ(w.windowTitle(), "Multiple File Replace");
    EXPECT_EQ(w.fileList->Pattern(), "*.htm;*.html;*.txt");
    EXPECT_EQ(w.fileList->folder(), site);
    EXPECT_EQ(listed(w), QStringList({"a.htm", "B.HTML", "c.txt"}));
    EXPECT_TRUE(w.selectedFilesRadio->isChecked());
    EXPECT_FALSE(w.caseSensitiveCheck->isChecked());

    main->setDocTypes(QString());
    MultiFileReplaceDialog empty;
    empty.showSiteDocuments();
    EXPECT_EQ(empty.fileList->Pattern(), "*.htm;*.html;*.txt");
}

TEST_F(PowerReplaceWindow, ExecuteReplacesInTheChosenFiles)
{
    MultiFileReplaceDialog w;
    w.showSiteDocuments();
    w.findEdit->setText("TABLE");
    w.replaceWithEdit->setText("div");

    w.onExecuteClicked();  // selected files only, none selected
    EXPECT_TRUE(changedFiles().isEmpty());

    w.fileList->item(1)->setSelected(true);
    w.onExecuteClicked();
    EXPECT_EQ(changedFiles(), QStringList({"B.HTML"}));
    EXPECT_EQ(testsupport::readFile(site + "/B.HTML"), "<div>div</div>");

    w.caseSensitiveCheck->setChecked(true);
    w.allDocumentFilesRadio->setChecked(true);
    w.onExecuteClicked();
    EXPECT_EQ(changedFiles(), QStringList({"a.htm", "B.HTML", "c.txt"}));
    EXPECT_EQ(testsupport::readFile(site + "/a.htm"), "<div>table</div>");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A file chosen in one folder is no choice in the next: the same name there
// was changed although the user never picked it.
TEST_F(PowerReplaceWindow, AChoiceStaysInItsFolder)
{
    const struct {
        const char* name;
        bool clickedAgain;  // chosen, then unchosen by a second click
    } cases[] = {{"still chosen", false}, {"chosen and let go", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString sub = testsupport::makeTempFolder();
        for (const char* name : {"a.htm", "b.htm"})
            testsupport::writeFile(sub + "/" + name, "<TABLE>");
        MultiFileReplaceDialog w;
        w.showSiteDocuments();
        w.fileList->setCurrentItem(w.fileList->item(0));  // a click on a.htm
        if (c.clickedAgain)
            w.fileList->item(0)->setSelected(false);

        w.folderList->setPath(sub);
        ASSERT_EQ(w.fileList->folder(), sub);
        EXPECT_TRUE(w.fileList->selectedItems().isEmpty());
        w.fileList->item(1)->setSelected(true);
        w.findEdit->setText("TABLE");
        w.replaceWithEdit->setText("div");
        w.onExecuteClicked();

        EXPECT_EQ(testsupport::readFile(sub + "/a.htm"), "<TABLE>");
        EXPECT_EQ(testsupport::readFile(sub + "/b.htm"), "<div>");
        EXPECT_TRUE(changedFiles().isEmpty());
    }
}

TEST_F(PowerReplaceWindow, UnreadableFilesAreToldAtTheEnd)
{
    MultiFileReplaceDialog w;
    w.showSiteDocuments();
    QFile::remove(site + "/a.htm");  // gone since the list was read
    w.allDocumentFilesRadio->setChecked(true);
    w.findEdit->setText("table");
    w.replaceWithEdit->setText("div");
    w.onExecuteClicked();
    EXPECT_EQ(changedFiles(), QStringList({"B.HTML", "c.txt"}));
    EXPECT_EQ(dialogs.messages(), QStringList({"These files were not changed:\r\na.htm (cannot be read)"}));
}

TEST_F(PowerReplaceWindow, TheEditMenuOpensItModally)
{
    QString caption;
    onModal = [&caption](QDialog& d) { caption = d.windowTitle(); };
    main->multiFileReplaceAction->trigger();
    EXPECT_EQ(modalShows, 1);
    EXPECT_EQ(caption, "Multiple File Replace");
}

} // namespace
