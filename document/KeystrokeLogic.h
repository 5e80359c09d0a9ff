#pragma once
// The keystroke logic of the document editor. Each document window forwards
// its editor's key events here, with itself.
// Key down returns false to stop the key there; key press returns the
// character to let through, 0 to cancel it.
#include "document/CaretContext.h"

#include <QString>

class DocumentWindow;
namespace platform {
class RichEditor;
}

namespace keystrokes {

bool keyDown(DocumentWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers);
int keyPress(DocumentWindow& window, int typedChar);
void keyUp(DocumentWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers);

// True when the current document type (the bold root of the reference tree)
// declares `name` EMPTY. Exact case; names of declarations ("!DOCTYPE") never
// count as EMPTY.
bool isEmptyElement(const QString& name);

// The caret context (as CaretContext::caretContextAt on the whole text) for
// 1-based `position` in the editor's text, read from the stretch it
// examines in place: a click or an insertion in a large page no longer
// copies the page. With a memo, what an earlier query found in text
// unchanged before `unchangedBefore` is taken over (see
// CaretContext::ScanMemo).
CaretContext::Context contextAt(const platform::RichEditor& editor, qsizetype position,
                                const QString& serverLanguage, CaretContext::ScanMemo* memo = nullptr,
                                qsizetype unchangedBefore = -1);

} // namespace keystrokes
