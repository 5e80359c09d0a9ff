/*
 * Tests the image-map markup helpers directly, then drives the Image Map Builder dialog through a
 * test Session that opens a document, answers standard dialogs from a script and hands the shown
 * dialog to a callback. Clicks reach the canvas in twips, 15 per pixel, and come back as pixel
 * corner entries. A hotspot needs three corners and becomes one area line, and OK writes the
 * image, map and areas into the document. Opening another picture resets the hotspots, while a
 * file that fails to load leaves them as they were.
 */
#include "builders/ImageMapMarkup.h"
#include "builders/ImageMapBuilderDialog.h"
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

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
    // Twips become pixels by dividing by 15, so these corners are (10,10), (50,10) and (30,40), as
    // the coords strings below show.
    const QStringList triangle{cornerEntry(150, 150), cornerEntry(750, 150), cornerEntry(450, 600)};
    struct Case {
        const char* name;
        QStringList corners;
        QString url, title;
        std::optional<QString> expect;
    };
    // A nullopt expectation means generateArea refuses the area: with only the first two corners
    // it yields nothing, whatever the link and title.
    const Case cases[] = {
        {"bare triangle", triangle, "", "",
         QStringLiteral(R"(<area shape="POLY" coords="10, 10, 50, 10, 30, 40">)")},
        {"link keeps its blank before the quote", triangle, "a.htm", "",
         QStringLiteral(R"(<area shape="POLY" coords="10, 10, 50, 10, 30, 40" href= "a.htm">)")},
        {"link and title", triangle, "a.htm", "Go",
         QStringLiteral(R"(<area shape="POLY" coords="10, 10, 50, 10, 30, 40" href= "a.htm" title="Go">)")},
        {"two corners are too few", triangle.mid(0, 2), "a.htm", "Go", std::nullopt},
    };
    // The case name is streamed into each failure so that a mismatch names its row.
    for (const Case& c : cases)
        EXPECT_EQ(generateArea(c.corners, c.url, c.title), c.expect) << c.name;
}

TEST(ImageMapMarkup, CornersAndRanges)
{
    EXPECT_EQ(cornerEntry(150, 600), QStringLiteral("10, 40, "));
    // 151 twips is 10.0666… pixels, not a whole pixel, so the entry keeps five decimals.
    EXPECT_EQ(cornerEntry(151, 0), QStringLiteral("10.06667, 0, ")) << "off the pixel grid: decimals";
    // Reading back truncates each value to whole pixels before scaling: 10.06667 becomes 10, so
    // 150 twips, and 39.9 becomes 39, so 585 twips.
    EXPECT_EQ(cornerTwips(QStringLiteral("10.06667, 39.9, ")), QPointF(150, 585));
    // The maximum is the content extent less the visible extent, floored at zero: equal or smaller
    // content cannot scroll, and 7000 − 6255 leaves 745.
    EXPECT_EQ(scrollMaximum(6255, 6255), 0);
    EXPECT_EQ(scrollMaximum(3000, 6255), 0);
    EXPECT_EQ(scrollMaximum(7000, 6255), 745);
}

TEST(ImageMapMarkup, WholeInsertion)
{
    // Default fields still produce the full begin/end comment frame with empty src, usemap and
    // name, and the lines are joined with CR LF.
    EXPECT_EQ(generateImageMap({}),
              QStringLiteral("<!-- Begin Image Map -->\r\n<img src=\"\" usemap=\"#\" border=\"0\" />\r\n"
                             "<map name=\"\">\r\n</map>\r\n<!-- End Image Map -->"));
    // Each area string is written on its own line between the map tags, in the order given.
    EXPECT_EQ(generateImageMap({"photo.gif", "nav", {"<area a>", "<area b>"}}),
              QStringLiteral("<!-- Begin Image Map -->\r\n<img src=\"photo.gif\" usemap=\"#nav\" border=\"0\" />\r\n"
                             "<map name=\"nav\">\r\n<area a>\r\n<area b>\r\n</map>\r\n<!-- End Image Map -->"));
}

// Sends a left-button press with no modifier keys at pixel (x, y), converted to the twips the
// canvas handler takes.
void clickPixels(ImageMapBuilderDialog& d, int x, int y)
{
    d.onPictureCanvasMouseDown(1, 0, x * 15.0, y * 15.0);
}

TEST(ImageMapBuilderDialog, HotspotsOnAPictureInsertedFromTheToolsMenu)
{
    Session s;
    platform::ScriptedDialogs answers;
    answers.openResults = {{testsupport::dataPath(QStringLiteral("images/photo.gif"))}};
    s.document(QStringLiteral("ab"), QString());
    s.onShow<ImageMapBuilderDialog>([&](ImageMapBuilderDialog& d) {
        // Before a picture is open the click must be ignored, so the corners list stays empty.
        clickPixels(d, 1, 1);
        EXPECT_EQ(d.cornersList->count(), 0) << "no corner before a picture is open";
        // The open-file request is answered from answers.openResults; the checks then confirm the
        // filter string and that the starting folder is the session's site folder.
        d.openImageAction->trigger();
        ASSERT_EQ(answers.fileRequests.size(), 1);
        EXPECT_EQ(answers.fileRequests[0].filter,
                  QStringLiteral("Picture Files (*.BMP;*.GIF;*.JPG)|*.BMP;*.GIF;*.JPG| Bitmap Files (*.BMP)|*.BMP"));
        EXPECT_EQ(answers.fileRequests[0].folder, s.site);
        EXPECT_TRUE(d.pictureCanvas->isVisibleTo(&d));
        // The canvas takes the picture's pixel size, and because it fits inside the view the
        // horizontal scroll range is zero.
        EXPECT_EQ(d.pictureCanvas->size(), QSize(30, 20));
        EXPECT_EQ(d.pictureHScrollBar->maximum(), 0);

        d.mapNameEdit->setText(QStringLiteral("nav"));
        clickPixels(d, 10, 10);
        clickPixels(d, 20, 10);
        // Two corners trigger the three-coordinate message and keep both corners pending.
        d.onAddHotspotClicked();
        EXPECT_TRUE(answers.messages().contains(QStringLiteral("There must a least be three coordinates")));
        EXPECT_EQ(d.cornersList->count(), 2) << "too few corners change nothing";
        clickPixels(d, 15, 18);
        EXPECT_EQ(d.pictureCanvas->markCount(), 3);
        d.urlEdit->setText(QStringLiteral("a.htm"));
        // A successful add clears the pending corners, the link edit and the canvas marks, ready
        // for the next hotspot.
        d.onAddHotspotClicked();
        EXPECT_EQ(d.cornersList->count(), 0);
        EXPECT_EQ(d.urlEdit->text(), QString());
        EXPECT_EQ(d.pictureCanvas->markCount(), 0);

        clickPixels(d, 1, 1);
        // Clearing drops the pending corner before it can become an area.
        d.onClearCoordinatesClicked();
        EXPECT_EQ(d.cornersList->count(), 0);
        clickPixels(d, 2, 2);  // left over: corners not yet added are not written
        d.onOkClicked();
    });
    // The menu item shows the dialog; the onShow callback runs inside it, and OK writes the markup
    // after the document's "ab".
    s.toolsItem(QStringLiteral("Image Map Builder..."))->trigger();
    ASSERT_TRUE(s.shown);
    // Only the one added hotspot appears, and the src is the file name alone, without its folder.
    EXPECT_EQ(s.text(), QStringLiteral("ab<!-- Begin Image Map -->\r\n"
                                       "<img src=\"photo.gif\" usemap=\"#nav\" border=\"0\" />\r\n"
                                       "<map name=\"nav\">\r\n"
                                       "<area shape=\"POLY\" coords=\"10, 10, 20, 10, 15, 18\" href= \"a.htm\">\r\n"
                                       "</map>\r\n<!-- End Image Map -->"));
}

TEST(ImageMapBuilderDialog, NewPictureStartsAfreshAFailedOneChangesNothing)
{
    Session s;
    platform::ScriptedDialogs answers;
    ImageMapBuilderDialog& d = ImageMapBuilderDialog::instance();
    // openPicture returns whether the picture loaded.
    ASSERT_TRUE(d.openPicture(testsupport::dataPath(QStringLiteral("images/photo.gif"))));
    clickPixels(d, 1, 1);
    clickPixels(d, 2, 1);
    clickPixels(d, 2, 2);
    d.onAddHotspotClicked();
    ASSERT_EQ(d.areasList->count(), 1);

    // Not a picture: the hotspots and the source stay those of photo.gif.
    const QString junk = testsupport::writeFile(s.site + QStringLiteral("/junk.gif"), "not a picture");
    // The junk file fails to load, and the areas and title from photo.gif remain.
    EXPECT_FALSE(d.openPicture(junk));
    EXPECT_EQ(d.areasList->count(), 1);
    EXPECT_EQ(d.pictureTitle(), QStringLiteral("photo.gif"));

    // Wider than a 16-bit scroll range in twips: it opens like any other.
    QImage wide(2300, 200, QImage::Format_RGB32);
    wide.fill(Qt::white);
    const QString widePath = s.site + QStringLiteral("/wide.bmp");
    ASSERT_TRUE(wide.save(widePath));
    d.popupTitleEdit->setText(QStringLiteral("old"));
    // A successful open clears the areas and the title edit even when they were filled.
    ASSERT_TRUE(d.openPicture(widePath));
    EXPECT_EQ(d.areasList->count(), 0);
    EXPECT_EQ(d.popupTitleEdit->text(), QString());
    EXPECT_EQ(d.pictureTitle(), QStringLiteral("wide.bmp"));
    // 34500 − 6255 = 28245 across and 3000 − 1935 = 1065 down, so the visible area is 6255 by 1935
    // twips.
    EXPECT_EQ(d.pictureHScrollBar->maximum(), 2300 * 15 - 6255);
    EXPECT_EQ(d.pictureVScrollBar->maximum(), 200 * 15 - 1935);
    // 1500 twips is 100 pixels, so the canvas shifts left by 100.
    d.pictureHScrollBar->setValue(1500);
    EXPECT_EQ(d.pictureCanvas->x(), -100);
    clickPixels(d, 5, 5);
    // The click position is taken on the canvas itself, so the scroll offset is not added to the
    // corner.
    EXPECT_EQ(d.cornersList->item(0)->text(), QStringLiteral("5, 5, ")) << "corners do not depend on scrolling";
    // The dialog came from instance() rather than a session show, so this test disposes of it
    // itself.
    delete &d;
}

TEST(ImageMapBuilderDialog, CancelInsertsNothing)
{
    Session s;
    s.document(QStringLiteral("ab"), QString());
    s.onShow<ImageMapBuilderDialog>([](ImageMapBuilderDialog& d) { d.onCancelClicked(); });
    // Cancel closes the dialog without touching the document text.
    ImageMapBuilderDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("ab"));
}

} // namespace
