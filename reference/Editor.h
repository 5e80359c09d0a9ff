#pragma once
// The keystroke logic of the document editor. Each document window forwards
// its editor's key events here; the procedures work on the active document.
// Key down and key press return the code to let the key through, 0 to cancel.

namespace Editor {

int EditorKeyDown(int KeyCode, int Shift);
int EditorKeyPress(int KeyAscii);
void EditorKeyUp(int KeyCode, int Shift);

} // namespace Editor
