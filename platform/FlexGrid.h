#pragma once
// An editable grid addressed the way the builders address it: fixed header
// rows and columns are ordinary cells at the low indices (row 0, column 0), a
// current cell (Row, Col) with a selection that stretches to (RowSel, ColSel),
// per-cell text and formats, and sizes and positions in twips.
//
// Cell setters act on the current cell, or on every cell of the selection
// when the fill style is Repeat. The *At accessors address one cell directly.
//
// Sizes are kept in twips exactly as set (a 1900-twip column stays 1900, not
// 127 pixels); on screen each column edge is drawn at its twip position
// rounded to a pixel, so long rows of columns do not drift.
#include <QPixmap>
#include <QString>
#include <QTableWidget>
#include <QVector>

namespace platform {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class FillStyle { Single, Repeat };

    static constexpr int DefaultColWidth = 960;   // twips
    static constexpr int DefaultRowHeight = 300;  // twips

    explicit FlexGrid(QWidget* parent = nullptr);

    // ---- shape (a count below the fixed count, or below 1, is raised to it)
    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // ---- current cell and selection. Setting Row or Col collapses the
    // selection onto the current cell; values are clamped into the grid.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);

    FillStyle fillStyle() const { return m_fill; }
    void setFillStyle(FillStyle style) { m_fill = style; }

    // ---- the grid's own font, which cells without a font of their own show
    void setGridFont(const QString& name, double points);
    QString gridFontName() const { return m_fontName; }
    double gridFontSize() const { return m_fontSize; }

    // ---- current cell (setters follow the fill style)
    QString CellText() const { return TextMatrix(m_row, m_col); }
    void setCellText(const QString& text);
    quint32 CellForeColor() const { return cellForeColorAt(m_row, m_col); }
    void setCellForeColor(quint32 value);
    quint32 CellBackColor() const { return cellBackColorAt(m_row, m_col); }
    void setCellBackColor(quint32 value);
    QString CellFontName() const { return cellFontNameAt(m_row, m_col); }
    void setCellFontName(const QString& name);
    double CellFontSize() const { return cellFontSizeAt(m_row, m_col); }
    void setCellFontSize(double points);
    QPixmap CellPicture() const { return cellPictureAt(m_row, m_col); }
    void setCellPicture(const QPixmap& picture);
    Qt::Alignment CellAlignment() const { return cellAlignmentAt(m_row, m_col); }
    void setCellAlignment(Qt::Alignment alignment);

    // ---- any cell; out-of-range cells read as empty and ignore writes
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Text colour; 0 is black and also "never set".
    quint32 cellForeColorAt(int row, int col) const;
    void setCellForeColorAt(int row, int col, quint32 value);
    // Background colour; 0 means none (the grid's own background).
    quint32 cellBackColorAt(int row, int col) const;
    void setCellBackColorAt(int row, int col, quint32 value);
    QString cellFontNameAt(int row, int col) const;
    void setCellFontNameAt(int row, int col, const QString& name);
    // Reads back the size the cell is drawn in: whole pixels, so a size set
    // as 10 points reads 9.75.
    double cellFontSizeAt(int row, int col) const;
    void setCellFontSizeAt(int row, int col, double points);
    QPixmap cellPictureAt(int row, int col) const;
    void setCellPictureAt(int row, int col, const QPixmap& picture);
    Qt::Alignment cellAlignmentAt(int row, int col) const;
    void setCellAlignmentAt(int row, int col, Qt::Alignment alignment);

    // ---- sizes and positions in twips; positions are relative to the
    // grid's top-left corner as it is scrolled. Use these, not Qt's pixel
    // sizes: setRowHeight here takes twips. Change the shape through
    // setRows/setCols so that every row and column keeps a twip size.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    qint64 ColPos(int col) const;
    qint64 RowPos(int row) const;

    // Empties the text and formats of every cell; shape and sizes stay.
    void Clear();

    // Whether the user may drag the lines of the fixed row and column.
    bool allowUserResizing = true;

    // The cell at a point of the viewport, or (-1, -1).
    QPoint cellAt(const QPoint& viewportPos) const;

    // Rounds a point size to what the grid can draw (whole pixels).
    static double drawableFontSize(double points);

signals:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt;
    // x and y in twips from the grid's top-left corner.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();
    void RowColChange();
    void Scroll();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QTableWidgetItem* cellItem(int row, int col);
    const QTableWidgetItem* cellItemAt(int row, int col) const;
    bool inGrid(int row, int col) const;
    template <class F> void forTargets(F f);
    void applyFont(int row, int col);
    void layoutColumns(int from);
    void layoutRows(int from);
    void showSelection();
    void setCurrent(int row, int col, bool collapse);
    int resizeEdgeAt(const QPoint& viewportPos, Qt::Orientation& orientation) const;

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
    FillStyle m_fill = FillStyle::Single;
    QString m_fontName;
    double m_fontSize = 8.25;
    QVector<int> m_colTwips;
    QVector<int> m_rowTwips;
    bool m_pressed = false;
    // A line being dragged: index of the column or row, its orientation and
    // the pointer position where the drag started.
    int m_resizing = -1;
    Qt::Orientation m_resizeDir = Qt::Horizontal;
    int m_resizeStartPx = 0;
    int m_resizeStartTwips = 0;
};

} // namespace platform
