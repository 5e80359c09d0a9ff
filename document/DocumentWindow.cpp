// Undo and redo of a document window: whole snapshots of the editor (text,
// colours, caret) kept in the window's UndoHistory.
#include "document/DocumentWindow.h"

#include "platform/RichEditor.h"

#include <QKeyEvent>
#include <QListWidget>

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
    s.caret = sourceEditor->SelStart();
    s.boxText = sourceEditor->textSnapshot();
    s.boxColors = sourceEditor->colorSnapshot();
    return s;
}

bool DocumentWindow::hasUnsavedChanges() const { return sourceEditor && sourceEditor->isModified(); }

void DocumentWindow::markSaved()
{
    if (sourceEditor)
        sourceEditor->setModified(false);
}

void DocumentWindow::markUnsaved()
{
    if (sourceEditor)
        sourceEditor->setModified(true);
}

// Writing the snapshot back counts as a change even when it is the saved
// text: the editor's text is set anew.
void DocumentWindow::restore(const UndoSnapshot& step)
{
    sourceEditor->setUpdatesEnabled(false);
    if (!step.boxText.isNull()) {
        sourceEditor->setText(step.boxText.toString());
        sourceEditor->restoreColors(step.boxColors);
    } else {
        sourceEditor->setText(step.text);
        sourceEditor->applyColorRuns(step.runs);
    }
    sourceEditor->setSelStart(step.caret);
    // The editor limits the caret to the text it now holds.
    const qsizetype caret = sourceEditor->SelStart();
    sourceEditor->setFocus();
    // The caret's line at the top when fewer than five lines precede it, else
    // with four lines of context above it.
    const qsizetype line = sourceEditor->GetLineFromChar(caret);
    sourceEditor->setFirstVisibleLine(int(line < 5 ? line : line - 4));
    sourceEditor->setUpdatesEnabled(true);
}

void DocumentWindow::clearRedo()
{
    history().clearRedo();
}

void DocumentWindow::recordUndoStep(int16_t Intent)
{
    if (!sourceEditor)
        return;
    history().recordUndoStep(snapshot(), Intent);
}

void DocumentWindow::recordRedoStep()
{
    if (!sourceEditor)
        return;
    history().recordRedoStep(snapshot());
}

void DocumentWindow::undoStep()
{
    if (!sourceEditor || !history().canUndo())
        return;
    if (const auto step = history().undoStep(snapshot()))
        restore(*step);
}

void DocumentWindow::redoStep()
{
    if (!sourceEditor || !history().canRedo())
        return;
    if (const auto step = history().redoStep(snapshot()))
        restore(*step);
}

void DocumentWindow::hideCompletionPopup()
{
    if (attributesList) {
        attributesList->clear();
        attributesList->hide();
        attributesList->setProperty("Tag", QString());
    }
    if (completionPopup)
        completionPopup->hide();
    if (tagsList)
        tagsList->hide();
}

void DocumentWindow::beginKeyStep(const QKeyEvent& e)
{
    m_keyStep.reset();
    if (!sourceEditor)
        return;
    const bool outsideTypingRun = (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                                  || e.matches(QKeySequence::Cut) || e.matches(QKeySequence::Paste);
    if (!outsideTypingRun)
        return;
    // The snapshot shares the text piece by piece: holding it costs the copy
    // of the one piece the key may change.
    m_keyStep = KeyStep{snapshot(), sourceEditor->textRevision(), history().changes()};
}

void DocumentWindow::endKeyStep()
{
    if (!m_keyStep)
        return;
    KeyStep step = std::move(*m_keyStep);
    m_keyStep.reset();
    if (!sourceEditor || sourceEditor->textRevision() == step.revision || history().changes() != step.historyChanges)
        return;
    history().recordUndoStep(step.before);
    clearRedo();
    usingKeys = false;
}
