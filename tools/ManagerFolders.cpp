#include "tools/ManagerFolders.h"

#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "shell/MDIform1.h"

#include <QSignalBlocker>

namespace tools {

void followManagerFolders(const MDIform1& main, platform::DriveListBox& drive, platform::DirListBox& dir)
{
    const QString site = main.File2.Path;
    const QString folder = main.Dir1 && !main.Dir1->Path().isEmpty() ? main.Dir1->Path() : site;
    // The lists are set together here; their change events would only repeat
    // the work in between.
    const QSignalBlocker quietDrive(&drive);
    const QSignalBlocker quietDir(&dir);
    drive.setDrive(main.Drive1 && !main.Drive1->Drive().isEmpty() ? main.Drive1->Drive() : folder);
    dir.setPath(folder);
}

} // namespace tools
