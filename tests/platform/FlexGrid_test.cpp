/*
 * Checks the grid control and its cell editor. The grid's shape clamps rows, columns and the
 * current cell. Sizes are kept exactly in twips (15 to a pixel here) and rounded only on screen.
 * The fill style decides whether cell setters reach the whole selection. Mouse presses, drags and
 * fixed-row line drags set the current cell, extend the selection or resize a column. GridEditor
 * copies the current cell into a plain text box, writes edits back as CR LF text, and places the
 * box over the cell.
 */
#include "platform/FlexGrid.h"
#include "platform/GridEditor.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using platform::FlexGrid;

namespace {

// A 4 x 4 grid (3 x 3 data cells) shown in a container, columns 1000 twips
// and rows 300 twips so that cell (r, c) of the viewport is easy to hit.
struct Shown {
    QWidget host;
    // The grid is parented to host, so it is deleted with it. Members are built in declaration
    // order, so host already exists here.
    FlexGrid* grid = new FlexGrid(&host);
    Shown()
    {
        host.resize(400, 300);
        grid->setGeometry(0, 0, 400, 300);
        // 1500 twips a column and 450 a row give 100 × 30 pixels at 15 twips a pixel. Row 0 and
        // column 0 are the fixed ones.
        grid->setRows(4);
        grid->setCols(4);
        for (int c = 0; c < 4; ++c)
            grid->setColWidth(c, 1500);  // 100 pixels
        for (int r = 0; r < 4; ++r)
            grid->setRowHeight(r, 450);  // 30 pixels
        // The host is shown so that the viewport has real geometry for the mouse events.
        host.show();
    }
    // Example: cell (2, 1) is hit at (150, 75).
    QPoint centre(int row, int col) const { return QPoint(col * 100 + 50, row * 30 + 15); }
};

} // namespace

// Shrinking from 5 × 4 to 3 × 3 clamps the current cell (4, 3) to the last cell (2, 2) and drops
// the cells outside. Growing back gives those cells empty text and default sizes.
TEST(FlexGrid, ShapeKeepsCellsAndClampsTheCurrentCell)
{
    FlexGrid g;
    g.setRows(5);
    g.setCols(4);
    g.setTextMatrix(2, 2, QStringLiteral("kept"));
    g.setTextMatrix(4, 3, QStringLiteral("dropped"));
    g.setRow(4);
    g.setCol(3);
    g.setRows(3);
    g.setCols(3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("kept"));
    g.setRows(5);
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(4, 3), QString()) << "a removed cell comes back empty";
    EXPECT_EQ(g.ColWidth(3), FlexGrid::DefaultColWidth);
    EXPECT_EQ(g.RowHeight(4), FlexGrid::DefaultRowHeight);

    // Never fewer rows or columns than the fixed ones plus one.
    g.setRows(0);
    g.setCols(-3);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    // Out-of-range cells read empty and ignore writes.
    g.setTextMatrix(9, 9, QStringLiteral("x"));
    EXPECT_EQ(g.TextMatrix(9, 9), QString());
    // An out-of-range cell reads 0 for its back colour as well as empty text.
    EXPECT_EQ(g.cellBackColorAt(-1, 0), 0u);
}

// ColPos is the sum of the widths before a column: 500 + 1900 + 1900 = 4300 for column 3.
TEST(FlexGrid, SizesStayExactInTwipsAndPositionsAddUp)
{
    FlexGrid g;
    g.setCols(4);
    g.setColWidth(0, 500);
    g.setColWidth(1, 1900);
    g.setColWidth(2, 1900);
    g.setColWidth(3, 1900);
    EXPECT_EQ(g.ColWidth(1), 1900);
    EXPECT_EQ(g.ColPos(0), 0);
    EXPECT_EQ(g.ColPos(3), 500 + 1900 + 1900);
    // On screen each edge is at its twip position rounded, so no drift:
    // column 3 starts at 4300 / 15 = 286.67 pixels.
    EXPECT_EQ(g.columnViewportPosition(3), 287);
    // A zero height is kept, and a negative width is clamped to 0.
    g.setRowHeight(1, 0);
    EXPECT_EQ(g.RowHeight(1), 0);
    EXPECT_EQ(g.RowPos(2), g.RowHeight(0));
    g.setColWidth(2, -40);
    EXPECT_EQ(g.ColWidth(2), 0);
}

// With the selection running from (1, 1) to (2, 3), the default fill style reaches only the
// current cell. Repeat sends text, back colour and font size to all six selected cells, and row 3
// stays empty.
TEST(FlexGrid, FillStyleDecidesWhetherTheSelectionIsReached)
{
    FlexGrid g;
    g.setRows(4);
    g.setCols(4);
    g.setRow(1);
    g.setCol(1);
    g.setRowSel(2);
    g.setColSel(3);

    g.setCellText(QStringLiteral("one"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("one"));
    EXPECT_EQ(g.TextMatrix(2, 3), QString()) << "Single reaches the current cell alone";

    g.setFillStyle(FlexGrid::FillStyle::Repeat);
    g.setCellText(QStringLiteral("all"));
    g.setCellBackColor(0x0000FF);
    g.setCellFontSize(18);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(g.TextMatrix(r, c), QStringLiteral("all")) << r << "," << c;
            EXPECT_EQ(g.cellBackColorAt(r, c), 0x0000FFu);
            EXPECT_EQ(g.cellFontSizeAt(r, c), 18.0);
        }
    EXPECT_EQ(g.TextMatrix(3, 1), QString());

    // Setting the current cell collapses the selection.
    g.setRow(3);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(g.ColSel(), 1);
    g.setCellText(QStringLiteral("single"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("all"));
}

TEST(FlexGrid, CellFormatsReadBackAsDrawn)
{
    // A new grid's current cell is (1, 1), so the setters below act on item (1, 1).
    FlexGrid g;
    g.setGridFont(QStringLiteral("Times New Roman"), 12);
    EXPECT_EQ(g.CellFontSize(), 12.0) << "a cell without its own size shows the grid's";
    EXPECT_EQ(g.CellFontName(), QStringLiteral("Times New Roman"));

    // Sizes are whole pixels of 0.75 points.
    const struct { double set, read; } sizes[] = {{8, 8.25}, {10, 9.75}, {12, 12}, {14, 14.25},
                                                  {18, 18}, {24, 24}, {36, 36}, {0, 0.75}};
    for (const auto& s : sizes) {
        g.setCellFontSize(s.set);
        EXPECT_EQ(g.CellFontSize(), s.read) << s.set;
    }

    EXPECT_EQ(g.CellBackColor(), 0u);
    // A back colour of 0 means none and removes the item's background, so 1 is read back as a
    // colour in its own right.
    g.setCellBackColor(1);
    EXPECT_EQ(g.CellBackColor(), 1u) << "1 stays distinct from none";
    g.setCellBackColor(0);
    EXPECT_FALSE(g.item(1, 1)->data(Qt::BackgroundRole).isValid()) << "0 shows the grid's background";
    g.setCellForeColor(0x123456);
    EXPECT_EQ(g.CellForeColor(), 0x123456u);
    g.setCellAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(g.CellAlignment(), Qt::AlignLeft | Qt::AlignTop);
    QPixmap pic(4, 4);
    g.setCellPicture(pic);
    EXPECT_FALSE(g.CellPicture().isNull());

    // CellText returns the CR LF as set, while the item shows a bare LF.
    g.setCellText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(g.CellText(), QStringLiteral("a\r\nb")) << "line breaks kept as set";
    EXPECT_EQ(g.item(1, 1)->text(), QStringLiteral("a\nb"));

    // Clear empties text, colour and picture, and the size falls back to the grid font's 12. Rows
    // stays at the new grid's 2.
    g.Clear();
    EXPECT_EQ(g.CellText(), QString());
    EXPECT_EQ(g.CellForeColor(), 0u);
    EXPECT_TRUE(g.CellPicture().isNull());
    EXPECT_EQ(g.CellFontSize(), 12.0);
    EXPECT_EQ(g.Rows(), 2) << "Clear keeps the shape";
}

// The press at (2, 1) makes that cell current before MouseDown fires. The drag to (3, 3) moves
// only RowSel and ColSel. RowColChange fires once, and the events come as down, up, then click.
TEST(FlexGrid, MouseMakesTheCurrentCellAndDragsASelection)
{
    Shown s;
    QSignalSpy down(s.grid, &FlexGrid::MouseDown);
    QSignalSpy up(s.grid, &FlexGrid::MouseUp);
    QSignalSpy click(s.grid, &FlexGrid::Click);
    QSignalSpy change(s.grid, &FlexGrid::RowColChange);
    QStringList order;
    QObject::connect(s.grid, &FlexGrid::MouseDown, [&] { order << QStringLiteral("down %1,%2").arg(s.grid->Row()).arg(s.grid->Col()); });
    QObject::connect(s.grid, &FlexGrid::MouseUp, [&] { order << QStringLiteral("up"); });
    QObject::connect(s.grid, &FlexGrid::Click, [&] { order << QStringLiteral("click"); });

    QWidget* vp = s.grid->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, s.centre(2, 1));
    QMouseEvent move(QEvent::MouseMove, s.centre(3, 3), vp->mapToGlobal(s.centre(3, 3)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, s.centre(3, 3));

    EXPECT_EQ(order, (QStringList{"down 2,1", "up", "click"})) << "the cell is current when MouseDown comes";
    EXPECT_EQ(s.grid->Row(), 2) << "the drag's first cell stays current";
    EXPECT_EQ(s.grid->Col(), 1);
    EXPECT_EQ(s.grid->RowSel(), 3);
    EXPECT_EQ(s.grid->ColSel(), 3);
    EXPECT_EQ(change.size(), 1);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].toInt(), 1);
    // The third argument carries x in twips: the press is at 150 pixels, which is 2250 twips.
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 150 * 15.0) << "x in twips";

    // A press on a fixed cell leaves the current cell alone and is no click.
    QTest::mouseClick(vp, Qt::LeftButton, {}, s.centre(0, 2));
    EXPECT_EQ(s.grid->Row(), 2);
    EXPECT_EQ(click.size(), 1);
    EXPECT_EQ(up.size(), 2);
}

TEST(FlexGrid, DraggingALineOfTheFixedRowResizesInTwips)
{
    Shown s;
    QWidget* vp = s.grid->viewport();
    // The line between columns 1 and 2 is at x = 200 in the fixed row.
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(200, 10));
    QMouseEvent move(QEvent::MouseMove, QPoint(230, 10), vp->mapToGlobal(QPoint(230, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(230, 10));
    EXPECT_EQ(s.grid->ColWidth(1), 1500 + 30 * 15);
    EXPECT_EQ(s.grid->ColWidth(2), 1500);

    // x = 330 is now the line after column 2 (230 + 100). With resizing off, the same drag leaves
    // it at 1500.
    s.grid->allowUserResizing = false;
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(330, 10));
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(330, 10));
    EXPECT_EQ(s.grid->ColWidth(2), 1500);
}

// The editor's writeBack runs on every textChanged, so each change to the box is copied into the
// grid at once.
TEST(GridEditor, OpensOnTheCellAndWritesBackUnderTheFillStyle)
{
    Shown s;
    auto* box = new QPlainTextEdit(&s.host);
    box->hide();
    platform::GridEditor editor(*s.grid, *box);
    QObject::connect(box, &QPlainTextEdit::textChanged, [&] { editor.writeBack(); });

    s.grid->setTextMatrix(1, 1, QStringLiteral("first\r\nsecond"));
    s.grid->setTextMatrix(1, 2, QStringLiteral("other"));
    s.grid->setRow(1);
    s.grid->setCol(1);
    s.grid->setColSel(2);
    editor.open(true);
    EXPECT_TRUE(box->isVisible());
    // The box holds "first\r\nsecond" with one character for the line break: 5 + 1 + 6 = 12
    // selected characters.
    EXPECT_EQ(box->textCursor().selectedText().size(), 12) << "all text selected";
    EXPECT_EQ(s.grid->TextMatrix(1, 2), QStringLiteral("other")) << "opening copies into the current cell alone";

    box->setPlainText(QStringLiteral("x\ny"));
    // The box's LF line break comes back to the grid as CR LF, in (1, 1) and in the selected (1,
    // 2) alike.
    EXPECT_EQ(s.grid->TextMatrix(1, 1), QStringLiteral("x\r\ny"));
    EXPECT_EQ(s.grid->TextMatrix(1, 2), QStringLiteral("x\r\ny"));

    // The box lies over current cell (1, 1), whose top-left is (100, 30), and is one 30-pixel row
    // tall.
    editor.place(280);
    EXPECT_EQ(box->geometry(), QRect(100, 30, 119, 30)) << "1500 + 280 twips wide: 3280 / 15 rounds to 219, less 100";
}
