// The four recent files and their File menu items.
#include "shell/MainWindow.h"

#include "platform/StandardDialogs.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

void MainWindow::AddRecentFile(const QString& TheFile)
{
    // A path already listed keeps its place; the comparison is exact, so a
    // path differing only in letter case is another file here.
    if (RecentFiles.contains(TheFile))
        return;
    RecentFiles.prepend(TheFile);
    RecentFiles.resize(4);
    ShowRecentFiles();
}

void MainWindow::ShowRecentFiles()
{
    recentFileMenu->menuAction()->setEnabled(false);
    for (int i = 0; i < recentFileActions.size(); ++i) {
        const QString entry = i < RecentFiles.size() ? RecentFiles[i] : QString();
        // "&" in a path is a character of the path, not a menu mnemonic.
        recentFileActions[i]->setText(QString(entry).replace(QLatin1Char('&'), QLatin1String("&&")));
        recentFileActions[i]->setVisible(!entry.isEmpty());
        if (!entry.isEmpty())
            recentFileMenu->menuAction()->setEnabled(true);
    }
}

void MainWindow::onRecentFileTriggered(int Index)
{
    if (Index < 0 || Index >= RecentFiles.size())
        return;
    const QString path = RecentFiles[Index];
    if (!QFileInfo(path).isFile()) {
        showMessage(QStringLiteral("File Does Not Exist."));
        return;
    }
    if (!openDocumentWindow(path))
        showMessage(QStringLiteral("File Unavailable."));
}
