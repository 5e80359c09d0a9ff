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
    // A link into the kernel's own folder: readable by all, and no one, not
    // even the administrator, can put a file beside its target.
    const QString folder = testsupport::makeTempFolder();
    if (!QFile::link(QStringLiteral("/proc/version"), folder + "/system.htm") || !QFileInfo(folder + "/system.htm").isReadable())
        GTEST_SKIP() << "no kernel information folder";
    testsupport::writeFile(folder + "/page.htm", "Linux");
    const auto report = powerreplace::replaceInFiles({folder, {"system.htm", "page.htm"}, "Linux", "Unix", true});
    EXPECT_EQ(report.changed, QStringList({"page.htm"}));
    ASSERT_EQ(report.failures.size(), 1);
    EXPECT_EQ(report.failures[0].name, "system.htm");
    EXPECT_EQ(report.failures[0].reason, "cannot be written");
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
