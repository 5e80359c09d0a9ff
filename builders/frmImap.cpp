/*
 * Lets the user click corners onto a picture and gathers them into hotspot area tags for an image
 * map. ImapPicture shows the pixmap and reports each press in twips; frmImap records the corner as
 * text in the hidden List2 and has the picture draw it, joined by a line to the corner before. Add
 * Hotspot passes List2's corners with the URL and popup title to generateArea and moves the
 * resulting tag into List1, and OK hands List1, the map name and the picture's file title to
 * generateImageMap. The scroll bars count in twips and slide the picture inside the fixed viewing
 * area.
 */
#include "builders/frmImap.h"

#include "builders/ImageMapMarkup.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"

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

// The viewing area's size in twips; Picture1 is fixed to it and the scroll ranges are measured
// against it.
constexpr int ViewWidth = 6255;   // twips
constexpr int ViewHeight = 1935;  // twips
constexpr quint32 MarkColor = 255;

// Codes for the MouseDown signal; any other button is 0.
int mouseButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Each held modifier adds its own bit, so Shift with Ctrl gives 1 | 2 = 3.
int shiftBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

// ---- the picture

ImapPicture::ImapPicture(QWidget* parent) : QWidget(parent) {}

void ImapPicture::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    eraseDrawing();
}

void ImapPicture::addCorner(QPointF at, std::optional<QPointF> from)
{
    // Corners arrive in twips but are kept in pixels, the unit the painter draws in; `from` is
    // converted the same way.
    const QPointF px = at / platform::TwipsPerPixel;
    m_points << px;
    if (from)
        m_lines.append({px, *from / platform::TwipsPerPixel});
    update();
}

void ImapPicture::eraseDrawing()
{
    m_points.clear();
    m_lines.clear();
    update();
}

void ImapPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is painted first so the outline lines and corner points sit on top of it.
    p.drawPixmap(0, 0, m_picture);
    p.setPen(platform::valueToColor(MarkColor));
    for (const auto& [a, b] : m_lines)
        p.drawLine(a, b);
    for (const QPointF& pt : m_points)
        p.drawPoint(pt);
}

void ImapPicture::mousePressEvent(QMouseEvent* e)
{
    // The position is taken on the picture widget itself, which moves as the view scrolls, so the
    // coordinates are relative to the picture, not the viewing area.
    const QPointF at = e->position() * platform::TwipsPerPixel;
    emit MouseDown(mouseButton(e->button()), shiftBits(e->modifiers()), at.x(), at.y());
}

// ---- the dialog

frmImap::frmImap(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Map Builder"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    mnuOpen = bar->addAction(QStringLiteral("Open Web Image"));
    outer->setMenuBar(bar);

    auto* name = new QFormLayout;
    Text2 = new QLineEdit(this);
    name->addRow(QStringLiteral("Map Name:"), Text2);
    outer->addLayout(name);

    auto* view = new QGridLayout;
    Picture1 = new QWidget(this);
    Picture1->setFixedSize(platform::twipsToPixels(ViewWidth), platform::twipsToPixels(ViewHeight));
    Picture1->setAutoFillBackground(true);
    // Picture2 is a child of Picture1, so moving it to negative offsets scrolls it and Picture1
    // clips what lies outside.
    Picture2 = new ImapPicture(Picture1);
    Picture2->hide();
    Image1 = new QLabel(this);
    Image1->hide();
    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    VScroll2 = new QScrollBar(Qt::Vertical, this);
    // With no picture there is nothing to scroll.
    HScroll2->setRange(0, 0);
    VScroll2->setRange(0, 0);
    view->addWidget(Picture1, 0, 0);
    view->addWidget(VScroll2, 0, 1);
    view->addWidget(HScroll2, 1, 0);
    outer->addLayout(view);

    auto* coordinates = new QLabel(QStringLiteral("Coordinates"), this);
    coordinates->hide();
    List2 = new QListWidget(this);
    List2->hide();

    auto* hotspot = new QFormLayout;
    txtURL = new QLineEdit(this);
    txtPop = new QLineEdit(this);
    hotspot->addRow(QStringLiteral("URL"), txtURL);
    hotspot->addRow(QStringLiteral("Popup Title"), txtPop);
    outer->addLayout(hotspot);

    List1 = new QListWidget(this);
    List1->setToolTip(QStringLiteral("Lists all the created hotspots"));
    outer->addWidget(List1);

    Command4 = new QPushButton(QStringLiteral("Clea&r Coordinates"), this);
    Command4->setToolTip(QStringLiteral("Clears the current hotspot information"));
    Command3 = new QPushButton(QStringLiteral("&Add Hotspot"), this);
    Command3->setToolTip(QStringLiteral("Adds Hotspot to list"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    outer->addLayout(buttons);

    connect(mnuOpen, &QAction::triggered, this, &frmImap::mnuOpen_Click);
    connect(Picture2, &ImapPicture::MouseDown, this, &frmImap::Picture2_MouseDown);
    // valueChanged covers both a change and a drag of the thumb.
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmImap::HScroll2_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &frmImap::VScroll2_Change);
    connect(Command3, &QPushButton::clicked, this, &frmImap::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmImap::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmImap::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmImap::Command2_Click);
}

void frmImap::mnuOpen_Click()
{
    platform::FileDialogOptions options;
    options.filter = QStringLiteral("Picture Files (*.BMP;*.GIF;*.JPG)|*.BMP;*.GIF;*.JPG| Bitmap Files (*.BMP)|*.BMP");
    if (MDIform1* main = MDIform1::instance())
        options.folder = main->File2.Path;
    const QStringList chosen = platform::Dialogs::current().openFiles(options);
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    openPicture(chosen.first());
}

bool frmImap::openPicture(const QString& path)
{
    QImage picture;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QImageReader reader(path);
        // Orientation data in the file is applied, so the picture appears turned the way it is
        // meant to be shown.
        reader.setAutoTransform(true);
        picture = reader.read();
        QGuiApplication::restoreOverrideCursor();
    }
    // A failed read returns before any widget, list or title is touched.
    if (picture.isNull())
        return false;
    const QPixmap pixmap = QPixmap::fromImage(picture);
    Image1->setPixmap(pixmap);
    Image1->resize(pixmap.size());
    Picture2->show();
    Picture2->setPicture(pixmap);
    Picture2->resize(pixmap.size());
    Picture2->move(0, 0);
    // The img element names the picture that is shown; a file that failed to
    // load above never becomes its source.
    m_title = QFileInfo(path).fileName();

    // Scroll values are plain ints here, so a picture of any size opens and
    // keeps its hotspots apart from those of the picture before it.
    const int widthTwips = pixmap.width() * platform::TwipsPerPixel;
    const int heightTwips = pixmap.height() * platform::TwipsPerPixel;
    // Resetting the values first moves the picture back to the origin through the change handlers
    // before the new ranges apply.
    HScroll2->setValue(0);
    VScroll2->setValue(0);
    // Corners, hotspots and hotspot texts of the earlier picture are dropped.
    List2->clear();
    List1->clear();
    txtURL->clear();
    txtPop->clear();
    HScroll2->setRange(0, scrollMaximum(widthTwips, ViewWidth));
    VScroll2->setRange(0, scrollMaximum(heightTwips, ViewHeight));
    return true;
}

void frmImap::Picture2_MouseDown(int, int, double x, double y)
{
    // Presses before any picture has been opened are ignored.
    if (!Picture2->isVisibleTo(this))
        return;
    std::optional<QPointF> previous;
    // The previous corner is read back from the last List2 entry, so each click is joined to the
    // one before; the first click of a hotspot draws only a point.
    if (List2->count() > 0)
        previous = cornerTwips(List2->item(List2->count() - 1)->text());
    List2->addItem(cornerEntry(x, y));
    Picture2->addCorner({x, y}, previous);
}

void frmImap::HScroll2_Change(int value)
{
    // A scroll value in twips becomes a negative pixel offset, sliding the picture left or up.
    Picture2->move(-platform::twipsToPixels(value), Picture2->y());
}

void frmImap::VScroll2_Change(int value)
{
    Picture2->move(Picture2->x(), -platform::twipsToPixels(value));
}

QStringList frmImap::corners() const
{
    QStringList out;
    for (int i = 0; i < List2->count(); ++i)
        out << List2->item(i)->text();
    return out;
}

void frmImap::Command3_Click()
{
    const std::optional<QString> area = generateArea(corners(), txtURL->text(), txtPop->text());
    // With no area from generateArea the corners stay, so more can be added.
    if (!area) {
        MsgBox(QStringLiteral("There must a least be three coordinates"));
        return;
    }
    // After a hotspot is added, its corners, URL, popup title and outline are cleared; the map
    // name and picture stay.
    List1->addItem(*area);
    List2->clear();
    txtURL->clear();
    txtPop->clear();
    Picture2->eraseDrawing();
}

void frmImap::Command4_Click()
{
    // Only the corners and outline go; the URL and popup title are kept.
    List2->clear();
    Picture2->eraseDrawing();
}

void frmImap::Command1_Click()
{
    ImageMapFields f;
    f.pictureTitle = m_title;
    f.mapName = Text2->text();
    for (int i = 0; i < List1->count(); ++i)
        f.areas << List1->item(i)->text();
    const QString text = generateImageMap(f);
    accept();
    dialogs::focusActiveEditor();
    dialogs::insertIntoActiveDocument(text);
}

void frmImap::Command2_Click() { dialogs::rejectAndFocusEditor(this); }
