// The thumbnail browser over a real site folder: its columns, the pictures
// arriving from the event loop, and handing a picked file to the image dialog.
#include "dialogs/ImageDialog.h"
#include "platform/FlexGrid.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/ThumbnailBrowserDialog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the thumbnail browser through the main toolbar and records what each modal dialog showed;
// `site` is the folder the browser lists.
class ThumbnailBrowser : public ToolsFixture {
protected:
    // Saves a solid picture of `size` in `format` under `name` in the site folder, whatever the
    // name's extension, and fails the test if saving fails.
    void picture(const QString& name, QSize size, const char* format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(site + QLatin1Char('/') + name, format)) << name.toStdString();
    }
    // A site with readable pictures, one that only claims to be one, and a
    // file that is no picture by its name.
    void fillSite()
    {
        QFile::copy(testsupport::dataPath(QStringLiteral("images/photo.gif")), site + QLatin1String("/b.gif"));
        picture(QStringLiteral("a.jpg"), QSize(300, 150), "JPG");
        // A BMP under a name holding ".jpg", so listing by name and reading by contents can be
        // told apart.
        picture(QStringLiteral("photo.jpg.bak"), QSize(40, 40), "BMP");
        testsupport::writeFile(site + QLatin1String("/broken.jpg"), "no picture");
        testsupport::writeFile(site + QLatin1String("/notes.txt"), "text");
    }

    // Runs the toolbar's button; `steps` act on whichever window is shown.
    void runButton(std::function<void(ThumbnailBrowserDialog&)> onBrowser,
                   std::function<void(ImageDialog&)> onGraphics = {})
    {
        // The lambda refers to runButton's parameters, so it is only usable while the toolbar call
        // below runs; the image dialog's URL text is kept for the test to check.
        onModal = [&](QDialog& d) {
            if (auto* b = qobject_cast<ThumbnailBrowserDialog*>(&d)) {
                ++browserShows;
                onBrowser(*b);
            } else if (auto* g = qobject_cast<ImageDialog*>(&d)) {
                ++graphicsShows;
                graphicsText = g->urlEdit->text();
                if (onGraphics)
                    onGraphics(*g);
            }
        };
        // Button 13 opens the browser; any image dialog it leads to is shown from inside this
        // call.
        main->Toolbar1_ButtonClick(13);
    }

    // Filled by onModal; each test reads them after runButton returns.
    int browserShows = 0;
    int graphicsShows = 0;
    QString graphicsText;
};

TEST_F(ThumbnailBrowser, AColumnPerPictureFileWithItsCaption)
{
    fillSite();
    runButton([this](ThumbnailBrowserDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Thumbnail Browser"));
        EXPECT_EQ(d.insertImageButton->text(), QStringLiteral("&Insert Image"));
        EXPECT_EQ(d.exitButton->text(), QStringLiteral("&Exit"));
        platform::FlexGrid& g = *d.thumbnailGrid;
        // One column per listed name: the four picture names, broken.jpg among them, with
        // notes.txt left out.
        ASSERT_EQ(g.Cols(), 4);
        ASSERT_EQ(g.Rows(), 3);
        EXPECT_EQ(g.FixedRows(), 0);
        EXPECT_EQ(g.FixedCols(), 0);
        EXPECT_EQ(g.RowHeight(0), 2000);
        EXPECT_EQ(g.RowHeight(1), 300);
        EXPECT_EQ(g.RowHeight(2), 475);
        struct Column {
            const char* name;
            const char* sizeLine;  // "" for an empty column
            QSize picture;
        };
        // a.jpg at 300 by 150 pixels is 4500 by 2250 twips; nine steps of 1.1 bring it to about
        // 1908 by 954 twips, 127 by 64 pixels. b.gif at 30 by 20 already fits and is kept.
        const Column columns[] = {
            {"a.jpg", "300 by 150 pixels", QSize(127, 64)},
            {"b.gif", "30 by 20 pixels", QSize(30, 20)},
            {"", "", QSize(0, 0)},  // broken.jpg: no picture in it
            {"photo.jpg.bak", "40 by 40 pixels", QSize(40, 40)},
        };
        // The pictures are made from the event loop, so they are finished here before any cell
        // picture is compared.
        d.finishThumbnails();
        for (int c = 0; c < 4; ++c) {
            const Column& col = columns[c];
            EXPECT_EQ(g.ColWidth(c), 2000) << c;
            EXPECT_EQ(g.TextMatrix(1, c), QString::fromLatin1(col.name)) << c;
            EXPECT_EQ(g.cellPictureAt(0, c).size(), col.picture) << c;
            // A file that could not be read keeps its column but gets no name, caption or picture.
            if (!*col.name) {
                EXPECT_EQ(g.TextMatrix(2, c), QString()) << c;
            } else {
                EXPECT_TRUE(g.TextMatrix(2, c).endsWith(QLatin1String(col.sizeLine))) << c;
                const qint64 bytes = QFileInfo(site + QLatin1Char('/') + QLatin1String(col.name)).size();
                // The caption's first line is the byte count of the file on disk.
                EXPECT_TRUE(g.TextMatrix(2, c).startsWith(QString::number(bytes) + QLatin1String(" bytes\r\n"))) << c;
                EXPECT_EQ(g.cellAlignmentAt(1, c), Qt::AlignHCenter | Qt::AlignTop);
            }
            EXPECT_EQ(g.cellAlignmentAt(0, c), Qt::AlignHCenter | Qt::AlignTop);
        }
        // The last file's column is the current one until the user clicks.
        EXPECT_EQ(g.Col(), 3);
    });
    EXPECT_EQ(browserShows, 1);
    EXPECT_EQ(graphicsShows, 0);
}

TEST_F(ThumbnailBrowser, ThumbnailsArriveFromTheEventLoop)
{
    // Twelve 800 by 600 pictures, named p00 to p11 so their order matches the column index.
    for (int i = 0; i < 12; ++i)
        picture(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), QSize(800, 600), "JPG");
    runButton([](ThumbnailBrowserDialog& d) {
        // Names and captions are there at once; the pictures follow.
        EXPECT_EQ(d.thumbnailGrid->TextMatrix(1, 11), QStringLiteral("p11.jpg"));
        // Right after the browser opens no picture has been made yet, so all twelve are pending.
        EXPECT_EQ(d.pendingThumbnails(), 12);
        // Events are pumped until nothing is pending, with a ten-second deadline so a stuck loader
        // fails the test instead of hanging it.
        const QDeadlineTimer deadline(10000);
        while (d.pendingThumbnails() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents();
        EXPECT_EQ(d.pendingThumbnails(), 0);
        // 800 by 600 pixels is 12000 by 9000 twips; 19 steps of 1.1 bring it to about 1962 by 1472
        // twips, which rounds to 131 by 98 pixels.
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(d.thumbnailGrid->cellPictureAt(0, c).size(), QSize(131, 98)) << c;
    });
}

TEST_F(ThumbnailBrowser, AFolderWithoutPicturesShowsNoColumnAndHandsNothingOn)
{
    testsupport::writeFile(site + QLatin1String("/index.htm"), "<p>");
    // A document is open, so the empty listing is the only reason nothing is handed on.
    open(QStringLiteral("x"));
    runButton([](ThumbnailBrowserDialog& d) {
        EXPECT_TRUE(d.pictureFiles.names.isEmpty());
        EXPECT_TRUE(d.thumbnailGrid->isColumnHidden(0));
        d.show();
        // With nothing listed, Insert neither opens the image dialog nor closes the browser.
        d.onInsertImageClicked();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(graphicsShows, 0);
}

TEST_F(ThumbnailBrowser, InsertHandsTheNameAloneToTheImageDialog)
{
    fillSite();
    Form16* form = open(QStringLiteral("ab"));
    // Places the selection so both insertions land after "ab", as the final text shows.
    form->Text1->select(2, 0);
    // By the button and by a double-click on the thumbnail alike.
    for (const bool byDoubleClick : {false, true}) {
        // Reset per pass so each pass must show the image dialog exactly once.
        graphicsShows = 0;
        runButton(
            [&](ThumbnailBrowserDialog& d) {
                // Column 0 is a.jpg; the image dialog gets that name alone, without the site path.
                d.thumbnailGrid->setCol(0);
                byDoubleClick ? d.onThumbnailGridDoubleClicked() : d.onInsertImageClicked();
            },
            [](ImageDialog& g) { g.onOkClicked(); });
        EXPECT_EQ(graphicsShows, 1) << byDoubleClick;
        EXPECT_EQ(graphicsText, QStringLiteral("a.jpg")) << byDoubleClick;
    }
    // Both passes inserted a tag for a.jpg after the existing text.
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("ab<img src=\"a.jpg\" /><img src=\"a.jpg\" />"));
}

TEST_F(ThumbnailBrowser, WithoutADocumentItSaysSoAndStaysOpen)
{
    fillSite();
    // No document is open here, so the double-click and the button each give the same message
    // instead of the image dialog.
    runButton([](ThumbnailBrowserDialog& d) {
        d.show();
        d.thumbnailGrid->setCol(1);
        d.onThumbnailGridDoubleClicked();
        d.onInsertImageClicked();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(dialogs.messages(), QStringList({"No Document Open", "No Document Open"}));
    EXPECT_EQ(graphicsShows, 0);
}

TEST_F(ThumbnailBrowser, ExitEnablesTheMainWindow)
{
    // The main window is disabled first, so only Exit can have enabled it again.
    runButton([this](ThumbnailBrowserDialog& d) {
        main->setEnabled(false);
        d.onExitClicked();
    });
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(graphicsShows, 0);
}

} // namespace
