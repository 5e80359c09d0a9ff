#pragma once
// Showing a dialog modally. Tests install a hook that is called instead of
// the event loop, so they can read what a caller filled in without a person
// closing the window.
#include <functional>

class QDialog;

namespace dialogs {

using ShowHook = std::function<void(QDialog& dialog)>;

// Installs `hook` (an empty one restores exec()); returns the hook it
// replaces, so a test can put back what was there.
ShowHook setShowHook(ShowHook hook);

// exec(), or the hook when one is installed.
void showModal(QDialog& dialog);

} // namespace dialogs
