#include "document/UndoHistory.h"

#include <algorithm>

UndoHistory::UndoHistory(Window kind) : kind_(kind) {}

void UndoHistory::push(Stack& stack, const UndoSnapshot& snapshot)
{
    ++changes_;
    std::move_backward(stack.begin(), stack.end() - 1, stack.end());
    stack[0] = snapshot;
}

UndoSnapshot UndoHistory::pop(Stack& stack)
{
    ++changes_;
    UndoSnapshot top = std::move(*stack[0]);
    std::move(stack.begin() + 1, stack.end(), stack.begin());
    // The vacated deepest slot is emptied: kept, it would be restored again
    // and again past 31 steps, each time pushing the newest text off the
    // other stack.
    stack[Depth - 1].reset();
    return top;
}

void UndoHistory::recordUndoStep(const UndoSnapshot& current, int16_t Intent)
{
    if (kind_ == Window::WithPreview && Intent != 1)
        clearRedo();
    push(undo_, current);
}

void UndoHistory::clearRedo()
{
    redo_[0].reset();
}

void UndoHistory::recordRedoStep(const UndoSnapshot& current)
{
    push(redo_, current);
}

std::optional<UndoSnapshot> UndoHistory::undoStep(const UndoSnapshot& current)
{
    if (!canUndo())
        return std::nullopt;
    recordRedoStep(current);
    return pop(undo_);
}

std::optional<UndoSnapshot> UndoHistory::redoStep(const UndoSnapshot& current)
{
    if (!canRedo())
        return std::nullopt;
    if (kind_ == Window::WithPreview)
        recordUndoStep(current, 1);
    else
        recordUndoStep(current);
    return pop(redo_);
}
