// The main window's layout: the main bar with its floating toolbars, the
// colour bar, the website manager panel with its lists, resize bar and
// splitter, the View and Window menus. The numbers come from shell::PanelLayout;
// this file only copies them onto widgets and feeds mouse events in.
#include "shell/MainWindow.h"

#include "document/DocumentWindow.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/ColorBar.h"
#include "shell/MouseSurface.h"
#include "seams/SettingsKeys.h"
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

// Every shell::Box value is in twips, and this converts one of them to whole pixels for Qt.
int px(double twips) { return platform::twipsToPixels(twips); }

// A null widget is skipped. A negative width or height becomes 0, so a box squeezed past its edges
// simply vanishes.
void place(QWidget* w, const shell::Box& b)
{
    if (w)
        w->setGeometry(px(b.left), px(b.top), std::max(0, px(b.width)), std::max(0, px(b.height)));
}

// The low byte is red, the next one green and the third one blue. For example, 0x00FF8000 gives
// red 0, green 0x80 and blue 0xFF.
QColor fromVbColor(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The empty parts of the frame clear the hint, as the panel's background does.
class HintClearer : public QObject {
public:
    // The status bar is used but not owned, and the filter itself is owned by parent.
    HintClearer(StatusBar* bar, QObject* parent) : QObject(parent), bar_(bar) {}

protected:
    // Every mouse move over the watched widget clears panel 4. The event is then passed on
    // unchanged, so the widget still gets it.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            bar_->setPanelText(4, QString());
        return QObject::eventFilter(watched, e);
    }

private:
    StatusBar* bar_;
};

} // namespace

// With no list widget there is nothing to refresh.
void MainWindow::FileList::Refresh()
{
    if (List)
        List->showFolder(Path);
}

// This builds the widgets once and leaves all sizes and positions to applyLayout, which it calls
// at the end. Index 0 holds the tag palette tab strip, 1 the colour bar, 2 the custom bar and 3
// the main toolbar.
void MainWindow::createLayoutControls()
{
    // ---- main bar
    mainBarToolBar = new QToolBar(this);
    mainBarToolBar->setObjectName(QStringLiteral("Picture1"));
    mainBarToolBar->setMovable(false);
    mainBarToolBar->setFloatable(false);
    mainBarToolBar->setContentsMargins(0, 0, 0, 0);
    mainBarToolBar->layout()->setContentsMargins(0, 0, 0, 0);
    // Hiding the toggle action keeps this bar out of the toolbar menu that QMainWindow builds.
    mainBarToolBar->toggleViewAction()->setVisible(false);
    auto* mainBar = new MouseSurface;
    mainBarPanel = mainBar;
    mainBar->setMouseTracking(true);
    mainBar->onMove = [this](int, int, double, double) { mainStatusBar->setPanelText(4, QString()); };
    // A grey line with a white line under it draws an etched edge across the top of the bar.
    mainBar->onPaint = [mainBar](QPainter& p) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(0, 0, mainBar->width(), 0);
        p.setPen(Qt::white);
        p.drawLine(0, 1, mainBar->width(), 1);
    };
    mainBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mainBarToolBar->addWidget(mainBar);
    addToolBar(Qt::TopToolBarArea, mainBarToolBar);

    // Each of the four tool surfaces is a child of the main bar. Each one has a grip whose down,
    // move and up events carry the surface's index into Layout.
    for (int i = 0; i < 4; ++i) {
        auto* bar = new MouseSurface(mainBar);
        bar->setAutoFillBackground(true);
        bar->onDown = [this, i](int b, int s, double x, double y) { picTools_MouseDown(i, b, s, x, y); };
        picTools << bar;

        auto* grip = new MouseSurface(bar);
        grip->setGeometry(0, 0, px(shell::PanelLayout::GripWidth), px(shell::PanelLayout::GripHeight));
        grip->setCursor(Qt::SizeAllCursor);
        grip->onDown = [this, i](int b, int s, double x, double y) { onToolBarGripMouseDown(i, b, s, x, y); };
        grip->onMove = [this, i](int b, int s, double x, double y) { onToolBarGripMouseMove(i, b, s, x, y); };
        grip->onUp = [this, i](int b, int s, double x, double y) { onToolBarGripMouseUp(i, b, s, x, y); };
        grip->onPaint = [grip](QPainter& p) {
            const int h = grip->height();
            p.setPen(grip->palette().color(QPalette::Dark));
            p.drawLine(0, 0, 0, h);
            // The dark lines at 0 and 45 twips and the white lines at 15 and 60 twips draw the
            // grip's two raised ridges.
            p.drawLine(px(45), 0, px(45), h);
            p.setPen(Qt::white);
            p.drawLine(px(15), 0, px(15), h);
            p.drawLine(px(60), 0, px(60), h);
        };
        toolBarGrips << grip;
    }

    tagPaletteTabStrip = new QWidget(picTools[0]);
    tagPaletteTabStrip->setObjectName(QStringLiteral("TabStrip1"));

    static_cast<MouseSurface*>(picTools[1])->onPaint = [](QPainter& p) {
        for (int k = 0; k < ColorBar::SwatchCount; ++k) {
            const shell::Box b = ColorBar::swatchBox(k);
            // The width and height come from the pixel edges rather than from the rounded box
            // size, so neighbouring swatches meet without one-pixel gaps or overlaps.
            const QRect r(px(b.left), px(b.top), px(b.right()) - px(b.left), px(b.bottom()) - px(b.top));
            p.fillRect(r, fromVbColor(ColorBar::swatchColor(k)));
        }
    };
    clrbutton = new QToolButton(picTools[1]);
    clrbutton->setText(QStringLiteral("Other!"));
    clrbutton->setToolTip(QStringLiteral("Opens a Color Chooser Dialog Box."));
    clrbutton->setAutoRaise(true);
    // The size is 795 by 315 twips, placed at ColorBar::ChooserLeft.
    clrbutton->setGeometry(px(ColorBar::ChooserLeft), 0, px(795), px(315));

    customBarTabStrip = new QWidget(picTools[2]);
    customBarTabStrip->setObjectName(QStringLiteral("TabStrip2"));
    auto* strip = new QHBoxLayout(customBarTabStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    // Tab 0 always reads "Customize". Tabs 1 to 6 take their captions from showTabStrip2Captions.
    for (int t = 0; t < 7; ++t) {
        // No tab stays selected: a click on the same tab must be reported again.
        auto* tab = new QToolButton(customBarTabStrip);
        tab->setAutoRaise(true);
        tab->setText(t == 0 ? QStringLiteral("Customize") : QString());
        strip->addWidget(tab);
        customBarTabs << tab;
    }
    strip->addStretch(1);
    // The strip starts 240 twips in and is 6375 twips wide, which is 6615 minus 240.
    customBarTabStrip->setGeometry(px(240), 0, px(6615 - 240), px(300));
    showTabStrip2Captions();

    mainToolBar = new QToolBar(picTools[3]);
    mainToolBar->setObjectName(QStringLiteral("Toolbar1"));
    mainToolBar->setIconSize(QSize(16, 16));
    // The toolbar starts 135 twips in and is 5280 twips wide, which is 5415 minus 135.
    mainToolBar->setGeometry(px(135), 0, px(5415 - 135), px(330));

    // ---- website manager panel
    websitePanel = new QDockWidget(this);
    websitePanel->setObjectName(QStringLiteral("Picture11"));
    // Without features the dock cannot be closed, moved or floated, and the empty title widget
    // hides its title bar.
    websitePanel->setFeatures(QDockWidget::NoDockWidgetFeatures);
    websitePanel->setTitleBarWidget(new QWidget(websitePanel));
    websitePanel->toggleViewAction()->setVisible(false);
    auto* panel = new MouseSurface(websitePanel);
    panel->setMouseTracking(true);
    panel->setMinimumSize(0, 0);
    panel->onMove = [this](int b, int s, double x, double y) { onWebsitePanelMouseMove(b, s, x, y); };
    panel->onResize = [this] { onWebsitePanelResized(); };

    driveList = new platform::DriveListBox(panel);
    folderList = new platform::DirListBox(panel);
    fileList.List = new platform::FileListBox(panel);
    TreeArea = new QWidget(panel);
    TreeArea->setLayout(new QVBoxLayout);
    TreeArea->layout()->setContentsMargins(0, 0, 0, 0);
    connect(driveList, &platform::DriveListBox::Change, this, &MainWindow::onDriveListChanged);
    connect(folderList, &platform::DirListBox::Change, this, &MainWindow::onFolderListChanged);
    connect(fileList.List, &platform::FileListBox::DblClick, this, &MainWindow::onFileListDoubleClicked);
    // The drive list's real height is measured in twips, so the layout places the folder list
    // beneath the drop-down as it is actually drawn.
    Layout.driveList.height = platform::pixelsToTwips(driveList->sizeHint().height());

    auto* resizeBar = new MouseSurface(panel);
    resizeBar->setToolTip(QStringLiteral("Resize this toolbar"));
    resizeBar->onDown = [this](int b, int s, double x, double y) { onPanelResizeBarMouseDown(b, s, x, y); };
    resizeBar->onMove = [this](int b, int s, double x, double y) { onPanelResizeBarMouseMove(b, s, x, y); };
    resizeBar->onUp = [this](int b, int s, double x, double y) { onPanelResizeBarMouseUp(b, s, x, y); };
    resizeBar->onPaint = [resizeBar](QPainter& p) {
        p.fillRect(resizeBar->rect(), resizeBar->palette().color(QPalette::Button));
        p.setPen(resizeBar->palette().color(QPalette::Dark));
        p.drawRect(resizeBar->rect().adjusted(0, 0, -1, -1));
    };
    panelResizeBar = resizeBar;

    auto* splitter = new MouseSurface(panel);
    splitter->setAutoFillBackground(true);
    splitter->setBackgroundRole(QPalette::Mid);
    splitter->onDown = [this](int b, int s, double x, double y) { onPanelSplitterMouseDown(b, s, x, y); };
    splitter->onMove = [this](int b, int s, double x, double y) { onPanelSplitterMouseMove(b, s, x, y); };
    splitter->onUp = [this](int b, int s, double x, double y) { onPanelSplitterMouseUp(b, s, x, y); };
    // The splitter stays hidden until applyLayout shows it according to slideVisible.
    splitter->hide();
    panelSplitter = splitter;

    websitePanel->setWidget(panel);
    addDockWidget(Qt::RightDockWidgetArea, websitePanel);

    // Tracking lets mouse moves without a pressed button reach the filter.
    MDIArea->viewport()->setMouseTracking(true);
    MDIArea->viewport()->installEventFilter(new HintClearer(mainStatusBar, this));
    applyLayout();
}

void MainWindow::showTabStrip2Captions()
{
    // Tab t shows caption t minus 1, and a missing caption leaves the tab blank. For example, with
    // 3 captions tabs 1 to 3 are labelled and tabs 4 to 6 are empty.
    for (int t = 1; t < customBarTabs.size(); ++t)
        customBarTabs[t]->setText(t - 1 < customTabCaptions.size() ? customTabCaptions[t - 1] : QString());
}

void MainWindow::showSiteFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    {
        // Blocking the signal stops onDriveListChanged from running against the old folder while
        // the drive is switched.
        const QSignalBlocker quiet(driveList);
        driveList->setDrive(clean);
    }
    folderList->setPath(clean);
    // Unchanged folder lists report no change; the file list still follows.
    onFolderListChanged();
}

// This reads the stored panel, list and toolbar settings, and Layout.restore works out the boxes
// from them and from the current frame size.
void MainWindow::restorePanelLayout()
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
        s.toolbarVis[i] = readSetting(StateApp, PreviousSection, state::toolbarKey(i, "Vis"), state::toolbarVisDefault());
        s.toolbarLeft[i] =
            readSetting(StateApp, PreviousSection, state::toolbarKey(i, "Left"), state::toolbarLeftDefault());
        s.toolbarTop[i] =
            readSetting(StateApp, PreviousSection, state::toolbarKey(i, "Top"), state::toolbarTopDefault(i));
    }
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    Layout.restore(s);
    // The value -1 makes applyLayout push the stored panel size to the dock instead of trusting
    // the last pushed one.
    m_pushedPanelSize = -1;
    applyLayout();
}

void MainWindow::applyLayout()
{
    // Before createLayoutControls has run there are no widgets to place.
    if (!mainBarPanel || m_applying)
        return;
    // Moving widgets raises resize events that would lay out again midway.
    m_applying = true;
    const shell::PanelLayout& L = Layout;

    // The height is at least 1 pixel, so a zero-height main bar cannot make the toolbar collapse.
    mainBarPanel->setFixedHeight(std::max(1, px(L.mainBarHeight)));
    for (int i = 0; i < picTools.size(); ++i) {
        place(picTools[i], L.shownBox(i));
        picTools[i]->setVisible(L.picTools[i].visible);
    }
    // The surfaces are raised in the given order, so the last one ends up on top where they
    // overlap.
    for (int i : L.stackingOrder())
        picTools[i]->raise();
    place(tagPaletteTabStrip, L.tagPaletteTabStrip);

    place(driveList, L.driveList);
    place(folderList, L.folderList);
    place(fileList.List, L.fileList);
    place(TreeArea, L.TreeView1);
    place(panelResizeBar, L.panelResizeBar);
    place(panelSplitter, L.panelSplitter);
    // A panel docked at the bottom is resized vertically, so the cursor shapes follow the dock
    // side.
    panelResizeBar->setCursor(L.bottomDock() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    panelSplitter->setCursor(L.bottomDock() ? Qt::SplitHCursor : Qt::SplitVCursor);
    panelSplitter->setVisible(L.slideVisible);
    panelSplitter->raise();

    const Qt::DockWidgetArea area = L.bottomDock() ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea;
    // The panel is docked again only when its side changed. The new side has its own orientation,
    // so the size has to be pushed again.
    if (dockWidgetArea(websitePanel) != area) {
        removeDockWidget(websitePanel);
        addDockWidget(area, websitePanel);
        m_pushedPanelSize = -1;
    }
    websitePanel->setVisible(L.panelVisible);
    const double size = L.bottomDock() ? L.panelHeight : L.panelWidth;
    // The size is pushed only when it differs from the last pushed one. A size that the user
    // dragged, and that onWebsitePanelResized wrote back, is therefore not fed back to Qt.
    if (size != m_pushedPanelSize) {
        resizeDocks({websitePanel}, {std::max(1, px(size))}, L.bottomDock() ? Qt::Vertical : Qt::Horizontal);
        m_pushedPanelSize = size;
    }

    // View item 4 has no tick here, and indexes past the list are skipped.
    for (int i : {0, 1, 2, 3, 5})
        if (i < viewActions.size())
            viewActions[i]->setChecked(L.viewTicked(i));
    m_applying = false;
}

void MainWindow::ColorBarSetup()
{
    if (picTools.size() > 1)
        picTools[1]->update();
    // The colour bar is repainted and the chooser button is left unchecked.
    if (clrbutton)
        clrbutton->setChecked(false);
}

void MainWindow::arrangePanels()
{
    // During applyLayout the resize events it causes are ignored.
    if (m_applying)
        return;
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    Layout.minimized = isMinimized();
    // A minimized window only records that flag, so the layout is never worked out for a
    // zero-sized frame.
    if (Layout.minimized)
        return;
    ColorBarSetup();
    Layout.frameLayout();
    applyLayout();
}

void MainWindow::onWebsitePanelResized()
{
    if (m_applying)
        return;
    // The size Qt gave the panel is the truth once the window shows; before
    // that the stored size stands.
    if (websitePanel && websitePanel->widget() && websitePanel->isVisible()) {
        const QWidget* panel = websitePanel->widget();
        Layout.panelWidth = platform::pixelsToTwips(panel->width());
        Layout.panelHeight = platform::pixelsToTwips(panel->height());
        // The measured size counts as already pushed, so applyLayout does not resize the dock back
        // to it.
        m_pushedPanelSize = Layout.bottomDock() ? Layout.panelHeight : Layout.panelWidth;
    }
    Layout.panelLayout();
    applyLayout();
}

void MainWindow::ResizeMainBar()
{
    // Only the width matters for placing the toolbars along the main bar.
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.resizeMainBar();
    applyLayout();
    for (QWidget* grip : toolBarGrips)
        grip->update();
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    arrangePanels();
}

void MainWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // A change such as minimize or restore may bring no resize event of its own, so it lays out
    // the panels too.
    if (e->type() == QEvent::WindowStateChange)
        arrangePanels();
}

// ---- View and Window menus

void MainWindow::onViewItemTriggered(int Index)
{
    // The frame size is refreshed because viewItem works out boxes from it.
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    Layout.viewItem(Index);
    applyLayout();
}

void MainWindow::onWindowItemTriggered(int Index)
{
    const QList<QMdiSubWindow*> windows = MDIArea->subWindowList(QMdiArea::CreationOrder);
    // Index 0 cascades the windows, 1 and 2 tile them (Index 1 passes true to tile), and 3 lines
    // up the minimized ones.
    switch (Index) {
    case 0:
        MDIArea->cascadeSubWindows();
        break;
    case 1:
    case 2: {
        QList<QMdiSubWindow*> shown;
        for (QMdiSubWindow* w : windows)
            if (!w->isMinimized())
                shown << w;
        const auto rects = WindowArrange::tile(int(shown.size()), MDIArea->viewport()->size(), Index == 1);
        for (int i = 0; i < shown.size(); ++i) {
            // A maximized window ignores setGeometry, so each one is shown normally first.
            shown[i]->showNormal();
            shown[i]->setGeometry(rects[i]);
        }
        break;
    }
    case 3: {
        QList<QMdiSubWindow*> icons;
        for (QMdiSubWindow* w : windows)
            if (w->isMinimized())
                icons << w;
        if (icons.isEmpty())
            break;
        // Every icon is placed as if it had the first icon's size.
        const auto places = WindowArrange::icons(int(icons.size()), MDIArea->viewport()->size(), icons[0]->size());
        for (int i = 0; i < icons.size(); ++i)
            icons[i]->move(places[i]);
        break;
    }
    default:
        break;
    }
}

void MainWindow::fillWindowList()
{
    // Below the four arrangement items the menu lists the open documents.
    const QList<QAction*> all = windowMenu->actions();
    // Every action past the fixed items is removed, including the separator added last time, so
    // the list never doubles up.
    for (int i = int(windowActions.size()); i < all.size(); ++i) {
        windowMenu->removeAction(all[i]);
        all[i]->deleteLater();
    }
    const QList<QMdiSubWindow*> windows = MDIArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    windowMenu->addSeparator();
    QMdiSubWindow* active = MDIArea->currentSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* w = windows[i];
        // The ampersand makes the number a mnemonic. For example, a second window titled a.htm
        // shows as "&2 a.htm", and the active window is ticked.
        QAction* item = windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(w->windowTitle()));
        item->setCheckable(true);
        item->setChecked(w == active);
        connect(item, &QAction::triggered, this, [this, w] { MDIArea->setActiveSubWindow(w); });
    }
}

// ---- mouse on the main bar and the panel

void MainWindow::picTools_MouseDown(int Index, int, int, double X, double Y)
{
    // Only a swatch of the colour bar picks a colour, and the colour is the
    // swatch's own: a click beside the swatches or on another toolbar used to
    // insert whatever the screen showed there. Every mouse button picks alike.
    if (Index != 1 || m_openDocumentCount == 0)
        return;
    // A point that falls on no swatch gives no swatch, so nothing is inserted.
    const auto swatch = ColorBar::swatchAt(X, Y);
    if (!swatch)
        return;
    DocumentWindow* form = activeDocumentWindow();
    if (!form || !form->sourceEditor)
        return;
    const auto html = Universal::htmlColorText(ColorBar::swatchColor(*swatch));
    if (!html)
        return;
    form->usingKeys = false;
    // The undo step is recorded before the colour replaces the selection, so one Undo removes it.
    form->recordUndoStep();
    form->clearRedo();
    form->hideCompletionPopup();
    form->sourceEditor->setSelText(*html);
    form->sourceEditor->setFocus();
}

void MainWindow::onToolBarGripMouseDown(int Index, int Button, int, double X, double Y)
{
    // Layout records where the grip was grabbed. The grab point is copied into lngToolBarX and
    // lngToolBarY.
    Layout.gripDown(Index, Button, X, Y);
    lngToolBarX = Layout.grabX;
    lngToolBarY = Layout.grabY;
}

void MainWindow::onToolBarGripMouseMove(int Index, int Button, int, double X, double Y)
{
    // Only a move with Button 1 drags the bar, so hovering and other buttons leave the layout
    // alone.
    if (Button != 1)
        return;
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.gripMove(Index, Button, X, Y);
    applyLayout();
    // The main bar is repainted so its etched lines show again where the toolbar was.
    mainBarPanel->update();
}

void MainWindow::onToolBarGripMouseUp(int Index, int, int, double, double)
{
    Layout.gripUp(Index);
    applyLayout();
}

void MainWindow::onPanelResizeBarMouseDown(int Button, int, double X, double Y)
{
    // Layout keeps the grab point for the resize that follows, and a copy goes to lngToolBarX and
    // lngToolBarY.
    Layout.resizeBarDown(Button, X, Y);
    lngToolBarX = Layout.grabX;
    lngToolBarY = Layout.grabY;
}

void MainWindow::onPanelResizeBarMouseMove(int Button, int, double X, double Y)
{
    // Moves without Button 1 do not resize the panel.
    if (Button != 1)
        return;
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    Layout.resizeBarMove(Button, X, Y);
    applyLayout();
}

void MainWindow::onPanelResizeBarMouseUp(int Button, int, double X, double Y)
{
    Layout.frameWidth = platform::pixelsToTwips(width());
    Layout.frameHeight = platform::pixelsToTwips(height());
    // The frame size is refreshed first because resizeBarUp works out the final panel size against
    // it.
    Layout.resizeBarUp(Button, X, Y);
    applyLayout();
}

void MainWindow::onWebsitePanelMouseMove(int, int, double X, double Y)
{
    mainStatusBar->setPanelText(4, QString());
    // Moving over the panel clears the hint, and Layout gets the position before the widgets are
    // placed again.
    Layout.panelMouseMove(X, Y);
    applyLayout();
}

void MainWindow::onPanelSplitterMouseDown(int Button, int, double X, double Y)
{
    // The splitter grab point is kept in Layout and copied into lngToolBarX and lngToolBarY.
    Layout.slideDown(Button, X, Y);
    lngToolBarX = Layout.grabX;
    lngToolBarY = Layout.grabY;
}

void MainWindow::onPanelSplitterMouseMove(int Button, int, double X, double Y)
{
    // Only a move with Button 1 slides the splitter.
    if (Button != 1)
        return;
    Layout.slideMove(Button, X, Y);
    applyLayout();
}

void MainWindow::onPanelSplitterMouseUp(int, int, double, double)
{
    // Layout ends the slide, and the lists are placed at their final sizes.
    Layout.slideUp();
    applyLayout();
}
