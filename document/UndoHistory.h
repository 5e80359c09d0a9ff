#pragma once
// A document window's linear undo and redo history: two stacks of 31 whole
// snapshots, newest first. The window takes snapshots from its editor and
// restores the one a step hands back; this class only keeps them.
#include "platform/RichText.h"
#include "platform/RichTextBox.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

struct UndoSnapshot {
    UndoSnapshot() = default;
    UndoSnapshot(QString text, platform::ColorRuns runs, qsizetype caret)
        : text(std::move(text)), runs(std::move(runs)), caret(caret)
    {
    }

    QString text;
    platform::ColorRuns runs;  // the colouring, so it comes back with the text
    qsizetype caret = 0;       // selection start; the selection length is not kept
    // Taken from an editor, the text and colouring are kept shared with it
    // instead (text and runs stay empty): a step on a large document then
    // copies neither, now or at the next keystroke.
    platform::TextSnapshot boxText;
    platform::ColorSnapshot boxColors;
};

class UndoHistory {
public:
    static constexpr int Depth = 31;

    // PreviewDocumentWindow (with preview pane) empties the redo stack on every new step;
    // PlainDocumentWindow leaves that to clearRedo.
    enum class Window { WithPreview, Plain };

    explicit UndoHistory(Window kind);

    // A new step: the state about to change. PreviewDocumentWindow empties the redo stack
    // first unless Intent is 1 (its own redo passes 1).
    void recordUndoStep(const UndoSnapshot& current, int16_t Intent = 0);
    // Empties the redo stack by clearing its newest slot only. The older
    // snapshots stay below it but are out of reach: Redo stops at an empty
    // newest slot, and later pushes go on top of it.
    void clearRedo();
    void recordRedoStep(const UndoSnapshot& current);

    // Undo and Redo: the snapshot to restore, or nothing when the stack is
    // empty. `current` (the editor's state now) goes onto the other stack.
    std::optional<UndoSnapshot> undoStep(const UndoSnapshot& current);
    std::optional<UndoSnapshot> redoStep(const UndoSnapshot& current);

    bool canUndo() const { return undo_[0].has_value(); }
    bool canRedo() const { return redo_[0].has_value(); }
    // Counts every step taken, undone or redone: unchanged across a piece
    // of work means the work took no step of its own.
    quint64 changes() const { return changes_; }

private:
    // nullopt is an empty undo slot, and in the redo stack the empty-redo
    // marker, which a document's own text can never be mistaken for.
    using Stack = std::array<std::optional<UndoSnapshot>, Depth>;
    void push(Stack& stack, const UndoSnapshot& snapshot);
    UndoSnapshot pop(Stack& stack);

    Window kind_;
    quint64 changes_ = 0;
    Stack undo_;
    Stack redo_;
};
