/*
 * Checks the layout arithmetic for document windows, all in twips. layoutPreviewWindow places the
 * source editor, preview browser, tab strip and auto-preview check box from the window size, the
 * editor share and the arrangement (side by side or stacked). layoutPlainWindow sizes an
 * editor-only window. Both report through their return value whether they laid anything out, and
 * write the right margin only when they did; rightMargin picks that margin from the editor width.
 * showSlider, dragSlider and releaseSlider move the splitter between laid-out panes. popupPosition
 * places the completion popup next to the caret.
 */
#include "document/DocumentLayout.h"

#include <gtest/gtest.h>

using namespace DocumentLayout;

namespace DocumentLayout {
// gtest finds this by argument-dependent lookup, so it has to sit in Box's namespace; without it a
// failed Box comparison prints raw bytes instead of the four edges.
void PrintTo(const Box& b, std::ostream* os)
{
    *os << '{' << b.left << ',' << b.top << ',' << b.width << ',' << b.height << '}';
}
} // namespace DocumentLayout

namespace {

// What a window holds before its first layout: every control somewhere else,
// so a dropped step shows as untouched values.
Panes before()
{
    Panes p;
    p.sourceEditor = {1, 1, 111, 111};
    p.previewBrowser = {2, 2, 222, 222};
    p.previewTabStrip = {3, 3, 333, 333};
    return p;
}

} // namespace

TEST(DocumentLayout, PreviewWindowArrangements)
{
    struct Case {
        const char* name;
        bool vertical;
        double W, H, P;
        bool laidOut;
        Box text1, browser, tabStrip, check;
        double tabW, tabH;
    };
    // Each row gives the arrangement, window width W, height H and editor share P, then the
    // expected return and every box afterwards. Side by side with W 9000 and P 0.5 the editor gets
    // 9000 × 0.5 − 280 = 4220, and the browser starts past the 190-twip gap at 4410. With P 1.0 in
    // a 2000-wide window the editor gets 1720 and the browser keeps its 280-twip minimum. Rows
    // that keep values from before() show which steps were skipped.
    const Case cases[] = {
        {"side by side", true, 9000, 6000, 0.5, true,
         {0, 0, 4220, 5595}, {4410, 0, 4500, 5600}, {4220, 270, 200, 2130}, {4220, 0, 195, 240}, 200, 500},
        {"side by side, browser squeezed to its minimum", true, 2000, 3000, 1.0, true,
         {0, 0, 1720, 2595}, {1910, 0, 280, 2600}, {1720, 270, 200, 2130}, {1720, 0, 195, 240}, 200, 500},
        {"side by side, too low for heights", true, 9000, 400, 0.5, true,
         {0, 0, 4220, 111}, {4410, 0, 4500, 222}, {4220, 270, 200, 2130}, {4220, 0, 195, 240}, 200, 500},
        {"side by side, editor share below 280 twips", true, 2000, 3000, 0.1, false,
         {0, 0, 111, 111}, {2, 2, 222, 222}, {3, 3, 333, 333}, {0, 0, 195, 240}, 0, 0},
        {"stacked", false, 9000, 6000, 0.5, true,
         {0, 0, 8850, 2705}, {0, 2955, 8850, 2595}, {255, 2720, 2500, 190}, {30, 2705, 195, 240}, 500, 190},
        {"stacked, browser at its minimum height", false, 9000, 1000, 1.0, true,
         {0, 0, 8850, 410}, {0, 660, 8850, 450}, {255, 425, 2500, 190}, {30, 410, 195, 240}, 500, 190},
        {"stacked, narrow window keeps the editor's width", false, 300, 6000, 0.5, true,
         {0, 0, 111, 2705}, {0, 2955, 200, 2595}, {255, 2720, 2500, 190}, {30, 2705, 195, 240}, 500, 190},
        {"stacked, under 550 twips high: nothing", false, 9000, 549, 0.5, false,
         {1, 1, 111, 111}, {2, 2, 222, 222}, {3, 3, 333, 333}, {0, 0, 195, 240}, 0, 0},
        {"stacked, between 550 and 590 high: dropped", false, 9000, 570, 0.5, false,
         {0, 0, 111, 111}, {2, 2, 222, 222}, {3, 3, 333, 333}, {0, 0, 195, 240}, 0, 0},
    };
    // A fresh before() and a margin of -1 per row show what ran: wrapping is off in every row, so
    // the margin becomes NoWrapMargin exactly when the call returned true.
    for (const Case& c : cases) {
        Panes p = before();
        double margin = -1;
        // The two false arguments are the minimized flag and word wrap; the last argument receives
        // the right margin.
        EXPECT_EQ(layoutPreviewWindow(p, c.W, c.H, c.P, c.vertical, false, false, margin), c.laidOut) << c.name;
        EXPECT_EQ(p.sourceEditor, c.text1) << c.name;
        EXPECT_EQ(p.previewBrowser, c.browser) << c.name;
        EXPECT_EQ(p.previewTabStrip, c.tabStrip) << c.name;
        EXPECT_EQ(p.autoPreviewCheck, c.check) << c.name;
        EXPECT_EQ(p.tabWidth, c.tabW) << c.name;
        EXPECT_EQ(p.tabHeight, c.tabH) << c.name;
        EXPECT_EQ(margin, c.laidOut ? NoWrapMargin : -1) << c.name;
    }
}

TEST(DocumentLayout, MinimizedWindowsAreLeftAlone)
{
    Panes p = before();
    double margin = -1;
    // With the minimized flag set, both layouts return false and leave every box as it was, even
    // with word wrap on.
    EXPECT_FALSE(layoutPreviewWindow(p, 9000, 6000, 0.5, true, true, true, margin));
    EXPECT_EQ(p.sourceEditor, before().sourceEditor);
    Box t{5, 5, 5, 5};
    EXPECT_FALSE(layoutPlainWindow(t, 9000, 6000, true, true, margin));
    EXPECT_EQ(t, (Box{5, 5, 5, 5}));
}

TEST(DocumentLayout, EditorOnlyWindow)
{
    struct Case {
        double W, H;
        bool laidOut;
        Box text1;
    };
    // The editor gets W − 190 by H − 450: 9000 × 6000 gives 8810 × 5550, and 190 × 450 gives an
    // empty box that still counts as laid out. A 100-wide window would need a negative width and
    // is refused with the box unchanged.
    const Case cases[] = {
        {9000, 6000, true, {0, 0, 8810, 5550}},
        {190, 450, true, {0, 0, 0, 0}},
        {100, 6000, false, {0, 0, 7, 7}},
    };
    for (const Case& c : cases) {
        Box t{7, 7, 7, 7};
        double margin = -1;
        EXPECT_EQ(layoutPlainWindow(t, c.W, c.H, false, false, margin), c.laidOut) << c.W;
        EXPECT_EQ(t, c.text1) << c.W;
    }
}

TEST(DocumentLayout, RightMarginWrapsOnlyWideEditors)
{
    // With wrapping on, the margin is the editor width less 500 once the width is above 600: 4220
    // gives 3720 and 601 gives 101. At 600 or below, or with wrapping off, the result is
    // NoWrapMargin.
    EXPECT_EQ(rightMargin(true, 4220), 3720);
    EXPECT_EQ(rightMargin(true, 601), 101);
    EXPECT_EQ(rightMargin(true, 600), NoWrapMargin);
    EXPECT_EQ(rightMargin(false, 9000), NoWrapMargin);

    Panes p;
    double margin = 0;
    // With word wrap on, the margin follows the 4220-wide editor; for the plain window it follows
    // the 8810-wide editor, giving 8310.
    ASSERT_TRUE(layoutPreviewWindow(p, 9000, 6000, 0.5, true, false, true, margin));
    EXPECT_EQ(margin, 3720);
    Box t;
    ASSERT_TRUE(layoutPlainWindow(t, 9000, 6000, false, true, margin));
    EXPECT_EQ(margin, 8310);
}

TEST(DocumentLayout, SplitterSideBySide)
{
    Panes p;
    double margin = 0;
    ASSERT_TRUE(layoutPreviewWindow(p, 9000, 6000, 0.5, true, false, false, margin));
    // Only over the gap between the panes.
    EXPECT_FALSE(showSlider(p, true, 4000, 3000, 6000));
    ASSERT_TRUE(showSlider(p, true, 4300, 3000, 6000));
    EXPECT_EQ(p.splitterBar, (Box{4220, 2400, 190, 6000}));

    // Dragged far right it stops 350 twips from the window's edge.
    double P = 0.5;
    // The drag to x 9000 is clamped to 9000 − 350 = 8650. The editor, tab strip and check box end
    // or start there, the browser starts 190 further right, and P becomes 8650 / 9000.
    ASSERT_TRUE(dragSlider(p, true, 9000, 0, 10, 0, 9000, 6000, P, false, margin));
    EXPECT_EQ(p.splitterBar.left, 8650);
    EXPECT_EQ(p.sourceEditor.width, 8650);
    EXPECT_EQ(p.previewBrowser.left, 8840);
    EXPECT_EQ(p.previewTabStrip.left, 8650);
    EXPECT_EQ(p.autoPreviewCheck.left, 8650);
    EXPECT_DOUBLE_EQ(P, 8650.0 / 9000);
    releaseSlider(p, true, 9000, 6000);
    EXPECT_EQ(p.previewBrowser.width, 10);

    // Past the left edge the editor would get a negative width: dropped.
    const Panes kept = p;
    // A refused drag returns false and leaves both the boxes and the share P as they were.
    EXPECT_FALSE(dragSlider(p, true, 0, 0, 9000, 0, 9000, 6000, P, false, margin));
    EXPECT_EQ(p.sourceEditor, kept.sourceEditor);
    EXPECT_DOUBLE_EQ(P, 8650.0 / 9000);

    // The next layout makes the editor 280 twips narrower than dragged.
    const double dragged = 4500;
    Panes q;
    double share = dragged / 9000;
    // The share 4500 / 9000 = 0.5 comes back from layout as 4500 − 280 = 4220.
    ASSERT_TRUE(layoutPreviewWindow(q, 9000, 6000, share, true, false, false, margin));
    EXPECT_EQ(q.sourceEditor.width, dragged - 280);
}

TEST(DocumentLayout, SplitterStacked)
{
    Panes p;
    double margin = 0;
    ASSERT_TRUE(layoutPreviewWindow(p, 9000, 6000, 0.5, false, false, false, margin));
    // Stacked, the gap runs from the editor's bottom at 2705 to the browser's top at 2955. So y
    // 2000 misses, y 2800 hits, and the bar covers that 250-twip gap across the editor's 8850
    // width.
    EXPECT_FALSE(showSlider(p, false, 100, 2000, 6000));
    ASSERT_TRUE(showSlider(p, false, 100, 2800, 6000));
    EXPECT_EQ(p.splitterBar, (Box{0, 2705, 8850, 250}));

    double P = 0.5;
    // Dragged to y 9000 the bar stops at 5300. The tab strip sits 15 below it and the browser 250
    // below with no height left. The share is taken over 5410, not over the full 6000.
    ASSERT_TRUE(dragSlider(p, false, 0, 9000, 0, 0, 9000, 6000, P, false, margin));
    EXPECT_EQ(p.splitterBar.top, 5300);
    EXPECT_EQ(p.sourceEditor.height, 5300);
    EXPECT_EQ(p.autoPreviewCheck.top, 5300);
    EXPECT_EQ(p.previewTabStrip.top, 5315);
    EXPECT_EQ(p.previewBrowser.top, 5550);
    EXPECT_EQ(p.previewBrowser.height, 0);
    EXPECT_DOUBLE_EQ(P, 5300.0 / 5410);

}

TEST(DocumentLayout, PopupBesideTheCaret)
{
    struct Case {
        const char* name;
        int x, y;
        double expectLeft, expectTop;
    };
    // Editor 0..6000 wide, popup 2175 x 1335, font 10 pt, window 6000 high.
    const Case cases[] = {
        {"below the caret's line", 10, 20, 150, (20 + 30) * 15},
        {"moved left of the right edge", 300, 20, 6000 - 2175 - 300, (20 + 30) * 15},
        {"above the caret near the bottom", 10, 300, 150, 300 * 15 - 1335},
    };
    // The caret coordinates are scaled by 15: x 10 gives 150. When the popup would pass the
    // editor's right edge (300 × 15 + 2175 > 6000) it is pulled left. Near the bottom it goes
    // above the caret, its height 1335 above y × 15.
    for (const Case& c : cases) {
        const Point at = popupPosition(c.x, c.y, Box{0, 0, 6000, 5000}, 2175, 1335, 10, 6000);
        EXPECT_EQ(at.x, c.expectLeft) << c.name;
        EXPECT_EQ(at.y, c.expectTop) << c.name;
    }
}
