/*
 * Form16 is an editor window with a browser preview pane beside or below the editor, a strip of
 * four command tabs, an auto-preview box and a draggable slider between the panes. Geometry
 * travels in twips: panes() reads the widgets into a DocumentLayout::Panes, a DocumentLayout
 * function reshapes it, and apply() writes it back, with applyRightMargin run only when that
 * function returns true. Timer1 shows the start page once after Form_Load; Timer2 refreshes the
 * preview from a copy of the editor text while Check1 is ticked. Resizing and slider drags share
 * Percentage (the editor's share) and Vertical (the split direction).
 */
#include "document/Form16.h"

#include "document/PreviewCopy.h"
#include "platform/BrowserView.h"
#include "platform/Dialogs.h"
#include "platform/RichBuffer.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "document/MainWindowServices.h"
#include "platform/SettingsKeys.h"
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

// Reads a widget's pixel geometry as a twips box; place() converts the other way, so panes() and
// apply() are each other's inverse.
DocumentLayout::Box boxOf(const QWidget* w)
{
    return {pixelsToTwips(w->x()), pixelsToTwips(w->y()), pixelsToTwips(w->width()), pixelsToTwips(w->height())};
}

void place(QWidget* w, const DocumentLayout::Box& b)
{
    w->setGeometry(twipsToPixels(b.left), twipsToPixels(b.top), twipsToPixels(b.width), twipsToPixels(b.height));
}

// The stored editor share: a whole text that is a number from 0 to 100, as
// the settings dialog stores it; anything else gives the default half.
float editPercent()
{
    const QString text = settings::read(settings::prefs::EditPercent);
    const double value = vb::Val(text);
    // For example "75" gives 0.75, while "150", "-5" or "abc" each give 0.5.
    if (!vb::IsNumeric(text) || value < 0 || value > 100)
        return 0.5f;
    return float(value / 100);
}

} // namespace

Form16::Form16(QWidget* parent) : EditorWindow(parent)
{
    WebBrowser1 = platform::BrowserView::create(this);
    connect(WebBrowser1, &platform::BrowserView::navigateComplete, this, &Form16::WebBrowser1_NavigateComplete2);
    connect(WebBrowser1, &platform::BrowserView::newWindowRefused, this, &Form16::WebBrowser1_NewWindow2);
    // Shown when its first page is asked for.
    WebBrowser1->hide();

    TabStrip1 = new QWidget(this);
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
        auto* tab = new QToolButton(TabStrip1);
        tab->setText(QString::fromUtf8(captions[i]));
        tab->setIcon(style()->standardIcon(faces[i]));
        tab->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tab->setIconSize(QSize(12, 12));
        tab->setToolTip(QString::fromUtf8(tips[i]));
        tab->setAutoRaise(true);
        tab->setFocusPolicy(Qt::NoFocus);
        // The tab's position decides its command: index i+1 goes to TabStrip1_Click, so 1
        // previews, 2 opens the multi-resolution preview, 3 the visual editor and 4 toggles the
        // split.
        connect(tab, &QToolButton::clicked, this, [this, i] { TabStrip1_Click(i + 1); });
        TabStrip1Tabs << tab;
    }
    // A row at first; Form_Resize rearranges it into a column whenever Vertical is set.
    arrangeTabs(false);

    Check1 = new QCheckBox(this);
    Check1->setToolTip(QStringLiteral("AutoPreview"));
    Check1->resize(twipsToPixels(195), twipsToPixels(240));

    Timer1 = new QTimer(this);
    // The start page waits 400 ms after Form_Load starts this timer, and Timer1_Timer stops it
    // after one run.
    Timer1->setInterval(400);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Form16::Timer1_Timer);
    Timer2 = new QTimer(this);
    // The 7000 ms is replaced in Form_Load by the main window's refresh rate; starting now keeps
    // auto-preview ticking before any text changes.
    Timer2->setInterval(7000);
    connect(Timer2, &QTimer::timeout, this, &Form16::Timer2_Timer);
    Timer2->start();

    // Created without a parent, so the destructor deletes it.
    RichTextBox2 = new platform::RichBuffer;

    picSlider = new QWidget(this);
    picSlider->setCursor(Qt::SplitHCursor);
    // The slider's mouse events reach eventFilter, which turns them into the picSlider_* handlers
    // in twips.
    picSlider->installEventFilter(this);
    picSlider->hide();
    // Over the gap the tab strip and the box stay clickable.
    TabStrip1->raise();
    Check1->raise();
    picAttr->raise();
}

Form16::~Form16() { delete RichTextBox2; }

void Form16::Form_Load()
{
    EditorWindow::Form_Load();
    const QString vertical = settings::read(settings::prefs::VerticalMain);
    Vertical = vertical == QLatin1String("True");
    int rate = 7;
    if (MainWindowServices* main = MainWindowServices::instance())
        rate = main->refreshRate();
    // The interval was a 16-bit product of the rate: keep it within that.
    Timer2->setInterval(std::clamp(rate * 1000, 1000, 32767));
    Percentage = editPercent();
    Timer1->start();
}

DocumentLayout::Panes Form16::panes() const
{
    DocumentLayout::Panes p;
    p.Text1 = boxOf(Text1);
    p.WebBrowser1 = boxOf(WebBrowser1);
    p.TabStrip1 = boxOf(TabStrip1);
    p.Check1 = boxOf(Check1);
    p.picSlider = boxOf(picSlider);
    p.sliderVisible = picSlider->isVisible();
    return p;
}

bool Form16::minimized() const
{
    // Inside an MDI area the sub-window, not this widget, carries the minimized state.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? sub->isMinimized() : isMinimized();
}

void Form16::arrangeTabs(bool column)
{
    // A widget holds one layout at a time, so the old one goes before the new is installed; the
    // buttons stay children of TabStrip1 and are added again.
    delete TabStrip1->layout();
    auto* layout = new QBoxLayout(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, TabStrip1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* tab : TabStrip1Tabs)
        layout->addWidget(tab);
    layout->addStretch();
}

void Form16::apply(const DocumentLayout::Panes& p)
{
    place(Text1, p.Text1);
    place(WebBrowser1, p.WebBrowser1);
    place(TabStrip1, p.TabStrip1);
    place(Check1, p.Check1);
    place(picSlider, p.picSlider);
    picSlider->setVisible(p.sliderVisible);
    // A tabWidth of 0 or less leaves the tab sizes as they were.
    if (p.tabWidth > 0)
        for (QToolButton* tab : TabStrip1Tabs)
            tab->setFixedSize(twipsToPixels(p.tabWidth), twipsToPixels(p.tabHeight));
}

void Form16::Form_Resize()
{
    // The caret is saved here and set back after the relayout and the margin change.
    const qsizetype caret = Text1->SelStart();
    DocumentLayout::Panes p = panes();
    double margin = 0;
    // form16Resize reshapes p in place and writes the margin; the margin is applied only when it
    // returns true.
    const bool done = DocumentLayout::form16Resize(p, outerWidth(), outerHeight(), Percentage, Vertical,
                                                   minimized(), WordWrapper, margin);
    arrangeTabs(Vertical);
    // A vertical split moves the slider sideways, hence the horizontal resize cursor.
    picSlider->setCursor(Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    apply(p);
    if (done)
        applyRightMargin(margin);
    Text1->setSelStart(caret);
}

void Form16::Form_MouseMove(double x, double y)
{
    if (MainWindowServices* main = MainWindowServices::instance())
        main->StatusBar1->setPanelText(4, QString());
    DocumentLayout::Panes p = panes();
    // apply runs only when showSlider returns true.
    if (DocumentLayout::showSlider(p, Vertical, x, y, outerHeight()))
        apply(p);
}

void Form16::picSlider_MouseDown(double x, double y)
{
    // The grab point, rounded to whole twips, is kept by the main window for picSlider_MouseMove;
    // without a main window the drag measures from 0,0.
    if (MainWindowServices* main = MainWindowServices::instance())
        main->setDragGrab(QPointF(std::round(x), std::round(y)));
}

void Form16::picSlider_MouseMove(Qt::MouseButtons buttons, double x, double y)
{
    // Exactly the left button, as a drag with two buttons held is no drag.
    if (buttons != Qt::LeftButton)
        return;
    MainWindowServices* main = MainWindowServices::instance();
    const double grabX = main ? main->dragGrab().x() : 0;
    const double grabY = main ? main->dragGrab().y() : 0;
    DocumentLayout::Panes p = panes();
    double margin = 0;
    // The share goes in by reference, and the value dragSlider leaves in it becomes the new
    // Percentage.
    double share = Percentage;
    const bool done = DocumentLayout::dragSlider(p, Vertical, x, y, grabX, grabY, outerWidth(), outerHeight(),
                                                 share, WordWrapper, margin);
    Percentage = float(share);
    apply(p);
    if (done)
        applyRightMargin(margin);
    // Dragging would otherwise leave the focus away from the editor.
    Text1->setFocus();
}

void Form16::picSlider_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        DocumentLayout::Panes p = panes();
        DocumentLayout::releaseSlider(p, Vertical, outerWidth(), outerHeight());
        apply(p);
    } else if (button == Qt::RightButton) {
        // A right click toggles the split, as tab 4 does.
        Vertical = !Vertical;
        Form_Resize();
    }
}

void Form16::textChanged()
{
    // Only a stopped timer is started, so further typing does not push a pending refresh back;
    // Timer2_Timer stops it after a refresh.
    if (!Timer2->isActive())
        Timer2->start();
}

void Form16::TabStrip1_Click(int index)
{
    // The tabs are command buttons that never stay down, so there is no
    // selection to clear afterwards.
    switch (index) {
    case 1:
        previewNow();
        break;
    case 2:
        // With no text there is nothing to show in the multi-resolution preview.
        if (Text1->length() > 0)
            if (MainWindowServices* main = MainWindowServices::instance())
                main->showMultiResolutionPreview(this);
        break;
    case 3:
        if (MainWindowServices* main = MainWindowServices::instance())
            main->openVisualEditorFromPreview(this);
        break;
    case 4:
        Vertical = !Vertical;
        Form_Resize();
        break;
    default:
        break;
    }
}

void Form16::Timer1_Timer()
{
    Timer1->stop();
    MainWindowServices* main = MainWindowServices::instance();
    // With no main window or an empty start page the browser is shown without navigating.
    const QString page = main ? main->startPage() : QString();
    if (!page.isEmpty())
        WebBrowser1->navigate(page);
    WebBrowser1->show();
}

qint64 Form16::previewOffset() const
{
    // The offset comes from the page's title and vertical scroll, and is handed to
    // PreviewCopy::make with the text.
    return PreviewCopy::restoreOffset(WebBrowser1->title(), WebBrowser1->scrollY());
}

QString Form16::websiteFolder() const
{
    MainWindowServices* main = MainWindowServices::instance();
    return main ? main->managerFolder() : QString();
}

void Form16::previewNow()
{
    // A pending automatic refresh would only repeat this one.
    Timer2->stop();
    const qint64 n = previewOffset();
    if (Text1->length() == 0)
        return;
    const PreviewCopy::Copy copy =
        PreviewCopy::make(caption(), websiteFolder(), Text1->Text(), PreviewCopy::Trigger::Tab1, n);
    // MyPath takes the new path before the write, so it holds it even when the write fails.
    MyPath = copy.path;
    if (!PreviewCopy::write(copy, FileEncoding, this)) {
        // Named after the browser this program embeds.
        MsgBox(QStringLiteral("Trouble with the built-in browser"));
        return;
    }
    WebBrowser1->navigate(MyPath);
    WebBrowser1->show();
}

void Form16::Timer2_Timer()
{
    // Unticked or empty, the timer keeps running, so that ticking the box
    // refreshes at the next tick without waiting for another change.
    if (!Check1->isChecked())
        return;
    const qint64 n = previewOffset();
    if (Text1->length() == 0)
        return;
    const PreviewCopy::Copy copy =
        PreviewCopy::make(caption(), websiteFolder(), Text1->Text(), PreviewCopy::Trigger::Timer, n);
    // A failed refresh is not reported: the next change tries again.
    if (PreviewCopy::write(copy, FileEncoding, this)) {
        WebBrowser1->navigate(copy.path);
        WebBrowser1->show();
    }
    // Stopped after each refresh; the next textChanged starts it again, so one change gives at
    // most one refresh.
    Timer2->stop();
    focusEditor();
}

void Form16::focusEditor()
{
    // Only the document being worked on takes the focus: a page finishing in
    // a window behind must not pull that window to the front.
    MainWindowServices* main = MainWindowServices::instance();
    // Without a main window the editor takes the focus anyway.
    if (main && main->ActiveForm() != this)
        return;
    Text1->setFocus();
}

void Form16::WebBrowser1_NavigateComplete2(const QString&, bool) { focusEditor(); }

// The view has already refused the window; nothing else is to be done.
void Form16::WebBrowser1_NewWindow2() {}

void Form16::resizeEvent(QResizeEvent* e)
{
    EditorWindow::resizeEvent(e);
    // The panes are laid out again after the base class has handled the new size.
    Form_Resize();
}

void Form16::mouseMoveEvent(QMouseEvent* e)
{
    Form_MouseMove(pixelsToTwips(e->position().x()), pixelsToTwips(e->position().y()));
    DocumentWindow::mouseMoveEvent(e);
}

bool Form16::eventFilter(QObject* watched, QEvent* e)
{
    // Slider mouse events are consumed here; all other events go on to EditorWindow.
    if (watched == picSlider) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            picSlider_MouseDown(pixelsToTwips(me->position().x()), pixelsToTwips(me->position().y()));
            return true;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            picSlider_MouseMove(me->buttons(), pixelsToTwips(me->position().x()), pixelsToTwips(me->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease:
            picSlider_MouseUp(static_cast<QMouseEvent*>(e)->button());
            return true;
        default:
            break;
        }
    }
    return EditorWindow::eventFilter(watched, e);
}
