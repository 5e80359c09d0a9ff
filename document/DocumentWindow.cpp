// Undo and redo of a document window: whole snapshots of the editor (text,
// colours, caret) kept in the window's UndoHistory.
#include "document/DocumentWindow.h"

#include "platform/RichEditor.h"

#include <algorithm>

UndoHistory& DocumentWindow::history()
{
    if (!m_history)
        m_history = std::make_unique<UndoHistory>(isForm16() ? UndoHistory::Window::Form16
                                                              : UndoHistory::Window::Form26);
    return *m_history;
}

// The text is shared with the editor's copy, and the colour runs are plain
// data: a step never goes through RTF or a copy of the document.
UndoSnapshot DocumentWindow::snapshot() const
{
    return UndoSnapshot{Text1->Text(), Text1->colorRuns(), Text1->SelStart()};
}

void DocumentWindow::restore(const UndoSnapshot& step)
{
    Saver = false;
    Text1->setUpdatesEnabled(false);
    Text1->setText(step.text);
    Text1->applyColorRuns(step.runs);
    Text1->setSelStart(step.caret);
    // The editor limits the caret to the text it now holds.
    const qsizetype caret = Text1->SelStart();
    Text1->setFocus();
    // The caret's line at the top when fewer than five lines precede it, else
    // with four lines of context above it.
    const qsizetype line = Text1->GetLineFromChar(caret);
    Text1->setFirstVisibleLine(int(line < 5 ? line : line - 4));
    Text1->setUpdatesEnabled(true);
}

void DocumentWindow::ResetRedo()
{
    history().ResetRedo();
}

void DocumentWindow::ProcessUndo(int16_t Intent)
{
    if (!Text1)
        return;
    history().ProcessUndo(snapshot(), Intent);
}

void DocumentWindow::ProcessRedo()
{
    if (!Text1)
        return;
    history().ProcessRedo(snapshot());
}

void DocumentWindow::HandleUndo()
{
    if (!Text1 || !history().canUndo())
        return;
    if (const auto step = history().HandleUndo(snapshot()))
        restore(*step);
}

void DocumentWindow::HandleRedo()
{
    if (!Text1 || !history().canRedo())
        return;
    if (const auto step = history().HandleRedo(snapshot()))
        restore(*step);
}
