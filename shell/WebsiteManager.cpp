// The website manager panel's behaviour beyond its layout: the lists that
// keep each other in step, their hints, their two popup menus and the file
// commands behind them. The decisions live in tools/SiteFiles.
#include "dialogs/LinkDialog.h"
#include "platform/StandardDialogs.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/FileSystemLists.h"
#include "platform/PopupMenu.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "platform/StatusBar.h"
#include "tools/SiteFiles.h"
#include "tools/FilePropertiesDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <functional>

namespace {

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

// Packs the modifiers into bits, Shift 1, Control 2 and Alt 4, so Control+Shift gives 3.
int shiftBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Left gives 1, right 2, middle 4; any other button gives 0.
int buttonBit(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Hands a list's mouse events to the main window's handlers. A right press
// is taken here, before the list sees it, so it never moves the selection:
// the file commands act on the file chosen before.
class ListMouse : public QObject {
public:
    ListMouse(MouseHandler down, MouseHandler move, QObject* parent)
        : QObject(parent), down_(std::move(down)), move_(std::move(move))
    {
    }

protected:
    // Only presses and moves are handled. Every other event goes to the base filter unchanged.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove)
            return QObject::eventFilter(watched, e);
        auto* m = static_cast<QMouseEvent*>(e);
        // Positions are passed to the handlers in twips, converted from the viewport's pixels.
        const double x = platform::pixelsToTwips(m->position().x());
        const double y = platform::pixelsToTwips(m->position().y());
        if (e->type() == QEvent::MouseMove) {
            // The held buttons are masked to left, right and middle before mapping. With two of
            // them held, the combined value matches no single button and gives 0.
            move_(buttonBit(Qt::MouseButton(int(m->buttons()) & 7)), shiftBits(m->modifiers()), x, y);
            // Moves are never consumed, so the list still gets them.
            return false;
        }
        down_(buttonBit(m->button()), shiftBits(m->modifiers()), x, y);
        // Every press is reported first. Only a right press is then consumed, so left and middle
        // presses still select in the list.
        return m->button() == Qt::RightButton;
    }

private:
    MouseHandler down_;
    MouseHandler move_;
};

void watchList(QAbstractItemView* list, MouseHandler down, MouseHandler move, QObject* owner)
{
    // Context menus are switched off on both the list and its viewport, so the handlers' own popup
    // is the only menu a right click brings.
    list->setContextMenuPolicy(Qt::PreventContextMenu);
    list->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Tracking lets moves without a pressed button arrive, which the status-bar hints need.
    list->viewport()->setMouseTracking(true);
    // The filter sits on the viewport because the list's mouse events arrive there. It is parented
    // to owner, so it is deleted with owner.
    list->viewport()->installEventFilter(new ListMouse(std::move(down), std::move(move), owner));
}

// The selected file's name, or "" after telling the user there is none.
QString selectedFile(const MainWindow& w)
{
    // A missing list, or a list with no selection, counts as no file. Callers stop on the empty
    // result.
    if (!w.fileList.List || w.fileList.List->ListIndex() == -1) {
        showMessage(QStringLiteral("No File Selected"));
        return {};
    }
    return w.fileList.List->FileName();
}

QString driveOfFolder(const platform::DriveListBox& drives, const QString& folder)
{
    // The roots are the drive list's item texts, in list order, handed to platform::driveOf.
    QStringList roots;
    for (int i = 0; i < drives.count(); ++i)
        roots << drives.itemText(i);
    return platform::driveOf(folder, roots);
}

} // namespace

void MainWindow::connectWebsiteCommands()
{
    // The directory popup is created here. The file popup, fileListMenu, and createLinkAction
    // already exist when this runs.
    popDirectory = new QMenu(QStringLiteral("Directory"), this);
    popDirectoryItems = popDirectory->addAction(QStringLiteral("&Create Directory"));
    popDirectoryRefresh = popDirectory->addAction(QStringLiteral("&Refresh Directory"));
    connect(popDirectoryItems, &QAction::triggered, this, &MainWindow::onCreateDirectoryTriggered);
    connect(popDirectoryRefresh, &QAction::triggered, this, &MainWindow::onRefreshDirectoryTriggered);

    // The rename, delete and properties actions are taken by position, the second to fourth
    // actions of the menu. Reordering that menu changes which command each entry runs.
    const QList<QAction*> items = fileListMenu->actions();
    renameFileAction = items.value(1);
    deleteFileAction = items.value(2);
    filePropertiesAction = items.value(3);
    connect(createLinkAction, &QAction::triggered, this, &MainWindow::onCreateLinkTriggered);
    connect(renameFileAction, &QAction::triggered, this, &MainWindow::onRenameFileTriggered);
    connect(deleteFileAction, &QAction::triggered, this, &MainWindow::onDeleteFileTriggered);
    connect(filePropertiesAction, &QAction::triggered, this, &MainWindow::onFilePropertiesTriggered);

    // Both lists route presses and moves to their own handlers; the file list is watched through
    // fileList.List.
    watchList(
        folderList, [this](int b, int s, double x, double y) { onFolderListMouseDown(b, s, x, y); },
        [this](int b, int s, double x, double y) { onFolderListMouseMove(b, s, x, y); }, this);
    watchList(
        fileList.List, [this](int b, int s, double x, double y) { onFileListMouseDown(b, s, x, y); },
        [this](int b, int s, double x, double y) { onFileListMouseMove(b, s, x, y); }, this);
}

void MainWindow::onDriveListChanged()
{
    const QString drive = driveList->Drive();
    // Only Done moves the folder list. Outcomes other than DeviceNotReady are ignored.
    switch (sitefiles::checkDrive(drive)) {
    case sitefiles::Outcome::Done:
        folderList->setPath(drive);
        return;
    case sitefiles::Outcome::DeviceNotReady: {
        showMessage(QStringLiteral("Device Not Ready"));
        // Quietly: going back is no new choice that should move the folder list.
        const QSignalBlocker quiet(driveList);
        // The drive list goes back to the drive of the folder still shown, so the two lists agree
        // again.
        driveList->setDrive(folderList->Path());
        return;
    }
    default:
        return;
    }
}

void MainWindow::onFolderListChanged()
{
    const QString folder = folderList->Path();
    // The folder is checked together with the drive it belongs to, as found among the drive list's
    // entries.
    switch (sitefiles::checkFolder(folder, driveOfFolder(*driveList, folder))) {
    case sitefiles::Outcome::Done:
        // The path is set before the refresh, so the refresh lists the new folder.
        fileList.Path = folder;
        fileList.Refresh();
        return;
    case sitefiles::Outcome::DeviceNotReady:
        showMessage(QStringLiteral("Device Not Ready."));
        return;
    default:
        showMessage(QStringLiteral("Cannot display directory."));
        return;
    }
}

void MainWindow::onFolderListMouseDown(int Button, int, double, double)
{
    // Button 2 is the right button, as buttonBit maps it.
    if (Button == 2)
        platform::dropPopup(*popDirectory);
}

void MainWindow::onFolderListMouseMove(int, int, double, double)
{
    // Panel 4 of the status bar holds the hint for whatever the mouse is over.
    mainStatusBar->setPanelText(4, QStringLiteral("The Directory Listbox"));
}

void MainWindow::onFileListMouseDown(int Button, int, double, double)
{
    if (Button == 2)
        platform::dropPopup(*fileListMenu);
}

void MainWindow::onFileListMouseMove(int, int, double, double)
{
    mainStatusBar->setPanelText(4, QStringLiteral("The files in the web site directory."));
}

void MainWindow::onCreateLinkTriggered()
{
    const QString name = selectedFile(*this);
    if (name.isEmpty())
        return;
    // The file's name is put into the dialog's address field before the dialog is shown modally.
    LinkDialog::instance().urlEdit->setText(name);
    LinkDialog::showModalAndUnload();
}

void MainWindow::onRenameFileTriggered()
{
    const QString name = selectedFile(*this);
    if (name.isEmpty())
        return;
    // The current name is offered as the default answer. An empty answer, whether cancelled or
    // cleared, renames nothing.
    const QString answer = platform::StandardDialogs::current().input(QStringLiteral("Enter the File's New Name"),
                                                              QStringLiteral("Renaming The File"), name);
    if (answer.isEmpty())
        return;
    // A name already in use gets its own message; every other failure gets the general one.
    switch (sitefiles::renameFile(fileList.Path, name, answer)) {
    case sitefiles::Outcome::Done:
        fileList.Refresh();
        return;
    case sitefiles::Outcome::NameInUse:
        showMessage(QStringLiteral("That Name Is Being Used"));
        return;
    default:
        showMessage(QStringLiteral("Cannot Rename File"));
        return;
    }
}

void MainWindow::onDeleteFileTriggered()
{
    const QString name = selectedFile(*this);
    if (name.isEmpty())
        return;
    // Only an explicit Yes deletes; any other answer returns without a message.
    if (platform::StandardDialogs::current().yesNo(QStringLiteral("                 Proceed?"), QStringLiteral("Delete File")) !=
        platform::Answer::Yes)
        return;
    if (sitefiles::deleteFile(fileList.Path, name) == sitefiles::Outcome::Done)
        fileList.Refresh();
    else
        showMessage(QStringLiteral("Cannot Delete File"));
}

void MainWindow::onFilePropertiesTriggered()
{
    // The properties dialog is shown only when a file is selected, and the name itself is not
    // passed here.
    if (selectedFile(*this).isEmpty())
        return;
    FilePropertiesDialog::showModalAndUnload();
}

void MainWindow::onCreateDirectoryTriggered()
{
    // An empty answer creates nothing.
    const QString answer = platform::StandardDialogs::current().input(QStringLiteral("Enter Name of New Directory"));
    if (answer.isEmpty())
        return;
    // The folder list is refreshed only when the folder was created.
    if (sitefiles::createFolder(folderList->Path(), answer) == sitefiles::Outcome::Done)
        folderList->Refresh();
}

void MainWindow::onRefreshDirectoryTriggered()
{
    // Refreshed from the widest list to the narrowest: drives, then folders, then files.
    driveList->Refresh();
    folderList->Refresh();
    fileList.Refresh();
}
