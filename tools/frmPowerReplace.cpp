/*
 * A modal dialog that replaces one text with another in files on disk, within a single folder. The
 * drive and folder lists choose the folder; File1 lists the matching files and lets several be
 * selected. Form_Load must run before the dialog is shown: it picks Option1, sets File1's pattern
 * from the main window's document types and starts on the website folder. Command1_Click gathers
 * the names, texts and case option into a powerreplace::Request and shows only a failure message.
 */
#include "tools/frmPowerReplace.h"

#include "dialogs/DialogShow.h"
#include "platform/Dialogs.h"
#include "platform/DirListBox.h"
#include "platform/DriveListBox.h"
#include "platform/FileListBox.h"
#include "shell/MDIform1.h"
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

frmPowerReplace::frmPowerReplace(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Multiple File Replace"));

    Drive1 = new platform::DriveListBox(this);
    Dir1 = new platform::DirListBox(this);
    File1 = new platform::FileListBox(this);
    File1->setSelectionMode(QAbstractItemView::MultiSelection);
    // This pattern holds only until Form_Load. Form_Load replaces it whenever a main window
    // exists.
    File1->setPattern(QStringLiteral("*.htm;*.html;*.txt"));
    Option1 = new QRadioButton(QStringLiteral("Search All Selected Files"), this);
    Option2 = new QRadioButton(QStringLiteral("Search all Document Files In Directory"), this);
    Check1 = new QCheckBox(QStringLiteral("Case Sensitive Search"), this);
    txtFind = new QLineEdit(this);
    txtReplace = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("&Execute"), this);
    Command2 = new QPushButton(QStringLiteral("&Done"), this);

    auto* folders = new QVBoxLayout;
    folders->addWidget(Drive1);
    folders->addWidget(Dir1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(folders, 1);
    lists->addWidget(File1, 1);
    auto* texts = new QFormLayout;
    texts->addRow(QStringLiteral("Find:"), txtFind);
    texts->addRow(QStringLiteral("Replace With:"), txtReplace);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addWidget(Check1);
    layout->addLayout(texts);
    layout->addLayout(buttons);
    resize(520, 420);

    connect(Drive1, &platform::DriveListBox::Change, this, &frmPowerReplace::Drive1_Change);
    connect(Dir1, &platform::DirListBox::Change, this, &frmPowerReplace::Dir1_Change);
    connect(Command1, &QPushButton::clicked, this, &frmPowerReplace::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPowerReplace::Command2_Click);
}

void frmPowerReplace::Form_Load()
{
    // Option1 is checked before the early return, so one option is set even without a main window.
    Option1->setChecked(true);
    const MDIform1* main = MDIform1::instance();
    if (!main)
        return;
    // The pattern follows the main window's current document types, not the fixed list set in the
    // constructor.
    File1->setPattern(powerreplace::filePattern(main->getDocTypes()));
    const QString site = main->File2.Path;
    tools::followManagerFolders(*main, *Drive1, *Dir1);
    File1->showFolder(site);
}

void frmPowerReplace::Drive1_Change()
{
    // An unreadable volume leaves the folder list where it was.
    const QString drive = Drive1->Drive();
    // The same readiness check frmFileTransfer uses. An unreadable volume leaves the folder list
    // unmoved, while the drive list keeps its choice.
    if (!retriever::folderReady(drive)) {
        MsgBox(QStringLiteral("Device Not Ready"));
        return;
    }
    Dir1->setPath(drive);
}

void frmPowerReplace::Dir1_Change() { File1->showFolder(Dir1->Path()); }

void frmPowerReplace::Command1_Click()
{
    powerreplace::Request request;
    request.folder = File1->folder();
    // Option2 takes every listed file whatever is selected; Option1 takes only the selected ones.
    // For example, with 5 files listed and 2 selected, Option1 sends 2 names and Option2 sends 5.
    // With Option1 and nothing selected, the list is empty.
    for (int i = 0; i < File1->count(); ++i)
        if (Option2->isChecked() || File1->item(i)->isSelected())
            request.names << File1->item(i)->text();
    request.find = txtFind->text();
    request.replacement = txtReplace->text();
    request.matchCase = Check1->isChecked();
    // An empty message means nothing is to be reported. No message is shown on success.
    const QString failed = powerreplace::failureMessage(powerreplace::replaceInFiles(request));
    if (!failed.isEmpty())
        MsgBox(failed);
}

// The Done button closes the dialog as accepted.
void frmPowerReplace::Command2_Click() { accept(); }

void frmPowerReplace::launch()
{
    frmPowerReplace dialog;
    dialog.Form_Load();
    dialogs::showModal(dialog);
}
