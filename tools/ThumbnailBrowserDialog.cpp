#include "tools/ThumbnailBrowserDialog.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "dialogs/ImageDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/NumberText.h"
#include "seams/DocumentsHost.h"
#include "seams/WebsiteFolders.h"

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

ThumbnailBrowserDialog::ThumbnailBrowserDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Thumbnail Browser"));
    auto* layout = new QVBoxLayout(this);

    thumbnailGrid = new platform::FlexGrid(this);
    thumbnailGrid->setFixedRows(0);
    thumbnailGrid->setFixedCols(0);
    thumbnailGrid->setRows(3);
    thumbnailGrid->allowUserResizing = false;
    thumbnailGrid->setItemDelegateForRow(0, new CentreTopPicture(thumbnailGrid));
    layout->addWidget(thumbnailGrid, 1);

    auto* buttons = new QHBoxLayout;
    insertImageButton = new QPushButton(QStringLiteral("&Insert Image"), this);
    exitButton = new QPushButton(QStringLiteral("&Exit"), this);
    buttons->addStretch(1);
    buttons->addWidget(insertImageButton);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);

    m_loader = new QTimer(this);
    m_loader->setInterval(0);
    connect(m_loader, &QTimer::timeout, this, &ThumbnailBrowserDialog::loadSomeThumbnails);

    connect(insertImageButton, &QPushButton::clicked, this, &ThumbnailBrowserDialog::onInsertImageClicked);
    connect(exitButton, &QPushButton::clicked, this, &ThumbnailBrowserDialog::onExitClicked);
    connect(thumbnailGrid, &platform::FlexGrid::DblClick, this, &ThumbnailBrowserDialog::onThumbnailGridDoubleClicked);

    // Four thumbnails across and the three rows without a vertical scroll bar.
    resize(4 * (thumbnails::CellTwips / 15) + 40,
           (thumbnails::CellTwips + NameRowTwips + SizeRowTwips) / 15 + 80);
}

void ThumbnailBrowserDialog::showSitePictures()
{
    WebsiteFolders* site = WebsiteFolders::instance();
    pictureFiles.Path = site ? site->managerFolder() : QString();
    pictureFiles.names = thumbnails::pictureFiles(pictureFiles.Path);

    const int count = int(pictureFiles.names.size());
    thumbnailGrid->setCols(count);
    // The grid keeps one column at least; a folder without pictures shows none.
    thumbnailGrid->setColumnHidden(0, count == 0);
    thumbnailGrid->setRowHeight(0, thumbnails::CellTwips);
    thumbnailGrid->setRowHeight(1, NameRowTwips);
    thumbnailGrid->setRowHeight(2, SizeRowTwips);
    for (int c = 0; c < thumbnailGrid->Cols(); ++c)
        thumbnailGrid->setColWidth(c, thumbnails::CellTwips);

    m_pending.clear();
    for (int i = 0; i < count; ++i) {
        thumbnailGrid->setCellAlignmentAt(0, i, CentreTop);
        // A file that holds no readable picture is passed over: its column
        // stays empty.
        const auto picture = thumbnails::measure(pictureFiles.Path, pictureFiles.names[i]);
        if (!picture)
            continue;
        thumbnailGrid->setCellAlignmentAt(1, i, CentreTop);
        thumbnailGrid->setTextMatrix(1, i, picture->name);
        thumbnailGrid->setCellAlignmentAt(2, i, CentreTop);
        thumbnailGrid->setTextMatrix(2, i, thumbnails::sizeText(picture->bytes, picture->pixels));
        m_pending.append({i, *picture});
    }
    // The last file's column is current, as the loading leaves it.
    thumbnailGrid->setRow(0);
    thumbnailGrid->setCol(std::max(0, count - 1));
    if (!m_pending.isEmpty())
        m_loader->start();
}

void ThumbnailBrowserDialog::placeThumbnail(int index)
{
    const Pending item = m_pending[index];
    const QImage image = thumbnails::thumbnail(item.picture);
    if (image.isNull()) {
        // The header read but the picture does not: empty like any other
        // unreadable file.
        thumbnailGrid->setTextMatrix(1, item.col, QString());
        thumbnailGrid->setTextMatrix(2, item.col, QString());
        return;
    }
    thumbnailGrid->setCellPictureAt(0, item.col, QPixmap::fromImage(image));
}

void ThumbnailBrowserDialog::loadSomeThumbnails()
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

void ThumbnailBrowserDialog::finishThumbnails()
{
    for (int i = 0; i < m_pending.size(); ++i)
        placeThumbnail(i);
    m_pending.clear();
    m_loader->stop();
}

void ThumbnailBrowserDialog::onInsertImageClicked()
{
    DocumentsHost* host = DocumentsHost::instance();
    if (!host || host->openDocumentCount() == 0) {
        showMessage(QStringLiteral("No Document Open"));
        return;
    }
    if (pictureFiles.names.isEmpty())
        return;
    m_handedOn = thumbnailGrid->TextMatrix(1, thumbnailGrid->Col());
    m_handOn = true;
    accept();
}

void ThumbnailBrowserDialog::onThumbnailGridDoubleClicked() { onInsertImageClicked(); }

void ThumbnailBrowserDialog::onExitClicked() { reject(); }

void ThumbnailBrowserDialog::done(int result)
{
    m_loader->stop();
    dialogs::enableMainWindow();
    QDialog::done(result);
}

void ThumbnailBrowserDialog::launch()
{
    QString name;
    bool handOn = false;
    {
        ThumbnailBrowserDialog browser;
        browser.showSitePictures();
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
