#include "platform/SettingsStore.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using platform::SettingList;
using platform::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::clearSettings(); }
};

TEST_F(SettingsStoreTest, NamesCompareWithoutCase)
{
    SaveSetting("Lorvane11", "XML", "AutoEndTagHighlight", "0");
    EXPECT_EQ(GetSetting("lorvane11", "xml", "AutoEndTagHighLight", "1"), "0");
    SaveSetting("LORVANE11", "Xml", "AUTOENDTAGHIGHLIGHT", "1");
    EXPECT_EQ(GetSetting("Lorvane11", "XML", "AutoEndTagHighlight", "x"), "1");
    // One key, not two: a rewrite under another case replaces the value.
    SettingsStore::reset();
    EXPECT_EQ(GetSetting("Lorvane11", "XML", "AutoEndTagHighLight", "x"), "1");
}

TEST_F(SettingsStoreTest, MissingKeyGivesTheCallersDefault)
{
    EXPECT_EQ(GetSetting("Q11", "Previous", "Top", "50"), "50");
    SaveSetting("Q11", "Previous", "Left", "10");
    EXPECT_EQ(GetSetting("Q11", "Previous", "Top", "50"), "50");
    EXPECT_EQ(GetSetting("Q11", "Other", "Left", "d"), "d");
}

TEST_F(SettingsStoreTest, ValuesRoundTripExactly)
{
    const QStringList values = {
        "", " leading and trailing ", "a=b=c", "line1\r\nline2", "cr\ronly", "lf\nonly", "tab\there",
        "back\\slash\\n", "[Section]", "key=value\n[other]\nx=y", "Grüße – ✓ 日本", ";comment", "\\"};
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(SaveSetting("Lorvane11", "Custom", QString::number(10 + i), values[i]));
    SettingsStore::reset(); // read back from the file, not the cache
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(GetSetting("Lorvane11", "Custom", QString::number(10 + i), "missing"), values[i]) << i;
}

TEST_F(SettingsStoreTest, KeysAndSectionsWithSpecialCharacters)
{
    SaveSetting("Tesk Organizer", "a]b", "k=ey", "v");
    SettingsStore::reset();
    EXPECT_EQ(GetSetting("tesk organizer", "A]B", "K=EY"), "v");
}

TEST_F(SettingsStoreTest, DeleteApplicationAndReportMissing)
{
    SaveSetting("Lorvane11", "Colors", "Tables", "1");
    SaveSetting("Q11", "Previous", "Top", "5");
    EXPECT_TRUE(DeleteSetting("Lorvane11"));
    EXPECT_FALSE(DeleteSetting("Lorvane11"));
    EXPECT_EQ(GetSetting("Lorvane11", "Colors", "Tables", "8388736"), "8388736");
    EXPECT_EQ(GetSetting("Q11", "Previous", "Top", "50"), "5");
    EXPECT_TRUE(DeleteSetting("Q11", "previous"));
    EXPECT_FALSE(DeleteSetting("Q11", "previous"));
}

TEST_F(SettingsStoreTest, FileIsPrivate)
{
    SaveSetting("Lorvane11", "Direct", "FTPPassword", "secret");
    const QDir dir(SettingsStore::folder());
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const auto perms = QFileInfo(dir.filePath(files[0])).permissions();
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

TEST_F(SettingsStoreTest, UnwritableFolderFailsWithoutLosingValues)
{
    SaveSetting("Q11", "Previous", "Top", "5");
    const QString folder = SettingsStore::folder();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = SaveSetting("Q11", "Previous", "Top", "6");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (saved)
        GTEST_SKIP() << "running as a user who can write anywhere";
    SettingsStore::reset();
    EXPECT_EQ(GetSetting("Q11", "Previous", "Top"), "5");
}

TEST_F(SettingsStoreTest, InterruptedWriteLeavesOldValuesReadable)
{
    // A writer killed in the middle never replaces the file: what is on disk
    // is the old file or the new one, whole. Simulate the kill by leaving a
    // half-written temporary file beside the store, as a dead writer would.
    SaveSetting("Q11", "Previous", "Top", "5");
    const QDir dir(SettingsStore::folder());
    const QString file = dir.filePath(dir.entryList(QDir::Files).first());
    testsupport::writeFile(file + ".XyZ123", "[Previous]\nTop=");
    SettingsStore::reset();
    EXPECT_EQ(GetSetting("Q11", "Previous", "Top"), "5");
    EXPECT_TRUE(SaveSetting("Q11", "Previous", "Top", "7"));
    SettingsStore::reset();
    EXPECT_EQ(GetSetting("Q11", "Previous", "Top"), "7");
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
    SaveSetting("Lorvane11", "CustomTags", "Count", "2");
    EXPECT_EQ(SettingList::read("Lorvane11", "CustomTags").entries, (QStringList{"-1", "-1"}));

    // A damaged Count counts as never saved.
    SaveSetting("Lorvane11", "CustomTags", "Count", "lots");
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
