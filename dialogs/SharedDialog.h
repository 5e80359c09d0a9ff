#pragma once
// The one-instance life of most dialogs: made on first use, shown modally,
// destroyed when it closes. A dialog derives from SharedDialog<itself> (after
// QDialog, so QObject stays its first base) and befriends it, so that its
// constructor can stay private. Whatever a caller writes into the instance
// before showing it stays.
#include "dialogs/DialogShow.h"

#include <QPointer>

namespace dialogs {

template <class Dialog>
class SharedDialog {
public:
    static Dialog& instance()
    {
        if (!slot())
            slot() = new Dialog;
        return *slot();
    }

    // Shows the instance modally, then destroys it.
    static void showModalAndUnload()
    {
        showModal(instance());
        delete slot().data();
    }

protected:
    // Guarded, so a dialog destroyed some other way is not shown again.
    static QPointer<Dialog>& slot()
    {
        static QPointer<Dialog> shared;
        return shared;
    }
};

} // namespace dialogs
