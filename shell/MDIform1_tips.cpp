// The tips at start-up and on demand, and the about box.
#include "shell/MDIform1.h"

#include "dialogs/DialogShow.h"
#include "shell/Didyouknow.h"
#include "platform/SettingsKeys.h"
#include "shell/Tips.h"
#include "shell/frmAbout.h"

#include <QCheckBox>

// The stored ShowStart value decides this. When tips::showsAtStartup rejects it, no dialog is
// made.
void MDIform1::startup()
{
    if (!tips::showsAtStartup(settings::read(settings::prefs::ShowStart)))
        return;
    Didyouknow dialog(this);
    dialogs::showModal(dialog);
}

// On demand the tips always show. The checkbox is cleared when the stored value does not count as
// ticked, so the dialog opens matching the saved preference.
void MDIform1::mnuDidYouKnow_Click()
{
    const QString stored = settings::read(settings::prefs::ShowStart);
    Didyouknow dialog(this);
    if (!tips::checkBoxTicked(stored))
        dialog.Check1->setChecked(false);
    dialogs::showModal(dialog);
}

void MDIform1::mnuAboutItem_Click() { frmAbout::showModalAndUnload(this); }
