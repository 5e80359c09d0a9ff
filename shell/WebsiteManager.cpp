// The website manager panel's behaviour beyond its layout: the lists that
// keep each other in step, their hints, their two popup menus and the file
// commands behind them. The decisions live in tools/SiteFiles.
#include "dialogs/LinkDialog.h"
#include "platform/Dialogs.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/FileSystemLists.h"
#include "platform/PopupMenu.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"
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

int shiftBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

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
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove)
            return QObject::eventFilter(watched, e);
        auto* m = static_cast<QMouseEvent*>(e);
        const double x = platform::pixelsToTwips(m->position().x());
        const double y = platform::pixelsToTwips(m->position().y());
        if (e->type() == QEvent::MouseMove) {
            move_(buttonBit(Qt::MouseButton(int(m->buttons()) & 7)), shiftBits(m->modifiers()), x, y);
            return false;
        }
        down_(buttonBit(m->button()), shiftBits(m->modifiers()), x, y);
        return m->button() == Qt::RightButton;
    }

private:
    MouseHandler down_;
    MouseHandler move_;
};

void watchList(QAbstractItemView* list, MouseHandler down, MouseHandler move, QObject* owner)
{
    list->setContextMenuPolicy(Qt::PreventContextMenu);
    list->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(new ListMouse(std::move(down), std::move(move), owner));
}

// The selected file's name, or "" after telling the user there is none.
QString selectedFile(const MDIform1& w)
{
    if (!w.File2.List || w.File2.List->ListIndex() == -1) {
        MsgBox(QStringLiteral("No File Selected"));
        return {};
    }
    return w.File2.List->FileName();
}

QString driveOfFolder(const platform::DriveListBox& drives, const QString& folder)
{
    QStringList roots;
    for (int i = 0; i < drives.count(); ++i)
        roots << drives.itemText(i);
    return platform::driveOf(folder, roots);
}

} // namespace

void MDIform1::connectWebsiteCommands()
{
    popDirectory = new QMenu(QStringLiteral("Directory"), this);
    popDirectoryItems = popDirectory->addAction(QStringLiteral("&Create Directory"));
    popDirectoryRefresh = popDirectory->addAction(QStringLiteral("&Refresh Directory"));
    connect(popDirectoryItems, &QAction::triggered, this, &MDIform1::popDirectoryItems_Click);
    connect(popDirectoryRefresh, &QAction::triggered, this, &MDIform1::popDirectoryRefresh_Click);

    const QList<QAction*> items = mnuWebsite->actions();
    mnuWebsiteRenameItem = items.value(1);
    mnuWebsiteDeleteItem = items.value(2);
    mnuPropertiesItem = items.value(3);
    connect(mnuWebsiteLinkItem, &QAction::triggered, this, &MDIform1::mnuWebsiteLinkItem_Click);
    connect(mnuWebsiteRenameItem, &QAction::triggered, this, &MDIform1::mnuWebsiteRenameItem_Click);
    connect(mnuWebsiteDeleteItem, &QAction::triggered, this, &MDIform1::mnuWebsiteDeleteItem_Click);
    connect(mnuPropertiesItem, &QAction::triggered, this, &MDIform1::mnuPropertiesItem_Click);

    watchList(
        Dir1, [this](int b, int s, double x, double y) { Dir1_MouseDown(b, s, x, y); },
        [this](int b, int s, double x, double y) { Dir1_MouseMove(b, s, x, y); }, this);
    watchList(
        File2.List, [this](int b, int s, double x, double y) { File2_MouseDown(b, s, x, y); },
        [this](int b, int s, double x, double y) { File2_MouseMove(b, s, x, y); }, this);
}

void MDIform1::Drive1_Change()
{
    const QString drive = Drive1->Drive();
    switch (sitefiles::checkDrive(drive)) {
    case sitefiles::Outcome::Done:
        Dir1->setPath(drive);
        return;
    case sitefiles::Outcome::DeviceNotReady: {
        MsgBox(QStringLiteral("Device Not Ready"));
        // Quietly: going back is no new choice that should move the folder list.
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(Dir1->Path());
        return;
    }
    default:
        return;
    }
}

void MDIform1::Dir1_Change()
{
    const QString folder = Dir1->Path();
    switch (sitefiles::checkFolder(folder, driveOfFolder(*Drive1, folder))) {
    case sitefiles::Outcome::Done:
        File2.Path = folder;
        File2.Refresh();
        return;
    case sitefiles::Outcome::DeviceNotReady:
        MsgBox(QStringLiteral("Device Not Ready."));
        return;
    default:
        MsgBox(QStringLiteral("Cannot display directory."));
        return;
    }
}

void MDIform1::Dir1_MouseDown(int Button, int, double, double)
{
    if (Button == 2)
        platform::dropPopup(*popDirectory);
}

void MDIform1::Dir1_MouseMove(int, int, double, double)
{
    StatusBar1->setPanelText(4, QStringLiteral("The Directory Listbox"));
}

void MDIform1::File2_MouseDown(int Button, int, double, double)
{
    if (Button == 2)
        platform::dropPopup(*mnuWebsite);
}

void MDIform1::File2_MouseMove(int, int, double, double)
{
    StatusBar1->setPanelText(4, QStringLiteral("The files in the web site directory."));
}

void MDIform1::mnuWebsiteLinkItem_Click()
{
    const QString name = selectedFile(*this);
    if (name.isEmpty())
        return;
    LinkDialog::instance().urlEdit->setText(name);
    LinkDialog::showModalAndUnload();
}

void MDIform1::mnuWebsiteRenameItem_Click()
{
    const QString name = selectedFile(*this);
    if (name.isEmpty())
        return;
    const QString answer = platform::Dialogs::current().input(QStringLiteral("Enter the File's New Name"),
                                                              QStringLiteral("Renaming The File"), name);
    if (answer.isEmpty())
        return;
    switch (sitefiles::renameFile(File2.Path, name, answer)) {
    case sitefiles::Outcome::Done:
        File2.Refresh();
        return;
    case sitefiles::Outcome::NameInUse:
        MsgBox(QStringLiteral("That Name Is Being Used"));
        return;
    default:
        MsgBox(QStringLiteral("Cannot Rename File"));
        return;
    }
}

void MDIform1::mnuWebsiteDeleteItem_Click()
{
    const QString name = selectedFile(*this);
    if (name.isEmpty())
        return;
    if (platform::Dialogs::current().yesNo(QStringLiteral("                 Proceed?"), QStringLiteral("Delete File")) !=
        platform::Answer::Yes)
        return;
    if (sitefiles::deleteFile(File2.Path, name) == sitefiles::Outcome::Done)
        File2.Refresh();
    else
        MsgBox(QStringLiteral("Cannot Delete File"));
}

void MDIform1::mnuPropertiesItem_Click()
{
    if (selectedFile(*this).isEmpty())
        return;
    FilePropertiesDialog::showModalAndUnload();
}

void MDIform1::popDirectoryItems_Click()
{
    const QString answer = platform::Dialogs::current().input(QStringLiteral("Enter Name of New Directory"));
    if (answer.isEmpty())
        return;
    if (sitefiles::createFolder(Dir1->Path(), answer) == sitefiles::Outcome::Done)
        Dir1->Refresh();
}

void MDIform1::popDirectoryRefresh_Click()
{
    Drive1->Refresh();
    Dir1->Refresh();
    File2.Refresh();
}
