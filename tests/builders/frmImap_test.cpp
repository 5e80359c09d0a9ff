/*
 * Tests the image map markup helpers and the image map builder window. The helpers turn corners
 * given in twips into area and map text. The window collects corners clicked on an opened picture
 * into a pending list and turns three or more of them into an area line. OK then inserts the whole
 * map. Twips convert at 15 per pixel throughout, as clickPixels and the expected coordinates show.
 */
#include "builders/ImageMapMarkup.h"
#include "builders/frmImap.h"
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

TEST(ImageMapMarkup, Areas)
{
    // 150 twips / 15 = 10 px, 750 gives 50, 450 gives 30 and 600 gives 40, hence coords "10, 10,
    // 50, 10, 30, 40".
    const QStringList triangle{cornerEntry(150, 150), cornerEntry(750, 150), cornerEntry(450, 600)};
    struct Case {
        const char* name;
        QStringList corners;
        QString url, title;
        std::optional<QString> expect;
    };
    const Case cases[] = {
        {"bare triangle", triangle, "", "",
         QStringLiteral(R"(<area shape="POLY" coords="10, 10, 50, 10, 30, 40">)")},
        {"link keeps its blank before the quote", triangle, "a.htm", "",
         QStringLiteral(R"(<area shape="POLY" coords="10, 10, 50, 10, 30, 40" href= "a.htm">)")},
        {"link and title", triangle, "a.htm", "Go",
         QStringLiteral(R"(<area shape="POLY" coords="10, 10, 50, 10, 30, 40" href= "a.htm" title="Go">)")},
        {"two corners are too few", triangle.mid(0, 2), "a.htm", "Go", std::nullopt},
    };
    // Fewer than three corners give nullopt instead of an area.
    for (const Case& c : cases)
        EXPECT_EQ(generateArea(c.corners, c.url, c.title), c.expect) << c.name;
}

TEST(ImageMapMarkup, CornersAndRanges)
{
    EXPECT_EQ(cornerEntry(150, 600), QStringLiteral("10, 40, "));
    // 151 / 15 = 10.0666…, written to five decimals.
    EXPECT_EQ(cornerEntry(151, 0), QStringLiteral("10.06667, 0, ")) << "off the pixel grid: decimals";
    // Reading back keeps whole pixels only: 10 * 15 = 150 and 39 * 15 = 585, with the fractions
    // dropped.
    EXPECT_EQ(cornerTwips(QStringLiteral("10.06667, 39.9, ")), QPointF(150, 585));
    // The maximum is the picture size minus the view size, or 0 when it fits: 7000 - 6255 = 745.
    EXPECT_EQ(scrollMaximum(6255, 6255), 0);
    EXPECT_EQ(scrollMaximum(3000, 6255), 0);
    EXPECT_EQ(scrollMaximum(7000, 6255), 745);
}

TEST(ImageMapMarkup, WholeInsertion)
{
    // Empty data still gives the full frame, with an empty src and map name.
    EXPECT_EQ(generateImageMap({}),
              QStringLiteral("<!-- Begin Image Map -->\r\n<img src=\"\" usemap=\"#\" border=\"0\" />\r\n"
                             "<map name=\"\">\r\n</map>\r\n<!-- End Image Map -->"));
    EXPECT_EQ(generateImageMap({"photo.gif", "nav", {"<area a>", "<area b>"}}),
              QStringLiteral("<!-- Begin Image Map -->\r\n<img src=\"photo.gif\" usemap=\"#nav\" border=\"0\" />\r\n"
                             "<map name=\"nav\">\r\n<area a>\r\n<area b>\r\n</map>\r\n<!-- End Image Map -->"));
}

void clickPixels(frmImap& d, int x, int y)
{
    // Button 1 is the left button; the pixel position is passed in twips.
    d.Picture2_MouseDown(1, 0, x * 15.0, y * 15.0);
}

TEST(frmImap, HotspotsOnAPictureInsertedFromTheToolsMenu)
{
    Session s;
    platform::ScriptedDialogs answers;
    answers.openResults = {{testsupport::dataPath(QStringLiteral("images/photo.gif"))}};
    s.document(QStringLiteral("ab"), QString());
    s.onShow<frmImap>([&](frmImap& d) {
        clickPixels(d, 1, 1);
        // Clicks before a picture is open record nothing.
        EXPECT_EQ(d.List2->count(), 0) << "no corner before a picture is open";
        d.mnuOpen->trigger();
        ASSERT_EQ(answers.fileRequests.size(), 1);
        EXPECT_EQ(answers.fileRequests[0].filter,
                  QStringLiteral("Picture Files (*.BMP;*.GIF;*.JPG)|*.BMP;*.GIF;*.JPG| Bitmap Files (*.BMP)|*.BMP"));
        EXPECT_EQ(answers.fileRequests[0].folder, s.site);
        EXPECT_TRUE(d.Picture2->isVisibleTo(&d));
        // photo.gif is 30 by 20 px and fits the view, so there is nothing to scroll.
        EXPECT_EQ(d.Picture2->size(), QSize(30, 20));
        EXPECT_EQ(d.HScroll2->maximum(), 0);

        d.Text2->setText(QStringLiteral("nav"));
        clickPixels(d, 10, 10);
        clickPixels(d, 20, 10);
        d.Command3_Click();
        EXPECT_TRUE(answers.messages().contains(QStringLiteral("There must a least be three coordinates")));
        EXPECT_EQ(d.List2->count(), 2) << "too few corners change nothing";
        clickPixels(d, 15, 18);
        EXPECT_EQ(d.Picture2->markCount(), 3);
        d.txtURL->setText(QStringLiteral("a.htm"));
        // With the third corner the area is added, and the pending corners, URL and marks are
        // cleared.
        d.Command3_Click();
        EXPECT_EQ(d.List2->count(), 0);
        EXPECT_EQ(d.txtURL->text(), QString());
        EXPECT_EQ(d.Picture2->markCount(), 0);

        clickPixels(d, 1, 1);
        // Command4 discards the pending corners without making an area.
        d.Command4_Click();
        EXPECT_EQ(d.List2->count(), 0);
        clickPixels(d, 2, 2);  // left over: corners not yet added are not written
        d.Command1_Click();
    });
    s.toolsItem(QStringLiteral("Image Map Builder..."))->trigger();
    ASSERT_TRUE(s.shown);
    // Only the completed area appears; Text2 supplies both the usemap reference and the map name.
    EXPECT_EQ(s.text(), QStringLiteral("ab<!-- Begin Image Map -->\r\n"
                                       "<img src=\"photo.gif\" usemap=\"#nav\" border=\"0\" />\r\n"
                                       "<map name=\"nav\">\r\n"
                                       "<area shape=\"POLY\" coords=\"10, 10, 20, 10, 15, 18\" href= \"a.htm\">\r\n"
                                       "</map>\r\n<!-- End Image Map -->"));
}

TEST(frmImap, NewPictureStartsAfreshAFailedOneChangesNothing)
{
    Session s;
    platform::ScriptedDialogs answers;
    // instance() builds the window without showing it, so openPicture can be called directly; the
    // test deletes it at the end since no session unloads it.
    frmImap& d = frmImap::instance();
    ASSERT_TRUE(d.openPicture(testsupport::dataPath(QStringLiteral("images/photo.gif"))));
    clickPixels(d, 1, 1);
    clickPixels(d, 2, 1);
    clickPixels(d, 2, 2);
    d.Command3_Click();
    ASSERT_EQ(d.List1->count(), 1);

    // Not a picture: the hotspots and the source stay those of photo.gif.
    const QString junk = testsupport::writeFile(s.site + QStringLiteral("/junk.gif"), "not a picture");
    // A file that is not a picture returns false and leaves the state as it was.
    EXPECT_FALSE(d.openPicture(junk));
    EXPECT_EQ(d.List1->count(), 1);
    EXPECT_EQ(d.pictureTitle(), QStringLiteral("photo.gif"));

    // Wider than a 16-bit scroll range in twips: it opens like any other.
    QImage wide(2300, 200, QImage::Format_RGB32);
    wide.fill(Qt::white);
    const QString widePath = s.site + QStringLiteral("/wide.bmp");
    ASSERT_TRUE(wide.save(widePath));
    d.txtPop->setText(QStringLiteral("old"));
    // A successful open clears the hotspots and txtPop.
    ASSERT_TRUE(d.openPicture(widePath));
    EXPECT_EQ(d.List1->count(), 0);
    EXPECT_EQ(d.txtPop->text(), QString());
    EXPECT_EQ(d.pictureTitle(), QStringLiteral("wide.bmp"));
    // 2300 * 15 = 34500 twips, beyond 32767, yet the range still works: 34500 - 6255 = 28245, and
    // vertically 3000 - 1935 = 1065.
    EXPECT_EQ(d.HScroll2->maximum(), 2300 * 15 - 6255);
    EXPECT_EQ(d.VScroll2->maximum(), 200 * 15 - 1935);
    d.HScroll2->setValue(1500);
    // 1500 twips of scroll is 100 px, so the picture moves 100 px left.
    EXPECT_EQ(d.Picture2->x(), -100);
    clickPixels(d, 5, 5);
    // A click at pixel 5,5 of the picture is recorded as 5,5 despite the offset.
    EXPECT_EQ(d.List2->item(0)->text(), QStringLiteral("5, 5, ")) << "corners do not depend on scrolling";
    delete &d;
}

TEST(frmImap, CancelInsertsNothing)
{
    Session s;
    s.document(QStringLiteral("ab"), QString());
    s.onShow<frmImap>([](frmImap& d) { d.Command2_Click(); });
    frmImap::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("ab"));
}

} // namespace
