// File > Save, Save As and Print on the active document window.
#include "shell/MainWindow.h"

#include "document/DocumentWindow.h"
#include "document/SaveEncoding.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "platform/StatusBar.h"
#include "shell/DocumentFile.h"
#include "document/DocumentRouting.h"
#include "platform/Universal.h"

#include <QAction>
#include <QGuiApplication>
#include <QSessionManager>
#include <QPrinter>

namespace {

bool isUntitled(const QString& caption) { return caption.left(3) == QLatin1String("New"); }

bool agrees(const QString& question)
{
    return platform::StandardDialogs::current().yesNo(question) == platform::Answer::Yes;
}

} // namespace

void MainWindow::connectFileCommands()
{
    connect(saveAction, &QAction::triggered, this, [this] { onSaveTriggered(); });
    connect(saveAsAction, &QAction::triggered, this, [this] { onSaveAsTriggered(); });
    connect(printAction, &QAction::triggered, this, &MainWindow::onPrintTriggered);
    connect(closeAction, &QAction::triggered, this, &MainWindow::onCloseTriggered);
    connect(closeAllAction, &QAction::triggered, this, [this] { onCloseAllTriggered(); });
    // The end of the desktop session asks about unsaved documents as Quit does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!SessionEnding(manager.allowsInteraction()))
            manager.cancel();
        manager.release();
    });
    routeApplicationQuit();
}

bool MainWindow::writeActiveDocument(const QString& path)
{
    DocumentWindow* doc = activeDocumentWindow();
    if (!doc || !doc->sourceEditor)
        return false;
    // The encoding the document goes out in is its file's own; what that one
    // lacks becomes character references, or with the user's agreement the
    // page goes out as UTF-8 and says so.
    const std::optional<SaveEncoding::Plan> plan = SaveEncoding::plan(
        doc->sourceEditor->Text(), path, doc->FileEncoding, doc->FileCharset, agrees);
    if (!plan)
        return false;
    if (!DocumentFile::write(path, plan->text, plan->encoding, doc->FileLineEnds, plan->charset)) {
        // The old file is whole and the document keeps counting as unsaved.
        showMessage(QString::fromLatin1(DocumentFile::CannotSave));
        return false;
    }
    // The editor shows what the file now holds, one Undo from what it was.
    SaveEncoding::showInEditor(*doc, plan->text);
    doc->FileEncoding = plan->encoding;
    doc->FileCharset = plan->charset;
    if (!plan->status.isEmpty())
        mainStatusBar->setPanelText(4, plan->status);
    return true;
}

bool MainWindow::onSaveTriggered()
{
    DocumentWindow* doc = activeDocumentWindow();
    if (!doc)
        return false;
    const QString path = doc->caption();
    if (isUntitled(path))
        return onSaveAsTriggered();
    if (!writeActiveDocument(path))
        return false;
    // The colour cache is best effort: it never fails a save.
    PushColorCache(path);
    AddRecentFile(path);
    doc->markSaved();
    return true;
}

bool MainWindow::onSaveAsTriggered()
{
    DocumentWindow* doc = activeDocumentWindow();
    if (!doc)
        return false;
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Save As");
    options.filter = DocumentRouting::openFilter(DocTypeList);
    options.folder = fileList.Path;
    const QString path = platform::chooseSaveFile(options, doc->caption());
    if (path.isEmpty())
        return false;
    if (!writeActiveDocument(path))
        return false;
    platform::FileListBox::showWritten(path);
    PushColorCache(path);
    doc->setCaption(path);
    doc->markSaved();
    AddRecentFile(path);
    return true;
}

void MainWindow::onPrintTriggered()
{
    DocumentWindow* doc = activeDocumentWindow();
    if (!doc || !doc->sourceEditor)
        return;
    std::unique_ptr<QPrinter> printer = Universal::DefaultPrinter();
    if (!printer) {
        showMessage(QStringLiteral("No printer is set up.  Add a printer and make it the default to print."));
        return;
    }
    Universal::PrintRichText(*doc->sourceEditor, 1440, 1440, 1440, 1440, *printer);
}
