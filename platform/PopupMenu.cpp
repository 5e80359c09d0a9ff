#include "platform/PopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace platform {

namespace {
PopupHook& hook()
{
    static PopupHook h;
    return h;
}
} // namespace

void setPopupHook(PopupHook h) { hook() = std::move(h); }

void dropPopup(QMenu& menu)
{
    if (!hook()) {
        // exec() delivers the chosen item's triggered() before it returns.
        menu.exec(QCursor::pos());
        return;
    }
    if (QAction* chosen = hook()(menu))
        chosen->trigger();
}

} // namespace platform
