#include "tools/ManagerFolders.h"

#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "document/MainWindowServices.h"

#include <QSignalBlocker>

namespace tools {

void followManagerFolders(const MainWindowServices& main, platform::DriveListBox& drive, platform::DirListBox& dir)
{
    const QString site = main.managerFolder();
    const QString listFolder = main.managerListFolder();
    const QString folder = !listFolder.isEmpty() ? listFolder : site;
    // The lists are set together here; their change events would only repeat
    // the work in between.
    const QSignalBlocker quietDrive(&drive);
    const QSignalBlocker quietDir(&dir);
    const QString managerDrive = main.managerDrive();
    drive.setDrive(!managerDrive.isEmpty() ? managerDrive : folder);
    dir.setPath(folder);
}

} // namespace tools
