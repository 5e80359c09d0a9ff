#pragma once
// Showing a dialog modally. Tests install a hook that is called instead of
// the event loop, so they can read what a caller filled in without a person
// closing the window.
#include <functional>

class QDialog;
class QWidget;

namespace dialogs {

using ShowHook = std::function<void(QDialog& dialog)>;

// Installs `hook` (an empty one restores exec()); returns the hook it
// replaces, so a test can put back what was there.
ShowHook setShowHook(ShowHook hook);

// exec(), or the hook when one is installed; either way the window opens
// with the focus on its first box (see focusFirstBox).
void showModal(QDialog& dialog);

// Gives the keyboard focus to the first box of `window` in tab order that
// the person can type into (a text box, an editable list, a number box),
// else to its first list or grid, unless the window has already chosen
// where the focus goes. A window with neither keeps Qt's choice.
void focusFirstBox(QWidget& window);

} // namespace dialogs
