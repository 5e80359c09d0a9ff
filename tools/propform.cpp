/*
 * Builds the file properties dialog and fills it from the file selected in the main window's
 * second file list. The constructor lays out the attribute labels, a fixed-size preview area with
 * two scroll bars, and the OK and Play buttons. It then calls Form_Load, which reads everything
 * into props_ once. The scroll bars hold twips, and their change handlers turn each value into a
 * negative pixel offset of Image1 inside Picture1, so the picture slides under the visible area.
 */
#include "tools/propform.h"

#include "dialogs/DialogShow.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/Shell.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

propform::propform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Properties"));
    auto* outer = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("File Attributes"), this);
    auto* grid = new QGridLayout(Frame1);
    // One label carries all four captions on separate lines; the four value labels below are
    // stacked with zero spacing so each lines up beside its caption.
    Label1 = new QLabel(QStringLiteral("File Name:\nFile Size:\nFile Created:\nAttributes:"), Frame1);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4 = new QLabel(Frame1);
    Label5 = new QLabel(Frame1);
    Label6 = new QLabel(Frame1);
    lblattrib = new QLabel(Frame1);
    auto* values = new QVBoxLayout;
    values->setSpacing(0);
    for (QLabel* l : {Label4, Label5, Label6, lblattrib}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values->addWidget(l);
    }
    grid->addWidget(Label1, 0, 0);
    grid->addLayout(values, 0, 1);
    grid->setColumnStretch(1, 1);
    outer->addWidget(Frame1);

    auto* preview = new QGridLayout;
    Picture1 = new QWidget(this);
    // The preview is fixed at the view size, so a larger picture is clipped by Picture1 and only
    // reachable through the scroll bars.
    Picture1->setFixedSize(platform::twipsToPixels(ViewWidth), platform::twipsToPixels(ViewHeight));
    Picture1->setAutoFillBackground(true);
    Image1 = new QLabel(Picture1);
    Label9 = new QLabel(QStringLiteral("Not A Web Image"), Picture1);
    QFont large = Label9->font();
    large.setPointSize(24);
    Label9->setFont(large);
    // Must follow setFixedSize: the notice takes the preview's rectangle at this moment so that it
    // covers all of it.
    Label9->setGeometry(Picture1->rect());
    Label9->setAlignment(Qt::AlignCenter);
    Label9->hide();
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        // An empty range until Form_Load knows a picture's size; for a file that is not a picture
        // the bars stay at zero and do not scroll.
        bar->setRange(0, 0);
        bar->setSingleStep(platform::TwipsPerPixel * 10);
    }
    // A page step of one view width or height moves the picture by a full visible area per page
    // click.
    HScroll1->setPageStep(ViewWidth);
    VScroll1->setPageStep(ViewHeight);
    preview->addWidget(Picture1, 0, 0);
    preview->addWidget(VScroll1, 0, 1);
    preview->addWidget(HScroll1, 1, 0);
    outer->addLayout(preview);

    auto* bottom = new QHBoxLayout;
    Label7 = new QLabel(this);
    Label8 = new QLabel(this);
    cmdPlaySound = new QPushButton(QStringLiteral("Play File"), this);
    cmdPlaySound->hide();
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setDefault(true);
    bottom->addWidget(Label7);
    bottom->addWidget(Label8);
    bottom->addStretch(1);
    bottom->addWidget(cmdPlaySound);
    bottom->addWidget(Command1);
    outer->addLayout(bottom);

    // valueChanged covers both a finished move and dragging the thumb.
    connect(HScroll1, &QScrollBar::valueChanged, this, &propform::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &propform::VScroll1_Change);
    connect(Command1, &QPushButton::clicked, this, &propform::Command1_Click);
    connect(cmdPlaySound, &QPushButton::clicked, this, &propform::cmdPlaySound_Click);

    Form_Load();
}

void propform::showModalAndUnload()
{
    propform& dialog = instance();
    // An unreadable file gets a message box instead of the dialog; the instance is deleted on both
    // paths.
    if (dialog.props_.readable)
        dialogs::showModal(dialog);
    else
        MsgBox(QStringLiteral("Cannot Read File"));
    delete slot().data();
}

void propform::Form_Load()
{
    MDIform1* main = MDIform1::instance();
    // Without the main window or its file list, props_ keeps its default values and the labels
    // stay empty.
    if (!main || !main->File2.List)
        return;
    props_ = fileprops::readFileProperties(main->File2.Path, main->File2.List->FileName());

    Label4->setText(props_.name);
    Label5->setText(props_.size);
    Label6->setText(props_.changed);
    lblattrib->setText(props_.attributes);

    if (props_.picture) {
        Image1->setPixmap(QPixmap::fromImage(QImageReader(props_.path).read()));
        Image1->setGeometry(0, 0, props_.pixels.width(), props_.pixels.height());
        // The picture's size goes from pixels into twips so it is in the same unit as ViewWidth
        // and ViewHeight when the scroll ranges are worked out.
        const QSize pictureTwips(props_.pixels.width() * platform::TwipsPerPixel,
                                 props_.pixels.height() * platform::TwipsPerPixel);
        const fileprops::ScrollRanges r = fileprops::scrollRanges(pictureTwips, QSize(ViewWidth, ViewHeight));
        HScroll1->setRange(0, r.hMax);
        VScroll1->setRange(0, r.vMax);
        Label7->setText(fileprops::widthText(props_.pixels));
        Label8->setText(fileprops::heightText(props_.pixels));
    } else {
        Label9->show();
        Image1->hide();
    }
    cmdPlaySound->setVisible(props_.playable);
}

void propform::Command1_Click() { accept(); }

void propform::cmdPlaySound_Click()
{
    // The desktop's own player for the file's type stands in for the media
    // player; the path goes as one argument, so blanks need no quoting.
    if (!platform::Shell::current().open(props_.path))
        MsgBox(QStringLiteral("This Windows Application is not installed on your computer"));
}

// A bar value of v twips shifts the picture left by the pixel equivalent of v; value 0 puts its
// left edge back at the preview's edge.
void propform::HScroll1_Change(int value) { Image1->move(-platform::twipsToPixels(value), Image1->y()); }

void propform::VScroll1_Change(int value) { Image1->move(Image1->x(), -platform::twipsToPixels(value)); }
