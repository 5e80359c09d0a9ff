// File > Import and File > Open From Internet: outside content as a new page
// or at the caret. What to convert and how lives in shell/Imports.
#include "shell/MainWindow.h"
#include "shell/WaitCursor.h"

#include "builders/TableImportDialog.h"
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"
#include "shell/Imports.h"
#include "platform/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QScopeGuard>

namespace {

// The chosen file, or "" when the dialog was cancelled. Only the filter and
// the start folder are set: a name left from an earlier use never imports.
QString chooseImportFile(const QString& filter, const QString& folder)
{
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Open");
    options.filter = filter;
    options.folder = folder;
    const QStringList files = platform::StandardDialogs::current().openFiles(options);
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

void MainWindow::connectImportCommands()
{
    connect(importNewPageAction, &QAction::triggered, this, &MainWindow::onImportNewPageTriggered);
    connect(importAtCaretAction, &QAction::triggered, this, &MainWindow::onImportAtCaretTriggered);
    connect(importDelimitedAction, &QAction::triggered, this, &MainWindow::onImportDelimitedTriggered);
    connect(openFromInternetAction, &QAction::triggered, this, &MainWindow::onOpenFromInternetTriggered);
}

void MainWindow::onImportNewPageTriggered()
{
    const QString file = chooseImportFile(Imports::textFilter(), fileList.Path);
    if (file.isEmpty())
        return;
    openDocumentWindow(QStringLiteral("New"), QStringLiteral("Manual"));
    DocumentWindow* form = activeDocumentWindow();
    if (!form || !form->sourceEditor)
        return;
    mainStatusBar->setPanelText(4, QStringLiteral("Importing File"));
    const auto clearStatus = qScopeGuard([this] { mainStatusBar->setPanelText(4, QString()); });

    std::optional<QString> body;
    {
        WaitCursor wait;
        body = Imports::convertFile(file);
    }
    // An unreadable file leaves the new page empty, and nothing is said.
    if (!body)
        return;
    form->sourceEditor->setText(Imports::importedPage(*body));
    recolour();
}

void MainWindow::onImportAtCaretTriggered()
{
    if (!activeDocumentWindow())
        return;
    const QString file = chooseImportFile(Imports::textFilter(), fileList.Path);
    if (file.isEmpty())
        return;
    mainStatusBar->setPanelText(4, QStringLiteral("Importing File"));
    const auto clearStatus = qScopeGuard([this] { mainStatusBar->setPanelText(4, QString()); });
    std::optional<QString> markup;
    {
        WaitCursor wait;
        markup = Imports::convertFile(file);
    }
    if (!markup || Imports::fileKind(file) == Imports::FileKind::Other)
        return;
    insertMarkup(*markup);
}

void MainWindow::onImportDelimitedTriggered()
{
    const QString file = chooseImportFile(Imports::tableFilter(), fileList.Path);
    if (file.isEmpty())
        return;
    TableImportDialog& importer = TableImportDialog::instance();
    importer.lblFilename->setText(file);
    TableImportDialog::showModalAndUnload();
}

void MainWindow::onOpenFromInternetTriggered()
{
    const QString address = platform::StandardDialogs::current().input(
        QStringLiteral("Enter URL (Must Be Connected to ISP)"), platform::StandardDialogs::appTitle(), QString());
    if (address.isEmpty())
        return;
    mainStatusBar->setPanelText(4, QStringLiteral("Getting code from online web page."));
    openDocumentWindow(QStringLiteral("New"), QStringLiteral("Manual"));
    const QPointer<DocumentWindow> form = activeDocumentWindow();

    auto* manager = findChild<QNetworkAccessManager*>(QStringLiteral("pageFetcher"));
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        manager->setObjectName(QStringLiteral("pageFetcher"));
    }
    // The page arrives while the user goes on working, so it goes to the
    // document made for it, not to whichever one is active by then.
    Imports::fetchPage(*manager, address, Imports::pageFetchTimeout(), this,
                       [this, form](const Imports::PageFetchResult& result) {
        mainStatusBar->setPanelText(4, QString());
        if (!result.ok) {
            showMessage(QStringLiteral("Unable to Establish Connection"));
            return;
        }
        if (!form || !form->sourceEditor)
            return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            MDIArea->setActiveSubWindow(sub);
        // The page comes while the user may already be writing in its
        // document: what was typed stays one Undo away.
        if (form->sourceEditor->length() > 0) {
            form->usingKeys = false;
            form->recordUndoStep();
            form->clearRedo();
        }
        form->sourceEditor->setText(result.text);
        // A Western or UTF-16 page saved, or copied for the preview, as UTF-8
        // no longer matched the charset its meta tag names.
        form->FileEncoding = result.encoding;
        form->FileCharset = result.charset;
        // Colouring works on the active document; never colour another one.
        if (activeDocumentWindow() == form)
            recolour();
    });
}
