/*
 * Checks Universal's helpers: the HTML colour text made from an integer, the system folder lookup,
 * and the placing of a line edit over a table's current cell.
 */
#include "platform/Universal.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

TEST(Universal, ColorToHTMLWritesRedGreenBlue)
{
    // The low byte of each value is written first, so red comes first. For example, 4095 is
    // 0x000FFF; its three bytes FF, 0F, 00 give "#FF0F00".
    const struct { qint64 value; const char* html; } cases[] = {
        {0, "#000000"},        {1, "#010000"},        {255, "#FF0000"},
        {4095, "#FF0F00"},     // padded before the byte pairs are swapped
        {65280, "#00FF00"},    {8388736, "#800080"},  {16711680, "#0000FF"},
        {16777215, "#FFFFFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Universal::htmlColorText(c.value), QString::fromLatin1(c.html)) << c.value;
}

TEST(Universal, ColorToHTMLRefusesValuesOutsideTwentyFourBits)
{
    // Any value that is negative or at least 2^24 gives no text at all.
    for (qint64 value : {qint64(16777216), qint64(-1), qint64(0x7FFFFFFF), qint64(-16777215)})
        EXPECT_EQ(Universal::htmlColorText(value), std::nullopt) << value;
}

TEST(Universal, GetWindowsDirIsAnExistingFolderWithoutTrailingSlash)
{
    const QString dir = Universal::GetWindowsDir();
    EXPECT_FALSE(dir.endsWith(QLatin1Char('/')));
    // The folder must exist on the host running the tests, whatever platform that is.
    EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
}

TEST(Universal, MoveEditToCellCoversTheCurrentCellAndKeepsTheBoxHeight)
{
    QWidget container;
    container.resize(600, 400);
    QTableWidget grid(5, 4, &container);
    grid.move(20, 30);
    grid.resize(500, 300);
    grid.setColumnWidth(2, 130);
    QLineEdit box(&container);
    box.resize(50, 17);
    box.hide();
    container.show();

    grid.setCurrentCell(3, 2);
    // Returns true when the grid has a current cell. The box moves to that cell's top-left corner,
    // mapped from the viewport into the container's coordinates.
    ASSERT_TRUE(Universal::MoveEditToCell(box, grid));

    const QRect cell = grid.visualRect(grid.currentIndex());
    const QPoint expected = grid.viewport()->mapTo(&container, cell.topLeft());
    EXPECT_EQ(box.pos(), expected);
    // The width becomes the column's width of 130, while the box keeps its own height of 17.
    EXPECT_EQ(box.width(), 130);
    EXPECT_EQ(box.height(), 17);
    EXPECT_TRUE(box.isVisible());
}

TEST(Universal, MoveEditToCellWithoutCurrentCellLeavesTheBoxAlone)
{
    QWidget container;
    QTableWidget grid(0, 0, &container);
    QLineEdit box(&container);
    box.move(5, 6);
    box.hide();
    // An empty grid has no current cell, so the call returns false without moving or showing the
    // box.
    EXPECT_FALSE(Universal::MoveEditToCell(box, grid));
    EXPECT_EQ(box.pos(), QPoint(5, 6));
    EXPECT_TRUE(box.isHidden());
}
