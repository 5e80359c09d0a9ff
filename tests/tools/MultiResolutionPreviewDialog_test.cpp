// The multi-resolution preview over a browser that records its navigations:
// the sizes and scroll ranges, scrolling, the page written once after the
// delay, and the preview tab that opens it.
#include "platform/BrowserView.h"
#include "platform/RichBuffer.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/MultiResolutionPreviewDialog.h"

#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// Options 1 to 4 give browser sizes fifteen times the pixel size the browser gets (9600 × 7200 is
// 640 × 480, up to 19200 × 15360 for 1280 × 1024), each with its own horizontal and vertical
// scroll maximum.
TEST(MultiPreviewLayout, EachScreenSizeAndItsScrollRanges)
{
    struct Case {
        int option;
        int width, height, hMax, vMax;
    };
    const Case cases[] = {
        {1, 9600, 7200, 2145, 2505},
        {2, 12000, 9000, 4545, 4305},
        {3, 15360, 11520, 7905, 6825},
        {4, 19200, 15360, 11745, 10665},
    };
    for (const Case& c : cases) {
        const multipreview::Layout l = multipreview::layoutFor(c.option);
        EXPECT_EQ(l.browserWidth, c.width) << c.option;
        EXPECT_EQ(l.browserHeight, c.height) << c.option;
        EXPECT_EQ(l.hMax, c.hMax) << c.option;
        EXPECT_EQ(l.vMax, c.vMax) << c.option;
    }
}

class MultiPreviewWindow : public ToolsFixture {
protected:
    // The browser factory installed for these tests makes fake browsers, so the dialog's browser
    // can be cast to one to read the navigations it recorded.
    static platform::FakeBrowserView& browser(MultiResolutionPreviewDialog& w)
    {
        return *static_cast<platform::FakeBrowserView*>(w.pageBrowser);
    }
};

TEST_F(MultiPreviewWindow, ASmallerSizeGoesBackToTheTopLeftWithSmallerRanges)
{
    // The 640 × 480 size is chosen at first.
    PreviewDocumentWindow* form = open(QStringLiteral("<p>x</p>"));
    MultiResolutionPreviewDialog w(form);
    EXPECT_EQ(w.windowTitle(), "Multi-Resolution Preview");
    EXPECT_TRUE(w.size640Radio->isChecked());
    EXPECT_EQ(w.pageBrowser->size(), QSize(640, 480));

    w.size1280Radio->click();
    EXPECT_EQ(w.option(), 4);
    EXPECT_EQ(w.pageBrowser->size(), QSize(1280, 1024));
    EXPECT_EQ(w.hScrollBar->maximum(), 11745);
    // Scroll values are in the same units as the layout, fifteen to a pixel: 1500 moves the page
    // 100 pixels left and 3000 moves it 200 up.
    w.hScrollBar->setValue(1500);
    w.vScrollBar->setValue(3000);
    EXPECT_EQ(w.pageBrowser->pos(), QPoint(-100, -200));

    // Going back to a smaller size resets both bars to zero, puts the page back at the top left
    // and sets the smaller maxima; the steps stay at 200 and 800.
    w.size640Radio->click();
    EXPECT_EQ(w.hScrollBar->value(), 0);
    EXPECT_EQ(w.vScrollBar->value(), 0);
    EXPECT_EQ(w.hScrollBar->maximum(), 2145);
    EXPECT_EQ(w.vScrollBar->maximum(), 2505);
    EXPECT_EQ(w.pageBrowser->pos(), QPoint(0, 0));
    EXPECT_EQ(w.pageBrowser->size(), QSize(640, 480));
    EXPECT_EQ(w.hScrollBar->singleStep(), 200);
    EXPECT_EQ(w.hScrollBar->pageStep(), 800);
}

TEST_F(MultiPreviewWindow, DraggingTheThumbMovesThePageAsItGoes)
{
    PreviewDocumentWindow* form = open(QStringLiteral("<p>x</p>"));
    MultiResolutionPreviewDialog w(form);
    w.show();
    // A drag reports every position, not only the release.
    w.vScrollBar->setSliderDown(true);
    // The page follows the thumb while it is held down: 1500 / 15 = 100, and the maximum 2505 / 15
    // = 167 after rounding.
    w.vScrollBar->setSliderPosition(1500);
    EXPECT_EQ(w.pageBrowser->y(), -100);
    w.vScrollBar->setSliderPosition(2505);
    EXPECT_EQ(w.pageBrowser->y(), -167);
    w.vScrollBar->setSliderDown(false);
}

TEST_F(MultiPreviewWindow, ThePageIsWrittenAndShownOnceAfterTheDelay)
{
    const QString text = QStringLiteral("<p>caf\u00E9</p>");
    // The text holds a non-ASCII character to check the encoding of the file handed to the
    // browser.
    PreviewDocumentWindow* form = open(text);
    MultiResolutionPreviewDialog w(form);
    // Nothing is written or shown before the 500 ms timer fires; the test then waits up to three
    // seconds for it.
    EXPECT_TRUE(browser(w).navigations.isEmpty());
    EXPECT_FALSE(QFile::exists(handOver()));
    EXPECT_EQ(w.pageDelayTimer->interval(), 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser(w).navigations.isEmpty(); }, 3000));
    EXPECT_EQ(browser(w).navigations, QStringList{handOver()});
    // The browser gets exactly one navigation, to the hand-over file. That file holds a UTF-8 byte
    // order mark followed by the text in UTF-8, and the preview copy buffer holds the same text.
    EXPECT_EQ(testsupport::readFile(handOver()), "\xEF\xBB\xBF" + text.toUtf8());
    EXPECT_EQ(form->previewCopyBuffer->Text(), text);
    EXPECT_FALSE(w.pageDelayTimer->isActive());
}

TEST_F(MultiPreviewWindow, AFileThatCannotBeWrittenIsReportedAndNotShown)
{
    PreviewDocumentWindow* form = open(QStringLiteral("<p>x</p>"));
    // Pointing the main file list at a folder that does not exist leaves nowhere to write the
    // hand-over file. The timeout is then called directly instead of waiting.
    main->fileList.Path = site + QStringLiteral("/missing");
    MultiResolutionPreviewDialog w(form);
    w.onPageDelayTimeout();
    EXPECT_TRUE(browser(w).navigations.isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{"Cannot save file.  It may be locked or read-only."});
}

TEST_F(MultiPreviewWindow, TheMultiTabOpensThePreviewOnlyForText)
{
    // With an empty document, tab 2 opens nothing. Once the editor has text, the same tab opens
    // the preview modally.
    PreviewDocumentWindow* form = open(QString());
    form->onPreviewTabClicked(2);
    EXPECT_EQ(modalShows, 0);

    form->sourceEditor->setText(QStringLiteral("<p>x</p>"));
    onModal = [](QDialog& d) {
        auto* w = qobject_cast<MultiResolutionPreviewDialog*>(&d);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isModal());
    };
    form->onPreviewTabClicked(2);
    EXPECT_EQ(modalShows, 1);
}

} // namespace
