#pragma once
// Geometry of the document windows, in twips, apart from any widget: the two
// arrangements of editor and preview, the editor-only window, the splitter
// between the panes and the place of the completion popup. A window reads its
// controls into Panes, runs a step here and applies what comes back.
//
// A control refuses a negative width or height. Where a step computes one,
// the rest of that step is dropped and the controls keep what they had.

namespace DocumentLayout {

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Box&) const = default;
};

struct Panes {
    Box sourceEditor;
    Box previewBrowser;
    Box previewTabStrip;
    Box autoPreviewCheck{0, 0, 195, 240};
    Box splitterBar;
    double tabWidth = 0;   // each of previewTabStrip's tabs
    double tabHeight = 0;
    bool sliderVisible = false;
};

constexpr double NoWrapMargin = 1000000;

// The editor's right margin: lines wrap 500 twips inside the editor's width
// when word wrap is on and the editor is wider than 600 twips.
double rightMargin(bool wordWrapper, double text1Width);

// Pane layout of the window with the preview pane: W and H are the window's
// outer size, P the editor's share. False when nothing was laid out (or a
// step was dropped before the right margin was reached); the margin to set is
// written to `margin` only when true.
bool layoutPreviewWindow(Panes& panes, double W, double H, double P, bool vertical, bool minimized,
                         bool wordWrapper, double& margin);

// Pane layout of the editor-only window.
bool layoutPlainWindow(Box& text1, double W, double H, bool minimized, bool wordWrapper, double& margin);

// The splitter appears over the gap between the panes when the mouse (x, y in
// the window) is in it. True when it was placed and shown.
bool showSlider(Panes& panes, bool vertical, double x, double y, double H);

// A drag of the splitter with the left button; x and y are the mouse in the
// splitter, grabX and grabY where the drag began in it. Updates the editor's
// share P. False when the step was dropped.
bool dragSlider(Panes& panes, bool vertical, double x, double y, double grabX, double grabY,
                double W, double H, double& P, bool wordWrapper, double& margin);

// Releasing the splitter with the left button gives the preview the rest of
// the window.
void releaseSlider(Panes& panes, bool vertical, double W, double H);

// The completion popup's top-left: caretX and caretY are the caret in the
// editor's client pixels, fontPoints the editor font's size, windowHeight the
// window's outer height.
struct Point {
    double x = 0;
    double y = 0;
};
Point popupPosition(int caretX, int caretY, const Box& text1, double popupWidth, double popupHeight,
                    double fontPoints, double windowHeight);

} // namespace DocumentLayout
