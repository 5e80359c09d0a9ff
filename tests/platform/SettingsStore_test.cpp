#include "platform/SettingsStore.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using platform::SettingList;
using platform::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::clearSettings(); }
};

TEST_F(SettingsStoreTest, NamesCompareWithoutCase)
{
    writeSetting("Lorvane11", "XML", "AutoEndTagHighlight", "0");
    EXPECT_EQ(readSetting("lorvane11", "xml", "AutoEndTagHighLight", "1"), "0");
    writeSetting("LORVANE11", "Xml", "AUTOENDTAGHIGHLIGHT", "1");
    EXPECT_EQ(readSetting("Lorvane11", "XML", "AutoEndTagHighlight", "x"), "1");
    // One key, not two: a rewrite under another case replaces the value.
    SettingsStore::reset();
    EXPECT_EQ(readSetting("Lorvane11", "XML", "AutoEndTagHighLight", "x"), "1");
}

TEST_F(SettingsStoreTest, MissingKeyGivesTheCallersDefault)
{
    EXPECT_EQ(readSetting("Q11", "Previous", "Top", "50"), "50");
    writeSetting("Q11", "Previous", "Left", "10");
    EXPECT_EQ(readSetting("Q11", "Previous", "Top", "50"), "50");
    EXPECT_EQ(readSetting("Q11", "Other", "Left", "d"), "d");
}

TEST_F(SettingsStoreTest, ValuesRoundTripExactly)
{
    const QStringList values = {
        "", " leading and trailing ", "a=b=c", "line1\r\nline2", "cr\ronly", "lf\nonly", "tab\there",
        "back\\slash\\n", "[Section]", "key=value\n[other]\nx=y", "Grüße – ✓ 日本", ";comment", "\\"};
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(writeSetting("Lorvane11", "Custom", QString::number(10 + i), values[i]));
    SettingsStore::reset(); // read back from the file, not the cache
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(readSetting("Lorvane11", "Custom", QString::number(10 + i), "missing"), values[i]) << i;
}

TEST_F(SettingsStoreTest, KeysAndSectionsWithSpecialCharacters)
{
    writeSetting("Tesk Organizer", "a]b", "k=ey", "v");
    SettingsStore::reset();
    EXPECT_EQ(readSetting("tesk organizer", "A]B", "K=EY"), "v");
}

TEST_F(SettingsStoreTest, DeleteApplicationAndReportMissing)
{
    writeSetting("Lorvane11", "Colors", "Tables", "1");
    writeSetting("Q11", "Previous", "Top", "5");
    EXPECT_TRUE(deleteSetting("Lorvane11"));
    EXPECT_FALSE(deleteSetting("Lorvane11"));
    EXPECT_EQ(readSetting("Lorvane11", "Colors", "Tables", "8388736"), "8388736");
    EXPECT_EQ(readSetting("Q11", "Previous", "Top", "50"), "5");
    EXPECT_TRUE(deleteSetting("Q11", "previous"));
    EXPECT_FALSE(deleteSetting("Q11", "previous"));
}

TEST_F(SettingsStoreTest, FileIsPrivate)
{
    writeSetting("Lorvane11", "Direct", "FTPPassword", "secret");
    const QDir dir(SettingsStore::folder());
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const auto perms = QFileInfo(dir.filePath(files[0])).permissions();
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

TEST_F(SettingsStoreTest, UnwritableFolderFailsWithoutLosingValues)
{
    writeSetting("Q11", "Previous", "Top", "5");
    const QString folder = SettingsStore::folder();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = writeSetting("Q11", "Previous", "Top", "6");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (saved)
        GTEST_SKIP() << "running as a user who can write anywhere";
    SettingsStore::reset();
    EXPECT_EQ(readSetting("Q11", "Previous", "Top"), "5");
}

TEST_F(SettingsStoreTest, InterruptedWriteLeavesOldValuesReadable)
{
    // A writer killed in the middle never replaces the file: what is on disk
    // is the old file or the new one, whole. Simulate the kill by leaving a
    // half-written temporary file beside the store, as a dead writer would.
    writeSetting("Q11", "Previous", "Top", "5");
    const QDir dir(SettingsStore::folder());
    const QString file = dir.filePath(dir.entryList(QDir::Files).first());
    testsupport::writeFile(file + ".XyZ123", "[Previous]\nTop=");
    SettingsStore::reset();
    EXPECT_EQ(readSetting("Q11", "Previous", "Top"), "5");
    EXPECT_TRUE(writeSetting("Q11", "Previous", "Top", "7"));
    SettingsStore::reset();
    EXPECT_EQ(readSetting("Q11", "Previous", "Top"), "7");
}

TEST_F(SettingsStoreTest, SettingListStates)
{
    // Never saved: the caller keeps its built-in list.
    SettingList none = SettingList::read("Lorvane11", "Graphics");
    EXPECT_FALSE(none.saved);
    EXPECT_TRUE(none.entries.isEmpty());

    // A saved empty list stays empty.
    ASSERT_TRUE(SettingList::write("Lorvane11", "DocTypes", {}));
    SettingList empty = SettingList::read("Lorvane11", "DocTypes");
    EXPECT_TRUE(empty.saved);
    EXPECT_TRUE(empty.entries.isEmpty());

    // A longer earlier list leaves keys that are never read.
    ASSERT_TRUE(SettingList::write("Lorvane11", "Graphics", {".gif", ".jpg", ".png"}));
    ASSERT_TRUE(SettingList::write("Lorvane11", "Graphics", {".bmp"}));
    SettingList one = SettingList::read("Lorvane11", "Graphics");
    EXPECT_TRUE(one.saved);
    EXPECT_EQ(one.entries, QStringList{".bmp"});

    // Count present, entries missing: each reads as "-1".
    writeSetting("Lorvane11", "CustomTags", "Count", "2");
    EXPECT_EQ(SettingList::read("Lorvane11", "CustomTags").entries, (QStringList{"-1", "-1"}));

    // A damaged Count counts as never saved.
    writeSetting("Lorvane11", "CustomTags", "Count", "lots");
    EXPECT_FALSE(SettingList::read("Lorvane11", "CustomTags").saved);
}

TEST_F(SettingsStoreTest, SaveAllUpdatesWithoutCaseAndAddsInOneWrite)
{
    using platform::SettingsStore;
    ASSERT_TRUE(SettingsStore::save("App", "Data", "Number", "5"));
    ASSERT_TRUE(SettingsStore::saveAll("App", {{"data", "number", "2"},
                                               {"Data", "0", "a\r\nb"},
                                               {"DATA", "0", "last wins"},
                                               {"New", "k", "v"}}));
    SettingsStore::reset();
    EXPECT_EQ(SettingsStore::get("App", "Data", "Number"), "2");
    EXPECT_EQ(SettingsStore::get("App", "Data", "0"), "last wins");
    EXPECT_EQ(SettingsStore::get("App", "New", "K"), "v");
    const QByteArray file = testsupport::readFile(SettingsStore::folder() + "/app.ini");
    EXPECT_EQ(file.count("[Data]") + file.count("[data]") + file.count("[DATA]"), 1) << file.constData();
}

TEST_F(SettingsStoreTest, EveryNameAndValueReadsBackAsWritten)
{
    // Names the line format could misread: a key beginning with ";" was
    // written as a comment line and lost while the save said it worked.
    const QString loneHigh(QChar(0xD800));
    const QString loneLow(QChar(0xDC00));
    const QString nul(QChar(0));
    const struct { const char* name; QString section; QString key; QString value; } cases[] = {
        {"semicolon key", "Custom", ";comment", "v"},
        {"semicolon and blank", "Custom", "; x=y", ";v"},
        {"semicolon only", "Custom", ";", ";"},
        {"hash key", "Custom", "#x", "#"},
        {"empty key", "Custom", "", "empty"},
        {"blank key", "Custom", " ", " "},
        {"bracketed key", "Custom", "[a]", "[b]"},
        {"backslashes", "Custom", "\\;\\u0041", "\\u0041\\"},
        {"line ends in key", "Custom", "a\r\nb", "c\rd\ne"},
        {"semicolon section", ";sec", "k", "v"},
        {"empty section", "", "k", "v"},
        {"lone surrogates", "S" + loneLow, loneHigh + "k", "v" + loneHigh + loneLow.repeated(2)},
        {"pair kept", "Custom", QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"nul", "Custom", "n" + nul, nul + "v"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(writeSetting("Lorvane11", c.section, c.key, c.value)) << c.name;
    SettingsStore::reset();  // the next start reads the file
    for (const auto& c : cases)
        EXPECT_EQ(readSetting("Lorvane11", c.section, c.key, "missing"), c.value) << c.name;
}

TEST_F(SettingsStoreTest, ApplicationNamesKeepTheirOwnFiles)
{
    const QStringList apps = {"a/b", "a_b", "a%2fb", "..", "/"};
    for (int i = 0; i < apps.size(); ++i)
        ASSERT_TRUE(writeSetting(apps[i], "S", "K", QString::number(i))) << apps[i].toStdString();
    SettingsStore::reset();
    for (int i = 0; i < apps.size(); ++i)
        EXPECT_EQ(readSetting(apps[i], "S", "K"), QString::number(i)) << apps[i].toStdString();
}

TEST_F(SettingsStoreTest, FilesOfEarlierRunsReadAsBefore)
{
    testsupport::writeFile(SettingsStore::folder() + "/q11.ini",
                           "; a comment\r\n"
                           "[Previous]\r\n"
                           "Top=120\r\n"
                           "\r\n"
                           "Top=999\r\n"
                           "Left\\e=a\\\\b\\r\\nc\\o\\c\r\n"
                           "junk line\r\n"
                           "[previous]\r\n"
                           "Width=5\r\n"
                           "[Extras]\r\n"
                           "Unicode=Gr\xC3\xBC\xC3\x9F" "e\r\n"
                           "Odd\\u=\\x\\u12\r\n");
    const struct { const char* section; const char* key; const char* value; } cases[] = {
        {"Previous", "Top", "120"},          // the first of a repeated key
        {"PREVIOUS", "left=", "a\\b\r\nc[]"},
        {"Previous", "Width", "missing"},    // a repeated section is not read
        {"Extras", "Unicode", "Grüße"},
        {"Extras", "Oddu", "xu12"},
        {"Previous", "junk line", "missing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readSetting("Q11", c.section, c.key, "missing"), QString::fromUtf8(c.value)) << c.key;
}

TEST_F(SettingsStoreTest, FilesSavedByOtherEditorsReadAsTheyShow)
{
    // A settings file edited by hand and saved by a text editor that marks
    // UTF-8 with a byte-order mark, writes UTF-16 or the 8-bit code page, or
    // ends lines with a lone CR: the mark hid the first section, whose values
    // were then dropped from the file at the next save, and 8-bit letters
    // came back as U+FFFD.
    const QByteArray lines = "[Colors]\r\nOther=255\r\n[Custom]\r\n10=caf\xE9\r\n";
    QByteArray utf16("\xFF\xFE");
    for (QChar c : QString::fromLatin1(lines))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const struct { const char* name; QByteArray bytes; } cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF[Colors]\r\nOther=255\r\n[Custom]\r\n10=caf\xC3\xA9\r\n"},
        // One byte that is no UTF-8 made the mark the first header's text.
        {"a mark before Windows-1252", "\xEF\xBB\xBF[Colors]\r\nOther=255\r\n[Custom]\r\n10=caf\xE9\r\n"},
        {"UTF-16 with a mark", utf16},
        {"Windows-1252", lines},
        {"lone CR line ends", "[Colors]\rOther=255\r[Custom]\r10=caf\xC3\xA9\r"},
        // Blanks typed around a section's brackets moved its keys into the
        // section above, where the next save left them.
        {"blanks around headers", "  [Colors]\t\r\nOther=255\r\n[Custom] \r\n10=caf\xC3\xA9\r\n"},
    };
    for (const auto& c : cases) {
        testsupport::clearSettings();
        const QString file = SettingsStore::folder() + "/lorvane11.ini";
        testsupport::writeFile(file, c.bytes);
        EXPECT_EQ(readSetting("Lorvane11", "Colors", "Other", "missing"), "255") << c.name;
        EXPECT_EQ(readSetting("Lorvane11", "Custom", "10", "missing"), QString::fromUtf8("caf\xC3\xA9")) << c.name;
        // The next save keeps what the file held.
        ASSERT_TRUE(writeSetting("Lorvane11", "Settings", "Fontsize", "12")) << c.name;
        EXPECT_EQ(testsupport::readFile(file),
                  "[Colors]\nOther=255\n[Custom]\n10=caf\xC3\xA9\n[Settings]\nFontsize=12\n") << c.name;
    }
}

TEST_F(SettingsStoreTest, AChangeByAnotherProgramIsReadAgain)
{
    ASSERT_TRUE(writeSetting("Q11", "Previous", "Top", "5"));
    EXPECT_EQ(readSetting("Q11", "Previous", "Top"), "5");
    // Another instance replaces the file (same size, so only the stat shows it).
    const QString file = SettingsStore::folder() + "/q11.ini";
    const QString next = file + ".new";
    testsupport::writeFile(next, "[Previous]\nTop=6\n");
    ASSERT_TRUE(QFile::remove(file) && QFile::rename(next, file));
    EXPECT_EQ(readSetting("Q11", "Previous", "Top"), "6");
}

TEST_F(SettingsStoreTest, ABatchWritesEachFileOnceWhenItEnds)
{
    ASSERT_TRUE(writeSetting("Q11", "Previous", "Top", "5"));
    const QString file = SettingsStore::folder() + "/q11.ini";
    const QByteArray before = testsupport::readFile(file);
    {
        SettingsStore::Batch batch;
        EXPECT_TRUE(writeSetting("Q11", "Previous", "Top", "6"));
        EXPECT_TRUE(writeSetting("Q11", "Previous", "Left", "7"));
        EXPECT_TRUE(writeSetting("Lorvane11", "Direct", "FilePath", "/home"));
        {
            SettingsStore::Batch inner;
            EXPECT_TRUE(writeSetting("Q11", "RecentFiles", "0", "a.htm"));
            EXPECT_TRUE(inner.commit());  // joins the outer batch
        }
        // Read back from memory; nothing has reached the disk yet.
        EXPECT_EQ(readSetting("q11", "previous", "top"), "6");
        EXPECT_EQ(testsupport::readFile(file), before);
        EXPECT_FALSE(QFile::exists(SettingsStore::folder() + "/lorvane11.ini"));
    }
    SettingsStore::reset();
    EXPECT_EQ(readSetting("Q11", "Previous", "Top"), "6");
    EXPECT_EQ(readSetting("Q11", "Previous", "Left"), "7");
    EXPECT_EQ(readSetting("Q11", "RecentFiles", "0"), "a.htm");
    EXPECT_EQ(readSetting("Lorvane11", "Direct", "FilePath"), "/home");
}

TEST_F(SettingsStoreTest, AFailedBatchLeavesTheOldFileWholeAndSaysSo)
{
    ASSERT_TRUE(writeSetting("Q11", "Previous", "Top", "5"));
    const QString file = SettingsStore::folder() + "/q11.ini";
    int troubles = 0;
    SettingsStore::setTroubleHandler([&] { ++troubles; });
    bool committed = true;
    {
        SettingsStore::Batch batch;
        writeSetting("Q11", "Previous", "Top", "6");
        writeSetting("Q11", "Previous", "Left", "7");
        // The file is replaced by a folder before the batch ends: even root
        // cannot write there.
        QFile::remove(file);
        QDir().mkpath(file);
        committed = batch.commit();
        EXPECT_EQ(troubles, 0);  // told when the batch is done with the store
    }
    SettingsStore::setTroubleHandler({});
    EXPECT_FALSE(committed);
    EXPECT_EQ(troubles, 1);
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(readSetting("Q11", "Previous", "Left", "none"), "none");
}

TEST_F(SettingsStoreTest, OnlyRegularFilesAreRead)
{
    // A FIFO in the file's place blocked the first read for ever; a folder
    // there read as empty and then could not be written.
    const QString file = SettingsStore::folder() + "/lorvane11.ini";
    const struct { const char* name; std::function<bool()> make; } cases[] = {
        {"fifo", [&] { return QDir().mkpath(SettingsStore::folder()) && ::mkfifo(QFile::encodeName(file), 0600) == 0; }},
        {"folder", [&] { return QDir().mkpath(file); }},
    };
    for (const auto& c : cases) {
        testsupport::clearSettings();
        ASSERT_TRUE(c.make()) << c.name;
        int troubles = 0;
        SettingsStore::setTroubleHandler([&] { ++troubles; });
        auto read = std::async(std::launch::async, [] { return readSetting("Lorvane11", "Settings", "Fontsize", "8.5"); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the blocked reader go before failing.
            const int fd = ::open(QFile::encodeName(file), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            read.wait();
            SettingsStore::setTroubleHandler({});
            FAIL() << c.name << ": the read blocked";
        }
        EXPECT_EQ(read.get(), "8.5") << c.name;
        EXPECT_FALSE(writeSetting("Lorvane11", "Settings", "Fontsize", "12")) << c.name;
        EXPECT_EQ(readSetting("Lorvane11", "Settings", "Fontsize", "8.5"), "8.5") << c.name;
        EXPECT_FALSE(SettingsStore::usable("Lorvane11")) << c.name;
        EXPECT_TRUE(SettingsStore::usable("Q11")) << c.name;
        SettingsStore::setTroubleHandler({});
        EXPECT_GE(troubles, 1) << c.name;
        QFileInfo info(file);
        EXPECT_FALSE(info.isFile()) << c.name << ": the user's object was replaced";
        QFile::remove(file);
    }
}

// Past any size the store writes, a file is damaged: it is not read (a sparse
// one was read whole), and not replaced by what little is known of it.
TEST_F(SettingsStoreTest, AFileTooLargeForTheStoreIsLeftAlone)
{
    const QString file = SettingsStore::folder() + "/lorvane11.ini";
    ASSERT_TRUE(QDir().mkpath(SettingsStore::folder()));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("[Settings]\nFontsize=10\n") > 0
                    && f.resize(qint64(1) << 30));
    }
    int troubles = 0;
    SettingsStore::setTroubleHandler([&] { ++troubles; });
    {
        testsupport::Watchdog watchdog("reading a 1 GB settings file", 15);
        EXPECT_EQ(readSetting("Lorvane11", "Settings", "Fontsize", "8.5"), "8.5");
        EXPECT_FALSE(writeSetting("Lorvane11", "Settings", "Fontsize", "12"));
    }
    SettingsStore::setTroubleHandler({});
    EXPECT_GE(troubles, 1);
    EXPECT_EQ(QFileInfo(file).size(), qint64(1) << 30);
}
