#pragma once
// Dropping a popup menu at the mouse position and waiting for it. Tests
// install a hook that picks an item (or none) instead of a person, so no test
// waits on a menu's event loop.
#include <functional>

class QAction;
class QMenu;

namespace platform {

// Returns the item to choose, or nullptr to dismiss the menu.
using PopupHook = std::function<QAction*(QMenu& menu)>;

// Installs `hook` (an empty one restores the real menu).
void setPopupHook(PopupHook hook);

// Drops `menu` at the mouse position. Returns once the chosen item's handler
// has run or the menu was dismissed.
void dropPopup(QMenu& menu);

} // namespace platform
