#pragma once
// The main window's geometry as plain numbers in twips: the main bar with its
// four floating toolbars, the website manager panel with its lists, resize bar
// and splitter. Every layout rule lives here; the window only copies the
// numbers onto its widgets and feeds mouse events in, so each rule is tested
// without a window.
//
// A size that would come out below zero is refused, as the window system
// refuses it: the group of steps it belongs to ends there and what was set
// before stays.
#include <QString>

#include <array>

namespace shell {

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

struct FloatingToolbar {
    Box box;
    bool visible = true;
};

// The stored layout texts as read from the store, each with its default
// already applied by the reader.
struct StoredLayout {
    QString pic11Align = QStringLiteral("4");
    QString pic11Height = QStringLiteral("2600");
    QString pic11Width = QStringLiteral("4000");
    QString dirWidth = QStringLiteral("2700");
    QString fileWidth = QStringLiteral("2300");
    QString dirHeight = QStringLiteral("1500");
    QString fileHeight = QStringLiteral("2300");
    QString picture11 = QStringLiteral("True");
    std::array<QString, 4> toolbarVis{QStringLiteral("True"), QStringLiteral("True"), QStringLiteral("True"),
                                      QStringLiteral("True")};
    std::array<QString, 4> toolbarLeft{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0")};
    std::array<QString, 4> toolbarTop{QStringLiteral("30"), QStringLiteral("405"), QStringLiteral("780"),
                                      QStringLiteral("1155")};
};

class PanelLayout {
public:
    static constexpr int BottomDock = 2;
    static constexpr int RightDock = 4;
    static constexpr double Gap = 120;
    static constexpr double Margin = 30;      // below the lowest toolbar
    static constexpr double MaxToolbarTop = 1400;
    static constexpr double GripWidth = 135;
    static constexpr double GripHeight = 375;

    // Design size of toolbar i; the Top the reset and the first run give it.
    static Box toolbarDesign(int i);
    static double defaultToolbarTop(int i) { return 30 + 375 * i; }

    PanelLayout();

    // ---- the frame (set by the window before each call)
    double frameWidth = 9660;
    double frameHeight = 7200;
    bool minimized = false;

    // ---- main bar
    double mainBarHeight = 1605;
    Box tagPaletteTabStrip{120, 0, 8655, 300};
    std::array<FloatingToolbar, 4> picTools;
    std::array<QString, 4> gripTag;   // Left, Tab, Top at the drag's mouse-down

    // ---- website manager panel
    int align = BottomDock;
    bool panelVisible = true;
    double panelWidth = 9660;
    double panelHeight = 2010;
    Box driveList{120, 120, 2700, 315};
    Box folderList{120, 555, 2700, 1500};
    Box fileList{2940, 120, 2300, 1500};
    Box TreeView1{5360, 120, 4180, 1875};
    Box panelResizeBar{0, 0, 9540, 120};
    Box panelSplitter{0, 120, 120, 1890};
    bool slideVisible = false;
    QString slideTag;

    // The mouse-down point of the drag in progress, whole twips.
    double grabX = 0;
    double grabY = 0;

    bool bottomDock() const { return align == BottomDock; }

    // Front of the main bar's stacking order is the last entry.
    const std::array<int, 4>& stackingOrder() const { return stacking_; }
    void bringToFront(int toolbar);

    // Sets the panel's size as the panel's own resize event would: the panel
    // layout follows when the size changes. A size below zero is refused.
    void setPanelWidth(double twips);
    void setPanelHeight(double twips);

    // ---- operations, named after the handlers that run them
    void restore(const StoredLayout& stored);
    void frameLayout();       // arrangePanels (the colour bar paint is the window's)
    void panelLayout();       // onWebsitePanelResized
    void resizeMainBar();     // ResizeMainBar

    void resizeBarDown(int button, double x, double y);
    void resizeBarMove(int button, double x, double y);
    // True when the release swapped the dock (right button).
    bool resizeBarUp(int button, double x, double y);
    void swapDock();

    // View menu item 0 to 6.
    void viewItem(int index);
    bool viewTicked(int index) const;

    void panelMouseMove(double x, double y);  // shows the splitter over a gap
    void slideDown(int button, double x, double y);
    void slideMove(int button, double x, double y);
    void slideUp();

    void gripDown(int toolbar, int button, double x, double y);
    void gripMove(int toolbar, int button, double x, double y);
    void gripUp(int toolbar);

    // True when the two boxes overlap by more than an edge.
    static bool overlaps(const Box& a, const Box& b);

    // Where toolbar i shows in the main bar: its own place, moved up past
    // the bands that hidden toolbars leave empty (a hidden toolbar's band is
    // its place and the gap below it, down to the next toolbar's place).
    // Hiding a toolbar then leaves no empty band, and the places themselves
    // stay as they were, for showing it again and for the next start.
    Box shownBox(int toolbar) const;

private:
    // The height of the empty bands above `y`.
    double emptyBandsAbove(double y) const;

    std::array<int, 4> stacking_{0, 1, 2, 3};
};

} // namespace shell
