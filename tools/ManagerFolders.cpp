#include "tools/ManagerFolders.h"

#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "seams/WebsiteFolders.h"

#include <QSignalBlocker>

namespace tools {

void followManagerFolders(const WebsiteFolders& site, platform::DriveListBox& drive, platform::DirListBox& dir)
{
    const QString siteFolder = site.managerFolder();
    const QString listFolder = site.managerListFolder();
    const QString folder = !listFolder.isEmpty() ? listFolder : siteFolder;
    // The lists are set together here; their change events would only repeat
    // the work in between.
    const QSignalBlocker quietDrive(&drive);
    const QSignalBlocker quietDir(&dir);
    const QString managerDrive = site.managerDrive();
    drive.setDrive(!managerDrive.isEmpty() ? managerDrive : folder);
    dir.setPath(folder);
}

} // namespace tools
