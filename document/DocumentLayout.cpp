#include "document/DocumentLayout.h"

#include <cmath>

namespace DocumentLayout {

namespace {
// A size a control would refuse ends the step.
bool setSize(double& field, double value)
{
    if (value < 0)
        return false;
    field = value;
    return true;
}
} // namespace

double rightMargin(bool wordWrapper, double text1Width)
{
    return wordWrapper && text1Width > 600 ? text1Width - 500 : NoWrapMargin;
}

bool layoutPreviewWindow(Panes& p, double W, double H, double P, bool vertical, bool minimized,
                  bool wordWrapper, double& margin)
{
    p.sliderVisible = false;
    if (minimized)
        return false;
    if (vertical) {
        p.Text1.left = 0;
        p.Text1.top = 0;
        if (!setSize(p.Text1.width, W * P - 280))
            return false;
        p.WebBrowser1.top = 0;
        p.WebBrowser1.left = p.Text1.width + 190;
        p.WebBrowser1.width = W - p.Text1.width > 280 ? W - p.Text1.width - 280 : 280;
        p.tabWidth = 200;
        p.tabHeight = 500;
        p.TabStrip1.left = p.Text1.width;
        p.Check1.left = p.Text1.width;
        p.Check1.top = 0;
        p.TabStrip1.top = p.Check1.top + p.Check1.height + 30;
        p.TabStrip1.width = 200;
        p.TabStrip1.height = 2130;
        if (H >= 500) {
            p.Text1.height = H - 405;
            p.WebBrowser1.height = H - 400;
        }
    } else {
        if (H < 550)
            return false;
        p.Text1.left = 0;
        p.Text1.top = 0;
        if (!setSize(p.Text1.height, (H - 590) * P))
            return false;
        p.Check1.top = p.Text1.bottom();
        p.TabStrip1.top = p.Text1.bottom() + 15;
        p.TabStrip1.height = 190;
        p.tabWidth = 500;
        p.tabHeight = 190;
        p.WebBrowser1.left = 0;
        p.WebBrowser1.top = p.Text1.height + 250;
        if (!setSize(p.WebBrowser1.width, W - 100))
            return false;
        p.WebBrowser1.height = H - p.WebBrowser1.top > 450 ? H - p.WebBrowser1.top - 450 : 450;
        if (W >= 350) {
            p.Text1.width = W - 150;
            p.WebBrowser1.width = W - 150;
        }
        p.TabStrip1.width = 2500;
        p.Check1.left = 30;
        p.TabStrip1.left = p.Check1.left + p.Check1.width + 30;
    }
    margin = rightMargin(wordWrapper, p.Text1.width);
    return true;
}

bool layoutPlainWindow(Box& text1, double W, double H, bool minimized, bool wordWrapper, double& margin)
{
    if (minimized)
        return false;
    text1.left = 0;
    text1.top = 0;
    if (!setSize(text1.width, W - 190) || !setSize(text1.height, H - 450))
        return false;
    margin = rightMargin(wordWrapper, text1.width);
    return true;
}

bool showSlider(Panes& p, bool vertical, double x, double y, double H)
{
    if (vertical) {
        if (!(x > p.Text1.right() && x < p.WebBrowser1.left))
            return false;
        p.picSlider = {p.Text1.right(), p.TabStrip1.bottom(), p.WebBrowser1.left - p.Text1.right(), H};
    } else {
        if (!(y > p.Text1.bottom() && y < p.WebBrowser1.top))
            return false;
        p.picSlider = {p.Text1.left, p.Text1.bottom(), p.Text1.width, p.WebBrowser1.top - p.Text1.bottom()};
    }
    p.sliderVisible = true;
    return true;
}

bool dragSlider(Panes& p, bool vertical, double x, double y, double grabX, double grabY, double W,
                double H, double& P, bool wordWrapper, double& margin)
{
    if (vertical) {
        p.picSlider.left += x - grabX;
        if (W - 350 < p.picSlider.left)
            p.picSlider.left = W - 350;
        if (!setSize(p.Text1.width, p.picSlider.left - p.Text1.left))
            return false;
        p.WebBrowser1.left = p.picSlider.right();
        p.TabStrip1.left = p.Text1.right();
        p.Check1.left = p.Text1.right();
        if (W > 0)
            P = p.Text1.width / W;
    } else {
        p.picSlider.top += y - grabY;
        if (H - 700 < p.picSlider.top)
            p.picSlider.top = H - 700;
        if (!setSize(p.Text1.height, p.picSlider.top - p.Text1.top))
            return false;
        p.Check1.top = p.Text1.bottom();
        p.TabStrip1.top = p.Check1.top + 15;
        p.WebBrowser1.top = p.Check1.top + 250;
        if (!setSize(p.WebBrowser1.height, H - p.WebBrowser1.top - 450))
            return false;
        if (H != 590)
            P = p.Text1.height / (H - 590);
    }
    margin = rightMargin(wordWrapper, p.Text1.width);
    return true;
}

void releaseSlider(Panes& p, bool vertical, double W, double H)
{
    if (vertical)
        setSize(p.WebBrowser1.width, W - p.WebBrowser1.left - 150);
    else
        setSize(p.WebBrowser1.height, H - p.WebBrowser1.top - 450);
}

Point popupPosition(int caretX, int caretY, const Box& text1, double popupWidth, double popupHeight,
                    double fontPoints, double windowHeight)
{
    double shift = 0;
    if (text1.right() < popupWidth + 15.0 * caretX + 300)
        shift = std::round(text1.right() - popupWidth - 15.0 * caretX - 300);
    const double below = (caretY + 3 * fontPoints) * 15;
    if (popupHeight + below < windowHeight - 250)
        return {15.0 * caretX + shift, below};
    return {15.0 * caretX + shift, 15.0 * caretY - popupHeight};
}

} // namespace DocumentLayout
