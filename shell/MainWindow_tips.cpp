// The tips at start-up and on demand, and the about box.
#include "shell/MainWindow.h"

#include "dialogs/DialogShow.h"
#include "shell/TipsDialog.h"
#include "seams/SettingsKeys.h"
#include "shell/Tips.h"
#include "shell/AboutDialog.h"

#include <QCheckBox>

void MainWindow::startup()
{
    // The dialog appears only when tips::showsAtStartup accepts the stored ShowStart value;
    // otherwise start-up goes on without it.
    if (!tips::showsAtStartup(settings::read(settings::prefs::ShowStart)))
        return;
    TipsDialog dialog(this);
    dialogs::showModal(dialog);
}

void MainWindow::onDidYouKnowTriggered()
{
    const QString stored = settings::read(settings::prefs::ShowStart);
    TipsDialog dialog(this);
    // The box is cleared only when the stored value reads as unticked; otherwise it keeps the
    // dialog's own state.
    if (!tips::checkBoxTicked(stored))
        dialog.showAtStartupCheck->setChecked(false);
    dialogs::showModal(dialog);
}

void MainWindow::onAboutTriggered() { AboutDialog::showModalAndUnload(this); }
