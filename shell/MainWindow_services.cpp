// The main window's side of the seams: the few of its controls the
// windows below it read, behind plain questions.
#include "shell/MainWindow.h"

#include "document/DocumentWindow.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/NumberText.h"
#include "tools/MultiResolutionPreviewDialog.h"
#include "tools/VisualEditorWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

QWidget* MainWindow::mainWidget() { return this; }

const TypingPreferences& MainWindow::typingPreferences() const { return typing; }

StatusBar* MainWindow::statusPanels() const { return mainStatusBar; }

platform::TreeView* MainWindow::referenceTree() const { return TreeView1; }

// Does nothing for a null form or without an MDI area; a form whose parent is not an MDI subwindow
// is left alone too, as only a subwindow can be made active.
void MainWindow::activateDocument(DocumentWindow* form)
{
    if (!form || !MDIArea)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        MDIArea->setActiveSubWindow(sub);
}

qint64 MainWindow::openDocumentCount() const { return m_openDocumentCount; }

// Goes through setOpenDocumentCount, so the change handler runs as for any other new count.
void MainWindow::lowerDocumentCount() { setOpenDocumentCount(m_openDocumentCount - 1); }

void MainWindow::setOpenDocumentCount(qint64 count)
{
    // An unchanged count returns here, so onOpenDocumentCountChanged runs only when the value
    // really moves.
    if (count == m_openDocumentCount)
        return;
    m_openDocumentCount = count;
    onOpenDocumentCountChanged();
}

// Only raises the flag; onCloseAllTriggered clears it at its start and, after each window's close,
// stops its loop and reports failure when it is set.
void MainWindow::cancelClosing() { Canceler = true; }

QString MainWindow::editorFontSize() const { return fontSizeText; }

QString MainWindow::editorFontName() const { return fontNameText; }

void MainWindow::showEditorMenu(const QPoint& globalPos) { mnuPop->popup(globalPos); }

void MainWindow::setWordWrapChecked(bool checked) { mnuWrapItem->setChecked(checked); }

QStringList MainWindow::screenFonts() const { return screenFontList; }

int MainWindow::refreshRate() const { return RefreshRate; }

QString MainWindow::startPage() const { return InitNav; }

// The two stored fields as one point; setDragGrab splits a point back into them.
QPointF MainWindow::dragGrab() const { return {lngToolBarX, lngToolBarY}; }

void MainWindow::setDragGrab(const QPointF& grab)
{
    lngToolBarX = grab.x();
    lngToolBarY = grab.y();
}

void MainWindow::showMultiResolutionPreview(DocumentWindow* form) { MultiResolutionPreviewDialog::showFor(form); }

void MainWindow::openVisualEditorFromPreview(DocumentWindow* form)
{
    VisualEditorWindow::openOn(form, VisualEditorWindow::Opener::PreviewTab);
}

// The same path storeState saves as folder and file path for the next start.
QString MainWindow::managerFolder() const { return fileList.Path; }

// An empty string when there is no drive list control; managerListFolder does the same for the
// folder list.
QString MainWindow::managerDrive() const { return driveList ? driveList->Drive() : QString(); }

QString MainWindow::managerListFolder() const { return folderList ? folderList->Path() : QString(); }

std::optional<QString> MainWindow::managerSelectedFile() const
{
    // No list control gives no value at all, so a caller can tell it from a list whose file name
    // is empty.
    if (!fileList.List)
        return std::nullopt;
    return fileList.List->FileName();
}

void MainWindow::refreshManagerFiles() { fileList.Refresh(); }
