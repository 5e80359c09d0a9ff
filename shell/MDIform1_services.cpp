// The main window's side of MainWindowServices: the few of its controls the
// windows below it read, behind plain questions.
#include "shell/MDIform1.h"

#include "document/DocumentWindow.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/Vb.h"
#include "tools/MultiResolutionPreviewDialog.h"
#include "tools/VisualEditorWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

QWidget* MDIform1::mainWidget() { return this; }

// A null form or a missing MDI area does nothing. A form whose parent widget is not a
// QMdiSubWindow is also left as it is, so only a form already placed in the area gets activated.
void MDIform1::activateDocument(DocumentWindow* form)
{
    if (!form || !MDIArea)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        MDIArea->setActiveSubWindow(sub);
}

// The count lives as text in Text5 and is parsed with vb::Val on every call. Without Text5 it is
// 0.
qint64 MDIform1::openDocumentCount() const { return Text5 ? qint64(vb::Val(Text5->text())) : 0; }

// Rereads Text5 and writes back one less, so "3" becomes "2".
void MDIform1::lowerDocumentCount() { Text5->setText(QString::number(qint64(vb::Val(Text5->text())) - 1)); }

void MDIform1::cancelClosing() { Canceler = true; }

QString MDIform1::editorFontSize() const { return Fonter; }

QString MDIform1::editorFontName() const { return FonterName; }

void MDIform1::showEditorMenu(const QPoint& globalPos) { mnuPop->popup(globalPos); }

void MDIform1::setWordWrapChecked(bool checked) { mnuWrapItem->setChecked(checked); }

QStringList MDIform1::screenFonts() const { return List6; }

int MDIform1::refreshRate() const { return RefreshRate; }

QString MDIform1::startPage() const { return InitNav; }

// Packs the two stored coordinates into a point. setDragGrab splits a point back into them, so a
// round trip returns the same values.
QPointF MDIform1::dragGrab() const { return {lngToolBarX, lngToolBarY}; }

void MDIform1::setDragGrab(const QPointF& grab)
{
    lngToolBarX = grab.x();
    lngToolBarY = grab.y();
}

void MDIform1::showMultiResolutionPreview(DocumentWindow* form) { MultiResolutionPreviewDialog::showFor(form); }

void MDIform1::openVisualEditorFromPreview(DocumentWindow* form)
{
    VisualEditorWindow::openOn(form, VisualEditorWindow::Opener::PreviewTab);
}

// Returns the path stored on File2, not what Dir1 shows. managerListFolder reads Dir1, and the two
// can differ.
QString MDIform1::managerFolder() const { return File2.Path; }

// An empty string when there is no Drive1.
QString MDIform1::managerDrive() const { return Drive1 ? Drive1->Drive() : QString(); }

QString MDIform1::managerListFolder() const { return Dir1 ? Dir1->Path() : QString(); }

// nullopt only when File2 has no list control. Otherwise it is whatever FileName reports, which
// may be empty.
std::optional<QString> MDIform1::managerSelectedFile() const
{
    if (!File2.List)
        return std::nullopt;
    return File2.List->FileName();
}

void MDIform1::refreshManagerFiles() { File2.Refresh(); }
