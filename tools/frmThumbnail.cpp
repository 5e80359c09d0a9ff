#include "tools/frmThumbnail.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "dialogs/ImageDialog.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "shell/MDIform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int NameRowTwips = 300;
constexpr int SizeRowTwips = 475;
constexpr Qt::Alignment CentreTop = Qt::AlignHCenter | Qt::AlignTop;

// Time given to decoding per turn of the event loop: short enough that the
// window still scrolls and answers clicks while the rest arrive.
constexpr qint64 DecodeSliceMs = 30;

// The grid draws a cell's picture beside its text, centred in height; a
// thumbnail sits centred at the top of its cell instead.
class CentreTopPicture : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background(option);
        initStyleOption(&background, index);
        background.icon = QIcon();
        background.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        if (picture.isNull())
            return;
        const QRect cell = option.rect;
        const QPoint at(cell.left() + (cell.width() - picture.width()) / 2, cell.top());
        painter->save();
        painter->setClipRect(cell);
        painter->drawPixmap(at, picture);
        painter->restore();
    }
};

} // namespace

frmThumbnail::frmThumbnail(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Thumbnail Browser"));
    auto* layout = new QVBoxLayout(this);

    Grid1 = new platform::FlexGrid(this);
    Grid1->setFixedRows(0);
    Grid1->setFixedCols(0);
    Grid1->setRows(3);
    Grid1->allowUserResizing = false;
    Grid1->setItemDelegateForRow(0, new CentreTopPicture(Grid1));
    layout->addWidget(Grid1, 1);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&Insert Image"), this);
    Command2 = new QPushButton(QStringLiteral("&Exit"), this);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    m_loader = new QTimer(this);
    m_loader->setInterval(0);
    connect(m_loader, &QTimer::timeout, this, &frmThumbnail::loadSomeThumbnails);

    connect(Command1, &QPushButton::clicked, this, &frmThumbnail::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmThumbnail::Command2_Click);
    connect(Grid1, &platform::FlexGrid::DblClick, this, &frmThumbnail::Grid1_DblClick);

    // Four thumbnails across and the three rows without a vertical scroll bar.
    resize(4 * (thumbnails::CellTwips / 15) + 40,
           (thumbnails::CellTwips + NameRowTwips + SizeRowTwips) / 15 + 80);
}

void frmThumbnail::Form_Load()
{
    MDIform1* main = MDIform1::instance();
    File1.Path = main ? main->File2.Path : QString();
    File1.names = thumbnails::pictureFiles(File1.Path);

    const int count = int(File1.names.size());
    Grid1->setCols(count);
    // The grid keeps one column at least; a folder without pictures shows none.
    Grid1->setColumnHidden(0, count == 0);
    Grid1->setRowHeight(0, thumbnails::CellTwips);
    Grid1->setRowHeight(1, NameRowTwips);
    Grid1->setRowHeight(2, SizeRowTwips);
    for (int c = 0; c < Grid1->Cols(); ++c)
        Grid1->setColWidth(c, thumbnails::CellTwips);

    m_pending.clear();
    for (int i = 0; i < count; ++i) {
        Grid1->setCellAlignmentAt(0, i, CentreTop);
        // A file that holds no readable picture is passed over: its column
        // stays empty.
        const auto picture = thumbnails::measure(File1.Path, File1.names[i]);
        if (!picture)
            continue;
        Grid1->setCellAlignmentAt(1, i, CentreTop);
        Grid1->setTextMatrix(1, i, picture->name);
        Grid1->setCellAlignmentAt(2, i, CentreTop);
        Grid1->setTextMatrix(2, i, thumbnails::sizeText(picture->bytes, picture->pixels));
        m_pending.append({i, *picture});
    }
    // The last file's column is current, as the loading leaves it.
    Grid1->setRow(0);
    Grid1->setCol(std::max(0, count - 1));
    if (!m_pending.isEmpty())
        m_loader->start();
}

void frmThumbnail::placeThumbnail(int index)
{
    const Pending item = m_pending[index];
    const QImage image = thumbnails::thumbnail(item.picture);
    if (image.isNull()) {
        // The header read but the picture does not: empty like any other
        // unreadable file.
        Grid1->setTextMatrix(1, item.col, QString());
        Grid1->setTextMatrix(2, item.col, QString());
        return;
    }
    Grid1->setCellPictureAt(0, item.col, QPixmap::fromImage(image));
}

void frmThumbnail::loadSomeThumbnails()
{
    QElapsedTimer slice;
    slice.start();
    int done = 0;
    while (done < m_pending.size() && (done == 0 || slice.elapsed() < DecodeSliceMs))
        placeThumbnail(done++);
    m_pending.remove(0, done);
    if (m_pending.isEmpty())
        m_loader->stop();
}

void frmThumbnail::finishThumbnails()
{
    for (int i = 0; i < m_pending.size(); ++i)
        placeThumbnail(i);
    m_pending.clear();
    m_loader->stop();
}

void frmThumbnail::Command1_Click()
{
    MDIform1* main = MDIform1::instance();
    if (!main || vb::Val(main->Text5->text()) == 0) {
        MsgBox(QStringLiteral("No Document Open"));
        return;
    }
    if (File1.names.isEmpty())
        return;
    m_handedOn = Grid1->TextMatrix(1, Grid1->Col());
    m_handOn = true;
    accept();
}

void frmThumbnail::Grid1_DblClick() { Command1_Click(); }

void frmThumbnail::Command2_Click() { reject(); }

void frmThumbnail::done(int result)
{
    m_loader->stop();
    dialogs::enableMainWindow();
    QDialog::done(result);
}

void frmThumbnail::launch()
{
    QString name;
    bool handOn = false;
    {
        frmThumbnail browser;
        browser.Form_Load();
        dialogs::showModal(browser);
        handOn = browser.m_handOn;
        name = browser.m_handedOn;
    }
    // The browser is gone before the image dialog opens, so the image dialog
    // inserts into the document that is active then.
    if (!handOn)
        return;
    ImageDialog::instance().urlEdit->setText(name);
    ImageDialog::showModalAndUnload();
}
