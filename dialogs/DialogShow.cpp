#include "dialogs/DialogShow.h"

#include <QDialog>

#include <utility>

namespace dialogs {

namespace {
ShowHook& hook()
{
    static ShowHook h;
    return h;
}
} // namespace

ShowHook setShowHook(ShowHook h) { return std::exchange(hook(), std::move(h)); }

void showModal(QDialog& dialog)
{
    if (hook())
        hook()(dialog);
    else
        dialog.exec();
}

} // namespace dialogs
