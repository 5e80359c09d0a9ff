// The keystroke logic. Until the typing assistance is in place every key
// passes through untouched.
#include "reference/Editor.h"

namespace Editor {

int EditorKeyDown(int KeyCode, int) { return KeyCode; }
int EditorKeyPress(int KeyAscii) { return KeyAscii; }
void EditorKeyUp(int, int) {}

} // namespace Editor
