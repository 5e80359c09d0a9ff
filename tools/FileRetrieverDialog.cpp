/*
 * Lets the user browse any drive and folder on the left and copy one file into the website
 * manager's folder, which is listed on the right. launch builds the dialog, lets showSiteFolders
 * place both sides at the site, and then shows it modally. A drive change passes a readiness check
 * before the folder list moves, and a Change from the folder list shows that folder in the source
 * file list. The copy button and a double-click both end in retriever::copyIntoFolder, which asks
 * before replacing a file through a callback. After a successful copy, the website list and the
 * manager's own file list are refreshed.
 */
#include "tools/FileRetrieverDialog.h"

#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "seams/DocumentsHost.h"
#include "seams/WebsiteFolders.h"
#include "tools/FileRetriever.h"
#include "tools/ManagerFolders.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FileRetrieverDialog::FileRetrieverDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("File Retriever"));

    sourceDriveList = new platform::DriveListBox(this);
    sourceFolderList = new platform::DirListBox(this);
    sourceFileList = new platform::FileListBox(this);
    sourceFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    siteFileList = new platform::FileListBox(this);
    siteFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    copyButton = new QPushButton(QStringLiteral("=>"), this);
    copyButton->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
    doneButton = new QPushButton(QStringLiteral("&Done"), this);

    auto* source = new QVBoxLayout;
    source->addWidget(new QLabel(QStringLiteral("Search"), this));
    source->addWidget(sourceDriveList);
    source->addWidget(sourceFolderList);
    source->addWidget(sourceFileList);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(copyButton);
    middle->addStretch();
    auto* site = new QVBoxLayout;
    site->addWidget(new QLabel(QStringLiteral("Website Directory"), this));
    site->addWidget(siteFileList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(source, 1);
    lists->addLayout(middle);
    lists->addLayout(site, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(560, 380);

    connect(sourceDriveList, &platform::DriveListBox::Change, this, &FileRetrieverDialog::onSourceDriveListChanged);
    connect(sourceFolderList, &platform::DirListBox::Change, this, &FileRetrieverDialog::onSourceFolderListChanged);
    connect(sourceFileList, &platform::FileListBox::DblClick, this,
            &FileRetrieverDialog::onSourceFileListDoubleClicked);
    connect(copyButton, &QPushButton::clicked, this, &FileRetrieverDialog::onCopyClicked);
    connect(doneButton, &QPushButton::clicked, this, &FileRetrieverDialog::onDoneClicked);
}

// With no WebsiteFolders instance the lists keep their defaults. followManagerFolders blocks the
// folder list's Change signal, so the source file list is pointed at the site folder here by hand.
// When the manager has a list folder, the folder list can therefore stand there while the file
// list shows the site folder.
void FileRetrieverDialog::showSiteFolders()
{
    const WebsiteFolders* folders = WebsiteFolders::instance();
    if (!folders)
        return;
    const QString site = folders->managerFolder();
    tools::followManagerFolders(*folders, *sourceDriveList, *sourceFolderList);
    sourceFileList->showFolder(site);
    siteFileList->showFolder(site);
}

void FileRetrieverDialog::showSourceFolder(const QString& folder)
{
    // An unreadable folder (an unmounted or refused volume) leaves the folder
    // list where it was; the drive list keeps the choice.
    if (!retriever::folderReady(folder)) {
        showMessage(QStringLiteral("Device Not Ready"));
        return;
    }
    sourceFolderList->setPath(folder);
}

// Every drive change goes through showSourceFolder, so a drive that cannot be read never reaches
// the folder list.
void FileRetrieverDialog::onSourceDriveListChanged() { showSourceFolder(sourceDriveList->Drive()); }

void FileRetrieverDialog::onSourceFolderListChanged() { sourceFileList->showFolder(sourceFolderList->Path()); }

void FileRetrieverDialog::onCopyClicked()
{
    // The current row alone is no choice: it is set by focus as well.
    const QList<QListWidgetItem*> chosen = sourceFileList->selectedItems();
    // With nothing selected, the name is empty and copyIntoFolder reports Failed. The user then
    // sees "Cannot Copy File!" rather than a replace question.
    const QString name = chosen.isEmpty() ? QString() : chosen.first()->text();
    // The lambda holds `name` by reference, which is valid only while the synchronous copy call
    // below runs. It ignores the destination argument and asks about the file name.
    const auto askReplace = [&name](const QString&) {
        return platform::StandardDialogs::current().yesNo(retriever::replaceQuestion(name)) == platform::Answer::Yes;
    };
    const auto outcome =
        retriever::copyIntoFolder(sourceFileList->folder(), name, siteFileList->folder(), askReplace);
    switch (outcome) {
    case retriever::CopyOutcome::Copied:
        // The right-hand list is refreshed first so that it shows the new file. The manager's
        // files follow, when a WebsiteFolders instance exists.
        siteFileList->Refresh();
        if (WebsiteFolders* folders = WebsiteFolders::instance())
            folders->refreshManagerFiles();
        showMessage(QStringLiteral("File Copied!"));
        return;
    // The user chose to keep the existing file, so no message is shown.
    case retriever::CopyOutcome::Declined: return;
    case retriever::CopyOutcome::Failed: showMessage(QStringLiteral("Cannot Copy File!")); return;
    }
}

void FileRetrieverDialog::onSourceFileListDoubleClicked() { onCopyClicked(); }

void FileRetrieverDialog::onDoneClicked()
{
    // The dialog is accepted before focus moves, so focus can go back to the active document's
    // source editor. This is skipped when no document is open.
    accept();
    const DocumentsHost* host = DocumentsHost::instance();
    if (!host || host->openDocumentCount() <= 0)
        return;
    if (DocumentWindow* form = host->activeDocumentWindow(); form && form->sourceEditor)
        form->sourceEditor->setFocus();
}

// The lists are placed before the modal loop starts, so the first thing shown is the site folder.
void FileRetrieverDialog::launch()
{
    FileRetrieverDialog dialog;
    dialog.showSiteFolders();
    dialogs::showModal(dialog);
}
