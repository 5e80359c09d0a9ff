// The main window's layout: the main bar with its floating toolbars, the
// colour bar, the website manager panel with its lists, resize bar and
// splitter, the View and Window menus. The numbers come from shell::PanelLayout;
// this file only copies them onto widgets and feeds mouse events in.
#include "shell/MDIform1.h"

#include "document/DocumentWindow.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/ColorBar.h"
#include "shell/MouseSurface.h"
#include "platform/SettingsKeys.h"
#include "platform/StatusBar.h"
#include "platform/Universal.h"
#include "shell/WindowArrange.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Layout sizes are kept in twips; every widget geometry goes through this conversion.
int px(double twips) { return platform::twipsToPixels(twips); }

// A missing widget is skipped. Width and height are clamped at 0, so a layout that computes a
// negative size gives an empty widget, not an invalid geometry.
void place(QWidget* w, const shell::Box& b)
{
    if (w)
        w->setGeometry(px(b.left), px(b.top), std::max(0, px(b.width)), std::max(0, px(b.height)));
}

// The packed value keeps red in the low byte, green in the next and blue in the third. Example:
// 0x00FF0000 gives blue 255.
QColor fromVbColor(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The empty parts of the frame clear the hint, as the panel's background does.
class HintClearer : public QObject {
public:
    // The status bar is only pointed to, not owned. The filter object itself is owned by parent.
    HintClearer(StatusBar* bar, QObject* parent) : QObject(parent), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Clears only the hint panel and never consumes the event. The base class returns false,
        // so the viewport still gets every mouse move.
        if (e->type() == QEvent::MouseMove)
            bar_->setPanelText(4, QString());
        return QObject::eventFilter(watched, e);
    }

private:
    StatusBar* bar_;
};

} // namespace

// Safe to call before the file list exists; it then does nothing.
void MDIform1::FileList::Refresh()
{
    if (List)
        List->showFolder(Path);
}

// Builds every layout widget once and ends with the first applyLayout. StatusBar1 and MDIArea are
// used here, so both must exist before this runs.
void MDIform1::createLayoutControls()
{
    // ---- main bar
    Picture1Bar = new QToolBar(this);
    Picture1Bar->setObjectName(QStringLiteral("Picture1"));
    Picture1Bar->setMovable(false);
    Picture1Bar->setFloatable(false);
    Picture1Bar->setContentsMargins(0, 0, 0, 0);
    // The toolbar's own layout has margins too; both are zeroed so the main bar fills it edge to
    // edge.
    Picture1Bar->layout()->setContentsMargins(0, 0, 0, 0);
    // Hiding the toggle action keeps the bar out of the main window's toolbar menu, so the user
    // cannot switch it off there.
    Picture1Bar->toggleViewAction()->setVisible(false);
    auto* mainBar = new MouseSurface;
    Picture1 = mainBar;
    mainBar->setMouseTracking(true);
    mainBar->onMove = [this](int, int, double, double) { StatusBar1->setPanelText(4, QString()); };
    // A grey line over a white one along the top edge of the main bar.
    mainBar->onPaint = [mainBar](QPainter& p) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(0, 0, mainBar->width(), 0);
        p.setPen(Qt::white);
        p.drawLine(0, 1, mainBar->width(), 1);
    };
    mainBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Picture1Bar->addWidget(mainBar);
    addToolBar(Qt::TopToolBarArea, Picture1Bar);

    // Four floating toolbars live inside the main bar, each with a grip. Index i is captured so
    // each handler knows its bar. Bar 0 holds TabStrip1, bar 1 is the colour bar, bar 2 holds
    // TabStrip2 and bar 3 holds Toolbar1.
    for (int i = 0; i < 4; ++i) {
        auto* bar = new MouseSurface(mainBar);
        bar->setAutoFillBackground(true);
        bar->onDown = [this, i](int b, int s, double x, double y) { picTools_MouseDown(i, b, s, x, y); };
        picTools << bar;

        auto* grip = new MouseSurface(bar);
        // The grip's size comes from PanelLayout constants, so the drag area matches what the
        // layout reserves.
        grip->setGeometry(0, 0, px(shell::PanelLayout::GripWidth), px(shell::PanelLayout::GripHeight));
        grip->setCursor(Qt::SizeAllCursor);
        grip->onDown = [this, i](int b, int s, double x, double y) { picSlider_MouseDown(i, b, s, x, y); };
        grip->onMove = [this, i](int b, int s, double x, double y) { picSlider_MouseMove(i, b, s, x, y); };
        grip->onUp = [this, i](int b, int s, double x, double y) { picSlider_MouseUp(i, b, s, x, y); };
        // Dark and white lines at fixed twip offsets across the grip's full height.
        grip->onPaint = [grip](QPainter& p) {
            const int h = grip->height();
            p.setPen(grip->palette().color(QPalette::Dark));
            p.drawLine(0, 0, 0, h);
            p.drawLine(px(45), 0, px(45), h);
            p.setPen(Qt::white);
            p.drawLine(px(15), 0, px(15), h);
            p.drawLine(px(60), 0, px(60), h);
        };
        picSlider << grip;
    }

    TabStrip1 = new QWidget(picTools[0]);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));

    // Each swatch rectangle is built from its converted edges rather than its converted width.
    // Rounding is then done per edge, so swatches whose boxes touch also touch on screen.
    static_cast<MouseSurface*>(picTools[1])->onPaint = [](QPainter& p) {
        for (int k = 0; k < ColorBar::SwatchCount; ++k) {
            const shell::Box b = ColorBar::swatchBox(k);
            const QRect r(px(b.left), px(b.top), px(b.right()) - px(b.left), px(b.bottom()) - px(b.top));
            p.fillRect(r, fromVbColor(ColorBar::swatchColor(k)));
        }
    };
    clrbutton = new QToolButton(picTools[1]);
    clrbutton->setText(QStringLiteral("Other!"));
    clrbutton->setToolTip(QStringLiteral("Opens a Color Chooser Dialog Box."));
    clrbutton->setAutoRaise(true);
    clrbutton->setGeometry(px(ColorBar::ChooserLeft), 0, px(795), px(315));

    TabStrip2 = new QWidget(picTools[2]);
    TabStrip2->setObjectName(QStringLiteral("TabStrip2"));
    auto* strip = new QHBoxLayout(TabStrip2);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    // Seven tabs. Tab 0 keeps the caption "Customize"; showTabStrip2Captions fills the other six.
    for (int t = 0; t < 7; ++t) {
        // No tab stays selected: a click on the same tab must be reported again.
        auto* tab = new QToolButton(TabStrip2);
        tab->setAutoRaise(true);
        tab->setText(t == 0 ? QStringLiteral("Customize") : QString());
        strip->addWidget(tab);
        TabStrip2Tabs << tab;
    }
    strip->addStretch(1);
    TabStrip2->setGeometry(px(240), 0, px(6615 - 240), px(300));
    showTabStrip2Captions();

    Toolbar1 = new QToolBar(picTools[3]);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setGeometry(px(135), 0, px(5415 - 135), px(330));

    // ---- website manager panel
    Picture11 = new QDockWidget(this);
    Picture11->setObjectName(QStringLiteral("Picture11"));
    Picture11->setFeatures(QDockWidget::NoDockWidgetFeatures);
    Picture11->setTitleBarWidget(new QWidget(Picture11));
    Picture11->toggleViewAction()->setVisible(false);
    auto* panel = new MouseSurface(Picture11);
    panel->setMouseTracking(true);
    // Lets the dock shrink the panel as far as the layout asks.
    panel->setMinimumSize(0, 0);
    panel->onMove = [this](int b, int s, double x, double y) { Picture11_MouseMove(b, s, x, y); };
    panel->onResize = [this] { Picture11_Resize(); };

    Drive1 = new platform::DriveListBox(panel);
    Dir1 = new platform::DirListBox(panel);
    File2.List = new platform::FileListBox(panel);
    TreeArea = new QWidget(panel);
    TreeArea->setLayout(new QVBoxLayout);
    TreeArea->layout()->setContentsMargins(0, 0, 0, 0);
    connect(Drive1, &platform::DriveListBox::Change, this, &MDIform1::Drive1_Change);
    connect(Dir1, &platform::DirListBox::Change, this, &MDIform1::Dir1_Change);
    connect(File2.List, &platform::FileListBox::DblClick, this, &MDIform1::File2_DblClick);
    // The drive box's natural height is fed into the layout before the first applyLayout, so the
    // lists below it are placed from that height.
    Layout.Drive1.height = platform::pixelsToTwips(Drive1->sizeHint().height());

    auto* resizeBar = new MouseSurface(panel);
    resizeBar->setToolTip(QStringLiteral("Resize this toolbar"));
    resizeBar->onDown = [this](int b, int s, double x, double y) { Picture2_MouseDown(b, s, x, y); };
    resizeBar->onMove = [this](int b, int s, double x, double y) { Picture2_MouseMove(b, s, x, y); };
    resizeBar->onUp = [this](int b, int s, double x, double y) { Picture2_MouseUp(b, s, x, y); };
    resizeBar->onPaint = [resizeBar](QPainter& p) {
        p.fillRect(resizeBar->rect(), resizeBar->palette().color(QPalette::Button));
        p.setPen(resizeBar->palette().color(QPalette::Dark));
        p.drawRect(resizeBar->rect().adjusted(0, 0, -1, -1));
    };
    Picture2 = resizeBar;

    auto* splitter = new MouseSurface(panel);
    splitter->setAutoFillBackground(true);
    splitter->setBackgroundRole(QPalette::Mid);
    splitter->onDown = [this](int b, int s, double x, double y) { picSlide_MouseDown(b, s, x, y); };
    splitter->onMove = [this](int b, int s, double x, double y) { picSlide_MouseMove(b, s, x, y); };
    splitter->onUp = [this](int b, int s, double x, double y) { picSlide_MouseUp(b, s, x, y); };
    // Stays hidden until applyLayout shows it from slideVisible.
    splitter->hide();
    picSlide = splitter;

    Picture11->setWidget(panel);
    addDockWidget(Qt::RightDockWidgetArea, Picture11);

    MDIArea->viewport()->setMouseTracking(true);
    // The filter is parented to the main window, which owns it.
    MDIArea->viewport()->installEventFilter(new HintClearer(StatusBar1, this));
    applyLayout();
}

void MDIform1::showTabStrip2Captions()
{
    // Tab t, for t from 1, shows caption t - 1. Example: with three captions, tabs 1 to 3 are
    // captioned and tabs 4 to 6 are blanked. Tab 0 is never touched.
    for (int t = 1; t < TabStrip2Tabs.size(); ++t)
        TabStrip2Tabs[t]->setText(t - 1 < TabStrip2Captions.size() ? TabStrip2Captions[t - 1] : QString());
}

void MDIform1::showSiteFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    {
        // Signals are blocked so that choosing the drive does not run Drive1_Change on its own.
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(clean);
    }
    Dir1->setPath(clean);
    // Unchanged folder lists report no change; the file list still follows.
    Dir1_Change();
}

// Reads every stored panel and toolbar setting into one StoredLayout and lets Layout restore from
// it against the current frame size. Each toolbar has its own visibility, left and top keys, and
// the default top depends on the index.
void MDIform1::restorePanelLayout()
{
    using namespace settings;
    shell::StoredLayout s;
    s.pic11Align = read(state::Pic11Align);
    s.pic11Height = read(state::Pic11Height);
    s.pic11Width = read(state::Pic11Width);
    s.dirWidth = read(state::DirWidth);
    s.fileWidth = read(state::FileWidth);
    s.dirHeight = read(state::DirHeight);
    s.fileHeight = read(state::FileHeight);
    s.picture11 = read(state::Picture11);
    for (int i = 0; i < 4; ++i) {
        s.toolbarVis[i] = GetSetting(StateApp, PreviousSection, state::toolbarKey(i, "Vis"), state::toolbarVisDefault());
        s.toolbarLeft[i] =
            GetSetting(StateApp, PreviousSection, state::toolbarKey(i, "Left"), state::toolbarLeftDefault());
        s.toolbarTop[i] =
            GetSetting(StateApp, PreviousSection, state::toolbarKey(i, "Top"), state::toolbarTopDefault(i));
    }
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    Layout.restore(s);
    // Forgets the size last pushed to the dock, so the next applyLayout always pushes the restored
    // size.
    m_pushedPanelSize = -1;
    applyLayout();
}

void MDIform1::applyLayout()
{
    // Does nothing before createLayoutControls has built the widgets, and does nothing when called
    // again from inside itself.
    if (!Picture1 || m_applying)
        return;
    // Moving widgets raises resize events that would lay out again midway.
    m_applying = true;
    const shell::PanelLayout& L = Layout;

    Picture1->setFixedHeight(std::max(1, px(L.mainBarHeight)));
    for (int i = 0; i < picTools.size(); ++i) {
        place(picTools[i], L.picTools[i].box);
        picTools[i]->setVisible(L.picTools[i].visible);
    }
    // Raised in the given order, so the last index ends on top.
    for (int i : L.stackingOrder())
        picTools[i]->raise();
    place(TabStrip1, L.TabStrip1);

    place(Drive1, L.Drive1);
    place(Dir1, L.Dir1);
    place(File2.List, L.File2);
    place(TreeArea, L.TreeView1);
    place(Picture2, L.Picture2);
    place(picSlide, L.picSlide);
    // The resize bar and splitter cursors follow the docking side, because the drag direction
    // turns with it.
    Picture2->setCursor(L.bottomDock() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    picSlide->setCursor(L.bottomDock() ? Qt::SplitHCursor : Qt::SplitVCursor);
    picSlide->setVisible(L.slideVisible);
    picSlide->raise();

    const Qt::DockWidgetArea area = L.bottomDock() ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea;
    // The panel is re-docked only when its side changes. The pushed size is then forgotten so the
    // new side gets its size.
    if (dockWidgetArea(Picture11) != area) {
        removeDockWidget(Picture11);
        addDockWidget(area, Picture11);
        m_pushedPanelSize = -1;
    }
    Picture11->setVisible(L.panelVisible);
    const double size = L.bottomDock() ? L.panelHeight : L.panelWidth;
    // Only a size that changed is pushed, with at least 1 pixel. Picture11_Resize records sizes Qt
    // chose itself, so those are never pushed back.
    if (size != m_pushedPanelSize) {
        resizeDocks({Picture11}, {std::max(1, px(size))}, L.bottomDock() ? Qt::Vertical : Qt::Horizontal);
        m_pushedPanelSize = size;
    }

    // Only these View items take their tick from the layout. Item 4 is left alone, and indices
    // beyond the menu are skipped.
    for (int i : {0, 1, 2, 3, 5})
        if (i < mnuViewItem.size())
            mnuViewItem[i]->setChecked(L.viewTicked(i));
    m_applying = false;
}

// Repaints the swatches and unticks the chooser button; both checks allow a call before the
// widgets exist.
void MDIform1::ColorBarSetup()
{
    if (picTools.size() > 1)
        picTools[1]->update();
    if (clrbutton)
        clrbutton->setChecked(false);
}

void MDIform1::MDIForm_Resize()
{
    // Resizes caused by applyLayout's own widget moves are ignored.
    if (m_applying)
        return;
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    Layout.minimized = isMinimized();
    // While minimized, only the state is recorded; no layout is done.
    if (Layout.minimized)
        return;
    ColorBarSetup();
    Layout.frameLayout();
    applyLayout();
}

void MDIform1::Picture11_Resize()
{
    if (m_applying)
        return;
    // The size Qt gave the panel is the truth once the window shows; before
    // that the stored size stands.
    if (Picture11 && Picture11->widget() && Picture11->isVisible()) {
        // Qt's panel size replaces the layout's and counts as already pushed, so applyLayout does
        // not resize the dock again.
        const QWidget* panel = Picture11->widget();
        Layout.panelWidth = platform::pixelsToTwips(panel->width());
        Layout.panelHeight = platform::pixelsToTwips(panel->height());
        m_pushedPanelSize = Layout.bottomDock() ? Layout.panelHeight : Layout.panelWidth;
    }
    Layout.panelLayout();
    applyLayout();
}

// Only the width is refreshed here. The grips are repainted because their bars may have moved.
void MDIform1::ResizeMainBar()
{
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.resizeMainBar();
    applyLayout();
    for (QWidget* grip : picSlider)
        grip->update();
}

void MDIform1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

void MDIform1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // A state change such as minimizing or restoring need not come with a resize event, so it is
    // routed into the same handler.
    if (e->type() == QEvent::WindowStateChange)
        MDIForm_Resize();
}

// ---- View and Window menus

void MDIform1::mnuViewItem_Click(int Index)
{
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    Layout.viewItem(Index);
    applyLayout();
}

void MDIform1::mnuWindowItem_Click(int Index)
{
    // Works on the sub-windows in creation order.
    const QList<QMdiSubWindow*> windows = MDIArea->subWindowList(QMdiArea::CreationOrder);
    switch (Index) {
    case 0:
        MDIArea->cascadeSubWindows();
        break;
    case 1:
    // Both tile modes lay out only the windows that are not minimized; Index == 1 picks the mode
    // in WindowArrange::tile. Each window is shown normally before its rectangle is set, so a
    // maximized one takes it too.
    case 2: {
        QList<QMdiSubWindow*> shown;
        for (QMdiSubWindow* w : windows)
            if (!w->isMinimized())
                shown << w;
        const auto rects = WindowArrange::tile(int(shown.size()), MDIArea->viewport()->size(), Index == 1);
        for (int i = 0; i < shown.size(); ++i) {
            shown[i]->showNormal();
            shown[i]->setGeometry(rects[i]);
        }
        break;
    }
    // Only minimized windows are arranged, all sized as the first one. Without any, nothing moves.
    case 3: {
        QList<QMdiSubWindow*> icons;
        for (QMdiSubWindow* w : windows)
            if (w->isMinimized())
                icons << w;
        if (icons.isEmpty())
            break;
        const auto places = WindowArrange::icons(int(icons.size()), MDIArea->viewport()->size(), icons[0]->size());
        for (int i = 0; i < icons.size(); ++i)
            icons[i]->move(places[i]);
        break;
    }
    default:
        break;
    }
}

void MDIform1::fillWindowList()
{
    // Below the four arrangement items the menu lists the open documents.
    const QList<QAction*> all = mnuWindow->actions();
    // Everything past the arrangement items is removed, the earlier separator included, and
    // deleted later rather than at once.
    for (int i = int(mnuWindowItem.size()); i < all.size(); ++i) {
        mnuWindow->removeAction(all[i]);
        all[i]->deleteLater();
    }
    const QList<QMdiSubWindow*> windows = MDIArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    mnuWindow->addSeparator();
    QMdiSubWindow* active = MDIArea->currentSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* w = windows[i];
        // Items are numbered from 1 with a mnemonic. Example: the second window titled "New 2"
        // gives "&2 New 2". Only the current window is ticked.
        QAction* item = mnuWindow->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(w->windowTitle()));
        item->setCheckable(true);
        item->setChecked(w == active);
        connect(item, &QAction::triggered, this, [this, w] { MDIArea->setActiveSubWindow(w); });
    }
}

// ---- mouse on the main bar and the panel

void MDIform1::picTools_MouseDown(int Index, int, int, double X, double Y)
{
    // Only a swatch of the colour bar picks a colour, and the colour is the
    // swatch's own: a click beside the swatches or on another toolbar used to
    // insert whatever the screen showed there. Every mouse button picks alike.
    if (Index != 1 || Text5->text() == QLatin1String("0"))
        return;
    // Maps the click point to a swatch index. It is empty between or beside the swatches.
    const auto swatch = ColorBar::swatchAt(X, Y);
    if (!swatch)
        return;
    DocumentWindow* form = ActiveForm();
    if (!form || !form->Text1)
        return;
    const auto html = Universal::ColorToHTML(ColorBar::swatchColor(*swatch));
    if (!html)
        return;
    // Same steps as the Edit menu's command edits: a separate undo step and no redo past it.
    form->usingKeys = false;
    form->ProcessUndo();
    form->ResetRedo();
    form->Text1->setSelText(*html);
    // A direct write is a change like any other: the close prompt must ask.
    form->Saver = false;
    form->Text1->setFocus();
}

void MDIform1::picSlider_MouseDown(int Index, int Button, int, double X, double Y)
{
    Layout.gripDown(Index, Button, X, Y);
    // The grab point Layout recorded is mirrored into the form's own fields.
    lngToolBarX = Layout.grabX;
    lngToolBarY = Layout.grabY;
}

void MDIform1::picSlider_MouseMove(int Index, int Button, int, double X, double Y)
{
    // Moves with any other button value do not drag.
    if (Button != 1)
        return;
    // The drag is limited by the main bar, so Layout needs the current frame width.
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.gripMove(Index, Button, X, Y);
    applyLayout();
    Picture1->update();
}

void MDIform1::picSlider_MouseUp(int Index, int, int, double, double)
{
    // Ends the grip drag and lays out from the drop position.
    Layout.gripUp(Index);
    applyLayout();
}

void MDIform1::Picture2_MouseDown(int Button, int, double X, double Y)
{
    // Starts the panel resize; the grab point is mirrored as for the grips.
    Layout.resizeBarDown(Button, X, Y);
    lngToolBarX = Layout.grabX;
    lngToolBarY = Layout.grabY;
}

void MDIform1::Picture2_MouseMove(int Button, int, double X, double Y)
{
    if (Button != 1)
        return;
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    // The frame size is refreshed first because the panel's new size depends on it.
    Layout.resizeBarMove(Button, X, Y);
    applyLayout();
}

void MDIform1::Picture2_MouseUp(int Button, int, double X, double Y)
{
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    // The release also refreshes the frame size before Layout settles the final panel size.
    Layout.resizeBarUp(Button, X, Y);
    applyLayout();
}

void MDIform1::Picture11_MouseMove(int, int, double X, double Y)
{
    // Clears the hint, then lets Layout react to where the mouse is over the panel.
    StatusBar1->setPanelText(4, QString());
    Layout.panelMouseMove(X, Y);
    applyLayout();
}

void MDIform1::picSlide_MouseDown(int Button, int, double X, double Y)
{
    // Starts the splitter drag between the folder and file lists.
    Layout.slideDown(Button, X, Y);
    lngToolBarX = Layout.grabX;
    lngToolBarY = Layout.grabY;
}

void MDIform1::picSlide_MouseMove(int Button, int, double X, double Y)
{
    if (Button != 1)
        return;
    // Moves the splitter only while Button is 1, then lays the panel out again.
    Layout.slideMove(Button, X, Y);
    applyLayout();
}

void MDIform1::picSlide_MouseUp(int, int, double, double)
{
    // Ends the splitter drag and applies the resulting layout.
    Layout.slideUp();
    applyLayout();
}
