// File > Import and File > Open From Internet: outside content as a new page
// or at the caret. What to convert and how lives in shell/Imports.
#include "shell/MDIform1.h"

#include "builders/TableImportDialog.h"
#include "document/DocumentWindow.h"
#include "platform/Dialogs.h"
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

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The chosen file, or "" when the dialog was cancelled. Only the filter and
// the start folder are set: a name left from an earlier use never imports.
QString chooseImportFile(const QString& filter, const QString& folder)
{
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Open");
    options.filter = filter;
    options.folder = folder;
    const QStringList files = platform::Dialogs::current().openFiles(options);
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

void MDIform1::connectImportCommands()
{
    connect(mnuImport1, &QAction::triggered, this, &MDIform1::mnuImport1_Click);
    connect(mnuImport2, &QAction::triggered, this, &MDIform1::mnuImport2_Click);
    connect(mnuImport3, &QAction::triggered, this, &MDIform1::mnuImport3_Click);
    connect(mnuInternetItem, &QAction::triggered, this, &MDIform1::mnuInternetItem_Click);
}

void MDIform1::mnuImport1_Click()
{
    const QString file = chooseImportFile(Imports::textFilter(), File2.Path);
    if (file.isEmpty())
        return;
    NewForm(QStringLiteral("New"), QStringLiteral("Manual"));
    DocumentWindow* form = ActiveForm();
    if (!form || !form->Text1)
        return;
    StatusBar1->setPanelText(4, QStringLiteral("Importing File"));
    const auto clearStatus = qScopeGuard([this] { StatusBar1->setPanelText(4, QString()); });

    std::optional<QString> body;
    {
        WaitCursor wait;
        body = Imports::convertFile(file);
    }
    // An unreadable file leaves the new page empty, and nothing is said.
    if (!body)
        return;
    form->Text1->setText(Imports::importedPage(*body));
    Smartcolor();
    // Nothing of the import is on disk yet: closing must ask, or it is lost.
    form->Saver = false;
}

void MDIform1::mnuImport2_Click()
{
    if (!ActiveForm())
        return;
    const QString file = chooseImportFile(Imports::textFilter(), File2.Path);
    if (file.isEmpty())
        return;
    StatusBar1->setPanelText(4, QStringLiteral("Importing File"));
    const auto clearStatus = qScopeGuard([this] { StatusBar1->setPanelText(4, QString()); });
    std::optional<QString> markup;
    {
        WaitCursor wait;
        markup = Imports::convertFile(file);
    }
    if (!markup || Imports::fileKind(file) == Imports::FileKind::Other)
        return;
    PortableColor(*markup);
}

void MDIform1::mnuImport3_Click()
{
    const QString file = chooseImportFile(Imports::tableFilter(), File2.Path);
    if (file.isEmpty())
        return;
    TableImportDialog& importer = TableImportDialog::instance();
    importer.lblFilename->setText(file);
    TableImportDialog::showModalAndUnload();
}

void MDIform1::mnuInternetItem_Click()
{
    const QString address = platform::Dialogs::current().input(
        QStringLiteral("Enter URL (Must Be Connected to ISP)"), platform::Dialogs::appTitle(), QString());
    if (address.isEmpty())
        return;
    StatusBar1->setPanelText(4, QStringLiteral("Getting code from online web page."));
    NewForm(QStringLiteral("New"), QStringLiteral("Manual"));
    const QPointer<DocumentWindow> form = ActiveForm();

    auto* manager = findChild<QNetworkAccessManager*>(QStringLiteral("pageFetcher"));
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        manager->setObjectName(QStringLiteral("pageFetcher"));
    }
    // The page arrives while the user goes on working, so it goes to the
    // document made for it, not to whichever one is active by then.
    Imports::fetchPage(*manager, address, Imports::pageFetchTimeout(), this,
                       [this, form](const Imports::PageFetchResult& result) {
        StatusBar1->setPanelText(4, QString());
        if (!result.ok) {
            MsgBox(QStringLiteral("Unable to Establish Connection"));
            return;
        }
        if (!form || !form->Text1)
            return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            MDIArea->setActiveSubWindow(sub);
        form->Text1->setText(result.text);
        // Colouring works on the active document; never colour another one.
        if (ActiveForm() == form)
            Smartcolor();
        // Fetched text exists nowhere on disk: closing must ask.
        form->Saver = false;
    });
}
