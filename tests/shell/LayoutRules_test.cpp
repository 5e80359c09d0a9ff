// The layout rules in twips, without a window.
#include "shell/PanelLayout.h"

#include <gtest/gtest.h>

using shell::Box;
using shell::PanelLayout;
using shell::StoredLayout;

namespace {

// A frame 15000 by 11000 twips whose right-docked panel Qt made 9000 high.
PanelLayout frame(const StoredLayout& stored = {})
{
    // The frame and panel sizes are set before restore and frameLayout, so both work on a 15000 by
    // 11000 frame. restore reads the stored strings first, and frameLayout then fits the panel to
    // the frame; the tests below expect results in that order.
    PanelLayout l;
    l.frameWidth = 15000;
    l.frameHeight = 11000;
    l.panelHeight = 9000;
    l.restore(stored);
    l.frameLayout();
    return l;
}

StoredLayout bottomStored()
{
    // Only the alignment is stored and every other field keeps its default, so a layout built from
    // it shows the bottom dock with the design sizes.
    StoredLayout s;
    s.pic11Align = QStringLiteral("2");
    return s;
}

std::array<double, 4> tops(const PanelLayout& l)
{
    // Collects the four toolbar tops in index order, so one comparison against DefaultTops checks
    // all of them.
    return {l.picTools[0].box.top, l.picTools[1].box.top, l.picTools[2].box.top, l.picTools[3].box.top};
}

// Each default top is 375 below the one before it: 30, 30 + 375 = 405, 780 and 1155.
constexpr std::array<double, 4> DefaultTops{30, 405, 780, 1155};

} // namespace

TEST(LayoutRestore, FirstRunDocksRightWithDefaultSizesAndToolbarTops)
{
    const PanelLayout l = frame();
    EXPECT_EQ(l.align, PanelLayout::RightDock);
    EXPECT_TRUE(l.panelVisible);
    // A 4000-wide panel gives lists 3865 wide, because 4000 - 120 left margin - 15 = 3865.
    EXPECT_EQ(l.panelWidth, 4000);
    EXPECT_EQ(l.driveList, (Box{120, 120, 3865, 315}));
    // The lists stack with a 120 gap between them: drive 120 + 315 + 120 = 555, folder 555 + 1500
    // + 120 = 2175, file 2175 + 2300 + 120 = 4595 for the tree.
    EXPECT_EQ(l.folderList, (Box{120, 555, 3865, 1500}));
    EXPECT_EQ(l.fileList, (Box{120, 2175, 3865, 2300}));
    // 11000 - main bar 1515 - tab strip 300 - top 4595 - 120 - 550.
    EXPECT_EQ(l.TreeView1, (Box{120, 4595, 3865, 3920}));
    // The right-docked panel's resize bar is a 120-wide strip at its left edge, as high as the
    // 11000 frame.
    EXPECT_EQ(l.panelResizeBar, (Box{0, 0, 120, 11000}));
    EXPECT_EQ(tops(l), DefaultTops);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.picTools[i].box.left, 0) << i;
        EXPECT_TRUE(l.picTools[i].visible) << i;
        EXPECT_TRUE(l.viewTicked(i)) << i;
    }
    // The main bar ends 30 below the lowest toolbar: its top 1155 plus its height 330 plus 30
    // gives 1515.
    EXPECT_EQ(l.mainBarHeight, 1155 + 330 + 30);
}

TEST(LayoutRestore, BottomDockPlacesTheListsSideBySide)
{
    const PanelLayout l = frame(bottomStored());
    EXPECT_EQ(l.align, PanelLayout::BottomDock);
    EXPECT_EQ(l.panelHeight, 2600);
    EXPECT_EQ(l.driveList, (Box{120, 120, 2700, 315}));
    // The folder list fills the panel height below its top: 2600 - 555 - 15 = 2030.
    EXPECT_EQ(l.folderList, (Box{120, 555, 2700, 2600 - 555 - 15}));
    // The file list starts right of the 2700-wide folder column, at 120 + 2700 + 120 = 2940. Its
    // height is 2600 - 120 - 15 = 2465.
    EXPECT_EQ(l.fileList, (Box{2940, 120, 2300, 2465}));
    // The tree starts 120 past the file list's right edge, at 2940 + 2300 + 120 = 5360, and its
    // width runs to 120 short of the frame.
    EXPECT_EQ(l.TreeView1, (Box{5360, 120, 15000 - 5360 - 120, 2465}));
    // At the bottom the resize bar lies along the top edge: 120 high and 15000 - 120 = 14880 wide.
    EXPECT_EQ(l.panelResizeBar, (Box{0, 0, 14880, 120}));
}

TEST(LayoutRestore, OnlyTheNumberTwoDocksAtTheBottom)
{
    struct Case { const char* align; int dock; };
    // The cases show that the stored text is compared by its numeric value. "2.0" docks at the
    // bottom just as "2" does, while "3", an empty string and a word all give 4, the right dock.
    for (const Case c : {Case{"2", 2}, Case{"4", 4}, Case{"3", 4}, Case{"2.0", 2}, Case{"", 4}, Case{"bottom", 4}}) {
        StoredLayout s;
        s.pic11Align = QString::fromLatin1(c.align);
        EXPECT_EQ(frame(s).align, c.dock) << c.align;
    }
}

TEST(LayoutRestore, StoredValuesAndDamagedOnes)
{
    StoredLayout s = bottomStored();
    s.pic11Height = QStringLiteral("3000");
    s.dirWidth = QStringLiteral("2000");
    s.fileWidth = QStringLiteral("abc");   // not a number: the default
    s.picture11 = QStringLiteral("False");
    s.toolbarVis[1] = QStringLiteral("False");
    s.toolbarVis[2] = QStringLiteral("false");  // only exactly "False" hides
    s.toolbarLeft[3] = QStringLiteral("700");
    s.toolbarTop[0] = QStringLiteral("x");
    const PanelLayout l = frame(s);
    EXPECT_EQ(l.panelHeight, 3000);
    EXPECT_EQ(l.folderList.width, 2000);
    // The drive list takes the stored folder width, 2000, and not its own design width.
    EXPECT_EQ(l.driveList.width, 2000);
    // The file width "abc" is no number, so the design width 2300 stays.
    EXPECT_EQ(l.fileList.width, 2300);
    EXPECT_FALSE(l.panelVisible);
    // View item 5 follows the panel's visibility, which the stored "False" turned off.
    EXPECT_FALSE(l.viewTicked(5));
    EXPECT_FALSE(l.picTools[1].visible);
    EXPECT_TRUE(l.picTools[2].visible);
    EXPECT_EQ(l.picTools[3].box.left, 700);
    // The top "x" is no number, so toolbar 0 keeps its default top of 30.
    EXPECT_EQ(l.picTools[0].box.top, 30);
}

TEST(LayoutRestore, ANegativeListSizeEndsTheArrangement)
{
    StoredLayout s = bottomStored();
    s.fileWidth = QStringLiteral("-5");
    PanelLayout l;
    l.frameWidth = 15000;
    // A marker value: restore overwrites it only if the arrangement reaches the tree.
    l.TreeView1.left = 1;
    l.restore(s);
    // restore runs without frameLayout here, so only the arrangement inside restore is under test.
    EXPECT_EQ(l.fileList.left, 2940);          // set before the refusal
    EXPECT_EQ(l.fileList.width, 2300);         // refused: the design width stays
    EXPECT_EQ(l.TreeView1.left, 1);         // not reached
}

TEST(LayoutFrame, ShrinksAVisiblePanelToTheFrame)
{
    // Bottom dock, frame 3500 high: 500 is below 1000, so 1000; lists untouched.
    PanelLayout bottom = frame(bottomStored());
    // The file list's box is kept so the test can show that the shrink leaves the lists where they
    // were.
    const Box file = bottom.fileList;
    bottom.frameHeight = 3500;
    bottom.TreeView1.top = 777;  // the inner arrangement would put it back to 120
    bottom.frameLayout();
    EXPECT_EQ(bottom.panelHeight, 1000);
    EXPECT_EQ(bottom.TreeView1.top, 777);
    EXPECT_EQ(bottom.fileList.left, file.left);

    // The same with the panel hidden: no shrink, the arrangement runs.
    PanelLayout hidden = frame(bottomStored());
    hidden.panelVisible = false;
    hidden.frameHeight = 3500;
    hidden.TreeView1.top = 777;
    hidden.frameLayout();
    // A hidden panel is not limited to the frame, so the stored 2600 stays even in a 3500-high
    // frame.
    EXPECT_EQ(hidden.panelHeight, 2600);
    EXPECT_EQ(hidden.TreeView1.top, 120);

    // Right dock, frame 6000 wide: 3000 wide, then the lists fill it.
    PanelLayout right = frame();
    right.frameWidth = 6000;
    right.frameLayout();
    // The limit matches the frame size less 3000, as in the other frame tests: 6000 - 3000 = 3000
    // here. The 12000 in RightDockLimitsAndRefusal is 15000 - 3000.
    EXPECT_EQ(right.panelWidth, 3000);
    // The lists are refitted to the new width: 3000 - 120 - 15 = 2865.
    EXPECT_EQ(right.fileList.width, 3000 - 120 - 15);
}

TEST(LayoutFrame, MinimizedChangesNothing)
{
    PanelLayout l = frame();
    // A full copy taken before the change, so the fields can be compared after frameLayout.
    const PanelLayout before = l;
    l.minimized = true;
    // A 100 by 100 frame would otherwise force the panel to shrink.
    l.frameWidth = 100;
    l.frameHeight = 100;
    l.frameLayout();
    EXPECT_EQ(l.panelWidth, before.panelWidth);
    EXPECT_EQ(l.TreeView1, before.TreeView1);
    EXPECT_EQ(l.tagPaletteTabStrip, before.tagPaletteTabStrip);
}

TEST(LayoutResizeBar, BottomDockLimits)
{
    PanelLayout l = frame(bottomStored());   // panel 2600, frame 11000
    // The grip is taken at y 60. Each move after this sets the height to the current height minus
    // the pointer's y plus 60.
    l.resizeBarDown(1, 50, 60);
    l.resizeBarMove(1, 50, 2700);            // below the panel's lower edge
    // 2600 - 2700 + 60 comes out at -40, below the floor, so the height becomes 100.
    EXPECT_EQ(l.panelHeight, 100);
    l.resizeBarMove(1, 50, -20000);          // far up: frame height - 3000
    // 2600 + 20000 + 60 is far above the ceiling of 11000 - 3000 = 8000.
    EXPECT_EQ(l.panelHeight, 8000);
    l.resizeBarMove(1, 50, 1000);            // 8000 - 1000 + 60
    EXPECT_EQ(l.panelHeight, 7060);
    // The folder list follows the new height: 7060 - 555 - 15 = 6490.
    EXPECT_EQ(l.folderList.height, 7060 - 555 - 15);
    l.resizeBarMove(2, 50, 1000);            // right button held: nothing
    EXPECT_EQ(l.panelHeight, 7060);

    // On a frame too low for its own limit the panel keeps a usable height.
    l.frameHeight = 2000;
    // The ceiling here is 2000 - 3000 = -1000, which is below the 100 floor, so the panel gets
    // 100.
    l.resizeBarMove(1, 50, -500);
    EXPECT_EQ(l.panelHeight, 100);
}

TEST(LayoutResizeBar, RightDockLimitsAndRefusal)
{
    PanelLayout l = frame();                 // panel 4000, frame 15000
    // The grip is held at x 60. The width then becomes the current width minus x plus 60.
    l.resizeBarDown(1, 60, 0);
    l.resizeBarMove(1, -20000, 0);
    EXPECT_EQ(l.panelWidth, 13500);          // frame width - 1500
    l.resizeBarMove(1, 500, 0);
    // 13500 - 500 + 60 = 13060.
    EXPECT_EQ(l.panelWidth, 13500 - 500 + 60);
    const double before = l.panelWidth;
    // before - (before + 500) + 60 = -440 is below zero, so the move is ignored rather than
    // clamped.
    l.resizeBarMove(1, before + 500, 0);     // would come out below zero
    EXPECT_EQ(l.panelWidth, before);
    l.frameLayout();                         // a visible panel is limited again
    EXPECT_EQ(l.panelWidth, 12000);
}

TEST(LayoutResizeBar, RightReleaseSwapsLeftReleaseDoesNot)
{
    PanelLayout l = frame();
    // A release with button 1 returns false and keeps the dock. Only button 2 returns true and
    // swaps the dock.
    EXPECT_FALSE(l.resizeBarUp(1, 0, 0));
    EXPECT_EQ(l.align, PanelLayout::RightDock);
    EXPECT_TRUE(l.resizeBarUp(2, 0, 0));
    EXPECT_EQ(l.align, PanelLayout::BottomDock);
}

TEST(LayoutSwap, BothWaysGiveTheFixedSizes)
{
    PanelLayout l = frame(bottomStored());
    // The splitter is shown before the swap to check that the swap hides it.
    l.slideVisible = true;
    l.viewItem(6);
    EXPECT_FALSE(l.slideVisible);
    EXPECT_EQ(l.align, PanelLayout::RightDock);
    EXPECT_EQ(l.panelWidth, 4000);
    EXPECT_EQ(l.folderList, (Box{120, 555, 3865, 1500}));
    EXPECT_EQ(l.fileList, (Box{120, 2175, 3865, 2300}));
    EXPECT_EQ(l.TreeView1.top, 4595);

    l.viewItem(6);
    EXPECT_EQ(l.align, PanelLayout::BottomDock);
    // Swapping back gives the fixed height 2500, not the stored 2600, and the lists are fitted to
    // it: 2500 - 120 - 15 = 2365.
    EXPECT_EQ(l.panelHeight, 2500);
    EXPECT_EQ(l.driveList.width, 2700);
    EXPECT_EQ(l.folderList.width, 2700);
    EXPECT_EQ(l.fileList, (Box{2940, 120, 2300, 2500 - 120 - 15}));
    EXPECT_EQ(l.TreeView1.left, 5360);
    EXPECT_TRUE(l.viewTicked(5));
}

TEST(LayoutView, TogglesResetAndPanel)
{
    PanelLayout l = frame();
    for (int i = 0; i < 4; ++i)
        l.viewItem(i);
    // With all four toolbars hidden, only the 30 margin remains.
    EXPECT_EQ(l.mainBarHeight, 30);
    l.viewItem(2);
    EXPECT_TRUE(l.picTools[2].visible);
    EXPECT_EQ(l.stackingOrder().back(), 2);
    // Alone, it shows at the top: the hidden toolbars' bands above it close.
    EXPECT_EQ(l.picTools[2].box.top, 780);
    // shownBox gives the position on screen, while box keeps the band the toolbar owns in the full
    // stack.
    EXPECT_EQ(l.shownBox(2).top, 30);
    // One 300-high toolbar at 30 plus 30 below it: 360.
    EXPECT_EQ(l.mainBarHeight, 30 + 300 + 30);

    // Toolbar 0 is moved out of place so the reset below has something to undo.
    l.picTools[0].box = {500, 900, 8655, 300};
    l.viewItem(4);
    EXPECT_EQ(tops(l), DefaultTops);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(l.viewTicked(i)) << i;
        EXPECT_EQ(l.picTools[i].box.left, 0) << i;
    }
    // After the reset the main bar is back to 1155 + 330 + 30.
    EXPECT_EQ(l.mainBarHeight, 1515);

    l.viewItem(5);
    EXPECT_FALSE(l.panelVisible);
    l.viewItem(5);
    EXPECT_TRUE(l.panelVisible);
}

TEST(LayoutMainBar, HeightFollowsTheLowestVisibleToolbarAndFarLeftsComeBack)
{
    PanelLayout l = frame();
    // A left edge of 20000 is past the 15000 frame.
    l.picTools[1].box.left = 20000;      // stored on a wider screen
    l.picTools[3].visible = false;
    l.resizeMainBar();
    EXPECT_EQ(l.picTools[1].box.left, 0);
    EXPECT_EQ(l.stackingOrder().back(), 1);
    // Toolbar 3 is hidden, so toolbar 2 is the lowest: 780 + 300 + 30 = 1110.
    EXPECT_EQ(l.mainBarHeight, 780 + 300 + 30);
}

TEST(LayoutToolbarDrag, ClampsToTheMainBar)
{
    struct Case { const char* name; double x, y; double left, top; };
    // Toolbar 2 (6615 wide) starts at (0, 780); the grip is held at (50, 50).
    const Case cases[] = {
        {"above the top", 50, -2000, 0, 0},
        {"left of the edge", -3000, 50, 0, 780},
        {"below 1400", 50, 5000, 0, 1400},
        {"past the right edge", 20000, 50, 15000 - 6615 / 2.0, 780},
        {"inside", 1050, 150, 1000, 880},
    };
    for (const Case& c : cases) {
        PanelLayout l = frame();
        l.picTools[3].visible = false;
        // The grip is at (50, 50). The new position is the pointer less the grip plus the start,
        // so "inside" gives 0 + 1050 - 50 = 1000 and 780 + 150 - 50 = 880.
        l.gripDown(2, 1, 50, 50);
        l.gripMove(2, 1, c.x, c.y);
        EXPECT_EQ(l.picTools[2].box.left, c.left) << c.name;
        EXPECT_EQ(l.picTools[2].box.top, c.top) << c.name;
        EXPECT_EQ(l.stackingOrder().back(), 2) << c.name;
    }
    // A 6000-wide toolbar in a 9000-wide bar stops at 6000.
    PanelLayout l = frame();
    l.frameWidth = 9000;
    l.picTools[2].box.width = 6000;
    l.gripDown(2, 1, 0, 0);
    l.gripMove(2, 1, 50000, 0);
    EXPECT_EQ(l.picTools[2].box.left, 6000);
}

TEST(LayoutToolbarDrag, DropOntoAVisibleToolbarGoesBack)
{
    struct Case { const char* name; double top; bool hideOther; double expectedTop; };
    // Toolbar 3 (330 high) dragged from 1155 to just under toolbar 2 (780..1080).
    const Case cases[] = {
        {"overlaps by one twip", 1079, false, 1155},
        {"edge to edge", 1080, false, 1080},
        {"overlaps a hidden toolbar", 1000, true, 1000},
    };
    for (const Case& c : cases) {
        PanelLayout l = frame();
        if (c.hideOther)
            l.picTools[2].visible = false;
        l.gripDown(3, 1, 0, 0);
        // The vertical move is relative to the start 1155, so the dragged top lands exactly on
        // c.top.
        l.gripMove(3, 1, 0, c.top - 1155);
        l.gripUp(3);
        EXPECT_EQ(l.picTools[3].box.top, c.expectedTop) << c.name;
        EXPECT_EQ(l.picTools[3].box.left, 0) << c.name;
    }
}

TEST(LayoutSplitter, ShownOverAGapAndDragged)
{
    PanelLayout l = frame(bottomStored());    // fileList 2940..5240, tree from 5360
    // The panel is widened so the tree's width to the panel edge is 15000 - left, as checked
    // below.
    l.panelWidth = 15000;
    l.panelMouseMove(5240, 500);              // exactly on fileList's right edge
    EXPECT_TRUE(l.slideVisible);
    EXPECT_EQ(l.slideTag, QStringLiteral("File-Tree"));
    // The splitter covers the 120 gap from the file list's right edge, 2940 + 2300 = 5240. It runs
    // from 120 to the panel's height, 2600 - 120 = 2480.
    EXPECT_EQ(l.panelSplitter, (Box{5240, 120, 120, 2600 - 120}));

    // The pointer 239 past fileList's left edge moves nothing; 240 moves the gap.
    l.slideDown(1, 60, 10);
    l.slideMove(1, 2940 + 239 - 5240, 10);
    EXPECT_EQ(l.fileList.width, 2300);
    l.slideMove(1, 2940 + 240 - 5240, 10);
    // With 240 the left is 2940 + 180 = 3120, so the file list is 180 wide. With 239 the width
    // would be 179, and nothing moved.
    EXPECT_EQ(l.panelSplitter.left, 5240 + 2940 + 240 - 5240 - 60);
    EXPECT_EQ(l.fileList.width, l.panelSplitter.left - 2940);
    EXPECT_EQ(l.TreeView1.left, l.panelSplitter.left + 120);
    EXPECT_EQ(l.TreeView1.width, 15000 - l.TreeView1.left);

    l.slideUp();
    EXPECT_FALSE(l.slideVisible);
    // 2830 lies in the gap between the folder list's end, 120 + 2700 = 2820, and the file list's
    // start at 2940.
    l.panelMouseMove(2830, 500);              // folderList ends at 2820, fileList starts later
    EXPECT_EQ(l.slideTag, QStringLiteral("Dir-File"));
}

TEST(LayoutSplitter, RightDockDirFileMovesFileDownAndKeepsDrive)
{
    PanelLayout l = frame();                  // folderList 555..2055, fileList 2175..4475, tree 4595
    // y 2100 lies in the gap between the folder list's bottom, 555 + 1500 = 2055, and the file
    // list's top at 2175.
    l.panelMouseMove(100, 2100);
    ASSERT_EQ(l.slideTag, QStringLiteral("Dir-File"));
    EXPECT_EQ(l.panelSplitter.top, 2055);
    const double driveWidth = l.driveList.width;
    l.slideDown(1, 10, 60);
    // Grabbed at y 60 and moved to 560: down by 500. The folder list grows to 2000 and the file
    // list's top moves to 2675.
    l.slideMove(1, 10, 560);                  // down by 500
    EXPECT_EQ(l.folderList.height, 2000);
    EXPECT_EQ(l.fileList.top, 2675);
    EXPECT_EQ(l.fileList.bottom() + 120, l.TreeView1.top);
    EXPECT_EQ(l.driveList.width, driveWidth);
    // Button value 2 is not button 1 alone, so the move is ignored.
    l.slideMove(2, 10, 900);                  // not the left button alone
    EXPECT_EQ(l.folderList.height, 2000);
}
