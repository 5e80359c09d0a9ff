/*
 * Drives the table builder dialog by calling its slot methods and grid setters directly, then
 * checks the grid, the count labels and the generated markup. Each test gets a main window with
 * one open document and the builder singleton. TearDown deletes that singleton if it is loaded and
 * flushes deferred deletes, so the next test builds a fresh one. A ScriptedDialogs member queues
 * the answers the colour and file pickers return, one per call in order. clickCell sets the
 * current cell and selection and then raises the grid's down, up and click events, which is how
 * the builder learns what was clicked.
 */
#include "builders/TableBuilderDialog.h"
#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A main window with one new document, and a table builder loaded afresh.
class TableBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = testsupport::showMainWindow(true, testsupport::makeTempFolder());
        ASSERT_TRUE(main->openDocumentWindow());
        t = &TableBuilderDialog::instance();
    }
    void TearDown() override
    {
        // Deleting the singleton and then flushing deferred deletes leaves no builder from an
        // earlier test for instance() to return. The flush also runs any deleteLater the builder
        // queued before the main window is reset.
        if (TableBuilderDialog::loaded())
            delete &TableBuilderDialog::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
    }

    // Reads the source text of the active document, which is where OK inserts the markup.
    QString documentText() const { return main->activeDocumentWindow()->sourceEditor->Text(); }
    platform::FlexGrid& grid() { return *t->cellsGrid; }
    // A press and release on a data cell, as the grid reports them.
    void clickCell(int row, int col, int rowSel = -1, int colSel = -1)
    {
        // Row and Col set the current cell, and RowSel and ColSel set the far corner of the
        // selection, so passing 2, 2 after 1, 1 selects a dragged 2 x 2 block. The three handlers
        // then run in the order the grid raises them.
        grid().setRow(row);
        grid().setCol(col);
        grid().setRowSel(rowSel < 0 ? row : rowSel);
        grid().setColSel(colSel < 0 ? col : colSel);
        t->onCellsGridMouseDown(1, 0, 0, 0);
        t->onCellsGridMouseUp(1, 0, 0, 0);
        t->onCellsGridClicked();
    }

    std::unique_ptr<MainWindow> main;
    TableBuilderDialog* t = nullptr;
    // Queued answers for the colour and open-file pickers, taken one per call in order. It also
    // records the folders that file requests asked for and the kinds of dialog shown.
    platform::ScriptedDialogs answers;
};

} // namespace

TEST_F(TableBuilder, FreshBuilderInsertsTheDefaultTable)
{
    EXPECT_FALSE(t->cellEdit->isVisibleTo(t)) << "no editor before a cell is clicked";
    // The counts exclude the grid's fixed row and column, so a fresh 2 x 2 table shows 2 and 2.
    EXPECT_EQ(t->rowCountLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(t->columnCountLabel->text(), QStringLiteral("2"));
    EXPECT_TRUE(t->editorPlacementTimer->isActive());
    EXPECT_EQ(t->editorPlacementTimer->interval(), 200);
    // The expected markup comes from the same generator, run over the builder's current fields, so
    // this checks what OK inserts rather than fixed text.
    const QString expected = generateTable(t->fields());
    EXPECT_EQ(t->fields().columnWidths, (QList<int>{1900, 1900}));
    EXPECT_TRUE(expected.contains(QStringLiteral("<table cellpadding=\"3\" cellspacing=\"2\">")));

    t->onOkClicked();
    EXPECT_EQ(documentText(), expected);
    EXPECT_TRUE(TableBuilderDialog::loaded()) << "retained by default";
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(grid().Row(), 2) << "the last data cell is current after the walk";
    EXPECT_EQ(grid().Col(), 2);
}

TEST_F(TableBuilder, TypingSizeAndColourReachTheDraggedBlockButAnImageOnlyItsFirstCell)
{
    // setChecked does not emit clicked, so the click handler is called by hand to enable the
    // colour button as a real tick would.
    t->textColorCheck->setChecked(true);
    t->onTextColorCheckClicked();
    grid().setTextMatrix(2, 2, QStringLiteral("old"));
    clickCell(1, 1, 2, 2);
    EXPECT_TRUE(t->cellEdit->isVisibleTo(t));
    // Text typed with a bare line feed is stored in each selected cell with CR LF, as the checks
    // below expect.
    t->cellEdit->setPlainText(QStringLiteral("x\ny"));
    t->fontSizeCombo->setCurrentIndex(5);  // "24"
    // The picker's value keeps red in the low byte, so 0x0000FF is red and is later written as
    // #FF0000.
    answers.colors = {0x0000FF};
    t->onTextColorClicked();
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(grid().TextMatrix(r, c), QStringLiteral("x\r\ny")) << r << c;
            EXPECT_EQ(grid().cellFontSizeAt(r, c), 24.0);
            EXPECT_EQ(grid().cellForeColorAt(r, c), 0x0000FFu);
        }

    // The image goes only to the selection's top-left cell, 1, 1. Its bare file name is kept in
    // CellImageNames, the cell text is cleared and the editor is hidden.
    answers.openResults = {{testsupport::dataPath(QStringLiteral("images/photo.gif"))}};
    t->onImageClicked();
    ASSERT_EQ(answers.fileRequests.size(), 1);
    EXPECT_EQ(answers.fileRequests[0].folder, main->fileList.Path);
    EXPECT_EQ(t->CellImageNames[1][1], QStringLiteral("photo.gif"));
    EXPECT_EQ(t->CellImageNames[2][2], QString());
    EXPECT_FALSE(grid().cellPictureAt(1, 1).isNull());
    EXPECT_TRUE(grid().cellPictureAt(2, 2).isNull());
    EXPECT_EQ(grid().TextMatrix(1, 1), QString()) << "the image empties its cell";
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("x\r\ny"));
    EXPECT_FALSE(t->cellEdit->isVisibleTo(t));

    clickCell(1, 1);
    EXPECT_FALSE(t->cellEdit->isVisibleTo(t)) << "a cell with an image takes no text";
    const QString markup = generateTable(t->fields());
    EXPECT_TRUE(markup.contains(QStringLiteral("\r\n<img src=\"photo.gif\">\r\n")));
    EXPECT_TRUE(markup.contains(QStringLiteral("color: #FF0000; font-size: 24pt")));
}

TEST_F(TableBuilder, CancelledOrUnreadablePicturesChangeNothing)
{
    clickCell(1, 1);
    t->cellEdit->setPlainText(QStringLiteral("kept"));
    const QString notAPicture =
        testsupport::writeFile(main->fileList.Path + QStringLiteral("/fake.gif"), QByteArray("not a picture"));
    // The first open returns no file, as on cancel, and the second returns a file whose bytes are
    // not a picture. Neither may change the name or text, and the only dialogs shown may be the
    // two open dialogs.
    answers.openResults = {{}, {notAPicture}};
    t->onImageClicked();
    t->onImageClicked();
    EXPECT_EQ(t->CellImageNames[1][1], QString());
    EXPECT_EQ(grid().TextMatrix(1, 1), QStringLiteral("kept"));
    for (const platform::ScriptedDialogs::Shown& shown : answers.shown)
        EXPECT_EQ(shown.kind, QStringLiteral("open")) << "failures end silently";
}

TEST_F(TableBuilder, FontSizeListFollowsTheClickedCellWithoutWritingIt)
{
    // Cases run in order against the same cell. Each size that has a list entry selects it, while
    // 6, which has none, leaves the 8 chosen by the case before.
    const struct { double set; QString entry; } cases[] = {
        {36, "36"}, {24, "24"}, {18, "18"}, {14, "14"}, {12, "12"}, {10, "10"}, {8, "8"}, {6, "8"},  // below 8 keeps the entry
    };
    for (const auto& c : cases) {
        grid().setCellFontSizeAt(1, 2, c.set);
        // The stored size is read back, since the grid may not keep the exact value given, and
        // both the list and the editor's font are compared against that stored value.
        const double stored = grid().cellFontSizeAt(1, 2);
        clickCell(1, 2);
        EXPECT_EQ(t->fontSizeCombo->currentText(), c.entry) << c.set;
        EXPECT_EQ(grid().cellFontSizeAt(1, 2), stored) << "following the cell writes nothing";
        EXPECT_EQ(t->cellEdit->font().pointSizeF(), stored);
    }
}

TEST_F(TableBuilder, UntickingTextColourResetsEveryCell)
{
    t->textColorCheck->setChecked(true);
    t->onTextColorCheckClicked();
    clickCell(1, 1, 2, 2);
    answers.colors = {0x00FF00};
    t->onTextColorClicked();
    // Unticking runs the handler, which disables the colour button, hides the editor and sets
    // every cell's text colour back to 0, so no color style is generated.
    t->textColorCheck->setChecked(false);
    t->onTextColorCheckClicked();
    EXPECT_FALSE(t->textColorButton->isEnabled());
    EXPECT_FALSE(t->cellEdit->isVisibleTo(t));
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(grid().cellForeColorAt(r, c), 0u);
    EXPECT_FALSE(generateTable(t->fields()).contains(QStringLiteral("color:")));
}

TEST_F(TableBuilder, BlackBackgroundIsKeptApartFromNone)
{
    // Transparent backgrounds are ticked at load, which keeps the background button disabled until
    // the box is unticked.
    EXPECT_FALSE(t->backColorButton->isEnabled()) << "transparent backgrounds at load";
    t->transparentBackgroundsCheck->setChecked(false);
    t->onTransparentBackgroundsCheckClicked();
    EXPECT_TRUE(t->backColorButton->isEnabled());
    clickCell(1, 1);
    // Black from the picker is stored as 1, because 0 marks a cell with no background. The markup
    // still writes #000000 for that cell and white for the three untouched cells.
    answers.colors = {0};
    t->onBackColorClicked();
    EXPECT_EQ(grid().cellBackColorAt(1, 1), 1u);
    const QString markup = generateTable(t->fields());
    EXPECT_TRUE(markup.contains(QStringLiteral("bgcolor=\"#000000\"")));
    EXPECT_EQ(markup.count(QStringLiteral("bgcolor=\"#FFFFFF\"")), 3);
    // An empty answer is the picker being cancelled.
    answers.colors = {std::nullopt};
    t->onBackColorClicked();
    EXPECT_EQ(grid().cellBackColorAt(1, 1), 1u) << "cancel changes nothing";
}

TEST_F(TableBuilder, RowsAndColumnsChangeAtTheEndAndKeepImageNames)
{
    // After one added column and one added row, the grid is 4 x 4 including its fixed row and
    // column, so both labels read 3.
    t->onAddColumnClicked();
    t->onAddRowClicked();
    EXPECT_EQ(grid().ColWidth(3), 1900);
    EXPECT_EQ(t->rowCountLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(t->columnCountLabel->text(), QStringLiteral("3"));
    t->CellImageNames[1][1] = QStringLiteral("a.gif");
    t->CellImageNames[3][2] = QStringLiteral("b.gif");
    // The current cell is put in the last column, which is the one a removal takes away.
    grid().setRow(1);
    grid().setCol(3);
    t->onRemoveColumnClicked();
    EXPECT_EQ(grid().Col(), 2) << "the current cell leaves the removed column";
    EXPECT_EQ(grid().Cols(), 3);
    EXPECT_EQ(t->CellImageNames[1][1], QStringLiteral("a.gif"));
    EXPECT_EQ(t->CellImageNames[3][2], QStringLiteral("b.gif"));
    // These two removals try to go below one data column; the second has no effect.
    t->onRemoveColumnClicked();
    t->onRemoveColumnClicked();
    EXPECT_EQ(grid().Cols(), 2) << "one data column always remains";
    EXPECT_EQ(t->columnCountLabel->text(), QStringLiteral("1"));
    t->onRemoveRowClicked();
    t->onRemoveRowClicked();
    t->onRemoveRowClicked();
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(t->CellImageNames[1][1], QStringLiteral("a.gif"));
    // CellImageNames keeps one list per grid row, fixed row 0 included, so two grid rows leave a
    // size of 2 and the name at 1, 1 survives.
    EXPECT_EQ(t->CellImageNames.size(), 2);
}

TEST_F(TableBuilder, AdditionsPastTheScrollRangeAreTakenBack)
{
    grid().setColWidth(2, 325000);  // the extent is now 32740 tens of twips
    t->CellImageNames[1][2] = QStringLiteral("kept.gif");
    // With column 2 that wide, a third data column would push the extent past the 32767 a scroll
    // range reaches, so the add is undone. Cols stays 3 and the label stays at 2, while each
    // image-name row still has one entry per grid column with kept.gif in place.
    t->onAddColumnClicked();
    EXPECT_EQ(grid().Cols(), 3);
    EXPECT_EQ(t->columnCountLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(t->CellImageNames[1].size(), 3);
    EXPECT_EQ(t->CellImageNames[1][2], QStringLiteral("kept.gif"));
    EXPECT_EQ(t->gridHScrollBar->maximum(), 32740);

    // Rows obey the same limit: with row 2 this tall, the added row is taken back too.
    grid().setRowHeight(2, 327600);
    t->onAddRowClicked();
    EXPECT_EQ(grid().Rows(), 3);

    // A grid sized from outside past the limit scrolls as far as a range goes.
    grid().setCols(400);
    // Running the placement timer's handler recomputes the scroll range, which is clamped at
    // 32767.
    t->onEditorPlacementTimeout();
    EXPECT_EQ(t->gridHScrollBar->maximum(), 32767);
    t->gridHScrollBar->setValue(1000);
    // Scroll units are tens of twips, so 1000 is 10000 twips. At 15 twips a pixel, the pane moves
    // 666.7 pixels left, rounded to 667.
    EXPECT_EQ(t->gridPane->x(), -667);
}

TEST_F(TableBuilder, RetainedBuilderComesBackAsItWasUntickedOneStartsAgain)
{
    t->titleEdit->setText(QStringLiteral("Kept"));
    t->onAddColumnClicked();
    // Cancel hides the builder, but because retain info is ticked by default it keeps the same
    // instance and all of its settings.
    t->onCancelClicked();
    EXPECT_TRUE(documentText().isEmpty()) << "Cancel inserts nothing";
    ASSERT_TRUE(TableBuilderDialog::loaded());
    EXPECT_EQ(&TableBuilderDialog::instance(), t);
    EXPECT_EQ(t->titleEdit->text(), QStringLiteral("Kept"));
    EXPECT_EQ(grid().Cols(), 4);

    // With retain info unticked, OK inserts the table and then unloads the builder. The object is
    // only deleted later, so deferred deletes are flushed before a fresh instance is requested.
    t->retainInfoCheck->setChecked(false);
    t->onOkClicked();
    // The title header spans the three data columns.
    EXPECT_TRUE(documentText().contains(QStringLiteral("<th colspan=\"3\">Kept</th>")));
    EXPECT_FALSE(TableBuilderDialog::loaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TableBuilderDialog& fresh = TableBuilderDialog::instance();
    EXPECT_EQ(fresh.titleEdit->text(), QString());
    EXPECT_EQ(fresh.cellsGrid->Cols(), 3);
    EXPECT_TRUE(fresh.retainInfoCheck->isChecked());
}

TEST_F(TableBuilder, SettingsColoursAndTabs)
{
    // Three answers serve three picker calls in order, and the middle one cancels. A colour keeps
    // red in the low byte, so 0x123456 is written as #563412.
    answers.colors = {0x0000FF, std::nullopt, 0x123456};
    t->onBorderColorClicked();
    EXPECT_EQ(t->borderColorCombo->currentText(), QStringLiteral("#FF0000"));
    t->onGradientColorClicked();
    EXPECT_EQ(t->gradientColorEdit->text(), QString()) << "cancel leaves the box";
    t->onGradientColorClicked();
    EXPECT_EQ(t->gradientColorEdit->text(), QStringLiteral("#563412"));

    // Tab numbers passed to this handler start at 1, while the tab bar's own indexes start at 0.
    t->onPageTabClicked(2);
    EXPECT_FALSE(t->gridCellsPage->isVisibleTo(t));
    EXPECT_TRUE(t->tableSettingsPage->isVisibleTo(t));
    t->onPageTabClicked(1);
    EXPECT_TRUE(t->gridCellsPage->isVisibleTo(t));
}

// The tab strip also changes by keyboard; the page shown must follow the tab
// however it was chosen, not only on a mouse click.
TEST_F(TableBuilder, KeyboardTabChangeShowsItsPage)
{
    t->show();
    t->pageTabBar->setFocus();
    // The key press changes the tab bar's current index without calling the click handler.
    QTest::keyClick(t->pageTabBar, Qt::Key_Right);
    ASSERT_EQ(t->pageTabBar->currentIndex(), 1);
    EXPECT_FALSE(t->gridCellsPage->isVisibleTo(t));
    EXPECT_TRUE(t->tableSettingsPage->isVisibleTo(t));
    QTest::keyClick(t->pageTabBar, Qt::Key_Left);
    ASSERT_EQ(t->pageTabBar->currentIndex(), 0);
    EXPECT_TRUE(t->gridCellsPage->isVisibleTo(t));
    EXPECT_FALSE(t->tableSettingsPage->isVisibleTo(t));
    t->hide();
}

TEST_F(TableBuilder, ToolsMenuShowsTheBuilder)
{
    QDialog* shown = nullptr;
    // The show hook records the dialog instead of running it, so triggering the menu entry returns
    // at once.
    dialogs::setShowHook([&](QDialog& d) { shown = &d; });
    QAction* entry = nullptr;
    // The entry sits in a submenu of the Tools menu, so every submenu is searched.
    for (QAction* sub : main->toolsMenu->actions())
        if (sub->menu())
            for (QAction* a : sub->menu()->actions())
                if (a->text() == QLatin1String("Table Builder..."))
                    entry = a;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    dialogs::setShowHook([](QDialog&) {});  // back to the test run's own: no modal loop
    EXPECT_EQ(shown, t);
}

// Columns and rows added, and both pages visited, the builder keeps the size
// it came up with: the grid scrolls inside it, and OK stays on a small screen.
TEST_F(TableBuilder, TheBuilderKeepsItsSizeAsTheGridGrows)
{
    t->show();
    // Events are processed so the layout settles before the first size is taken.
    QApplication::processEvents();
    const QSize first = t->size();
    EXPECT_LE(first.height(), 600);
    for (int i = 0; i < 12; ++i) {
        // Real button clicks emit the signals that run the handlers; twelve of each take the
        // counts from 2 to 14.
        t->addColumnButton->click();
        t->addRowButton->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(t->size(), first);
    t->pageTabBar->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(t->size(), first);
    t->pageTabBar->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(t->size(), first);
    // The bottom edge of OK, mapped into the builder, must lie within the builder's height so the
    // button stays reachable.
    EXPECT_LE(t->okButton->mapTo(t, QPoint(0, t->okButton->height())).y(), t->height());
    EXPECT_EQ(t->columnCountLabel->text(), QStringLiteral("14"));
}
