// Undo and redo of a document window.
#include "document/DocumentWindow.h"

void DocumentWindow::ResetRedo() {}
void DocumentWindow::ProcessUndo(int16_t) {}
void DocumentWindow::ProcessRedo() {}
void DocumentWindow::HandleUndo() {}
void DocumentWindow::HandleRedo() {}
