/*
 * Exercises the undo and redo history of a document window through the shared fixture. A recorded
 * step keeps the text, its colours and the caret; undoStep and redoStep move between steps, and
 * hasUnsavedChanges reflects those moves. The history is bounded, and whether a new step empties
 * redo depends on the window kind.
 */
#include "tests/document/DocumentFixture.h"

namespace {

using DocumentUndo = DocumentFixture;

// A change from outside, as the edit commands make one: a step, then the
// new text.
void change(DocumentWindow& w, const QString& text, bool resetRedo = true)
{
    // Recording first makes the step hold the text from before setText, which is what undo brings
    // back; passing resetRedo as false mimics a typing run.
    w.recordUndoStep();
    if (resetRedo)
        w.clearRedo();
    w.sourceEditor->setText(text);
}

} // namespace

TEST_F(DocumentUndo, NothingToUndoOrRedoRightAfterOpening)
{
    open(QStringLiteral("<p>start</p>"));
    // With no step recorded, both calls leave the text alone and the document unchanged.
    form->undoStep();
    form->redoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>start</p>"));
    EXPECT_FALSE(form->hasUnsavedChanges());
}

TEST_F(DocumentUndo, UndoAndRedoRestoreTextColoursAndCaret)
{
    open(QStringLiteral("<table>\r\n<td>a</td>\r\n</table>"));
    main->recolour();
    ed().setSelStart(9);
    const platform::ColorRuns colours = ed().colorRuns();
    ASSERT_GT(colours.size(), 1);

    change(*form, QStringLiteral("plain"));
    ed().setSelStart(2);
    // The caret moved to 2 after the change goes into the redo step when undoing, so undo brings
    // back 9 and redo brings back 2.
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<table>\r\n<td>a</td>\r\n</table>"));
    EXPECT_EQ(ed().colorRuns(), colours);
    EXPECT_EQ(ed().SelStart(), 9);
    EXPECT_TRUE(form->hasUnsavedChanges());

    // Marking the document saved between undo and redo does not stop the redo from counting as an
    // unsaved change.
    form->markSaved();
    form->redoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("plain"));
    EXPECT_EQ(ed().SelStart(), 2);
    EXPECT_TRUE(form->hasUnsavedChanges());
}

TEST_F(DocumentUndo, FortyStepsUndoneAndRedoneEndOnTheNewestText)
{
    open(QStringLiteral("step 0"));
    for (int k = 1; k <= 40; ++k)
        change(*form, QStringLiteral("step %1").arg(k));
    // Forty undos with only 31 steps kept go back from step 40 no further than step 9.
    for (int k = 0; k < 40; ++k)
        form->undoStep();
    // 31 steps are kept.
    EXPECT_EQ(ed().Text(), QStringLiteral("step 9"));
    for (int k = 0; k < 40; ++k)
        form->redoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("step 40"));
}

// A typing run takes a step without resetting the redo stack: the window
// with the preview pane empties it anyway, the other keeps it.
TEST_F(DocumentUndo, NewStepAfterUndoEmptiesRedoOnlyWithPreviewPane)
{
    for (const bool withPreview : {true, false}) {
        SCOPED_TRACE(withPreview ? "PreviewDocumentWindow" : "PlainDocumentWindow");
        open(QStringLiteral("one"), withPreview);
        change(*form, QStringLiteral("two"));
        form->undoStep();
        change(*form, QStringLiteral("typed"), false);
        form->redoStep();
        EXPECT_EQ(ed().Text(), withPreview ? QStringLiteral("typed") : QStringLiteral("two"));
        main.reset();
    }
}

TEST_F(DocumentUndo, RestoredCaretLineIsTheFifthVisibleLineOrTheFirstNearTheTop)
{
    struct Case {
        int caretLine;
        int firstVisible;
    };
    for (const Case c : {Case{50, 46}, Case{5, 1}, Case{4, 4}, Case{0, 0}}) {
        SCOPED_TRACE(c.caretLine);
        open(numberedLines(200));
        ed().setSelStart(ed().lineStart(c.caretLine) + 2);
        form->recordUndoStep();
        ed().setSelStart(ed().length());
        ed().setFirstVisibleLine(150);
        form->undoStep();
        EXPECT_EQ(ed().SelStart(), ed().lineStart(c.caretLine) + 2);
        EXPECT_EQ(ed().firstVisibleLine(), c.firstVisible);
        // Resetting main closes the window before the next row opens a new one.
        main.reset();
    }
}
