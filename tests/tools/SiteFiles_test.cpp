/*
 * Checks the site-folder operations against real temporary folders: how an errno value maps to an
 * outcome, which names count as a single entry of the folder, and that renaming, deleting and
 * creating a folder stay inside the given folder. Each operation returns an Outcome, and the tests
 * pair that outcome with the folder's state afterwards, so a refusal must leave every entry and
 * every file outside unchanged. Symbolic links, both dangling and pointing outside the site, are
 * laid in to check that operations act on the link entry and never on its target.
 */
#include "tools/SiteFiles.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <gtest/gtest.h>

using sitefiles::Outcome;

namespace {

// Writes `bytes` to `name` inside `folder` and returns the full path; the content defaults to a
// single byte for files whose presence is all that matters.
QString write(const QString& folder, const QString& name, const QByteArray& bytes = "x")
{
    return testsupport::writeFile(folder + QLatin1Char('/') + name, bytes);
}

// QFileInfo::exists follows a symbolic link and is false for a dangling one, so isSymLink is
// checked as well; a link left behind still counts as present.
bool exists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

} // namespace

TEST(SiteFiles, ErrnoOutcomes)
{
    // Several device errors collapse into DeviceNotReady and both "already there" errors into
    // NameInUse; the other listed errors, permission and missing entry included, are plain Failed.
    const struct {
        int err;
        Outcome expect;
    } cases[] = {
        {ENOMEDIUM, Outcome::DeviceNotReady}, {ENODEV, Outcome::DeviceNotReady}, {EIO, Outcome::DeviceNotReady},
        {ESTALE, Outcome::DeviceNotReady},    {EEXIST, Outcome::NameInUse},      {ENOTEMPTY, Outcome::NameInUse},
        {EACCES, Outcome::Failed},            {ENOENT, Outcome::Failed},         {EROFS, Outcome::Failed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sitefiles::outcomeOfErrno(c.err), c.expect) << c.err;
}

TEST(SiteFiles, PlainNames)
{
    // A leading dot or a run of three dots is still one entry of the folder; empty, ".", ".." and
    // anything holding a slash are refused.
    for (const char* ok : {"a.htm", "with blank.htm", ".hidden", "..."})
        EXPECT_TRUE(sitefiles::isPlainName(QString::fromUtf8(ok))) << ok;
    for (const char* bad : {"", ".", "..", "../a.htm", "sub/a.htm", "/etc/passwd", "a/"})
        EXPECT_FALSE(sitefiles::isPlainName(QString::fromUtf8(bad))) << bad;
}

TEST(SiteFiles, RenameNeverReplacesOrLeavesTheFolder)
{
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        Outcome expect;
    };
    // The refusals cover each way a rename could replace an entry (file, folder, dangling link,
    // the source itself) or move the file out of the folder.
    const Case cases[] = {
        {"new name", "a.htm", "b.htm", Outcome::Done},
        {"blank in name", "a.htm", "my page.htm", Outcome::Done},
        {"only the case changes", "a.htm", "A.htm", Outcome::Done},
        {"existing file", "a.htm", "taken.htm", Outcome::NameInUse},
        {"existing folder", "a.htm", "sub", Outcome::NameInUse},
        {"dangling link", "a.htm", "dangling", Outcome::NameInUse},
        {"same name", "a.htm", "a.htm", Outcome::NameInUse},
        {"source gone", "gone.htm", "b.htm", Outcome::Failed},
        {"up and out", "a.htm", "../escaped.htm", Outcome::Failed},
        {"into a subfolder", "a.htm", "sub/a.htm", Outcome::Failed},
    };
    for (const Case& c : cases) {
        // A fresh folder per case keeps one case's rename from affecting the next.
        const QString root = testsupport::makeTempFolder();
        const QString site = root + QStringLiteral("/site");
        QDir().mkpath(site + QStringLiteral("/sub"));
        write(site, QStringLiteral("a.htm"), "page");
        write(site, QStringLiteral("taken.htm"), "other");
        QFile::link(site + QStringLiteral("/nowhere"), site + QStringLiteral("/dangling"));
        const QString from = QString::fromUtf8(c.from);
        const QString to = QString::fromUtf8(c.to);
        // The listing taken before the call is compared with the one after, so a refused rename
        // must add, remove and rename nothing.
        const QStringList before = QDir(site).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        EXPECT_EQ(sitefiles::renameFile(site, from, to), c.expect) << c.name;

        const QStringList after = QDir(site).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // A rename that succeeds takes the contents along: the old name is gone and the new name
        // reads "page".
        if (c.expect == Outcome::Done) {
            EXPECT_FALSE(after.contains(from)) << c.name;
            EXPECT_EQ(testsupport::readFile(site + QLatin1Char('/') + to), QByteArray("page")) << c.name;
        } else {
            // On refusal the listing is identical, taken.htm still holds "other" and nothing
            // appeared beside the site folder, which together rule out replacing, moving and
            // escaping.
            EXPECT_EQ(after, before) << c.name;
            EXPECT_EQ(testsupport::readFile(site + QStringLiteral("/taken.htm")), QByteArray("other")) << c.name;
            EXPECT_FALSE(exists(root + QStringLiteral("/escaped.htm"))) << c.name;
        }
    }
}

TEST(SiteFiles, DeleteRemovesLinksNotWhatTheyPointTo)
{
    const QString root = testsupport::makeTempFolder();
    const QString site = root + QStringLiteral("/site");
    const QString outside = root + QStringLiteral("/outside");
    QDir().mkpath(site + QStringLiteral("/sub"));
    write(outside, QStringLiteral("keep.htm"), "keep");
    write(site, QStringLiteral("a.htm"));
    write(root, QStringLiteral("neighbour.htm"));
    // One link to a file and one to a folder, both pointing outside the site; deleting them must
    // remove only the links.
    QFile::link(outside + QStringLiteral("/keep.htm"), site + QStringLiteral("/link.htm"));
    QFile::link(outside, site + QStringLiteral("/folderlink"));

    const struct {
        const char* name;
        Outcome expect;
    } cases[] = {
        {"a.htm", Outcome::Done},          {"link.htm", Outcome::Done}, {"folderlink", Outcome::Done},
        {"sub", Outcome::Failed},          {"gone.htm", Outcome::Failed},
        {"../neighbour.htm", Outcome::Failed},
    };
    // The cases share one folder and run in order; none depends on an earlier deletion.
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(sitefiles::deleteFile(site, name), c.expect) << c.name;
        if (c.expect == Outcome::Done) {
            EXPECT_FALSE(exists(site + QLatin1Char('/') + name)) << c.name;
        }
    }
    // After all deletions, the links' targets, the refused subfolder and the file beside the site
    // must all survive.
    EXPECT_EQ(testsupport::readFile(outside + QStringLiteral("/keep.htm")), QByteArray("keep"));
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/sub")).isDir());
    EXPECT_TRUE(exists(root + QStringLiteral("/neighbour.htm")));
}

TEST(SiteFiles, CreateFolder)
{
    const QString root = testsupport::makeTempFolder();
    const QString site = root + QStringLiteral("/site");
    QDir().mkpath(site);
    write(site, QStringLiteral("file.htm"));

    EXPECT_EQ(sitefiles::createFolder(site, QStringLiteral("images")), Outcome::Done);
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/images")).isDir());
    // Creating the same name twice, or over an existing file, reports NameInUse rather than Done.
    EXPECT_EQ(sitefiles::createFolder(site, QStringLiteral("images")), Outcome::NameInUse);
    EXPECT_EQ(sitefiles::createFolder(site, QStringLiteral("file.htm")), Outcome::NameInUse);
    EXPECT_EQ(sitefiles::createFolder(site, QStringLiteral("../beside")), Outcome::Failed);
    EXPECT_EQ(sitefiles::createFolder(site, QStringLiteral("a/b")), Outcome::Failed);
    // A missing parent folder is Failed, not DeviceNotReady, unlike the missing drive below.
    EXPECT_EQ(sitefiles::createFolder(site + QStringLiteral("/gone"), QStringLiteral("x")), Outcome::Failed);
    EXPECT_FALSE(exists(root + QStringLiteral("/beside")));
}

TEST(SiteFiles, FoldersAndDrivesThatCannotBeShown)
{
    const QString site = testsupport::makeTempFolder();
    write(site, QStringLiteral("file.htm"));
    const QString gone = site + QStringLiteral("/unplugged");

    EXPECT_EQ(sitefiles::checkDrive(QStringLiteral("/")), Outcome::Done);
    // A drive path that does not exist is reported as DeviceNotReady.
    EXPECT_EQ(sitefiles::checkDrive(gone), Outcome::DeviceNotReady);
    EXPECT_EQ(sitefiles::checkFolder(site, QStringLiteral("/")), Outcome::Done);
    EXPECT_EQ(sitefiles::checkFolder(site + QStringLiteral("/missing"), QStringLiteral("/")), Outcome::Failed);
    EXPECT_EQ(sitefiles::checkFolder(site + QStringLiteral("/file.htm"), QStringLiteral("/")), Outcome::Failed);
    // The outcome follows the drive: a folder on a missing drive is DeviceNotReady, while a
    // missing folder on a present drive was Failed above.
    EXPECT_EQ(sitefiles::checkFolder(gone + QStringLiteral("/site"), gone), Outcome::DeviceNotReady);
    // Empty folder and drive paths are refused with Failed.
    EXPECT_EQ(sitefiles::checkFolder(QString(), QString()), Outcome::Failed);
}
