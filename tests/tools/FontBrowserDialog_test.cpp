// The font browser: the main window's font list drawn in its own faces, and
// a double-clicked name written over the selection as one undo step.
#include "platform/FlexGrid.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/FontBrowserDialog.h"

#include <QPushButton>

namespace {

// Opens the font browser through main toolbar button 12. The modal hook shows it without blocking,
// counts the show and runs the test's steps in it.
class FontBrowserWindow : public ToolsFixture {
protected:
    // The toolbar's button; `steps` act on the browser while it is shown.
    void runButton(std::function<void(FontBrowserDialog&)> steps)
    {
        onModal = [&](QDialog& d) {
            if (auto* b = qobject_cast<FontBrowserDialog*>(&d)) {
                ++shows;
                b->show();
                steps(*b);
            }
        };
        main->onMainToolBarButtonClicked(12);
    }
    int shows = 0;
};

// The grid has one empty fixed header row and one row for each font in the main window's list, so
// three fonts give four rows. A name with no installed face still gets its row, and each cell is
// drawn in its own name at the same size as the grid.
TEST_F(FontBrowserWindow, EveryFontInItsOwnFaceBelowAnEmptyHeader)
{
    main->screenFontList = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"), QStringLiteral("No Such Face")};
    runButton([](FontBrowserDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Font Browser"));
        EXPECT_EQ(d.exitButton->text(), QStringLiteral("E&xit"));
        platform::FlexGrid& g = *d.fontGrid;
        ASSERT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.Cols(), 1);
        EXPECT_EQ(g.FixedRows(), 1);
        EXPECT_EQ(g.ColWidth(0), 4000);
        EXPECT_EQ(g.TextMatrix(0, 0), QString());
        const char* names[] = {"DejaVu Sans", "Liberation Serif", "No Such Face"};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g.TextMatrix(k + 1, 0), QString::fromLatin1(names[k])) << k;
            EXPECT_EQ(g.cellFontNameAt(k + 1, 0), QString::fromLatin1(names[k])) << k;
            EXPECT_EQ(g.cellFontSizeAt(k + 1, 0), platform::FlexGrid::drawableFontSize(14)) << k;
        }
        EXPECT_EQ(g.gridFontSize(), platform::FlexGrid::drawableFontSize(14));
        d.onExitClicked();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(shows, 1);
}

// Row 2 is the second font, since row 0 is the header. The first case replaces "XX" at offset 3;
// the second, with nothing selected, inserts at the caret. Either way the browser closes, the
// document is marked changed, and one undo gives back the original text.
TEST_F(FontBrowserWindow, DoubleClickWritesTheBareNameAsOneUndoStep)
{
    main->screenFontList = {QStringLiteral("Arial"), QStringLiteral("Courier New")};
    struct Case {
        const char* name;
        int start, length;  // the selection
        const char* after;
    };
    const Case cases[] = {
        {"over the selection", 3, 2, "ab Courier New cd"},
        {"at the caret", 0, 0, "Courier Newab XX cd"},
    };
    for (const Case& c : cases) {
        PreviewDocumentWindow* form = open(QStringLiteral("ab XX cd"));
        form->sourceEditor->select(c.start, c.length);
        runButton([](FontBrowserDialog& d) {
            d.fontGrid->setRow(2);
            d.onFontGridDoubleClicked();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(form->sourceEditor->Text(), QString::fromLatin1(c.after)) << c.name;
        EXPECT_TRUE(form->hasUnsavedChanges()) << c.name;
        main->onUndoTriggered();
        EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("ab XX cd")) << c.name;
    }
}

// Without a document window the double-click does nothing and the browser stays open.
TEST_F(FontBrowserWindow, NothingHappensWithoutADocumentOrAName)
{
    // No document: the browser stays open.
    main->screenFontList = {QStringLiteral("Arial")};
    runButton([](FontBrowserDialog& d) {
        d.fontGrid->setRow(1);
        d.onFontGridDoubleClicked();
        EXPECT_TRUE(d.isVisible());
    });
    // No fonts at all: the selection is not wiped by an empty name.
    main->screenFontList.clear();
    PreviewDocumentWindow* form = open(QStringLiteral("keep this"));
    form->sourceEditor->select(0, 4);
    // With no fonts the grid has only its header, so no name is chosen. The selected text must
    // stay and the document must not be marked changed.
    runButton([](FontBrowserDialog& d) {
        d.onFontGridDoubleClicked();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("keep this"));
    EXPECT_FALSE(form->hasUnsavedChanges());
    // One show for each of the two runs of the button.
    EXPECT_EQ(shows, 2);
}

} // namespace
