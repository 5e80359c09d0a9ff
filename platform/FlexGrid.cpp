/*
 * A table widget that keeps column widths and row heights in twips and shows them in pixels, with
 * its own current cell (m_row, m_col) and selection corner (m_rowSel, m_colSel). Every change of
 * these goes through setCurrent or the Sel setters and then showSelection, which copies the
 * rectangle into Qt's selection model with that model's signals blocked. Cell text, colors and
 * fonts are stored on items in private roles beside the roles Qt draws, so reads return what was
 * set. The setCell setters apply to the current cell or to the whole selection depending on
 * m_fill. Mouse handling resizes columns and rows from the fixed row and column, drags the
 * selection, and reports presses and releases in twips.
 */
#include "platform/FlexGrid.h"

#include "platform/StandardDialogs.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Private roles hold values as they were set, apart from the display roles Qt draws from, so
// getters never have to convert back.
enum Role {
    TextRole = Qt::UserRole + 1,  // the text as set, CR LF line breaks kept
    ForeRole,
    BackRole,
    FontNameRole,
    FontSizeRole,
};

// A pixel is 15 twips, and a point 20: three quarters of a point per pixel.
constexpr double PointsPerPixel = 0.75;

// 8.25 points gives 11 pixels and 10 points gives 13; the result is never less than 1.
int pixelSizeOf(double points) { return std::max(1, int(std::lround(points / PointsPerPixel))); }

// Fixed cells look like headers, so that the data area reads as the table.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    explicit FixedCellDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Fixed cells get the button color unless a back color was set, and they never show the
        // selection highlight.
        const bool fixed = index.row() < m_grid->FixedRows() || index.column() < m_grid->FixedCols();
        if (fixed && !index.data(Qt::BackgroundRole).isValid())
            painter->fillRect(option.rect, option.palette.button());
        QStyleOptionViewItem opt(option);
        if (fixed)
            opt.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    FlexGrid* m_grid;
};

} // namespace

// Returns a size after rounding to whole pixels: 10 points gives 13 pixels, which reads back as
// 9.75 points.
double FlexGrid::drawableFontSize(double points) { return pixelSizeOf(points) * PointsPerPixel; }

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Zero minimum sizes let a width or height of 0 twips hide a column or row.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Per-pixel scrolling makes the scroll bar values pixels, which ColPos and RowPos turn into
    // twips.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection is ours (Row/Col to RowSel/ColSel); the view only shows it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(true);
    setItemDelegate(new FixedCellDelegate(this));
    // Tracking lets mouseMoveEvent change the cursor over resize edges while no button is held.
    viewport()->setMouseTracking(true);
    setGridFont(QStringLiteral("MS Sans Serif"), 8.25);
    setRows(2);
    setCols(2);
    setCurrent(1, 1, true);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::Scroll);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::Scroll);
    // Keyboard moves of Qt's current index become ours.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        // showSelection sets Qt's current index with the selection model's signals blocked, so
        // only real keyboard moves reach here, and they collapse the selection.
        if (now.isValid() && (now.row() != m_row || now.column() != m_col))
            setCurrent(now.row(), now.column(), true);
    });
}

// ---- shape

void FlexGrid::setRows(int rows)
{
    // At least one row more than the fixed rows is kept.
    rows = std::max(rows, m_fixedRows + 1);
    const int old = rowCount();
    setRowCount(rows);
    m_rowTwips.resize(rows);
    for (int r = old; r < rows; ++r)
        m_rowTwips[r] = DefaultRowHeight;
    // Only rows from the old count on need pixel heights; when shrinking, from equals the new
    // count and nothing is laid out.
    layoutRows(std::min(old, rows));
    // Without collapsing, this clamps the current cell and the selection corner into the new
    // shape, and emits RowColChange if the current cell had to move.
    setCurrent(m_row, m_col, false);
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, m_fixedCols + 1);
    const int old = columnCount();
    setColumnCount(cols);
    m_colTwips.resize(cols);
    for (int c = old; c < cols; ++c)
        m_colTwips[c] = DefaultColWidth;
    layoutColumns(std::min(old, cols));
    setCurrent(m_row, m_col, false);
}

void FlexGrid::setFixedRows(int n)
{
    // Fixed rows stop one short of all rows, so one scrolling row always remains.
    m_fixedRows = std::clamp(n, 0, Rows() - 1);
    viewport()->update();
}

void FlexGrid::setFixedCols(int n)
{
    m_fixedCols = std::clamp(n, 0, Cols() - 1);
    viewport()->update();
}

// ---- current cell and selection

void FlexGrid::setCurrent(int row, int col, bool collapse)
{
    // Out-of-range values are clamped, so row 9 of 5 rows becomes 4. A collapse also moves the
    // selection corner onto the cell.
    row = std::clamp(row, 0, std::max(0, Rows() - 1));
    col = std::clamp(col, 0, std::max(0, Cols() - 1));
    const bool moved = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    if (collapse) {
        m_rowSel = row;
        m_colSel = col;
    } else {
        m_rowSel = std::clamp(m_rowSel, 0, std::max(0, Rows() - 1));
        m_colSel = std::clamp(m_colSel, 0, std::max(0, Cols() - 1));
    }
    showSelection();
    // A change of the selection alone emits nothing.
    if (moved)
        emit RowColChange();
}

void FlexGrid::setRow(int row) { setCurrent(row, m_col, true); }
void FlexGrid::setCol(int col) { setCurrent(m_row, col, true); }

void FlexGrid::setRowSel(int row)
{
    // The corner moves without emitting RowColChange, and the current cell stays put.
    m_rowSel = std::clamp(row, 0, Rows() - 1);
    showSelection();
}

void FlexGrid::setColSel(int col)
{
    m_colSel = std::clamp(col, 0, Cols() - 1);
    showSelection();
}

void FlexGrid::showSelection()
{
    QItemSelectionModel* sel = selectionModel();
    const QModelIndex current = model()->index(m_row, m_col);
    QSignalBlocker block(sel);
    // The rectangle spans the current cell and the corner in either order: row 5 with RowSel 2
    // selects rows 2 to 5.
    sel->select(QItemSelection(model()->index(std::min(m_row, m_rowSel), std::min(m_col, m_colSel)),
                               model()->index(std::max(m_row, m_rowSel), std::max(m_col, m_colSel))),
                QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves Qt's current index without touching the selection just made.
    sel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    viewport()->update();
}

template <class F> void FlexGrid::forTargets(F f)
{
    // FillStyle::Single targets only the current cell; any other style fills every cell of the
    // selection rectangle.
    if (m_fill == FillStyle::Single) {
        f(m_row, m_col);
        return;
    }
    for (int r = std::min(m_row, m_rowSel); r <= std::max(m_row, m_rowSel); ++r)
        for (int c = std::min(m_col, m_colSel); c <= std::max(m_col, m_colSel); ++c)
            f(r, c);
}

void FlexGrid::setCellText(const QString& text) { forTargets([&](int r, int c) { setTextMatrix(r, c, text); }); }
void FlexGrid::setCellForeColor(quint32 v) { forTargets([&](int r, int c) { setCellForeColorAt(r, c, v); }); }
void FlexGrid::setCellBackColor(quint32 v) { forTargets([&](int r, int c) { setCellBackColorAt(r, c, v); }); }
void FlexGrid::setCellFontName(const QString& n) { forTargets([&](int r, int c) { setCellFontNameAt(r, c, n); }); }
void FlexGrid::setCellFontSize(double p) { forTargets([&](int r, int c) { setCellFontSizeAt(r, c, p); }); }
void FlexGrid::setCellPicture(const QPixmap& p) { forTargets([&](int r, int c) { setCellPictureAt(r, c, p); }); }
void FlexGrid::setCellAlignment(Qt::Alignment a) { forTargets([&](int r, int c) { setCellAlignmentAt(r, c, a); }); }

// ---- cells

bool FlexGrid::inGrid(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }

QTableWidgetItem* FlexGrid::cellItem(int row, int col)
{
    if (!inGrid(row, col))
        return nullptr;
    QTableWidgetItem* it = QTableWidget::item(row, col);
    // Items are made on first write, enabled and selectable but not editable. Positions outside
    // the grid give nullptr, so setters ignore them.
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, col, it);
    }
    return it;
}

const QTableWidgetItem* FlexGrid::cellItemAt(int row, int col) const
{
    // Never creates an item; a cell without one reads as empty text, color 0 and the grid font.
    return inGrid(row, col) ? QTableWidget::item(row, col) : nullptr;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* it = cellItemAt(row, col);
    return it ? it->data(TextRole).toString() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = cellItem(row, col)) {
        it->setData(TextRole, text);
        QString shown = text;
        // The shown text has CR LF turned into LF, while TextMatrix keeps returning the text as
        // set: "a\r\nb" shows as two lines, a and b.
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        it->setData(Qt::DisplayRole, shown);
    }
}

quint32 FlexGrid::cellForeColorAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItemAt(row, col);
    return it ? it->data(ForeRole).toUInt() : 0;
}

void FlexGrid::setCellForeColorAt(int row, int col, quint32 value)
{
    if (QTableWidgetItem* it = cellItem(row, col)) {
        // Only the low 24 bits are kept, so 0xFF123456 is stored and read back as 0x123456.
        value &= 0xFFFFFF;
        it->setData(ForeRole, value);
        it->setData(Qt::ForegroundRole, QBrush(valueToColor(value)));
    }
}

quint32 FlexGrid::cellBackColorAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItemAt(row, col);
    return it ? it->data(BackRole).toUInt() : 0;
}

void FlexGrid::setCellBackColorAt(int row, int col, quint32 value)
{
    if (QTableWidgetItem* it = cellItem(row, col)) {
        value &= 0xFFFFFF;
        it->setData(BackRole, value);
        // A back color of 0 removes the background instead of painting one, so a fixed cell falls
        // back to the button color; reading it still gives 0.
        it->setData(Qt::BackgroundRole, value ? QVariant(QBrush(valueToColor(value))) : QVariant());
    }
}

QString FlexGrid::cellFontNameAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItemAt(row, col);
    const QVariant v = it ? it->data(FontNameRole) : QVariant();
    // Cells without a font name of their own use the grid font's name.
    return v.isValid() ? v.toString() : m_fontName;
}

void FlexGrid::setCellFontNameAt(int row, int col, const QString& name)
{
    if (QTableWidgetItem* it = cellItem(row, col)) {
        it->setData(FontNameRole, name);
        applyFont(row, col);
    }
}

double FlexGrid::cellFontSizeAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItemAt(row, col);
    const QVariant v = it ? it->data(FontSizeRole) : QVariant();
    return v.isValid() ? v.toDouble() : m_fontSize;
}

void FlexGrid::setCellFontSizeAt(int row, int col, double points)
{
    if (QTableWidgetItem* it = cellItem(row, col)) {
        // Stored as the drawable size, so cellFontSizeAt returns 9.75 after a setting of 10.
        it->setData(FontSizeRole, drawableFontSize(points));
        applyFont(row, col);
    }
}

void FlexGrid::applyFont(int row, int col)
{
    QTableWidgetItem* it = cellItem(row, col);
    // Name and size each fall back to the grid font, so setting only a name keeps the grid size.
    // The resulting font is fixed on the item, and later setGridFont calls leave it as it is.
    QFont f(cellFontNameAt(row, col));
    f.setPixelSize(pixelSizeOf(cellFontSizeAt(row, col)));
    it->setData(Qt::FontRole, f);
}

QPixmap FlexGrid::cellPictureAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItemAt(row, col);
    return it ? it->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

void FlexGrid::setCellPictureAt(int row, int col, const QPixmap& picture)
{
    if (QTableWidgetItem* it = cellItem(row, col))
        it->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

Qt::Alignment FlexGrid::cellAlignmentAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItemAt(row, col);
    return it ? Qt::Alignment(it->data(Qt::TextAlignmentRole).toInt()) : Qt::Alignment();
}

void FlexGrid::setCellAlignmentAt(int row, int col, Qt::Alignment alignment)
{
    if (QTableWidgetItem* it = cellItem(row, col))
        it->setData(Qt::TextAlignmentRole, alignment ? QVariant(int(alignment)) : QVariant());
}

void FlexGrid::setGridFont(const QString& name, double points)
{
    m_fontName = name;
    // m_fontSize holds the drawable size that cells without a size of their own report.
    m_fontSize = drawableFontSize(points);
    QFont f(name);
    f.setPixelSize(pixelSizeOf(points));
    setFont(f);
}

// Deletes every item, so text, colors, fonts and pictures go, while the shape, sizes, current cell
// and selection stay.
void FlexGrid::Clear() { clearContents(); }

// ---- sizes and positions

int FlexGrid::ColWidth(int col) const { return col >= 0 && col < m_colTwips.size() ? m_colTwips[col] : 0; }
int FlexGrid::RowHeight(int row) const { return row >= 0 && row < m_rowTwips.size() ? m_rowTwips[row] : 0; }

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_colTwips.size())
        return;
    // Negative sizes become 0. Later columns are laid out again because their pixel edges depend
    // on all the widths before them.
    m_colTwips[col] = std::max(0, twips);
    layoutColumns(col);
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= m_rowTwips.size())
        return;
    m_rowTwips[row] = std::max(0, twips);
    layoutRows(row);
}

qint64 FlexGrid::ColPos(int col) const
{
    qint64 pos = 0;
    for (int c = 0; c < std::min<qsizetype>(col, m_colTwips.size()); ++c)
        pos += m_colTwips[c];
    // The sum of the widths of the columns before col, less the horizontal scroll offset in twips;
    // a col past the end gives the total width.
    return pos - qint64(horizontalScrollBar()->value()) * TwipsPerPixel;
}

qint64 FlexGrid::RowPos(int row) const
{
    qint64 pos = 0;
    for (int r = 0; r < std::min<qsizetype>(row, m_rowTwips.size()); ++r)
        pos += m_rowTwips[r];
    return pos - qint64(verticalScrollBar()->value()) * TwipsPerPixel;
}

// Each edge sits at its twip position rounded to a pixel; a section's pixel
// width is the difference of its two edges.
void FlexGrid::layoutColumns(int from)
{
    qint64 start = 0;
    for (int c = 0; c < from && c < m_colTwips.size(); ++c)
        start += m_colTwips[c];
    for (int c = std::max(from, 0); c < m_colTwips.size(); ++c) {
        const qint64 end = start + m_colTwips[c];
        // With 15 twips a pixel, two columns of 100 twips have edges at 0, 7 and 13 pixels, so
        // their widths are 7 and 6, and the total matches 200 twips instead of growing to 14.
        QTableView::setColumnWidth(c, int(std::llround(end / double(TwipsPerPixel)) -
                                          std::llround(start / double(TwipsPerPixel))));
        start = end;
    }
}

void FlexGrid::layoutRows(int from)
{
    qint64 start = 0;
    for (int r = 0; r < from && r < m_rowTwips.size(); ++r)
        start += m_rowTwips[r];
    for (int r = std::max(from, 0); r < m_rowTwips.size(); ++r) {
        const qint64 end = start + m_rowTwips[r];
        QTableView::setRowHeight(r, int(std::llround(end / double(TwipsPerPixel)) -
                                        std::llround(start / double(TwipsPerPixel))));
        start = end;
    }
}

// ---- mouse

QPoint FlexGrid::cellAt(const QPoint& p) const
{
    const int r = rowAt(p.y());
    const int c = columnAt(p.x());
    // rowAt and columnAt give -1 outside the cells; the point returned holds (column, row).
    return r < 0 || c < 0 ? QPoint(-1, -1) : QPoint(c, r);
}

// A line of the fixed row (between columns) or of the fixed column (between
// rows) within two pixels of the pointer; -1 when none.
int FlexGrid::resizeEdgeAt(const QPoint& p, Qt::Orientation& orientation) const
{
    if (!allowUserResizing)
        return -1;
    const int r = rowAt(p.y());
    const int c = columnAt(p.x());
    // Column edges are grabbed only inside a fixed row, and row edges only inside a fixed column;
    // the first edge found from the left or top wins.
    if (r >= 0 && r < m_fixedRows) {
        for (int col = 0; col < Cols(); ++col) {
            const int edge = columnViewportPosition(col) + columnWidth(col);
            if (std::abs(p.x() - edge) <= 2) {
                orientation = Qt::Horizontal;
                return col;
            }
        }
    }
    if (c >= 0 && c < m_fixedCols) {
        for (int row = 0; row < Rows(); ++row) {
            const int edge = rowViewportPosition(row) + rowHeight(row);
            if (std::abs(p.y() - edge) <= 2) {
                orientation = Qt::Vertical;
                return row;
            }
        }
    }
    return -1;
}

namespace {
int buttonOf(Qt::MouseButtons b)
{
    // Bit masks: left is 1, right 2 and middle 4. shiftOf gives Shift 1, Ctrl 2 and Alt 4 in the
    // same way, so Shift with Ctrl is 3.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
} // namespace

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Coordinates are reported relative to the whole grid widget, not its viewport, and converted
    // to twips.
    const QPoint onGrid = viewport()->mapTo(this, p);
    Qt::Orientation dir;
    const int edge = e->button() == Qt::LeftButton ? resizeEdgeAt(p, dir) : -1;
    if (edge >= 0) {
        m_resizing = edge;
        m_resizeDir = dir;
        m_resizeStartPx = dir == Qt::Horizontal ? p.x() : p.y();
        m_resizeStartTwips = dir == Qt::Horizontal ? ColWidth(edge) : RowHeight(edge);
    } else if (e->button() == Qt::LeftButton) {
        const QPoint cell = cellAt(p);
        // A press on a fixed cell, or outside the cells, neither moves the current cell nor starts
        // a drag selection.
        if (cell.x() >= m_fixedCols && cell.y() >= m_fixedRows) {
            m_pressed = true;
            setCurrent(cell.y(), cell.x(), true);
        }
        setFocus(Qt::MouseFocusReason);
    }
    // Emitted for every button, after the grid has handled the press.
    emit MouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), onGrid.x() * double(TwipsPerPixel),
                   onGrid.y() * double(TwipsPerPixel));
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (m_resizing >= 0) {
        // The new size is the start size plus the pointer's travel: dragging 10 pixels right adds
        // 150 twips at 15 twips a pixel.
        const int moved = ((m_resizeDir == Qt::Horizontal ? p.x() : p.y()) - m_resizeStartPx) * TwipsPerPixel;
        if (m_resizeDir == Qt::Horizontal)
            setColWidth(m_resizing, m_resizeStartTwips + moved);
        else
            setRowHeight(m_resizing, m_resizeStartTwips + moved);
        return;
    }
    if (m_pressed && (e->buttons() & Qt::LeftButton)) {
        const QPoint cell = cellAt(p);
        // Dragging moves only the selection corner; the current cell stays where the press put it.
        if (cell.x() >= m_fixedCols && cell.y() >= m_fixedRows
            && (cell.y() != m_rowSel || cell.x() != m_colSel)) {
            m_rowSel = cell.y();
            m_colSel = cell.x();
            showSelection();
        }
        return;
    }
    if (e->buttons() == Qt::NoButton) {
        Qt::Orientation dir;
        if (resizeEdgeAt(p, dir) >= 0)
            viewport()->setCursor(dir == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
        else
            viewport()->unsetCursor();
    }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint onGrid = viewport()->mapTo(this, e->position().toPoint());
    // A Click needs a left press that started on a data cell, and it follows MouseUp.
    const bool click = m_pressed && e->button() == Qt::LeftButton;
    m_resizing = -1;
    m_pressed = false;
    emit MouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), onGrid.x() * double(TwipsPerPixel),
                 onGrid.y() * double(TwipsPerPixel));
    if (click)
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The double-click itself does not move the current cell, and it is reported for fixed cells
    // too.
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}

} // namespace platform
