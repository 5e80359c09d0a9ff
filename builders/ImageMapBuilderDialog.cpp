/*
 * Lets the user click polygon corners on a picture and builds an image map from them.
 * HotspotCanvas shows the picture inside a fixed viewport that two scroll bars shift, reports each
 * press in twips and draws the clicked corners, with lines between consecutive ones, in pixels.
 * Each press appends a corner entry to a hidden list; Add Hotspot turns those corners, the URL and
 * popup title into an area entry, and OK turns the picture's file name, map name and areas into
 * markup inserted into the active document. Opening a picture resets the scroll bars, corners,
 * areas and hotspot boxes.
 */
#include "builders/ImageMapBuilderDialog.h"

#include "builders/ImageMapMarkup.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "seams/WebsiteFolders.h"

#include <QAction>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int ViewWidth = 6255;   // twips
constexpr int ViewHeight = 1935;  // twips
constexpr quint32 MarkColor = 255;

// Codes the pressed button as 1, 2 or 4 and any other as 0; the dialog's handler receives the code
// but does not use it.
int mouseButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Ors Shift as 1, Control as 2 and Alt as 4; Shift with Alt gives 5.
int shiftBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

// ---- the picture

HotspotCanvas::HotspotCanvas(QWidget* parent) : QWidget(parent) {}

void HotspotCanvas::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // A new picture drops the marks drawn on the previous one.
    eraseDrawing();
}

// Corners arrive in twips and are divided by TwipsPerPixel to paint in the canvas's pixels. A line
// is stored only when a previous corner is given, so the first corner is a lone dot and the
// outline is never closed back to it.
void HotspotCanvas::addCorner(QPointF at, std::optional<QPointF> from)
{
    const QPointF px = at / platform::TwipsPerPixel;
    m_points << px;
    if (from)
        m_lines.append({px, *from / platform::TwipsPerPixel});
    update();
}

void HotspotCanvas::eraseDrawing()
{
    m_points.clear();
    m_lines.clear();
    update();
}

void HotspotCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Picture first, then lines, then points, so the marks stay on top.
    p.drawPixmap(0, 0, m_picture);
    p.setPen(platform::valueToColor(MarkColor));
    for (const auto& [a, b] : m_lines)
        p.drawLine(a, b);
    for (const QPointF& pt : m_points)
        p.drawPoint(pt);
}

void HotspotCanvas::mousePressEvent(QMouseEvent* e)
{
    // The scroll bars move the canvas itself, so the press position is already relative to the
    // picture's top left at any scroll; it is scaled to twips for the dialog.
    const QPointF at = e->position() * platform::TwipsPerPixel;
    emit MouseDown(mouseButton(e->button()), shiftBits(e->modifiers()), at.x(), at.y());
}

// ---- the dialog

ImageMapBuilderDialog::ImageMapBuilderDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Map Builder"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    openImageAction = bar->addAction(QStringLiteral("Open Web Image"));
    outer->setMenuBar(bar);

    auto* name = new QFormLayout;
    mapNameEdit = new QLineEdit(this);
    name->addRow(QStringLiteral("Map Name:"), mapNameEdit);
    outer->addLayout(name);

    auto* view = new QGridLayout;
    pictureViewport = new QWidget(this);
    // The canvas is a child of this fixed-size viewport, which clips it; scrolling moves the
    // canvas inside it.
    pictureViewport->setFixedSize(platform::twipsToPixels(ViewWidth), platform::twipsToPixels(ViewHeight));
    pictureViewport->setAutoFillBackground(true);
    pictureCanvas = new HotspotCanvas(pictureViewport);
    // The canvas stays hidden until a picture loads, and presses are ignored while it is.
    pictureCanvas->hide();
    naturalImageLabel = new QLabel(this);
    naturalImageLabel->hide();
    pictureHScrollBar = new QScrollBar(Qt::Horizontal, this);
    pictureVScrollBar = new QScrollBar(Qt::Vertical, this);
    // Zero ranges keep both bars still until a picture sets its size.
    pictureHScrollBar->setRange(0, 0);
    pictureVScrollBar->setRange(0, 0);
    view->addWidget(pictureViewport, 0, 0);
    view->addWidget(pictureVScrollBar, 0, 1);
    view->addWidget(pictureHScrollBar, 1, 0);
    outer->addLayout(view);

    auto* coordinates = new QLabel(QStringLiteral("Coordinates"), this);
    coordinates->hide();
    cornersList = new QListWidget(this);
    // The hidden corner list stores the current hotspot's corners, one text entry per click, in
    // click order.
    cornersList->hide();

    auto* hotspot = new QFormLayout;
    urlEdit = new QLineEdit(this);
    popupTitleEdit = new QLineEdit(this);
    hotspot->addRow(QStringLiteral("URL"), urlEdit);
    hotspot->addRow(QStringLiteral("Popup Title"), popupTitleEdit);
    outer->addLayout(hotspot);

    areasList = new QListWidget(this);
    areasList->setToolTip(QStringLiteral("Lists all the created hotspots"));
    outer->addWidget(areasList);

    clearCoordinatesButton = new QPushButton(QStringLiteral("Clea&r Coordinates"), this);
    clearCoordinatesButton->setToolTip(QStringLiteral("Clears the current hotspot information"));
    addHotspotButton = new QPushButton(QStringLiteral("&Add Hotspot"), this);
    addHotspotButton->setToolTip(QStringLiteral("Adds Hotspot to list"));
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearCoordinatesButton);
    buttons->addWidget(addHotspotButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    // The window has no default button: Qt would make "Clear Coordinates" one,
    // and Return in a box would wipe the corners just clicked.
    for (QLineEdit* box : {mapNameEdit, urlEdit, popupTitleEdit})
        dialogs::keepReturnInBox(box);

    connect(openImageAction, &QAction::triggered, this, &ImageMapBuilderDialog::onOpenImageTriggered);
    connect(pictureCanvas, &HotspotCanvas::MouseDown, this, &ImageMapBuilderDialog::onPictureCanvasMouseDown);
    // valueChanged covers both a change and a drag of the thumb.
    connect(pictureHScrollBar, &QScrollBar::valueChanged, this, &ImageMapBuilderDialog::onPictureHScrollChanged);
    connect(pictureVScrollBar, &QScrollBar::valueChanged, this, &ImageMapBuilderDialog::onPictureVScrollChanged);
    connect(addHotspotButton, &QPushButton::clicked, this, &ImageMapBuilderDialog::onAddHotspotClicked);
    connect(clearCoordinatesButton, &QPushButton::clicked, this, &ImageMapBuilderDialog::onClearCoordinatesClicked);
    connect(okButton, &QPushButton::clicked, this, &ImageMapBuilderDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ImageMapBuilderDialog::onCancelClicked);
}

void ImageMapBuilderDialog::onOpenImageTriggered()
{
    platform::FileDialogOptions options;
    // The filter is given as description and pattern pairs separated by vertical bars.
    options.filter = QStringLiteral("Picture Files (*.BMP;*.GIF;*.JPG)|*.BMP;*.GIF;*.JPG| Bitmap Files (*.BMP)|*.BMP");
    if (WebsiteFolders* main = WebsiteFolders::instance())
        options.folder = main->managerFolder();
    const QStringList chosen = platform::StandardDialogs::current().openFiles(options);
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    openPicture(chosen.first());
}

bool ImageMapBuilderDialog::openPicture(const QString& path)
{
    QImage picture;
    {
        // The wait cursor covers only the read and is restored whether or not the read succeeds.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QImageReader reader(path);
        // Auto-transform applies any orientation stored in the file before the picture is shown.
        reader.setAutoTransform(true);
        picture = reader.read();
        QGuiApplication::restoreOverrideCursor();
    }
    // A picture that fails to load returns false before anything changes, so the previous picture,
    // title and hotspots stay.
    if (picture.isNull())
        return false;
    const QPixmap pixmap = QPixmap::fromImage(picture);
    naturalImageLabel->setPixmap(pixmap);
    naturalImageLabel->resize(pixmap.size());
    pictureCanvas->show();
    pictureCanvas->setPicture(pixmap);
    pictureCanvas->resize(pixmap.size());
    pictureCanvas->move(0, 0);
    // The img element names the picture that is shown; a file that failed to
    // load above never becomes its source.
    m_title = QFileInfo(path).fileName();

    // Scroll values are plain ints here, so a picture of any size opens and
    // keeps its hotspots apart from those of the picture before it.
    const int widthTwips = pixmap.width() * platform::TwipsPerPixel;
    const int heightTwips = pixmap.height() * platform::TwipsPerPixel;
    // The canvas was already put at 0,0 above; setting both bars to 0 keeps them in step with it,
    // and 0 stays valid in the new ranges, which start at 0.
    pictureHScrollBar->setValue(0);
    pictureVScrollBar->setValue(0);
    cornersList->clear();
    areasList->clear();
    urlEdit->clear();
    popupTitleEdit->clear();
    pictureHScrollBar->setRange(0, scrollMaximum(widthTwips, ViewWidth));
    pictureVScrollBar->setRange(0, scrollMaximum(heightTwips, ViewHeight));
    return true;
}

void ImageMapBuilderDialog::onPictureCanvasMouseDown(int, int, double x, double y)
{
    // Nothing can be marked until a picture is showing.
    if (!pictureCanvas->isVisibleTo(this))
        return;
    std::optional<QPointF> previous;
    // The previous corner is read back from the last list entry with cornerTwips, so the new line
    // starts at the last click, in twips like the new corner.
    if (cornersList->count() > 0)
        previous = cornerTwips(cornersList->item(cornersList->count() - 1)->text());
    cornersList->addItem(cornerEntry(x, y));
    pictureCanvas->addCorner({x, y}, previous);
}

void ImageMapBuilderDialog::onPictureHScrollChanged(int value)
{
    // The scroll value is an offset in twips; the canvas moves left by its pixel equivalent, so
    // value 0 puts the picture's left edge at the viewport's.
    pictureCanvas->move(-platform::twipsToPixels(value), pictureCanvas->y());
}

void ImageMapBuilderDialog::onPictureVScrollChanged(int value)
{
    pictureCanvas->move(pictureCanvas->x(), -platform::twipsToPixels(value));
}

QStringList ImageMapBuilderDialog::corners() const
{
    QStringList out;
    for (int i = 0; i < cornersList->count(); ++i)
        out << cornersList->item(i)->text();
    return out;
}

void ImageMapBuilderDialog::onAddHotspotClicked()
{
    const std::optional<QString> area = generateArea(corners(), urlEdit->text(), popupTitleEdit->text());
    // generateArea gives no area when it refuses the corners; the corners, URL and title then stay
    // so more corners can be added.
    if (!area) {
        showMessage(QStringLiteral("There must a least be three coordinates"));
        return;
    }
    // On success the next hotspot starts from empty corners, boxes and drawing.
    areasList->addItem(*area);
    cornersList->clear();
    urlEdit->clear();
    popupTitleEdit->clear();
    pictureCanvas->eraseDrawing();
}

void ImageMapBuilderDialog::onClearCoordinatesClicked()
{
    // Only the corners and their marks go; the URL and title stay.
    cornersList->clear();
    pictureCanvas->eraseDrawing();
}

void ImageMapBuilderDialog::onOkClicked()
{
    ImageMapFields f;
    f.pictureTitle = m_title;
    f.mapName = mapNameEdit->text();
    for (int i = 0; i < areasList->count(); ++i)
        f.areas << areasList->item(i)->text();
    const QString text = generateImageMap(f);
    accept();
    dialogs::focusActiveEditor();
    dialogs::insertIntoActiveDocument(text);
}

void ImageMapBuilderDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }
