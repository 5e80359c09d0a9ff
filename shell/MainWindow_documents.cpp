// Document creation and opening: every road that brings a document into the
// main window ends in openDocumentWindow.
#include "shell/MainWindow.h"
#include "shell/WaitCursor.h"

#include "dialogs/ImageDialog.h"
#include "dialogs/SoundDialog.h"
#include "document/PreviewDocumentWindow.h"
#include "document/PlainDocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/NumberText.h"
#include "document/DocumentRouting.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPixmap>

void MainWindow::connectDocumentCommands()
{
    setAcceptDrops(true);
    connect(openAction, &QAction::triggered, this, &MainWindow::mnuOpenItem_Click);
}

// The current sub-window, not the active one: while the main window itself is
// not the active window (a modal dialog is up, or no window system at all)
// Qt reports no active sub-window, yet the dialogs still write into the
// document the user was working on.
DocumentWindow* MainWindow::activeDocumentWindow() const
{
    if (!MDIArea)
        return nullptr;
    QMdiSubWindow* sub = MDIArea->currentSubWindow();
    if (!sub) {
        // Without an active frame window Qt names no current child; the one
        // activated last is still the document being worked on.
        const auto history = MDIArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!history.isEmpty())
            sub = history.last();
    }
    return sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
}

bool MainWindow::activeDocumentIsEmpty() const
{
    DocumentWindow* form = activeDocumentWindow();
    return form && form->sourceEditor->length() == 0;
}

bool MainWindow::openDocumentWindow(const QString& strPath, const QString& strPage)
{
    WaitCursor wait;
    EditorWindow* form = nullptr;
    if (hasPreviewPane) {
        form = new PreviewDocumentWindow;
    } else {
        form = new PlainDocumentWindow;
    }
    form->loadInitialState();
    form->setCaption(QStringLiteral("New"));
    QMdiSubWindow* sub = MDIArea->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(MDIArea, &QMdiArea::subWindowActivated, form, [form, sub](QMdiSubWindow* active) {
        if (active == sub)
            form->onActivated();
    });
    sub->show();
    MDIArea->setActiveSubWindow(sub);
    if (hasPreviewPane)
        InitNav = strPage == QLatin1String("Manual")
            ? platform::joinPath(platform::programFolder(), QStringLiteral("documentation/manual.htm"))
            : strPage;

    if (strPath != QLatin1String("New")) {
        OpenedColours colours = OpenedColours::Unknown;
        if (!openThroughColorCache(strPath, colours, true)) {
            // A window that never got its file is not a document: it goes
            // again uncounted, so the counter keeps equal to the windows.
            delete sub;
            return false;
        }
        if (colours != OpenedColours::Unknown) {
            pushColorCache(strPath, colours);
            form->markSaved();
            form->setCaption(strPath);
            // Colouring what was just coloured under the same settings gives
            // the same colours; on a 5 MB page it cost a tenth of the open.
            colourActiveDocument(false);
        } else {
            // A copy that a save wrote is cached as it came and coloured.
            // When the colouring leaves its colours as they were, they are
            // a whole colouring under the present settings, and the copy is
            // cached as such: the next open needs no colouring.
            const platform::ColorRuns cachedRuns = form->sourceEditor->colorRuns();
            form->markSaved();
            form->setCaption(strPath);
            colourActiveDocument(true);
            const bool settled = !isScript() && form->sourceEditor->colorRuns() == cachedRuns;
            pushColorCache(strPath, settled ? OpenedColours::Current : OpenedColours::Unknown, &cachedRuns);
        }
    } else {
        ++NewNum;
        form->setCaption(form->caption() + QLatin1Char(' ') + QString::number(NewNum));
    }
    setOpenDocumentCount(m_openDocumentCount + 1);
    form->setCounted(this);
    return true;
}

void MainWindow::mnuOpenItem_Click()
{
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Open");
    options.filter = DocumentRouting::openFilter(DocTypeList);
    options.folder = fileList.Path;
    options.multiSelect = true;
    const QStringList files = platform::StandardDialogs::current().openFiles(options);
    for (const QString& file : files)
        if (!openDocumentWindow(file))
            return;
}

void MainWindow::onFileListDoubleClicked(const QString& name)
{
    const QString path = platform::joinPath(fileList.Path, name);
    const qint64 open = m_openDocumentCount;
    switch (DocumentRouting::websiteFile(name, open, imageFileTypes, DocTypeList)) {
    case DocumentRouting::Route::Image: {
        ImageDialog& dialog = ImageDialog::instance();
        dialog.urlEdit->setText(name);
        if (DocumentRouting::measuresImage(name)) {
            QImageReader reader(path);
            const QImage picture = reader.read();
            if (!picture.isNull()) {
                dialog.pictureLabel->setPixmap(QPixmap::fromImage(picture));
                dialog.widthEdit->setText(QString::number(picture.width()));
                dialog.heightEdit->setText(QString::number(picture.height()));
            }
        }
        ImageDialog::showModalAndUnload();
        break;
    }
    case DocumentRouting::Route::Sound:
        SoundDialog::instance().sourceEdit->setText(name);
        SoundDialog::showModalAndUnload();
        break;
    case DocumentRouting::Route::CachingRefused:
        showMessage(QStringLiteral("Cannot Load Caching File."));
        break;
    case DocumentRouting::Route::Document:
        if (!openDocumentWindow(path))
            showMessage(QStringLiteral("Unable to load file"));
        break;
    case DocumentRouting::Route::Nothing:
        break;
    }
}

void MainWindow::onFilesDropped(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return;
    WaitCursor wait;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // The file's name decides, not its folder: a folder named "x.htm"
        // does not make every file in it a document.
        if (!DocumentRouting::isDocument(QFileInfo(path).fileName(), DocTypeList)) {
            showMessage(QStringLiteral("Invalid Document Type."));
            continue;
        }
        // One unreadable file is reported; the rest of the drop still opens.
        if (!openDocumentWindow(path))
            showMessage(QStringLiteral("Unable to load file"));
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e)
{
    onFilesDropped(e->mimeData());
    e->acceptProposedAction();
}
