/*
 * Tests the file-properties helpers: the attribute words, which names count as pictures or as
 * playable, the scroll ranges for a picture in a view, and the record read from a real file. The
 * first three are pure functions fed from case tables. The last builds a temporary site folder
 * holding a text page, two real images, a fake picture, a hidden empty sound, a named pipe and a
 * missing name, then reads each one with the C locale.
 */
#include "tools/FileProperties.h"

#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>
#include <sys/stat.h>

using fileprops::Attributes;

// Each set flag adds its word followed by a space, in the order Archive, Hidden, System File, and
// the words are joined with a comma, so all three give "Archive , Hidden , System File ". No flag
// gives an empty string.
TEST(FileProperties, AttributeText)
{
    const struct {
        Attributes a;
        const char* expect;
    } cases[] = {
        {{false, false, false}, ""},
        {{true, false, false}, "Archive "},
        {{true, true, false}, "Archive , Hidden "},
        {{false, false, true}, "System File "},
        {{true, true, true}, "Archive , Hidden , System File "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileprops::attributeText(c.a), QString::fromUtf8(c.expect)) << c.expect;
}

// Picture names are matched without regard to case and only for gif, jpg and bmp, so png and jpeg
// fail. A name with .jpg before another extension still counts as a picture. Playable names must
// end in wav, avi or mid, so x.wav.bak and a bare "wav" do not. The playable check is given a path
// under a folder, not a bare name.
TEST(FileProperties, NamesThatPreviewOrPlay)
{
    const struct {
        const char* name;
        bool picture;
        bool playable;
    } cases[] = {
        {"LOGO.GIF", true, false},  {"photo.Jpg", true, false}, {"scan.bmp", true, false},
        {"logo.png", false, false}, {"a.jpg.txt", true, false}, {"photo.jpeg", false, false},
        {"song.wav", false, true},  {"CLIP.AVI", false, true},  {"tune.Mid", false, true},
        {"song.mp3", false, false}, {"wav", false, false},      {"x.wav.bak", false, false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(fileprops::isWebImageName(name), c.picture) << c.name;
        EXPECT_EQ(fileprops::isPlayableName(QStringLiteral("/site/") + name), c.playable) << c.name;
    }
}

// Each range is the picture's size minus the view's size on that axis, never below zero. Wider
// only: 6000 - 4800 = 1200 across and 1500 < 2880 gives 0 down. Larger both ways: 9600 - 4800 =
// 4800 and 5760 - 2880 = 2880.
TEST(FileProperties, ScrollRanges)
{
    const QSize view(4800, 2880);
    const struct {
        const char* name;
        QSize picture;
        fileprops::ScrollRanges expect;
    } cases[] = {
        {"smaller both ways", {1500, 1500}, {0, 0}},
        {"same size", {4800, 2880}, {0, 0}},
        {"wider only", {6000, 1500}, {1200, 0}},
        {"taller only", {1500, 3000}, {0, 120}},
        {"larger both ways", {9600, 5760}, {4800, 2880}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileprops::scrollRanges(c.picture, view), c.expect) << c.name;
}

TEST(FileProperties, ReadsTheFile)
{
    const QString site = testsupport::makeTempFolder();
    testsupport::writeFile(site + QStringLiteral("/page.htm"), "12345");
    QImage picture(40, 25, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(site + QStringLiteral("/photo.Jpg"), "JPG"));
    ASSERT_TRUE(picture.save(site + QStringLiteral("/SCAN.BMP"), "BMP"));
    // The name says GIF but the bytes are not an image, so the file is readable yet not a picture.
    testsupport::writeFile(site + QStringLiteral("/fake.gif"), "not a picture");
    // The leading dot makes the file hidden; it is also empty, which gives a size of "0 Bytes".
    testsupport::writeFile(site + QStringLiteral("/.hidden.wav"), "");
    ::mkfifo(QFile::encodeName(site + QStringLiteral("/pipe")).constData(), 0600);

    const QLocale c = QLocale::c();
    // The size is the byte count followed by " Bytes", and the modified time uses the locale's
    // short format.
    auto page = fileprops::readFileProperties(site, QStringLiteral("page.htm"), c);
    EXPECT_TRUE(page.readable);
    EXPECT_EQ(page.path, site + QStringLiteral("/page.htm"));
    EXPECT_EQ(page.name, QStringLiteral("page.htm"));
    EXPECT_EQ(page.size, QStringLiteral("5 Bytes"));
    EXPECT_EQ(page.changed, c.toString(QFileInfo(page.path).lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(page.attributes, QString());
    EXPECT_FALSE(page.picture);
    EXPECT_FALSE(page.playable);

    // Both real images report their pixel size, whatever the case of the extension.
    for (const char* name : {"photo.Jpg", "SCAN.BMP"}) {
        auto p = fileprops::readFileProperties(site, QString::fromUtf8(name), c);
        EXPECT_TRUE(p.picture) << name;
        EXPECT_EQ(p.pixels, QSize(40, 25)) << name;
        EXPECT_EQ(fileprops::widthText(p.pixels), QStringLiteral("Width: 40"));
        EXPECT_EQ(fileprops::heightText(p.pixels), QStringLiteral("Height: 25"));
    }
    auto fake = fileprops::readFileProperties(site, QStringLiteral("fake.gif"), c);
    EXPECT_TRUE(fake.readable);
    EXPECT_FALSE(fake.picture);

    auto hidden = fileprops::readFileProperties(site, QStringLiteral(".hidden.wav"), c);
    EXPECT_EQ(hidden.size, QStringLiteral("0 Bytes"));
    EXPECT_EQ(hidden.attributes, QStringLiteral("Hidden "));
    EXPECT_TRUE(hidden.playable);

    // A named pipe is neither a regular file nor a folder, and it is reported as a system file.
    EXPECT_EQ(fileprops::readFileProperties(site, QStringLiteral("pipe"), c).attributes,
              QStringLiteral("System File "));
    // A name that does not exist gives a record marked unreadable, not a failure.
    EXPECT_FALSE(fileprops::readFileProperties(site, QStringLiteral("gone.htm"), c).readable);
}
