// Undo and redo of a document window: whole snapshots of the editor (text,
// colours, caret) kept in the window's UndoHistory.
#include "document/DocumentWindow.h"

#include "platform/RichEditor.h"

#include <algorithm>

UndoHistory& DocumentWindow::history()
{
    if (!m_history)
        m_history = std::make_unique<UndoHistory>(hasPreviewPane() ? UndoHistory::Window::WithPreview
                                                              : UndoHistory::Window::Plain);
    return *m_history;
}

// Text and colours stay shared with the editor piece by piece: a step never
// goes through RTF or a copy of the document, and the keystroke after it
// copies only the piece it changes.
UndoSnapshot DocumentWindow::snapshot() const
{
    UndoSnapshot s;
    s.caret = Text1->SelStart();
    s.boxText = Text1->textSnapshot();
    s.boxColors = Text1->colorSnapshot();
    return s;
}

void DocumentWindow::restore(const UndoSnapshot& step)
{
    Saver = false;
    Text1->setUpdatesEnabled(false);
    if (!step.boxText.isNull()) {
        Text1->setText(step.boxText.toString());
        Text1->restoreColors(step.boxColors);
    } else {
        Text1->setText(step.text);
        Text1->applyColorRuns(step.runs);
    }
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
