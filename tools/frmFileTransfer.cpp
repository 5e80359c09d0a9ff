/*
 * A modal dialog that copies one chosen file from any browsed folder into the folder shown by the
 * main window's File2 list. A drive change goes through showSourceFolder, which moves Dir1 only
 * when the volume can be read; a Dir1 change refills File1. The arrow button or a double-click
 * hands the selected name to retriever::copyIntoFolder, which asks through a yes/no callback
 * before replacing a file. launch builds the dialog and runs Form_Load before showing it, so both
 * file lists start on the website folder.
 */
#include "tools/frmFileTransfer.h"

#include "dialogs/DialogShow.h"
#include "document/DocumentWindow.h"
#include "platform/Dialogs.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "platform/RichEditor.h"
#include "shell/MDIform1.h"
#include "tools/FileRetriever.h"
#include "tools/ManagerFolders.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFileTransfer::frmFileTransfer(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("File Retriever"));

    Drive1 = new platform::DriveListBox(this);
    Dir1 = new platform::DirListBox(this);
    File1 = new platform::FileListBox(this);
    // Single selection leaves at most one selected item, which is all Command1_Click reads.
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File2 = new platform::FileListBox(this);
    File2->setSelectionMode(QAbstractItemView::SingleSelection);
    Command1 = new QPushButton(QStringLiteral("=>"), this);
    Command1->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
    Command2 = new QPushButton(QStringLiteral("&Done"), this);

    auto* source = new QVBoxLayout;
    source->addWidget(new QLabel(QStringLiteral("Search"), this));
    source->addWidget(Drive1);
    source->addWidget(Dir1);
    source->addWidget(File1);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(Command1);
    middle->addStretch();
    auto* site = new QVBoxLayout;
    site->addWidget(new QLabel(QStringLiteral("Website Directory"), this));
    site->addWidget(File2);
    auto* lists = new QHBoxLayout;
    lists->addLayout(source, 1);
    lists->addLayout(middle);
    lists->addLayout(site, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(560, 380);

    // Only the left-hand lists have handlers. File2 is pointed at a folder once, in Form_Load, so
    // every copy lands in that folder.
    connect(Drive1, &platform::DriveListBox::Change, this, &frmFileTransfer::Drive1_Change);
    connect(Dir1, &platform::DirListBox::Change, this, &frmFileTransfer::Dir1_Change);
    connect(File1, &platform::FileListBox::DblClick, this, &frmFileTransfer::File1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &frmFileTransfer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmFileTransfer::Command2_Click);
}

void frmFileTransfer::Form_Load()
{
    const MDIform1* main = MDIform1::instance();
    if (!main)
        return;
    // The path is read before followManagerFolders moves the drive and folder lists. Without a
    // main window every list stays empty and unpointed.
    const QString site = main->File2.Path;
    tools::followManagerFolders(*main, *Drive1, *Dir1);
    File1->showFolder(site);
    File2->showFolder(site);
}

void frmFileTransfer::showSourceFolder(const QString& folder)
{
    // An unreadable folder (an unmounted or refused volume) leaves the folder
    // list where it was; the drive list keeps the choice.
    if (!retriever::folderReady(folder)) {
        // The drive list keeps the drive just chosen even though the folder list stays where it
        // was.
        MsgBox(QStringLiteral("Device Not Ready"));
        return;
    }
    Dir1->setPath(folder);
}

void frmFileTransfer::Drive1_Change() { showSourceFolder(Drive1->Drive()); }

// File1 always shows Dir1's folder, so File1->folder() is the copy's source.
void frmFileTransfer::Dir1_Change() { File1->showFolder(Dir1->Path()); }

void frmFileTransfer::Command1_Click()
{
    // The current row alone is no choice: it is set by focus as well.
    const QList<QListWidgetItem*> chosen = File1->selectedItems();
    // With nothing selected the name is empty. It is still handed to copyIntoFolder, and its
    // outcome decides the message.
    const QString name = chosen.isEmpty() ? QString() : chosen.first()->text();
    // The callback returns true only when the answer to the replace question is Yes. Any other
    // answer counts as a refusal.
    const auto outcome = retriever::copyIntoFolder(File1->folder(), name, File2->folder(), [&name](const QString&) {
        return platform::Dialogs::current().yesNo(retriever::replaceQuestion(name)) == platform::Answer::Yes;
    });
    switch (outcome) {
    case retriever::CopyOutcome::Copied:
        // Both the dialog's website list and the main window's File2 list are refreshed, so the
        // new file shows in each.
        File2->Refresh();
        if (MDIform1* main = MDIform1::instance())
            main->File2.Refresh();
        MsgBox(QStringLiteral("File Copied!"));
        return;
    // A declined replacement ends silently, with no message.
    case retriever::CopyOutcome::Declined: return;
    case retriever::CopyOutcome::Failed: MsgBox(QStringLiteral("Cannot Copy File!")); return;
    }
}

void frmFileTransfer::File1_DblClick() { Command1_Click(); }

void frmFileTransfer::Command2_Click()
{
    // The dialog is accepted first. Focus then returns to the active document's Text1, but only
    // when Text5 reads as a number above zero. Text that toInt cannot read counts as 0, so focus
    // is left alone.
    accept();
    const MDIform1* main = MDIform1::instance();
    if (!main || !main->Text5 || main->Text5->text().toInt() <= 0)
        return;
    if (DocumentWindow* form = main->ActiveForm(); form && form->Text1)
        form->Text1->setFocus();
}

void frmFileTransfer::launch()
{
    // The dialog lives on the stack and is destroyed when launch returns.
    frmFileTransfer dialog;
    dialog.Form_Load();
    dialogs::showModal(dialog);
}
