#include "dialogs/DialogShow.h"

#include <QDialog>

namespace dialogs {

namespace {
ShowHook& hook()
{
    static ShowHook h;
    return h;
}
} // namespace

void setShowHook(ShowHook h) { hook() = std::move(h); }

void showModal(QDialog& dialog)
{
    if (hook())
        hook()(dialog);
    else
        dialog.exec();
}

} // namespace dialogs
