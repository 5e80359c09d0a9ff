/*
 * Shows the file properties dialog for the file selected in the website manager. The constructor
 * builds the layout and then calls readSelectedFile, which reads the file once through
 * fileprops::readFileProperties and fills the labels and the preview. For a web picture, the
 * scroll bars' ranges are set in twips from how far the picture exceeds the 4800×2880-twip view.
 * Their handlers convert each value to pixels and move the picture label by minus that amount
 * inside the fixed viewport. showModalAndUnload shows the shared instance, or a message when the
 * file could not be read, and then destroys the instance.
 */
#include "tools/FilePropertiesDialog.h"

#include "dialogs/DialogShow.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/DesktopLauncher.h"
#include "platform/Twips.h"
#include "seams/WebsiteFolders.h"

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

FilePropertiesDialog::FilePropertiesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Properties"));
    auto* outer = new QVBoxLayout(this);

    attributesGroup = new QGroupBox(QStringLiteral("File Attributes"), this);
    auto* grid = new QGridLayout(attributesGroup);
    fieldCaptionsLabel =
        new QLabel(QStringLiteral("File Name:\nFile Size:\nFile Created:\nAttributes:"), attributesGroup);
    fieldCaptionsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nameLabel = new QLabel(attributesGroup);
    sizeLabel = new QLabel(attributesGroup);
    dateLabel = new QLabel(attributesGroup);
    attributesLabel = new QLabel(attributesGroup);
    auto* values = new QVBoxLayout;
    values->setSpacing(0);
    for (QLabel* l : {nameLabel, sizeLabel, dateLabel, attributesLabel}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values->addWidget(l);
    }
    grid->addWidget(fieldCaptionsLabel, 0, 0);
    grid->addLayout(values, 0, 1);
    grid->setColumnStretch(1, 1);
    outer->addWidget(attributesGroup);

    auto* preview = new QGridLayout;
    previewViewport = new QWidget(this);
    // The viewport is fixed at ViewWidth×ViewHeight twips converted to pixels, and the picture
    // label is clipped to it.
    previewViewport->setFixedSize(platform::twipsToPixels(ViewWidth), platform::twipsToPixels(ViewHeight));
    previewViewport->setAutoFillBackground(true);
    pictureLabel = new QLabel(previewViewport);
    notWebImageLabel = new QLabel(QStringLiteral("Not A Web Image"), previewViewport);
    QFont large = notWebImageLabel->font();
    large.setPointSize(24);
    notWebImageLabel->setFont(large);
    // The message label covers the whole viewport so that its text is centred in it.
    notWebImageLabel->setGeometry(previewViewport->rect());
    notWebImageLabel->setAlignment(Qt::AlignCenter);
    notWebImageLabel->hide();
    previewHScrollBar = new QScrollBar(Qt::Horizontal, this);
    previewVScrollBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {previewHScrollBar, previewVScrollBar}) {
        // A range of 0..0 leaves the bars unmovable until readSelectedFile finds a picture larger
        // than the view.
        bar->setRange(0, 0);
        // One arrow step moves the picture ten pixels, expressed in twips because the bars' values
        // are twips.
        bar->setSingleStep(platform::TwipsPerPixel * 10);
    }
    previewHScrollBar->setPageStep(ViewWidth);
    previewVScrollBar->setPageStep(ViewHeight);
    preview->addWidget(previewViewport, 0, 0);
    preview->addWidget(previewVScrollBar, 0, 1);
    preview->addWidget(previewHScrollBar, 1, 0);
    outer->addLayout(preview);

    auto* bottom = new QHBoxLayout;
    widthLabel = new QLabel(this);
    heightLabel = new QLabel(this);
    playFileButton = new QPushButton(QStringLiteral("Play File"), this);
    playFileButton->hide();
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setDefault(true);
    bottom->addWidget(widthLabel);
    bottom->addWidget(heightLabel);
    bottom->addStretch(1);
    bottom->addWidget(playFileButton);
    bottom->addWidget(okButton);
    outer->addLayout(bottom);

    // valueChanged covers both a finished move and dragging the thumb.
    connect(previewHScrollBar, &QScrollBar::valueChanged, this, &FilePropertiesDialog::onPreviewHScrollBarChanged);
    connect(previewVScrollBar, &QScrollBar::valueChanged, this, &FilePropertiesDialog::onPreviewVScrollBarChanged);
    connect(okButton, &QPushButton::clicked, this, &FilePropertiesDialog::onOkClicked);
    connect(playFileButton, &QPushButton::clicked, this, &FilePropertiesDialog::onPlayFileClicked);

    // The file is read during construction, so the dialog shows the selection as it was when the
    // dialog was made.
    readSelectedFile();
}

void FilePropertiesDialog::showModalAndUnload()
{
    FilePropertiesDialog& dialog = instance();
    // props_.readable stays false when no manager or no selection exists (readSelectedFile returns
    // early) or when stat fails.
    if (dialog.props_.readable)
        dialogs::showModal(dialog);
    else
        showMessage(QStringLiteral("Cannot Read File"));
    // Destroying the shared instance makes the next call build a new dialog that reads the current
    // selection again.
    delete slot().data();
}

void FilePropertiesDialog::readSelectedFile()
{
    WebsiteFolders* main = WebsiteFolders::instance();
    const std::optional<QString> selected = main ? main->managerSelectedFile() : std::nullopt;
    if (!selected)
        return;
    props_ = fileprops::readFileProperties(main->managerFolder(), *selected);

    nameLabel->setText(props_.name);
    sizeLabel->setText(props_.size);
    dateLabel->setText(props_.changed);
    attributesLabel->setText(props_.attributes);

    if (props_.picture) {
        // The label is sized to the picture's natural size, so the viewport shows only part of a
        // larger picture.
        pictureLabel->setPixmap(QPixmap::fromImage(QImageReader(props_.path).read()));
        pictureLabel->setGeometry(0, 0, props_.pixels.width(), props_.pixels.height());
        const QSize pictureTwips(props_.pixels.width() * platform::TwipsPerPixel,
                                 props_.pixels.height() * platform::TwipsPerPixel);
        // For example, a picture 6000 twips wide in the 4800-twip view gives hMax 1200; a picture
        // that fits gives 0, and its bar stays at 0.
        const fileprops::ScrollRanges r = fileprops::scrollRanges(pictureTwips, QSize(ViewWidth, ViewHeight));
        previewHScrollBar->setRange(0, r.hMax);
        previewVScrollBar->setRange(0, r.vMax);
        widthLabel->setText(fileprops::widthText(props_.pixels));
        heightLabel->setText(fileprops::heightText(props_.pixels));
    } else {
        // For a file that is not a picture, the scroll ranges stay 0 and the width and height
        // labels stay empty.
        notWebImageLabel->show();
        pictureLabel->hide();
    }
    playFileButton->setVisible(props_.playable);
}

void FilePropertiesDialog::onOkClicked() { accept(); }

void FilePropertiesDialog::onPlayFileClicked()
{
    // The desktop's own player for the file's type stands in for the media
    // player; the path goes as one argument, so blanks need no quoting.
    if (!platform::Launcher::current().open(props_.path))
        showMessage(QStringLiteral("This Windows Application is not installed on your computer"));
}

void FilePropertiesDialog::onPreviewHScrollBarChanged(int value)
{
    // The twip value is converted to pixels and negated, so a value of v shows the part of the
    // picture that starts v twips from its left edge at the viewport's left; the other axis is
    // kept.
    pictureLabel->move(-platform::twipsToPixels(value), pictureLabel->y());
}

void FilePropertiesDialog::onPreviewVScrollBarChanged(int value)
{
    pictureLabel->move(pictureLabel->x(), -platform::twipsToPixels(value));
}
