/*
 * Shows a document window's text in a browser sized to one of four screen resolutions, clipped by
 * a fixed viewport and panned by two scroll bars. The constructor builds the widgets, lays out
 * size 1 and starts a half-second timer. When the timer fires, the text is written to a preview
 * copy file and the browser is pointed at it, once. Each radio button calls layOut with its size,
 * which resizes the browser and resets both bars to 0; after that, each change of a bar's value
 * moves the browser. Sizes and bar values stay in twips and become pixels only where widgets are
 * placed.
 */
#include "tools/MultiResolutionPreviewDialog.h"

#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "document/PreviewDocumentWindow.h"
#include "document/PreviewCopy.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/RichBuffer.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "seams/WebsiteFolders.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using platform::twipsToPixels;

namespace multipreview {

// Turns size 1..4 into twips. For size 2 the browser is 800*15 = 12000 by 600*15 = 9000 twips, and
// the bars reach 12000-7455 = 4545 and 9000-4695 = 4305: the part of the page that lies outside
// the viewport. Sizes 0, 5 and any other value use row 0, the 640 x 480 size.
Layout layoutFor(int option)
{
    static constexpr int pixels[4][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    const int i = option >= 1 && option <= 4 ? option - 1 : 0;
    Layout l;
    l.browserWidth = pixels[i][0] * platform::TwipsPerPixel;
    l.browserHeight = pixels[i][1] * platform::TwipsPerPixel;
    // Scroll bar ranges were 16-bit; every size here fits, the clamp only
    // keeps a bar from a negative range.
    l.hMax = std::clamp(l.browserWidth - ViewportWidth, 0, 32767);
    l.vMax = std::clamp(l.browserHeight - ViewportHeight, 0, 32767);
    return l;
}

} // namespace multipreview

void MultiResolutionPreviewDialog::showFor(DocumentWindow* form)
{
    // The dialog is a local of this function, so it and its timer end when this function returns.
    MultiResolutionPreviewDialog w(form);
    dialogs::showModal(w);
}

MultiResolutionPreviewDialog::MultiResolutionPreviewDialog(DocumentWindow* form, QWidget* parent)
    : QDialog(parent), form_(form)
{
    using namespace multipreview;
    setWindowTitle(QStringLiteral("Multi-Resolution Preview"));
    setModal(true);

    const char* captions[] = {"640 * 480", "800 * 600", "1024 * 768", "1280 * 1024"};
    QRadioButton** options[] = {&size640Radio, &size800Radio, &size1024Radio, &size1280Radio};
    // Buttons sit 1500 twips apart, starting at the viewport's left edge. Button i lays out size i
    // + 1, which matches layoutFor's numbering.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(captions[i]), this);
        b->setGeometry(twipsToPixels(ViewportLeft + i * 1500), twipsToPixels(60), twipsToPixels(1450),
                       twipsToPixels(255));
        connect(b, &QRadioButton::clicked, this, [this, i] { layOut(i + 1); });
        *options[i] = b;
    }
    size640Radio->setChecked(true);

    viewportArea = new QWidget(this);
    viewportArea->setGeometry(twipsToPixels(ViewportLeft), twipsToPixels(ViewportTop), twipsToPixels(ViewportWidth),
                          twipsToPixels(ViewportHeight));
    pageBrowser = platform::BrowserView::create(viewportArea);

    // Each bar is 255 twips thick, one under the viewport and one to its right. The exit button
    // below them is right-aligned with the vertical bar's outer edge.
    const int bar = twipsToPixels(255);
    hScrollBar = new QScrollBar(Qt::Horizontal, this);
    hScrollBar->setGeometry(viewportArea->x(), viewportArea->y() + viewportArea->height(), viewportArea->width(), bar);
    vScrollBar = new QScrollBar(Qt::Vertical, this);
    vScrollBar->setGeometry(viewportArea->x() + viewportArea->width(), viewportArea->y(), bar, viewportArea->height());
    for (QScrollBar* s : {hScrollBar, vScrollBar}) {
        // Steps are in twips, like the bar ranges: an arrow click pans 200 twips and a page click
        // 800.
        s->setSingleStep(200);
        s->setPageStep(800);
        // Tracking on: the page follows a dragged thumb, not only its release.
        s->setTracking(true);
    }
    connect(hScrollBar, &QScrollBar::valueChanged, this, &MultiResolutionPreviewDialog::onHScrollBarChanged);
    connect(vScrollBar, &QScrollBar::valueChanged, this, &MultiResolutionPreviewDialog::onVScrollBarChanged);

    exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setGeometry(viewportArea->x() + viewportArea->width() + bar - twipsToPixels(1215),
                          hScrollBar->y() + bar + twipsToPixels(120), twipsToPixels(1215), twipsToPixels(375));
    connect(exitButton, &QPushButton::clicked, this, &MultiResolutionPreviewDialog::onExitClicked);

    // The dialog's size follows from its widgets, with 120 twips of margin right of the vertical
    // bar and below the exit button.
    setFixedSize(vScrollBar->x() + bar + twipsToPixels(120),
                 exitButton->y() + exitButton->height() + twipsToPixels(120));

    pageDelayTimer = new QTimer(this);
    pageDelayTimer->setInterval(500);
    connect(pageDelayTimer, &QTimer::timeout, this, &MultiResolutionPreviewDialog::onPageDelayTimeout);
    // Size 1 is laid out before the timer starts, so the browser already has its geometry when the
    // page is loaded into it 500 ms later.
    layOut(1);
    pageDelayTimer->start();
}

MultiResolutionPreviewDialog::~MultiResolutionPreviewDialog() = default;

void MultiResolutionPreviewDialog::layOut(int option)
{
    const multipreview::Layout l = multipreview::layoutFor(option);
    // Uses the same normalisation as layoutFor, so option() reports the size actually shown.
    option_ = option >= 1 && option <= 4 ? option : 1;
    pageBrowser->setGeometry(0, 0, twipsToPixels(l.browserWidth), twipsToPixels(l.browserHeight));
    hScrollBar->setMaximum(l.hMax);
    vScrollBar->setMaximum(l.vMax);
    hScrollBar->setValue(0);
    vScrollBar->setValue(0);
    // A value that was already 0 raises no change: place the browser anyway.
    onHScrollBarChanged();
    onVScrollBarChanged();
}

void MultiResolutionPreviewDialog::onHScrollBarChanged()
{
    // Bar values are twips, and the browser moves left by that value in pixels. At 4545 it sits at
    // x = -303, so its 800-pixel width ends at 497, the viewport's right edge.
    pageBrowser->move(-twipsToPixels(hScrollBar->value()), pageBrowser->y());
}

void MultiResolutionPreviewDialog::onVScrollBarChanged()
{
    pageBrowser->move(pageBrowser->x(), -twipsToPixels(vScrollBar->value()));
}

void MultiResolutionPreviewDialog::onPageDelayTimeout()
{
    // Stopping first makes the timer fire only once: the page is written and loaded a single time,
    // however long the dialog stays open.
    pageDelayTimer->stop();
    DocumentWindow* form = form_;
    // form_ is a QPointer, so it becomes null once the document window is destroyed; then nothing
    // is written or shown.
    if (!form)
        return;
    // The preview copy's name: never the document's own file.
    const QString path = PreviewCopy::freeCopyPath(form->caption(), WebsiteFolders::instance() ? WebsiteFolders::instance()->managerFolder()
                                                                                     : QString());
    QString text = form->sourceEditor->Text();
    // For a preview window the text is set into its preview-copy buffer and read back, so the page
    // shows what that buffer yields rather than the raw editor text.
    if (auto* previewWindow = qobject_cast<PreviewDocumentWindow*>(form)) {
        previewWindow->previewCopyBuffer->setText(text);
        text = previewWindow->previewCopyBuffer->Text();
    }
    // A byte-order mark makes the engine read the page as UTF-8, as it was
    // written. Without the file the browser would show an older page as
    // this document's.
    if (!PreviewCopy::write({path, text, PreviewCopy::copyMode(form->caption())}, platform::TextEncoding::Utf8Bom,
                            form)) {
        // After a failed write the browser is not navigated and shows nothing.
        showMessage(QStringLiteral("Cannot save file.  It may be locked or read-only."));
        return;
    }
    pageBrowser->navigate(path);
}

void MultiResolutionPreviewDialog::onExitClicked() { close(); }
