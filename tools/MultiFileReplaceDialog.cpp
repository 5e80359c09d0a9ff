/*
 * Replaces one text with another in document files of a chosen folder on disk, using
 * powerreplace::replaceInFiles. launch first calls showSiteDocuments, which selects the "selected
 * files" mode, narrows the file list to the host's document types and places the lists at the
 * website manager's folder. A drive change passes a readiness check before the folder list moves,
 * and a folder change refills the file list. Execute gathers either the selected files or every
 * listed file into one request. A message is shown only when the replacement reports a failure.
 */
#include "tools/MultiFileReplaceDialog.h"

#include "dialogs/DialogShow.h"
#include "platform/StandardDialogs.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "seams/DocumentsHost.h"
#include "seams/WebsiteFolders.h"
#include "tools/FileRetriever.h"
#include "tools/ManagerFolders.h"
#include "tools/PowerReplace.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

MultiFileReplaceDialog::MultiFileReplaceDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Multiple File Replace"));

    driveList = new platform::DriveListBox(this);
    folderList = new platform::DirListBox(this);
    fileList = new platform::FileListBox(this);
    fileList->setSelectionMode(QAbstractItemView::MultiSelection);
    // This pattern applies until showSiteDocuments replaces it with the host's document types. It
    // stays when no DocumentsHost or WebsiteFolders instance exists.
    fileList->setPattern(QStringLiteral("*.htm;*.html;*.txt"));
    selectedFilesRadio = new QRadioButton(QStringLiteral("Search All Selected Files"), this);
    allDocumentFilesRadio = new QRadioButton(QStringLiteral("Search all Document Files In Directory"), this);
    caseSensitiveCheck = new QCheckBox(QStringLiteral("Case Sensitive Search"), this);
    findEdit = new QLineEdit(this);
    replaceWithEdit = new QLineEdit(this);
    executeButton = new QPushButton(QStringLiteral("&Execute"), this);
    doneButton = new QPushButton(QStringLiteral("&Done"), this);

    auto* folders = new QVBoxLayout;
    folders->addWidget(driveList);
    folders->addWidget(folderList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(folders, 1);
    lists->addWidget(fileList, 1);
    auto* texts = new QFormLayout;
    texts->addRow(QStringLiteral("Find:"), findEdit);
    texts->addRow(QStringLiteral("Replace With:"), replaceWithEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(executeButton);
    buttons->addWidget(doneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(selectedFilesRadio);
    layout->addWidget(allDocumentFilesRadio);
    layout->addWidget(caseSensitiveCheck);
    layout->addLayout(texts);
    layout->addLayout(buttons);
    resize(520, 420);

    connect(driveList, &platform::DriveListBox::Change, this, &MultiFileReplaceDialog::onDriveListChanged);
    connect(folderList, &platform::DirListBox::Change, this, &MultiFileReplaceDialog::onFolderListChanged);
    connect(executeButton, &QPushButton::clicked, this, &MultiFileReplaceDialog::onExecuteClicked);
    connect(doneButton, &QPushButton::clicked, this, &MultiFileReplaceDialog::onDoneClicked);
}

void MultiFileReplaceDialog::showSiteDocuments()
{
    // A mode is checked before the instance checks below, so one radio button is always on even
    // when the lists stay at their defaults.
    selectedFilesRadio->setChecked(true);
    const DocumentsHost* host = DocumentsHost::instance();
    const WebsiteFolders* folders = WebsiteFolders::instance();
    if (!host || !folders)
        return;
    // The pattern is set before the folder is shown, so the first listing is already filtered.
    fileList->setPattern(powerreplace::filePattern(host->getDocTypes()));
    const QString site = folders->managerFolder();
    // followManagerFolders blocks the folder list's Change signal, so the file list is given the
    // site folder directly.
    tools::followManagerFolders(*folders, *driveList, *folderList);
    fileList->showFolder(site);
}

void MultiFileReplaceDialog::onDriveListChanged()
{
    // An unreadable volume leaves the folder list where it was.
    const QString drive = driveList->Drive();
    // An unreadable drive shows a message and leaves the folder list where it was.
    if (!retriever::folderReady(drive)) {
        showMessage(QStringLiteral("Device Not Ready"));
        return;
    }
    folderList->setPath(drive);
}

void MultiFileReplaceDialog::onFolderListChanged() { fileList->showFolder(folderList->Path()); }

void MultiFileReplaceDialog::onExecuteClicked()
{
    powerreplace::Request request;
    request.folder = fileList->folder();
    // In "all files" mode every listed file is included whatever its selection. In the other mode
    // an empty selection gives an empty name list, and the replacement is still called with it.
    for (int i = 0; i < fileList->count(); ++i)
        if (allDocumentFilesRadio->isChecked() || fileList->item(i)->isSelected())
            request.names << fileList->item(i)->text();
    request.find = findEdit->text();
    request.replacement = replaceWithEdit->text();
    request.matchCase = caseSensitiveCheck->isChecked();
    // An empty failure message stands for success, and then nothing is shown.
    const QString failed = powerreplace::failureMessage(powerreplace::replaceInFiles(request));
    if (!failed.isEmpty())
        showMessage(failed);
}

void MultiFileReplaceDialog::onDoneClicked() { accept(); }

void MultiFileReplaceDialog::launch()
{
    MultiFileReplaceDialog dialog;
    dialog.showSiteDocuments();
    dialogs::showModal(dialog);
}
