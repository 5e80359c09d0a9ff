// Which files the thumbnail browser lists, how large it draws them, the
// caption beneath, and reading pictures by their contents.
#include "tests/support/TestSupport.h"
#include "tools/ThumbnailSheet.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Saves a solid picture and returns its path; the fill colour is checked again after a scaled
// decode.
QString savePicture(const QString& folder, const QString& name, QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    const QString path = folder + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, format)) << name.toStdString();
    return path;
}

TEST(ThumbnailSheet, PictureNamesByWhatTheyContain)
{
    struct Case {
        const char* name;
        bool listed;
    };
    // The cases show the rule: a name is listed when it holds ".jpg", ".gif" or ".bmp" in any
    // letter case anywhere, so "x.gifts" and "photo.jpg.bak" count while "photo.jpeg", a bare
    // "jpg" and ".png" do not.
    const Case cases[] = {
        {"a.jpg", true},          {"A.JPG", true},      {"b.gif", true},
        {"c.Bmp", true},          {"photo.jpg.bak", true}, {"x.gifts", true},
        {"photo.jpeg", false},    {"page.htm", false},  {"jpg", false},
        {"pic.png", false},       {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thumbnails::isPictureName(QString::fromLatin1(c.name)), c.listed) << c.name;
}

TEST(ThumbnailSheet, FilesInTheFileListsOrder)
{
    const QString folder = testsupport::makeTempFolder();
    for (const char* name : {"zeta.gif", "Alpha.JPG", "notes.txt", "photo.jpg.bak", "beta.bmp", ".hidden.gif"})
        testsupport::writeFile(folder + QLatin1Char('/') + QLatin1String(name), "x");
    // Sorted without regard to case (Alpha before beta), leaving out notes.txt and the dot-leading
    // .hidden.gif; a missing folder gives an empty list.
    EXPECT_EQ(thumbnails::pictureFiles(folder),
              QStringList({"Alpha.JPG", "beta.bmp", "photo.jpg.bak", "zeta.gif"}));
    EXPECT_TRUE(thumbnails::pictureFiles(folder + QLatin1String("/missing")).isEmpty());
}

TEST(ThumbnailSheet, FitsACellInStepsOfOnePointOne)
{
    struct Case {
        double w, h;
        double fitW, fitH;
    };
    // Both sides are divided by 1.1 per step until both fit, so 3000 by 1500 takes five steps:
    // 3000 / 1.61051 = 1862.76. The cases put the cell at 2000: 2000 by 2000 is unchanged, while
    // 2001 by 15 takes one step to 1819.09 by 13.64.
    const Case cases[] = {
        {3000, 1500, 1862.76, 931.38},  // five steps
        {1500, 3000, 931.38, 1862.76},
        {2000, 2000, 2000, 2000},       // fits exactly: unchanged
        {450, 300, 450, 300},           // small: never enlarged
        {2001, 15, 1819.09, 13.64},     // one step
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QSizeF fit = thumbnails::fitToCell(QSizeF(c.w, c.h));
        EXPECT_NEAR(fit.width(), c.fitW, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.height(), c.fitH, 0.01) << c.w << "x" << c.h;
        // Whatever the input, neither side may exceed the cell.
        EXPECT_LE(fit.width(), thumbnails::CellTwips);
        EXPECT_LE(fit.height(), thumbnails::CellTwips);
    }
    // 200 by 100 pixels are 3000 by 1500 twips.
    EXPECT_EQ(thumbnails::thumbnailPixels(QSize(200, 100)), QSize(124, 62));
    // 30 by 20 pixels is 450 by 300 twips, inside the cell, so the size is kept.
    EXPECT_EQ(thumbnails::thumbnailPixels(QSize(30, 20)), QSize(30, 20));
    // A sliver keeps a pixel to draw.
    EXPECT_EQ(thumbnails::thumbnailPixels(QSize(20000, 1)), QSize(128, 1));
}

TEST(ThumbnailSheet, CaptionUnderTheThumbnail)
{
    // Two lines joined by CR LF, byte count then pixel size; zero bytes is still written out.
    EXPECT_EQ(thumbnails::sizeText(64, QSize(30, 20)), QStringLiteral("64 bytes\r\n30 by 20 pixels"));
    EXPECT_EQ(thumbnails::sizeText(0, QSize(1, 1)), QStringLiteral("0 bytes\r\n1 by 1 pixels"));
}

TEST(ThumbnailSheet, MeasuresByContentsAndRefusesWhatIsNoPicture)
{
    const QString folder = testsupport::makeTempFolder();
    QFile::copy(testsupport::dataPath(QStringLiteral("images/photo.gif")), folder + QLatin1String("/photo.gif"));
    savePicture(folder, QStringLiteral("wide.jpg"), QSize(400, 100), "JPG");
    // A bitmap under a name that says otherwise is still read as what it is.
    savePicture(folder, QStringLiteral("photo.jpg.bak"), QSize(50, 60), "BMP");
    testsupport::writeFile(folder + QLatin1String("/broken.jpg"), "not a picture at all");
    testsupport::writeFile(folder + QLatin1String("/empty.gif"), "");
    // A sound header where a picture was expected.
    testsupport::writeFile(folder + QLatin1String("/fake.bmp"), "RIFF....WAVEfmt ");

    struct Case {
        const char* name;
        bool readable;
        QSize pixels;
    };
    const Case cases[] = {
        {"photo.gif", true, {30, 20}},
        {"wide.jpg", true, {400, 100}},
        {"photo.jpg.bak", true, {50, 60}},
        {"broken.jpg", false, {}},
        {"empty.gif", false, {}},
        {"fake.bmp", false, {}},
        {"missing.jpg", false, {}},
    };
    // measure gives nothing for unreadable or missing files; for the rest, pixel size, name and
    // byte count must match the file, and the thumbnail must have the size thumbnailPixels gives.
    for (const Case& c : cases) {
        const auto picture = thumbnails::measure(folder, QString::fromLatin1(c.name));
        ASSERT_EQ(picture.has_value(), c.readable) << c.name;
        if (!picture)
            continue;
        EXPECT_EQ(picture->pixels, c.pixels) << c.name;
        EXPECT_EQ(picture->name, QString::fromLatin1(c.name));
        // The byte count is compared against the file at the returned path, so path and bytes must
        // agree.
        EXPECT_EQ(picture->bytes, QFileInfo(picture->path).size()) << c.name;
        const QImage thumb = thumbnails::thumbnail(*picture);
        EXPECT_EQ(thumb.size(), thumbnails::thumbnailPixels(c.pixels)) << c.name;
    }
}

TEST(ThumbnailSheet, ALargePictureIsDecodedSmall)
{
    const QString folder = testsupport::makeTempFolder();
    savePicture(folder, QStringLiteral("big.jpg"), QSize(1600, 1200), "JPG");
    // 1600 by 1200 pixels is 24000 by 18000 twips; 27 steps of 1.1 bring it to about 1831 by 1373
    // twips, roughly 122 by 92 pixels.
    const auto picture = thumbnails::measure(folder, QStringLiteral("big.jpg"));
    ASSERT_TRUE(picture);
    const QImage thumb = thumbnails::thumbnail(*picture);
    EXPECT_EQ(thumb.size(), thumbnails::thumbnailPixels(QSize(1600, 1200)));
    EXPECT_LE(thumb.width(), 134);
    EXPECT_LE(thumb.height(), 134);
    // The colour survives the scaled decode.
    const QColor centre = thumb.pixelColor(thumb.width() / 2, thumb.height() / 2);
    // A tolerance of 8 per channel allows for JPEG's lossy coding and the scaled decode.
    EXPECT_NEAR(centre.red(), 200, 8);
    EXPECT_NEAR(centre.green(), 40, 8);
}

TEST(ThumbnailSheet, APictureThatTurnsOutBrokenGivesNoThumbnail)
{
    const QString folder = testsupport::makeTempFolder();
    const QString path = savePicture(folder, QStringLiteral("cut.jpg"), QSize(300, 200), "JPG");
    // Measured while the file is whole; the later cut shows that the thumbnail reads the file
    // again rather than relying on what measure saw.
    const auto picture = thumbnails::measure(folder, QStringLiteral("cut.jpg"));
    ASSERT_TRUE(picture);
    // The header survives, the picture data does not.
    QByteArray bytes = testsupport::readFile(path);
    testsupport::writeFile(path, bytes.left(40));
    // A failed decode yields a null image.
    EXPECT_TRUE(thumbnails::thumbnail(*picture).isNull());
}

} // namespace
