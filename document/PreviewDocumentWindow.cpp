/*
 * Runs a document window that shows an editor beside or above an embedded browser, with a strip of
 * four command tabs, an AutoPreview box and a draggable splitter bar. Geometry goes through
 * DocumentLayout in twips: panes() reads each widget's box, a layout function changes the boxes,
 * and apply() writes them back. A preview is built by PreviewCopy::make() from the editor's text
 * and the browser's current scroll offset, written to disk for this window, then opened in the
 * browser. firstPageTimer shows a start page once after loadInitialState(), and previewDelayTimer
 * drives the automatic refresh while AutoPreview is ticked.
 */
#include "document/PreviewDocumentWindow.h"

#include "document/PreviewCopy.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/RichBuffer.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "platform/NumberText.h"
#include "seams/DocumentsHost.h"
#include "seams/EditorHost.h"
#include "seams/PreviewTools.h"
#include "seams/WebsiteFolders.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

// Converts the widget's pixel geometry into a layout box in twips, in the order left, top, width,
// height.
DocumentLayout::Box boxOf(const QWidget* w)
{
    return {pixelsToTwips(w->x()), pixelsToTwips(w->y()), pixelsToTwips(w->width()), pixelsToTwips(w->height())};
}

// The reverse of boxOf(): the layout's twips go back to pixel geometry.
void place(QWidget* w, const DocumentLayout::Box& b)
{
    w->setGeometry(twipsToPixels(b.left), twipsToPixels(b.top), twipsToPixels(b.width), twipsToPixels(b.height));
}

// The stored editor share: a whole text that is a number from 0 to 100, as
// the settings dialog stores it; anything else gives the default half.
float editPercent()
{
    const QString text = settings::read(settings::prefs::EditPercent);
    const double value = numbertext::leadingNumber(text);
    // Traced: "25" gives 0.25, while "150", "-5" or "abc" each give the default 0.5.
    if (!numbertext::isNumber(text) || value < 0 || value > 100)
        return 0.5f;
    return float(value / 100);
}

} // namespace

PreviewDocumentWindow::PreviewDocumentWindow(QWidget* parent) : EditorWindow(parent)
{
    previewBrowser = platform::BrowserView::create(this);
    connect(previewBrowser, &platform::BrowserView::navigateComplete, this, &PreviewDocumentWindow::onPreviewNavigateComplete);
    connect(previewBrowser, &platform::BrowserView::newWindowRefused, this, &PreviewDocumentWindow::onPreviewNewWindow);
    // Shown when its first page is asked for.
    previewBrowser->hide();

    previewTabStrip = new QWidget(this);
    // tips, faces and captions are read by the same index, so each needs one entry per tab, four
    // in all, to match the loop below.
    const char* tips[] = {"Previews the HTML Document", "Opens Multi-Resolution Preview",
                          "Launches Visual QV, a WYSIWYG editor.",
                          "Shifts Between A Vertical and Horizontal Split of the Editing and Preview Panes."};
    // The tabs are as small as the layout makes them (one row of 500 twips
    // each, or a column 200 twips wide): pictures fit where words are cut.
    const QStyle::StandardPixmap faces[] = {QStyle::SP_MediaPlay, QStyle::SP_FileDialogListView,
                                            QStyle::SP_FileDialogContentsView,
                                            QStyle::SP_ToolBarHorizontalExtensionButton};
    const char* captions[] = {"Preview", "Multi", "Visual", "Split"};
    for (int i = 0; i < 4; ++i) {
        auto* tab = new QToolButton(previewTabStrip);
        tab->setText(QString::fromUtf8(captions[i]));
        tab->setIcon(style()->standardIcon(faces[i]));
        tab->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tab->setIconSize(QSize(12, 12));
        tab->setToolTip(QString::fromUtf8(tips[i]));
        tab->setAutoRaise(true);
        tab->setFocusPolicy(Qt::NoFocus);
        // The lambda passes i + 1 so that the tabs reach onPreviewTabClicked() as 1 to 4, the
        // numbers its switch expects.
        connect(tab, &QToolButton::clicked, this, [this, i] { onPreviewTabClicked(i + 1); });
        previewTabs << tab;
    }
    // The tabs start as a row; arrangePanes() later picks a row or a column from Vertical.
    arrangeTabs(false);

    autoPreviewCheck = new QCheckBox(this);
    autoPreviewCheck->setToolTip(QStringLiteral("AutoPreview"));
    autoPreviewCheck->resize(twipsToPixels(195), twipsToPixels(240));

    firstPageTimer = new QTimer(this);
    // The timer is only set up here; loadInitialState() starts it, and it fires once, 400 ms
    // later.
    firstPageTimer->setInterval(400);
    firstPageTimer->setSingleShot(true);
    connect(firstPageTimer, &QTimer::timeout, this, &PreviewDocumentWindow::onFirstPageTimeout);
    previewDelayTimer = new QTimer(this);
    // 7000 ms matches the default rate of 7 seconds; loadInitialState() replaces it with the
    // configured rate.
    previewDelayTimer->setInterval(7000);
    connect(previewDelayTimer, &QTimer::timeout, this, &PreviewDocumentWindow::onPreviewDelayTimeout);
    // The timer starts now and repeats. onPreviewDelayTimeout() stops it only after a refresh it
    // wrote, and textChanged() starts it again.
    previewDelayTimer->start();

    // A raw pointer with no parent; the destructor deletes it.
    previewCopyBuffer = new platform::RichBuffer;

    splitterBar = new QWidget(this);
    splitterBar->setCursor(Qt::SplitHCursor);
    // The splitter's mouse events go to eventFilter(), which turns them into the onSplitter*
    // calls.
    splitterBar->installEventFilter(this);
    // Stays hidden until the layout's showSlider() reports that it should be visible.
    splitterBar->hide();
    // Over the gap the tab strip and the box stay clickable.
    previewTabStrip->raise();
    autoPreviewCheck->raise();
    // The completion popup comes from EditorWindow; it is raised too, so that it stays above the
    // panes.
    completionPopup->raise();
}

PreviewDocumentWindow::~PreviewDocumentWindow() { delete previewCopyBuffer; }

void PreviewDocumentWindow::loadInitialState()
{
    EditorWindow::loadInitialState();
    const QString vertical = settings::read(settings::prefs::VerticalMain);
    // Only the exact text "True" gives the vertical split; anything else, an empty setting
    // included, gives the horizontal one.
    Vertical = vertical == QLatin1String("True");
    int rate = 7;
    if (PreviewTools* tools = PreviewTools::instance())
        rate = tools->refreshRate();
    // The interval was a 16-bit product of the rate: keep it within that.
    previewDelayTimer->setInterval(std::clamp(rate * 1000, 1000, 32767));
    Percentage = editPercent();
    // The first page is asked for only once the stored settings are in place.
    firstPageTimer->start();
}

DocumentLayout::Panes PreviewDocumentWindow::panes() const
{
    DocumentLayout::Panes p;
    p.sourceEditor = boxOf(sourceEditor);
    p.previewBrowser = boxOf(previewBrowser);
    p.previewTabStrip = boxOf(previewTabStrip);
    p.autoPreviewCheck = boxOf(autoPreviewCheck);
    p.splitterBar = boxOf(splitterBar);
    // Visibility is read back as well, so that apply() keeps the splitter shown or hidden as it
    // found it.
    p.sliderVisible = splitterBar->isVisible();
    return p;
}

bool PreviewDocumentWindow::minimized() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Inside an MDI area the frame is the subwindow, so its state decides; a free-standing window
    // answers for itself.
    return sub ? sub->isMinimized() : isMinimized();
}

void PreviewDocumentWindow::arrangeTabs(bool column)
{
    // A widget holds only one layout, so the old one is deleted before the new one is installed;
    // the tab buttons stay children of the strip.
    delete previewTabStrip->layout();
    auto* layout = new QBoxLayout(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, previewTabStrip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* tab : previewTabs)
        layout->addWidget(tab);
    // The stretch packs the tabs at the start of the row or column.
    layout->addStretch();
}

void PreviewDocumentWindow::apply(const DocumentLayout::Panes& p)
{
    place(sourceEditor, p.sourceEditor);
    place(previewBrowser, p.previewBrowser);
    place(previewTabStrip, p.previewTabStrip);
    place(autoPreviewCheck, p.autoPreviewCheck);
    place(splitterBar, p.splitterBar);
    splitterBar->setVisible(p.sliderVisible);
    // Tab sizes are changed only when the layout gave a positive width; otherwise the buttons keep
    // their size.
    if (p.tabWidth > 0)
        for (QToolButton* tab : previewTabs)
            tab->setFixedSize(twipsToPixels(p.tabWidth), twipsToPixels(p.tabHeight));
}

void PreviewDocumentWindow::arrangePanes()
{
    // The caret is saved here and restored at the end, so that re-placing the editor leaves it
    // where the user had it.
    const qsizetype caret = sourceEditor->SelStart();
    DocumentLayout::Panes p = panes();
    double margin = 0;
    // The layout fills in p and margin; done tells whether margin is to be applied to the editor.
    const bool done = DocumentLayout::layoutPreviewWindow(p, outerWidth(), outerHeight(), Percentage, Vertical,
                                                          minimized(), WordWrapper, margin);
    arrangeTabs(Vertical);
    // The splitter's cursor follows the direction of the split.
    splitterBar->setCursor(Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    apply(p);
    if (done)
        applyRightMargin(margin);
    sourceEditor->setSelStart(caret);
}

void PreviewDocumentWindow::onWindowMouseMove(double x, double y)
{
    if (EditorHost* editorHost = EditorHost::instance())
        editorHost->statusPanels()->setPanelText(4, QString());
    DocumentLayout::Panes p = panes();
    // apply() runs only when showSlider() reports a change to the boxes.
    if (DocumentLayout::showSlider(p, Vertical, x, y, outerHeight()))
        apply(p);
}

void PreviewDocumentWindow::onSplitterMouseDown(double x, double y)
{
    if (EditorHost* editorHost = EditorHost::instance())
        editorHost->setDragGrab(QPointF(std::round(x), std::round(y)));
}

void PreviewDocumentWindow::onSplitterMouseMove(Qt::MouseButtons buttons, double x, double y)
{
    // Exactly the left button, as a drag with two buttons held is no drag.
    if (buttons != Qt::LeftButton)
        return;
    EditorHost* editorHost = EditorHost::instance();
    // With no EditorHost the grab point counts as 0, 0.
    const double grabX = editorHost ? editorHost->dragGrab().x() : 0;
    const double grabY = editorHost ? editorHost->dragGrab().y() : 0;
    DocumentLayout::Panes p = panes();
    double margin = 0;
    // dragSlider() reads and updates the editor's share; storing it back in Percentage lets a
    // later arrangePanes() keep the dragged split.
    double share = Percentage;
    const bool done = DocumentLayout::dragSlider(p, Vertical, x, y, grabX, grabY, outerWidth(), outerHeight(),
                                                 share, WordWrapper, margin);
    Percentage = float(share);
    apply(p);
    if (done)
        applyRightMargin(margin);
    sourceEditor->setFocus();
}

void PreviewDocumentWindow::onSplitterMouseUp(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        DocumentLayout::Panes p = panes();
        // Releasing the left button ends the drag. The right button flips the split, as tab 4
        // does.
        DocumentLayout::releaseSlider(p, Vertical, outerWidth(), outerHeight());
        apply(p);
    } else if (button == Qt::RightButton) {
        Vertical = !Vertical;
        arrangePanes();
    }
}

void PreviewDocumentWindow::textChanged()
{
    // The timer is started only when it is idle, so further typing does not push the refresh back.
    // With a 7000 ms delay, changes at 0 s and at 5 s refresh at 7 s.
    if (!previewDelayTimer->isActive())
        previewDelayTimer->start();
}

void PreviewDocumentWindow::onPreviewTabClicked(int index)
{
    // The tabs are command buttons that never stay down, so there is no
    // selection to clear afterwards.
    switch (index) {
    case 1:
        previewNow();
        break;
    case 2:
        // Multi-resolution preview is offered only when the editor holds some text.
        if (sourceEditor->length() > 0)
            if (PreviewTools* tools = PreviewTools::instance())
                tools->showMultiResolutionPreview(this);
        break;
    case 3:
        if (PreviewTools* tools = PreviewTools::instance())
            tools->openVisualEditorFromPreview(this);
        break;
    case 4:
        Vertical = !Vertical;
        arrangePanes();
        break;
    default:
        break;
    }
}

void PreviewDocumentWindow::onFirstPageTimeout()
{
    firstPageTimer->stop();
    PreviewTools* tools = PreviewTools::instance();
    const QString page = tools ? tools->startPage() : QString();
    // With no start page, the browser is still shown, blank.
    if (!page.isEmpty())
        previewBrowser->navigate(page);
    previewBrowser->show();
}

qint64 PreviewDocumentWindow::previewOffset() const
{
    return PreviewCopy::restoreOffset(previewBrowser->title(), previewBrowser->scrollY());
}

QString PreviewDocumentWindow::websiteFolder() const
{
    WebsiteFolders* folders = WebsiteFolders::instance();
    return folders ? folders->managerFolder() : QString();
}

void PreviewDocumentWindow::previewNow()
{
    // A pending automatic refresh would only repeat this one.
    previewDelayTimer->stop();
    // The offset is read before the empty check. An empty editor writes nothing and leaves the
    // shown page as it is.
    const qint64 n = previewOffset();
    if (sourceEditor->length() == 0)
        return;
    const PreviewCopy::Copy copy =
        PreviewCopy::make(caption(), websiteFolder(), sourceEditor->Text(), PreviewCopy::Trigger::Tab1, n);
    MyPath = copy.path;
    // Passing this as owner lets PreviewCopy remove the copy when this window closes.
    if (!PreviewCopy::write(copy, FileEncoding, this, FileCharset)) {
        // Named after the browser this program embeds.
        showMessage(QStringLiteral("Trouble with the built-in browser"));
        return;
    }
    previewBrowser->navigate(MyPath);
    previewBrowser->show();
}

void PreviewDocumentWindow::onPreviewDelayTimeout()
{
    // Unticked or empty, the timer keeps running, so that ticking the box
    // refreshes at the next tick without waiting for another change.
    if (!autoPreviewCheck->isChecked())
        return;
    // As in previewNow(), an empty editor returns before the timer is stopped, so the timer keeps
    // ticking.
    const qint64 n = previewOffset();
    if (sourceEditor->length() == 0)
        return;
    const PreviewCopy::Copy copy =
        PreviewCopy::make(caption(), websiteFolder(), sourceEditor->Text(), PreviewCopy::Trigger::Timer, n);
    // A failed refresh is not reported: the next change tries again.
    if (PreviewCopy::write(copy, FileEncoding, this, FileCharset)) {
        // copy.path is used directly here, and MyPath is left unchanged.
        previewBrowser->navigate(copy.path);
        previewBrowser->show();
    }
    // Stopping after each refresh gives one refresh per burst of edits; the next textChanged()
    // restarts the timer.
    previewDelayTimer->stop();
    focusEditor();
}

void PreviewDocumentWindow::focusEditor()
{
    // Only the document being worked on takes the focus: a page finishing in
    // a window behind must not pull that window to the front.
    DocumentsHost* host = DocumentsHost::instance();
    // With no DocumentsHost, the editor takes the focus anyway.
    if (host && host->activeDocumentWindow() != this)
        return;
    sourceEditor->setFocus();
}

void PreviewDocumentWindow::onPreviewNavigateComplete(const QString&, bool) { focusEditor(); }

// The view has already refused the window; nothing else is to be done.
void PreviewDocumentWindow::onPreviewNewWindow() {}

void PreviewDocumentWindow::resizeEvent(QResizeEvent* e)
{
    EditorWindow::resizeEvent(e);
    // Each resize lays out the panes again from Percentage and Vertical.
    arrangePanes();
}

void PreviewDocumentWindow::mouseMoveEvent(QMouseEvent* e)
{
    // Positions are converted to twips before the layout sees them; the event still goes on to
    // DocumentWindow.
    onWindowMouseMove(pixelsToTwips(e->position().x()), pixelsToTwips(e->position().y()));
    DocumentWindow::mouseMoveEvent(e);
}

bool PreviewDocumentWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == splitterBar) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            onSplitterMouseDown(pixelsToTwips(me->position().x()), pixelsToTwips(me->position().y()));
            // Returning true keeps the splitter's own widget handling from seeing these three
            // mouse events.
            return true;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            onSplitterMouseMove(me->buttons(), pixelsToTwips(me->position().x()), pixelsToTwips(me->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease:
            onSplitterMouseUp(static_cast<QMouseEvent*>(e)->button());
            return true;
        default:
            break;
        }
    }
    // Every other event, and every event of other objects, goes to EditorWindow's filter.
    return EditorWindow::eventFilter(watched, e);
}
