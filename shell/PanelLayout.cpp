/*
 * Keeps the main window's layout as arithmetic on Box values in twips. setWidth and setHeight
 * throw Refused for a negative or NaN size, and group() catches it, so a run of steps stops at the
 * first refused size while earlier steps stay. frameLayout fits the panel and lists to frameWidth
 * and frameHeight. resizeMainBar sizes the main bar from the lowest shown toolbar and reruns
 * frameLayout when that height changes. A changed panel size reruns panelLayout. Each drag is a
 * Down that records grabX and grabY, Moves that use them, and an Up.
 */
#include "shell/PanelLayout.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace shell {

namespace {

// A size the window system would refuse; ends the group of steps it is in.
struct Refused {};

void setWidth(Box& b, double w)
{
    // The negated test refuses NaN too, since NaN fails every comparison; frameWidth 100 makes
    // setWidth(panelResizeBar, 100 - 120) refuse -20.
    if (!(w >= 0))
        throw Refused{};
    b.width = w;
}

void setHeight(Box& b, double h)
{
    if (!(h >= 0))
        throw Refused{};
    b.height = h;
}

// A stored number; a text that is not one (a hand-edited or damaged store)
// gives the key's default instead of stopping the start.
double storedNumber(const QString& text, double fallback)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // Rejects unparsable text, infinities, NaN and magnitudes above 1e7: "abc" and "1e9" give the
    // fallback, while " 2600 " gives 2600 after trimming.
    if (!ok || !std::isfinite(v) || std::abs(v) > 1e7)
        return fallback;
    return v;
}

// Swallows only Refused; any other exception passes on. Groups nest: a refusal inside panelLayout,
// reached through setPanelHeight, ends panelLayout's own group, not the caller's.
template <typename F>
void group(F&& steps)
{
    try {
        steps();
    } catch (const Refused&) {
    }
}

} // namespace

Box PanelLayout::toolbarDesign(int i)
{
    static constexpr double widths[4] = {8655, 9015, 6615, 5415};
    static constexpr double heights[4] = {300, 315, 300, 330};
    // i must be 0 to 3. The tops 30, 405, 780 and 1155 match StoredLayout's toolbarTop defaults.
    return Box{0, defaultToolbarTop(i), widths[i], heights[i]};
}

PanelLayout::PanelLayout()
{
    for (int i = 0; i < 4; ++i)
        picTools[i].box = toolbarDesign(i);
}

void PanelLayout::bringToFront(int toolbar)
{
    auto it = std::find(stacking_.begin(), stacking_.end(), toolbar);
    if (it == stacking_.end())
        return;
    // Moves the entry to the end, which is the front: {0, 1, 2, 3} with toolbar 1 gives {0, 2, 3,
    // 1}. A number not in the order changes nothing.
    std::rotate(it, it + 1, stacking_.end());
}

void PanelLayout::setPanelWidth(double twips)
{
    // A refused size returns here instead of throwing, so this call never ends an enclosing group.
    if (!(twips >= 0))
        return;
    const bool changed = twips != panelWidth;
    panelWidth = twips;
    if (changed)
        panelLayout();
}

void PanelLayout::setPanelHeight(double twips)
{
    if (!(twips >= 0))
        return;
    const bool changed = twips != panelHeight;
    panelHeight = twips;
    if (changed)
        panelLayout();
}

void PanelLayout::restore(const StoredLayout& s)
{
    // Reading the dock and setting the panel's size ignore their failures;
    // the arrangement stops at its first.
    align = storedNumber(s.pic11Align, RightDock) == BottomDock ? BottomDock : RightDock;
    // The dock is read first because it picks the arrangement. Only a stored value equal to 2
    // gives BottomDock, so "3" or "x" give RightDock.
    if (bottomDock()) {
        group([&] { setPanelHeight(storedNumber(s.pic11Height, 2600)); });
        group([&] {
            // The lists run left to right, each left taken from the previous right plus Gap.
            // Defaults: folderList ends at 2820, fileList spans 2940 to 5240, and TreeView1 from
            // 5360 on a 9660 frame gets 9660 - 5360 - 120 = 4180.
            const double dirWidth = storedNumber(s.dirWidth, 2700);
            driveList.left = 120;
            driveList.top = 120;
            setWidth(driveList, dirWidth);
            folderList.left = 120;
            setWidth(folderList, dirWidth);
            folderList.top = driveList.bottom() + Gap;
            panelResizeBar.top = 0;
            panelResizeBar.left = 0;
            setHeight(panelResizeBar, 120);
            setWidth(panelResizeBar, frameWidth - 120);
            fileList.top = 120;
            fileList.left = folderList.right() + Gap;
            setWidth(fileList, storedNumber(s.fileWidth, 2300));
            TreeView1.top = 120;
            TreeView1.left = fileList.right() + Gap;
            setWidth(TreeView1, frameWidth - TreeView1.left - 120);
            panelLayout();
        });
    } else {
        group([&] { setPanelWidth(storedNumber(s.pic11Width, 4000)); });
        group([&] {
            // The lists stack top to bottom. With the defaults folderList spans 555 to 2055,
            // fileList 2175 to 4475 and TreeView1 starts at 4595, so a panelHeight under 4715
            // refuses the last height and skips panelLayout.
            driveList.left = 120;
            driveList.top = 120;
            folderList.left = 120;
            folderList.top = driveList.bottom() + Gap;
            setHeight(folderList, storedNumber(s.dirHeight, 1500));
            panelResizeBar.top = 0;
            panelResizeBar.left = 0;
            setWidth(panelResizeBar, 120);
            setHeight(panelResizeBar, panelHeight);
            fileList.left = 120;
            fileList.top = folderList.bottom() + Gap;
            setHeight(fileList, storedNumber(s.fileHeight, 2300));
            TreeView1.left = 120;
            TreeView1.top = fileList.bottom() + Gap;
            setHeight(TreeView1, panelHeight - TreeView1.top - 120);
            panelLayout();
        });
    }
    // Only the exact text "False" hides; any other text leaves the visibility as it was.
    if (s.picture11 == QLatin1String("False"))
        panelVisible = false;
    for (int i = 0; i < 4; ++i) {
        if (s.toolbarVis[i] == QLatin1String("False"))
            picTools[i].visible = false;
        picTools[i].box.left = storedNumber(s.toolbarLeft[i], 0);
        picTools[i].box.top = storedNumber(s.toolbarTop[i], defaultToolbarTop(i));
    }
}

void PanelLayout::frameLayout()
{
    if (minimized)
        return;
    group([&] {
        setWidth(tagPaletteTabStrip, frameWidth - 260);
        if (TreeView1.left + 100 < frameWidth)
            setWidth(TreeView1, frameWidth - TreeView1.left - 100);
    });
    // When the main bar height changes, this runs frameLayout again; the inner call finds the
    // height settled, so the recursion stops there.
    resizeMainBar();
    if (bottomDock()) {
        bool ended = false;
        group([&] {
            // A visible panel must leave 3000 twips of frame. Otherwise its height becomes
            // frameHeight - 3000 rounded, at least 1000, and the rest of this call is skipped.
            // frameHeight 4500 with panelHeight 2010 gives 1500; 3500 gives 1000.
            if (frameHeight - 3000 < panelHeight && panelVisible) {
                const double h = std::nearbyint(frameHeight - 3000);
                ended = true;
                setPanelHeight(h <= 1000 ? 1000 : h);
            }
        });
        if (ended)
            return;
        group([&] {
            driveList.left = 120;
            driveList.top = 120;
            folderList.left = 120;
            panelResizeBar.top = 0;
            setHeight(panelResizeBar, 120);
            setWidth(panelResizeBar, frameWidth - 120);
            TreeView1.top = 120;
            TreeView1.left = fileList.left + fileList.width + Gap;
            setWidth(TreeView1, frameWidth - TreeView1.left - 120);
            panelLayout();
        });
    }
    if (!bottomDock()) {
        group([&] {
            if (frameWidth - 3000 < panelWidth && panelVisible) {
                const double w = std::nearbyint(frameWidth - 3000);
                setPanelWidth(w <= 1000 ? 1000 : w);
            }
        });
        group([&] {
            driveList.left = 120;
            driveList.top = 120;
            folderList.left = 120;
            folderList.top = driveList.top + driveList.height + Gap;
            panelResizeBar.top = 0;
            panelResizeBar.left = 0;
            setWidth(panelResizeBar, 120);
            setHeight(panelResizeBar, frameHeight);
            fileList.left = 120;
            TreeView1.left = 120;
            TreeView1.top = fileList.top + fileList.height + Gap;
            // TreeView1 fills what is left below the main bar and the tab strip. Defaults: 7200 -
            // 1605 - 300 - 4595 - 120 - 550 = 30.
            setHeight(TreeView1, frameHeight - mainBarHeight - tagPaletteTabStrip.height - TreeView1.top - 120 - 550);
            panelLayout();
        });
    }
}

void PanelLayout::panelLayout()
{
    group([&] {
        // The bottom dock stretches three lists to 15 twips above the panel's bottom, and
        // driveList keeps its height: panelHeight 2010 gives folderList at 555 a height of 1440. A
        // refusal leaves the boxes after it unchanged.
        if (bottomDock()) {
            for (Box* b : {&folderList, &TreeView1, &fileList})
                setHeight(*b, panelHeight - b->top - 15);
        } else {
            for (Box* b : {&driveList, &folderList, &TreeView1, &fileList})
                setWidth(*b, panelWidth - b->left - 15);
        }
    });
}

double PanelLayout::emptyBandsAbove(double y) const
{
    const double pitch = defaultToolbarTop(1) - defaultToolbarTop(0);
    std::vector<double> edges{0, y};
    for (const FloatingToolbar& t : picTools) {
        edges.push_back(t.box.top);
        edges.push_back(t.visible ? t.box.bottom() : t.box.top + pitch);
    }
    std::sort(edges.begin(), edges.end());
    double empty = 0;
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        const double from = std::max(0.0, edges[k]);
        const double to = std::min(y, edges[k + 1]);
        if (to <= from)
            continue;
        // A slice counts as empty when a hidden toolbar's band covers its middle and no shown
        // toolbar does. Defaults with toolbar 1 hidden and y = 780: only 405 to 780 qualifies,
        // giving 375. The 330 to 405 gap below toolbar 0 lies in no band and stays.
        const double middle = (from + to) / 2;
        bool hiddenThere = false;
        bool shownThere = false;
        for (const FloatingToolbar& t : picTools) {
            const double end = t.visible ? t.box.bottom() : t.box.top + pitch;
            if (t.box.top <= middle && middle < end)
                (t.visible ? shownThere : hiddenThere) = true;
        }
        if (hiddenThere && !shownThere)
            empty += to - from;
    }
    return empty;
}

Box PanelLayout::shownBox(int toolbar) const
{
    Box b = picTools[toolbar].box;
    b.top -= emptyBandsAbove(b.top);
    return b;
}

void PanelLayout::resizeMainBar()
{
    const double before = std::nearbyint(mainBarHeight);
    double lowest = 0;
    for (int i = 0; i < 4; ++i) {
        FloatingToolbar& t = picTools[i];
        if (!t.visible)
            continue;
        // Bottoms come from shownBox, so hidden toolbars leave no gap. The defaults give 1485 + 30
        // = 1515. With toolbar 1 hidden, toolbar 3 shows at 780 and the bar becomes 1140. With
        // none shown it is 30.
        const double bottom = shownBox(i).bottom();
        if (bottom > lowest)
            lowest = std::nearbyint(bottom);
        // A place stored on a wider screen must not leave the toolbar unreachable.
        if (t.box.left > frameWidth) {
            t.box.left = 0;
            bringToFront(i);
        }
    }
    if (before != lowest + Margin) {
        mainBarHeight = lowest + Margin;
        frameLayout();
    }
}

void PanelLayout::resizeBarDown(int, double x, double y)
{
    grabX = std::nearbyint(x);
    grabY = std::nearbyint(y);
}

void PanelLayout::resizeBarMove(int button, double x, double y)
{
    if (button != 1)
        return;
    group([&] {
        if (bottomDock()) {
            // A y past panelHeight collapses the panel to 100. A height past frameHeight - 3000 is
            // capped there, but not below 100. Otherwise panelHeight 2010, grabY 60 and y = -500
            // give 2570.
            if (y > panelHeight) {
                setPanelHeight(100);
            } else if (frameHeight - 3000 < panelHeight - y) {
                // On a frame under 3100 twips high the limit would fall below
                // the smallest panel the drag itself gives; keep that one.
                setPanelHeight(std::max(frameHeight - 3000, 100.0));
            } else {
                setPanelHeight(panelHeight - y + grabY);
            }
        } else {
            if (frameWidth - 1500 < panelWidth - x)
                setPanelWidth(frameWidth - 1500);
            else
                setPanelWidth(panelWidth - x + grabX);
        }
    });
}

bool PanelLayout::resizeBarUp(int button, double x, double y)
{
    resizeBarMove(button, x, y);
    if (button != 2)
        return false;
    swapDock();
    return true;
}

void PanelLayout::swapDock()
{
    slideVisible = false;
    group([&] {
        // align changes before the panel size, so any panelLayout that the size triggers stretches
        // for the new dock; frameLayout then places TreeView1. resizeMainBar runs outside the
        // group, so a refusal does not skip it.
        if (bottomDock()) {
            align = RightDock;
            setPanelWidth(4000);
            driveList.left = 120;
            driveList.top = 120;
            folderList.left = 120;
            folderList.top = driveList.bottom() + Gap;
            setHeight(folderList, 1500);
            fileList.top = folderList.bottom() + Gap;
            setHeight(fileList, 2300);
            fileList.left = 120;
        } else {
            align = BottomDock;
            setPanelHeight(2500);
            setWidth(driveList, 2700);
            setWidth(folderList, 2700);
            folderList.top = driveList.bottom() + Gap;
            setHeight(folderList, 1500);
            fileList.top = 120;
            fileList.left = folderList.right() + Gap;
            setWidth(fileList, 2300);
        }
        frameLayout();
    });
    resizeMainBar();
}

bool PanelLayout::viewTicked(int index) const
{
    // Only 0 to 3 and 5 toggle anything; every other index reads as not ticked.
    if (index >= 0 && index < 4)
        return picTools[index].visible;
    if (index == 5)
        return panelVisible;
    return false;
}

void PanelLayout::viewItem(int index)
{
    slideVisible = false;
    if (index >= 0 && index < 4) {
        FloatingToolbar& t = picTools[index];
        // Showing brings the toolbar to the front and returns; hiding falls through to the final
        // resizeMainBar.
        if (!t.visible) {
            t.visible = true;
            bringToFront(index);
            resizeMainBar();
            return;
        }
        t.visible = false;
    } else if (index == 4) {
        for (int i = 0; i < 4; ++i) {
            picTools[i].visible = true;
            picTools[i].box.left = 0;
            picTools[i].box.top = defaultToolbarTop(i);
        }
    } else if (index == 5) {
        if (!panelVisible) {
            panelVisible = true;
            resizeMainBar();
            return;
        }
        panelVisible = false;
    } else if (index == 6) {
        swapDock();
    } else {
        return;
    }
    resizeMainBar();
}

void PanelLayout::panelMouseMove(double x, double y)
{
    // The splitter moves over the gap under the pointer; with the defaults, x from 5240 to 5360
    // puts it at 5240 as File-Tree. Both ranges include their edges and match together only with a
    // zero-width fileList, when Dir-File, tested second, wins. A pointer over no gap leaves
    // slideVisible as it was.
    if (bottomDock()) {
        panelSplitter.width = 120;
        panelSplitter.top = 120;
        panelSplitter.height = std::max(0.0, panelHeight - 120);
        if (fileList.right() <= x && x <= TreeView1.left) {
            panelSplitter.left = fileList.right();
            slideTag = QStringLiteral("File-Tree");
            slideVisible = true;
        }
        if (folderList.right() <= x && x <= fileList.left) {
            panelSplitter.left = folderList.right();
            slideTag = QStringLiteral("Dir-File");
            slideVisible = true;
        }
    } else {
        panelSplitter.width = std::max(0.0, panelWidth - 120);
        panelSplitter.height = 120;
        panelSplitter.left = 120;
        if (fileList.bottom() <= y && y <= TreeView1.top) {
            panelSplitter.top = fileList.bottom();
            slideTag = QStringLiteral("File-Tree");
            slideVisible = true;
        }
        if (folderList.bottom() <= y && y <= fileList.top) {
            panelSplitter.top = folderList.bottom();
            slideTag = QStringLiteral("Dir-File");
            slideVisible = true;
        }
    }
}

void PanelLayout::slideDown(int, double x, double y)
{
    grabX = std::nearbyint(x);
    grabY = std::nearbyint(y);
}

void PanelLayout::slideMove(int button, double x, double y)
{
    if (button != 1)
        return;
    group([&] {
        const bool fileTree = slideTag == QLatin1String("File-Tree");
        const bool dirFile = slideTag == QLatin1String("Dir-File");
        if (bottomDock()) {
            // The move goes ahead only while p stays at least 240 twips inside the two lists
            // beside the splitter, and then shifts by x - grabX. Splitter at 5240, grabX 60, x =
            // 160: p = 5400 passes, the splitter goes to 5340, fileList gets 2400 and TreeView1
            // starts at 5460.
            const double p = panelSplitter.left + x;
            if (fileTree && fileList.left + 240 <= p && p < TreeView1.right() - 240) {
                panelSplitter.left = panelSplitter.left + x - grabX;
                setWidth(fileList, panelSplitter.left - fileList.left);
                TreeView1.left = panelSplitter.left + Gap;
                setWidth(TreeView1, panelWidth - TreeView1.left);
            } else if (dirFile && folderList.left + 240 <= p && p < fileList.right() - 240) {
                panelSplitter.left = panelSplitter.left + x - grabX;
                setWidth(folderList, panelSplitter.left - folderList.left);
                setWidth(driveList, panelSplitter.left - driveList.left);
                fileList.left = panelSplitter.left + Gap;
                setWidth(fileList, TreeView1.left - fileList.left - Gap);
            }
        } else {
            const double p = panelSplitter.top + y;
            if (fileTree && fileList.top + 240 <= p && p < TreeView1.bottom() - 240) {
                panelSplitter.top = panelSplitter.top + y - grabY;
                setHeight(fileList, panelSplitter.top - fileList.top);
                TreeView1.top = fileList.bottom() + Gap;
                setHeight(TreeView1, panelHeight - TreeView1.top);
            } else if (dirFile && folderList.top + 240 <= p && p < fileList.bottom() - 240) {
                panelSplitter.top = panelSplitter.top + y - grabY;
                setHeight(folderList, panelSplitter.top - folderList.top);
                fileList.top = folderList.bottom() + Gap;
                setHeight(fileList, TreeView1.top - fileList.top - Gap);
            }
        }
    });
}

void PanelLayout::slideUp() { slideVisible = false; }

void PanelLayout::gripDown(int toolbar, int, double x, double y)
{
    if (toolbar < 0 || toolbar > 3)
        return;
    grabY = std::nearbyint(y);
    grabX = std::nearbyint(x);
    const Box& b = picTools[toolbar].box;
    // The place at mouse-down is kept as "left<Tab>top" so that gripUp can restore it.
    gripTag[toolbar] = QString::number(b.left) + QLatin1Char('\t') + QString::number(b.top);
}

void PanelLayout::gripMove(int toolbar, int button, double x, double y)
{
    if (button != 1 || toolbar < 0 || toolbar > 3)
        return;
    bringToFront(toolbar);
    Box& b = picTools[toolbar].box;
    // The grip sits at (0, 0) of its toolbar and moves with it.
    b.left = x + b.left - grabX;
    b.top = y + b.top - grabY;
    // Top is kept within 0 to 1400, and at most half the toolbar passes the frame's right edge:
    // width 8655 on 9660 allows left up to 5332.5. The right clamp comes last, so on a frame
    // narrower than half the toolbar it wins.
    if (b.top < 0)
        b.top = 0;
    if (b.left < 0)
        b.left = 0;
    if (b.left + b.width / 2 > frameWidth)
        b.left = frameWidth - b.width / 2;
    if (b.top > MaxToolbarTop)
        b.top = MaxToolbarTop;
    resizeMainBar();
}

void PanelLayout::gripUp(int toolbar)
{
    if (toolbar < 0 || toolbar > 3)
        return;
    Box& dragged = picTools[toolbar].box;
    // Stored places are tested against shown toolbars only, and the first overlap puts the dragged
    // one back. A drop over none keeps the new place. A tag that does not split in two also leaves
    // the toolbar where it was dropped, yet the bar is resized.
    for (int i = 0; i < 4; ++i) {
        if (i == toolbar || !picTools[i].visible || !overlaps(dragged, picTools[i].box))
            continue;
        const QStringList parts = gripTag[toolbar].split(QLatin1Char('\t'));
        if (parts.size() == 2) {
            dragged.left = parts[0].toDouble();
            dragged.top = parts[1].toDouble();
        }
        resizeMainBar();
        return;
    }
}

bool PanelLayout::overlaps(const Box& a, const Box& b)
{
    // The tests are strict, so boxes that share only an edge do not overlap.
    return a.left + a.width > b.left && b.left + b.width > a.left && a.top + a.height > b.top
        && b.top + b.height > a.top;
}

} // namespace shell
