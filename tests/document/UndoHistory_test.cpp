#include "document/UndoHistory.h"

#include <gtest/gtest.h>

namespace {

UndoSnapshot state(int n) { return {QStringLiteral("text %1").arg(n), {{0, 4, quint32(n), false}}, n}; }

QString textOf(const std::optional<UndoSnapshot>& s) { return s ? s->text : QStringLiteral("<none>"); }

// An editor whose changes are numbered: state(k) is the text after change k.
struct Editor {
    UndoHistory history;
    UndoSnapshot current = state(0);
    explicit Editor(UndoHistory::Window w) : history(w) {}
    void change(int n) { history.recordUndoStep(current); current = state(n); }
    bool undo() { auto r = history.undoStep(current); if (r) current = *r; return r.has_value(); }
    bool redo() { auto r = history.redoStep(current); if (r) current = *r; return r.has_value(); }
};

} // namespace

TEST(UndoHistory, NothingToUndoOrRedoAtFirst)
{
    UndoHistory h(UndoHistory::Window::WithPreview);
    EXPECT_FALSE(h.undoStep(state(0)));
    EXPECT_FALSE(h.redoStep(state(0)));
}

TEST(UndoHistory, UndoThenRedoRestoresTextColoursAndCaret)
{
    Editor e(UndoHistory::Window::WithPreview);
    e.change(1);
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.current.text, state(0).text);
    EXPECT_EQ(e.current.caret, 0);
    ASSERT_TRUE(e.redo());
    EXPECT_EQ(e.current.text, state(1).text);
    EXPECT_EQ(e.current.runs, state(1).runs);
    EXPECT_EQ(e.current.caret, 1);
    EXPECT_FALSE(e.redo());
}

TEST(UndoHistory, FewerStepsThanSlotsEmptyTheStack)
{
    Editor e(UndoHistory::Window::Plain);
    for (int i = 1; i <= 5; ++i)
        e.change(i);
    for (int i = 4; i >= 0; --i) {
        ASSERT_TRUE(e.undo());
        EXPECT_EQ(e.current.text, state(i).text);
    }
    EXPECT_FALSE(e.undo());
    EXPECT_EQ(e.current.text, state(0).text);
}

// Past 31 steps the deepest snapshot used to stay behind after each Undo and
// be restored over and over, pushing the newest text off the redo stack.
TEST(UndoHistory, FortyStepsUndoneAndRedoneEndOnTheNewestText)
{
    for (auto w : {UndoHistory::Window::WithPreview, UndoHistory::Window::Plain}) {
        Editor e(w);
        for (int i = 1; i <= 40; ++i)
            e.change(i);
        int undone = 0;
        for (int i = 0; i < 40; ++i)
            undone += e.undo();
        EXPECT_EQ(undone, UndoHistory::Depth);
        EXPECT_EQ(e.current.text, state(40 - UndoHistory::Depth).text);
        for (int i = 0; i < 40; ++i)
            e.redo();
        EXPECT_EQ(e.current.text, state(40).text);
        EXPECT_FALSE(e.history.canRedo());
        // And back again: the oldest kept state is reachable, nothing older.
        for (int i = 0; i < 40; ++i)
            e.undo();
        EXPECT_EQ(e.current.text, state(40 - UndoHistory::Depth).text);
    }
}

TEST(UndoHistory, NewStepEmptiesRedoOnlyWithPreviewPane)
{
    Editor with(UndoHistory::Window::WithPreview);
    with.change(1);
    with.change(2);
    with.undo();
    with.change(3);
    EXPECT_FALSE(with.redo());

    // PlainDocumentWindow keeps the redo stack: Redo after typing restores the state
    // before the last Undo, and the typed state is on the undo stack.
    Editor without(UndoHistory::Window::Plain);
    without.change(1);
    without.change(2);
    without.undo();
    without.change(3);
    ASSERT_TRUE(without.redo());
    EXPECT_EQ(without.current.text, state(2).text);
    ASSERT_TRUE(without.undo());
    EXPECT_EQ(without.current.text, state(3).text);
}

// clearRedo covers only the newest redo slot: snapshots below it stay out of
// reach even after new pushes go on top.
TEST(UndoHistory, ResetRedoIsABarrier)
{
    Editor e(UndoHistory::Window::Plain);
    for (int i = 1; i <= 3; ++i)
        e.change(i);
    e.undo();  // redo: 3
    e.undo();  // redo: 2 3
    e.history.clearRedo();  // redo: - 3
    EXPECT_FALSE(e.history.canRedo());
    e.undo();  // redo: 1 - 3
    EXPECT_EQ(e.current.text, state(0).text);
    ASSERT_TRUE(e.redo());
    EXPECT_EQ(e.current.text, state(1).text);
    EXPECT_FALSE(e.redo());
    EXPECT_EQ(e.current.text, state(1).text);
}

// The empty-redo mark is no text, so a document whose text happens to read
// like it still undoes and redoes.
TEST(UndoHistory, ADocumentReadingLikeTheMarkerIsKept)
{
    UndoHistory h(UndoHistory::Window::WithPreview);
    const UndoSnapshot odd{QStringLiteral("No Undo Information!@#$%:"), {}, 3};
    h.recordUndoStep(odd);
    auto back = h.undoStep(state(1));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, odd.text);
    EXPECT_TRUE(h.redoStep(*back));
    // An empty document is a state like any other.
    UndoHistory empty(UndoHistory::Window::WithPreview);
    empty.recordUndoStep(UndoSnapshot{});
    EXPECT_EQ(textOf(empty.undoStep(state(1))), QString());
}

TEST(UndoHistory, SnapshotsShareTheText)
{
    UndoHistory h(UndoHistory::Window::WithPreview);
    const QString big(100000, u'x');
    h.recordUndoStep({big, {}, 0});
    auto back = h.undoStep(state(1));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->text.isSharedWith(big));
}
