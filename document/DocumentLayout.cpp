/*
 * Lays out the document windows' controls as plain boxes in twips: a window copies its controls
 * into Panes or a Box, runs one step here and applies the boxes back. The preview layout and the
 * splitter drag share the editor's share P; layoutPreviewWindow reads it and dragSlider writes it
 * back from the new editor size. showSlider places the splitter bar that dragSlider then moves,
 * and releaseSlider sizes the preview to what is left.
 */
#include "document/DocumentLayout.h"

#include <cmath>

namespace DocumentLayout {

namespace {
// A size a control would refuse ends the step.
bool setSize(double& field, double value)
{
    // A negative value returns false before the field is written, so the box keeps its old size;
    // zero is accepted.
    if (value < 0)
        return false;
    field = value;
    return true;
}
} // namespace

double rightMargin(bool wordWrapper, double text1Width)
{
    // Example: wrap on and width 1000 gives 500; width 600 or wrap off gives NoWrapMargin, so
    // lines never wrap.
    return wordWrapper && text1Width > 600 ? text1Width - 500 : NoWrapMargin;
}

bool layoutPreviewWindow(Panes& p, double W, double H, double P, bool vertical, bool minimized,
                         bool wordWrapper, double& margin)
{
    // The splitter is hidden on every call, even when minimized and nothing else is laid out.
    p.sliderVisible = false;
    if (minimized)
        return false;
    if (vertical) {
        p.sourceEditor.left = 0;
        p.sourceEditor.top = 0;
        // Example: W 10000 and P 0.5 give an editor 4720 wide; the preview starts 190 past it and
        // is never narrower than 280.
        if (!setSize(p.sourceEditor.width, W * P - 280))
            return false;
        p.previewBrowser.top = 0;
        p.previewBrowser.left = p.sourceEditor.width + 190;
        p.previewBrowser.width = W - p.sourceEditor.width > 280 ? W - p.sourceEditor.width - 280 : 280;
        p.tabWidth = 200;
        p.tabHeight = 500;
        p.previewTabStrip.left = p.sourceEditor.width;
        p.autoPreviewCheck.left = p.sourceEditor.width;
        p.autoPreviewCheck.top = 0;
        p.previewTabStrip.top = p.autoPreviewCheck.top + p.autoPreviewCheck.height + 30;
        p.previewTabStrip.width = 200;
        p.previewTabStrip.height = 2130;
        // Below 500 both heights keep what they had.
        if (H >= 500) {
            p.sourceEditor.height = H - 405;
            p.previewBrowser.height = H - 400;
        }
    } else {
        // Example: H 5590 and P 0.4 give an editor 2000 high and a preview top of 2250.
        if (H < 550)
            return false;
        p.sourceEditor.left = 0;
        p.sourceEditor.top = 0;
        if (!setSize(p.sourceEditor.height, (H - 590) * P))
            return false;
        p.autoPreviewCheck.top = p.sourceEditor.bottom();
        p.previewTabStrip.top = p.sourceEditor.bottom() + 15;
        p.previewTabStrip.height = 190;
        p.tabWidth = 500;
        p.tabHeight = 190;
        p.previewBrowser.left = 0;
        p.previewBrowser.top = p.sourceEditor.height + 250;
        if (!setSize(p.previewBrowser.width, W - 100))
            return false;
        // The preview gets the height below its top less 450, but never less than 450.
        p.previewBrowser.height = H - p.previewBrowser.top > 450 ? H - p.previewBrowser.top - 450 : 450;
        // Narrower than 350, the editor keeps its width and the preview keeps W - 100.
        if (W >= 350) {
            p.sourceEditor.width = W - 150;
            p.previewBrowser.width = W - 150;
        }
        p.previewTabStrip.width = 2500;
        p.autoPreviewCheck.left = 30;
        p.previewTabStrip.left = p.autoPreviewCheck.left + p.autoPreviewCheck.width + 30;
    }
    margin = rightMargin(wordWrapper, p.sourceEditor.width);
    return true;
}

bool layoutPlainWindow(Box& text1, double W, double H, bool minimized, bool wordWrapper, double& margin)
{
    if (minimized)
        return false;
    text1.left = 0;
    text1.top = 0;
    // If the width is refused the height is never tried; if the height is refused the new width
    // stays.
    if (!setSize(text1.width, W - 190) || !setSize(text1.height, H - 450))
        return false;
    margin = rightMargin(wordWrapper, text1.width);
    return true;
}

bool showSlider(Panes& p, bool vertical, double x, double y, double H)
{
    if (vertical) {
        // Bounds are strict: the mouse exactly on the editor's right edge or the preview's left
        // edge shows nothing.
        if (!(x > p.sourceEditor.right() && x < p.previewBrowser.left))
            return false;
        p.splitterBar = {p.sourceEditor.right(), p.previewTabStrip.bottom(), p.previewBrowser.left - p.sourceEditor.right(), H};
    } else {
        if (!(y > p.sourceEditor.bottom() && y < p.previewBrowser.top))
            return false;
        p.splitterBar = {p.sourceEditor.left, p.sourceEditor.bottom(), p.sourceEditor.width, p.previewBrowser.top - p.sourceEditor.bottom()};
    }
    p.sliderVisible = true;
    return true;
}

bool dragSlider(Panes& p, bool vertical, double x, double y, double grabX, double grabY, double W,
                double H, double& P, bool wordWrapper, double& margin)
{
    if (vertical) {
        // The bar moves by the mouse's offset from the grab point, capped at W - 350; with W
        // 10000, a left of 9800 becomes 9650.
        p.splitterBar.left += x - grabX;
        if (W - 350 < p.splitterBar.left)
            p.splitterBar.left = W - 350;
        if (!setSize(p.sourceEditor.width, p.splitterBar.left - p.sourceEditor.left))
            return false;
        p.previewBrowser.left = p.splitterBar.right();
        p.previewTabStrip.left = p.sourceEditor.right();
        p.autoPreviewCheck.left = p.sourceEditor.right();
        // Example: an editor 4000 wide in W 10000 sets P to 0.4; W of 0 leaves P unchanged.
        if (W > 0)
            P = p.sourceEditor.width / W;
    } else {
        p.splitterBar.top += y - grabY;
        if (H - 700 < p.splitterBar.top)
            p.splitterBar.top = H - 700;
        if (!setSize(p.sourceEditor.height, p.splitterBar.top - p.sourceEditor.top))
            return false;
        p.autoPreviewCheck.top = p.sourceEditor.bottom();
        p.previewTabStrip.top = p.autoPreviewCheck.top + 15;
        p.previewBrowser.top = p.autoPreviewCheck.top + 250;
        if (!setSize(p.previewBrowser.height, H - p.previewBrowser.top - 450))
            return false;
        // H of 590 would divide by zero, so P is kept; otherwise P inverts the horizontal layout's
        // (H - 590)·P.
        if (H != 590)
            P = p.sourceEditor.height / (H - 590);
    }
    margin = rightMargin(wordWrapper, p.sourceEditor.width);
    return true;
}

void releaseSlider(Panes& p, bool vertical, double W, double H)
{
    // The result of setSize is ignored; a negative size just leaves the preview as it was.
    if (vertical)
        setSize(p.previewBrowser.width, W - p.previewBrowser.left - 150);
    else
        setSize(p.previewBrowser.height, H - p.previewBrowser.top - 450);
}

Point popupPosition(int caretX, int caretY, const Box& text1, double popupWidth, double popupHeight,
                    double fontPoints, double windowHeight)
{
    double shift = 0;
    // 15 twips per pixel. Example: right edge 5000, popup 2000, caretX 200 needs 5300, so shift is
    // -300 and x is 2700.
    if (text1.right() < popupWidth + 15.0 * caretX + 300)
        shift = std::round(text1.right() - popupWidth - 15.0 * caretX - 300);
    // The popup goes three font sizes below the caret if it fits 250 short of the window's height,
    // else just above the caret.
    const double below = (caretY + 3 * fontPoints) * 15;
    if (popupHeight + below < windowHeight - 250)
        return {15.0 * caretX + shift, below};
    return {15.0 * caretX + shift, 15.0 * caretY - popupHeight};
}

} // namespace DocumentLayout
