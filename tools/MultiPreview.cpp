/*
 * Previews the given document in a browser at one of four screen sizes. A fixed viewport widget
 * holds a larger browser widget, which the two scroll bars move with negative offsets. layoutFor
 * turns an option from 1 to 4 into a browser size and scroll ranges in twips, and layOut applies
 * it. A single 500 ms tick after construction writes a preview copy of the document's text and
 * navigates the browser to it.
 */
#include "tools/MultiPreview.h"

#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "document/Form16.h"
#include "document/PreviewCopy.h"
#include "platform/BrowserView.h"
#include "platform/Dialogs.h"
#include "platform/RichBuffer.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using platform::twipsToPixels;

namespace multipreview {

// Any option outside 1 to 4 falls to the first entry. Option 7 therefore gives 640 × 480 pixels,
// each side multiplied by TwipsPerPixel. The scroll maximum is the part of the browser that does
// not fit in the viewport.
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

void MultiPreview::showFor(DocumentWindow* form)
{
    MultiPreview w(form);
    dialogs::showModal(w);
}

MultiPreview::MultiPreview(DocumentWindow* form, QWidget* parent) : QDialog(parent), form_(form)
{
    using namespace multipreview;
    setWindowTitle(QStringLiteral("Multi-Resolution Preview"));
    setModal(true);

    const char* captions[] = {"640 * 480", "800 * 600", "1024 * 768", "1280 * 1024"};
    QRadioButton** options[] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(captions[i]), this);
        b->setGeometry(twipsToPixels(ViewportLeft + i * 1500), twipsToPixels(60), twipsToPixels(1450),
                       twipsToPixels(255));
        // Button i selects option i + 1, which matches the 1-based numbering of layoutFor.
        connect(b, &QRadioButton::clicked, this, [this, i] { layOut(i + 1); });
        *options[i] = b;
    }
    Option1->setChecked(true);

    Picture1 = new QWidget(this);
    Picture1->setGeometry(twipsToPixels(ViewportLeft), twipsToPixels(ViewportTop), twipsToPixels(ViewportWidth),
                          twipsToPixels(ViewportHeight));
    // The browser is a child of the viewport, so the parts outside the viewport are clipped.
    // Moving the browser to a negative position shows its right or lower part.
    WebBrowser1 = platform::BrowserView::create(Picture1);

    const int bar = twipsToPixels(255);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setGeometry(Picture1->x(), Picture1->y() + Picture1->height(), Picture1->width(), bar);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(Picture1->x() + Picture1->width(), Picture1->y(), bar, Picture1->height());
    for (QScrollBar* s : {HScroll1, VScroll1}) {
        // The steps are in twips, like the bar values, and each change is converted to pixels.
        s->setSingleStep(200);
        s->setPageStep(800);
        // Tracking on: the page follows a dragged thumb, not only its release.
        s->setTracking(true);
    }
    connect(HScroll1, &QScrollBar::valueChanged, this, &MultiPreview::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &MultiPreview::VScroll1_Change);

    Command1 = new QPushButton(QStringLiteral("E&xit"), this);
    Command1->setGeometry(Picture1->x() + Picture1->width() + bar - twipsToPixels(1215),
                          HScroll1->y() + bar + twipsToPixels(120), twipsToPixels(1215), twipsToPixels(375));
    connect(Command1, &QPushButton::clicked, this, &MultiPreview::Command1_Click);

    // The window size comes from the bar and button positions above, plus a 120-twip margin.
    setFixedSize(VScroll1->x() + bar + twipsToPixels(120), Command1->y() + Command1->height() + twipsToPixels(120));

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &MultiPreview::Timer1_Timer);
    // The first size is applied before the timer starts. The page is loaded into a browser that
    // already has its size.
    layOut(1);
    Timer1->start();
}

MultiPreview::~MultiPreview() = default;

void MultiPreview::layOut(int option)
{
    const multipreview::Layout l = multipreview::layoutFor(option);
    // An invalid option is stored as 1, the same fallback that layoutFor uses.
    option_ = option >= 1 && option <= 4 ? option : 1;
    WebBrowser1->setGeometry(0, 0, twipsToPixels(l.browserWidth), twipsToPixels(l.browserHeight));
    HScroll1->setMaximum(l.hMax);
    VScroll1->setMaximum(l.vMax);
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    // A value that was already 0 raises no change: place the browser anyway.
    HScroll1_Change();
    VScroll1_Change();
}

// The bar value is a twip offset into the page, and it becomes a negative pixel position.
void MultiPreview::HScroll1_Change() { WebBrowser1->move(-twipsToPixels(HScroll1->value()), WebBrowser1->y()); }

void MultiPreview::VScroll1_Change() { WebBrowser1->move(WebBrowser1->x(), -twipsToPixels(VScroll1->value())); }

void MultiPreview::Timer1_Timer()
{
    // Stopping the timer makes this run once. A failure is not retried.
    Timer1->stop();
    DocumentWindow* form = form_;
    if (!form)
        return;
    // The preview copy's name: never the document's own file.
    const QString path = PreviewCopy::copyPath(form->caption(), MDIform1::instance() ? MDIform1::instance()->File2.Path
                                                                                     : QString());
    QString text = form->Text1->Text();
    // For a Form16, the text is set into RichTextBox2 and read back, and the read-back text is
    // what gets written.
    if (auto* f16 = qobject_cast<Form16*>(form)) {
        f16->RichTextBox2->setText(text);
        text = f16->RichTextBox2->Text();
    }
    // A byte-order mark makes the engine read the page as UTF-8, as it was
    // written. Without the file the browser would show an older page as
    // this document's.
    if (!PreviewCopy::write({path, text}, platform::TextEncoding::Utf8Bom, form)) {
        MsgBox(QStringLiteral("Cannot save file.  It may be locked or read-only."));
        return;
    }
    // The browser loads the page only after the copy has been written.
    WebBrowser1->navigate(path);
}

// The dialog is closed, which also ends its modal loop.
void MultiPreview::Command1_Click() { close(); }
