/*
 * Checks path joining and root detection, the program folder taken from LORVANE_DATA_DIR, the
 * conversion of '|'-separated file filters into Qt's "Name (patterns)" form, colour values with
 * red in the low byte, and ScriptedDialogs answering and recording what was shown.
 */
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

TEST(Paths, JoinNeverDoublesTheSeparator)
{
    EXPECT_EQ(platform::joinPath("/home/u", "a.htm"), "/home/u/a.htm");
    EXPECT_EQ(platform::joinPath("/home/u/", "a.htm"), "/home/u/a.htm");
    EXPECT_EQ(platform::joinPath("/", "caching.htm"), "/caching.htm");
    EXPECT_EQ(platform::joinPath("/x", "/y"), "/x/y");
    EXPECT_TRUE(platform::isRootFolder("/"));
    EXPECT_FALSE(platform::isRootFolder("/home"));
}

TEST(Paths, ProgramFolderFollowsTheOverride)
{
    // programFolder returns exactly what LORVANE_DATA_DIR holds.
    EXPECT_EQ(platform::programFolder(), QString::fromLocal8Bit(qgetenv("LORVANE_DATA_DIR")));
}

TEST(StandardDialogs, FilterConversion)
{
    const QStringList f = platform::convertFilter("Web Pages|*.htm;*.html|All Files (*.*)|*.*");
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0], "Web Pages (*.htm;*.html)");
    EXPECT_EQ(f[1], "All Files (*.*)");
    EXPECT_TRUE(platform::convertFilter("").isEmpty());
}

TEST(StandardDialogs, ColourValuesHaveRedInTheLowByte)
{
    EXPECT_EQ(platform::colorToValue(QColor(255, 0, 0)), 255u);
    // 8388736 is 0x800080: 0x80 in the low byte is red 128, the middle byte is green 0, and 0x80
    // in the high byte is blue 128.
    EXPECT_EQ(platform::valueToColor(8388736), QColor(128, 0, 128));
}

TEST(StandardDialogs, ScriptedAnswersAndRecords)
{
    platform::ScriptedDialogs d;
    d.answers = {platform::Answer::Yes};
    EXPECT_EQ(platform::StandardDialogs::current().yesNo("Q?", "T"), platform::Answer::Yes);
    // With its one scripted answer used up, the dialog gets Cancel.
    EXPECT_EQ(platform::StandardDialogs::current().yesNoCancel("Q2?"), platform::Answer::Cancel);
    showMessage("Hello");
    EXPECT_EQ(d.messages(), (QStringList{"Q?", "Q2?", "Hello"}));
    EXPECT_EQ(d.shown[2].title, "Lorvane");
}
