/*
 * A modal FTP dialog that uploads the selected files one at a time, stepping on a 1500 ms timer.
 * cmdUpload_Click both starts a run and performs each later step. It checks the inputs and finds
 * the next selected row after UploadFileIndex. If the previous transfer is still running, it waits
 * for another tick. Otherwise it copies the file into a temporary folder private to the run and
 * sends it from there. UploadFileIndex at -1 means no run; fail, endRun and done each reset it
 * together with the staging folder. launch fills the boxes from settings and then shows the
 * dialog, or hands it to a hook when one is set.
 */
#include "tools/frmUpload.h"

#include "dialogs/DialogShow.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/FtpTransfer.h"
#include "platform/Paths.h"
#include "shell/MDIform1.h"
#include "shell/SettingsKeys.h"
#include "tools/UploadPlan.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {
std::function<void(frmUpload&)>& showHook()
{
    // A function-local static, so the hook outlives each dialog; setShowHook replaces it.
    static std::function<void(frmUpload&)> hook;
    return hook;
}
} // namespace

frmUpload::frmUpload(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("FTP File Transfer"));

    txtServer = new QLineEdit(this);
    txtUserName = new QLineEdit(this);
    txtpassword = new QLineEdit(this);
    txtpassword->setEchoMode(QLineEdit::Password);
    txtpassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    txtDirectory = new QLineEdit(this);
    File1 = new platform::FileListBox(this);
    File1->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdUpload = new QPushButton(QStringLiteral("Upload Selected Files"), this);
    cmdExit = new QPushButton(QStringLiteral("Exit Without Upload"), this);
    lblStatus = new QLabel(this);
    TimFiler = new QTimer(this);
    TimFiler->setInterval(1500);
    Inet1 = new platform::FtpTransfer(this);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Upload Server"), txtServer);
    boxes->addRow(QStringLiteral("User Name"), txtUserName);
    boxes->addRow(QStringLiteral("Password"), txtpassword);
    boxes->addRow(QStringLiteral("Upload Directory"), txtDirectory);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUpload);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(new QLabel(QStringLiteral("Select Files To Upload"), this));
    layout->addWidget(File1);
    layout->addLayout(buttons);
    layout->addWidget(lblStatus);

    connect(cmdUpload, &QPushButton::clicked, this, &frmUpload::cmdUpload_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmUpload::cmdExit_Click);
    connect(TimFiler, &QTimer::timeout, this, &frmUpload::TimFiler_Timer);
    connect(Inet1, &platform::FtpTransfer::finished, this, &frmUpload::onTransferFinished);
}

frmUpload::~frmUpload() = default;

void frmUpload::Form_Load()
{
    if (const MDIform1* main = MDIform1::instance())
        File1->showFolder(main->File2.Path);
    // -1 marks no run in progress, which onTransferFinished relies on.
    UploadFileIndex = -1;
}

void frmUpload::setInputsEnabled(bool enabled)
{
    for (QWidget* input : {static_cast<QWidget*>(File1), static_cast<QWidget*>(txtUserName),
                           static_cast<QWidget*>(txtpassword), static_cast<QWidget*>(txtDirectory),
                           static_cast<QWidget*>(txtServer)})
        input->setEnabled(enabled);
}

void frmUpload::cmdUpload_Click()
{
    // Inputs stay disabled for the whole run. They are re-enabled only by the checks below and by
    // fail; a finished run closes the dialog with them still disabled.
    setInputsEnabled(false);
    // These checks repeat at every tick, because each step comes back through this method.
    if (txtUserName->text().isEmpty() || txtServer->text().isEmpty() || txtpassword->text().isEmpty()) {
        setInputsEnabled(true);
        MsgBox(QStringLiteral("User Name, Password, or Server not entered."));
        return;
    }
    if (File1->count() == 0) {
        setInputsEnabled(true);
        MsgBox(QStringLiteral("No files to upload."));
        return;
    }

    QList<bool> selected;
    for (int i = 0; i < File1->count(); ++i)
        selected << File1->item(i)->isSelected();
    const qsizetype next = upload::nextSelected(UploadFileIndex, selected);
    // The busy check comes before the end check. Otherwise the last file's unfinished transfer
    // would be cut off by endRun closing the dialog.
    if (Inet1->isExecuting()) {
        // The previous file is still on its way: this file (or the end of the
        // run) waits for the next tick. Ending now would close the dialog
        // with the last transfer unfinished and its outcome unknown.
        TimFiler->start();
        return;
    }
    // A next index at or past the end of the list means no selected file remains, so the run ends
    // and the dialog closes.
    if (next >= selected.size()) {
        endRun();
        return;
    }
    // The index advances before the send. A StillExecuting answer steps it back so the same file
    // is tried again.
    UploadFileIndex = int(next);

    const QString name = File1->item(UploadFileIndex)->text();
    const QString source = platform::joinPath(File1->folder(), name);
    Inet1->URL = txtServer->text();
    Inet1->UserName = txtUserName->text();
    Inet1->Password = txtpassword->text();

    // The copy goes to a private folder of this run, never beside the user's
    // files: a file of the same name elsewhere must not be replaced or deleted.
    if (!staging_) {
        // The folder is created once per run and reused by later steps. Resetting staging_ deletes
        // it with its copies, as QTemporaryDir removes its folder by default.
        staging_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/lorvane-upload-XXXXXX"));
        if (!staging_->isValid()) {
            fail(platform::FtpTransfer::RequestFailed);
            return;
        }
    }
    const QString stagingPath = platform::joinPath(staging_->path(), name);
    // QFile::copy does not overwrite an existing file, so an older copy of the same name is
    // removed first.
    QFile::remove(stagingPath);
    if (!QFile::copy(source, stagingPath)) {
        fail(platform::FtpTransfer::RequestFailed);
        return;
    }

    const int error = Inet1->Execute(Inet1->URL,
                                     upload::sendCommand(stagingPath, upload::remoteFolder(txtDirectory->text()), name));
    if (error == platform::FtpTransfer::StillExecuting) {
        // For example, with UploadFileIndex at 3 the index goes back to 2, so at the next tick
        // nextSelected finds row 3 again.
        --UploadFileIndex;
        TimFiler->start();
        return;
    }
    if (error != platform::FtpTransfer::NoError) {
        fail(error);
        return;
    }
    lblStatus->setText(QLatin1String("SENDING ") + name);
    // repaint draws the label at once, without waiting for the event loop.
    lblStatus->repaint();
    // Each tick calls cmdUpload_Click again to move to the next file.
    TimFiler->start();
}

void frmUpload::TimFiler_Timer()
{
    // The timer is stopped first, so each start gives exactly one tick.
    TimFiler->stop();
    cmdUpload_Click();
}

// Only errors are handled here; after a success the next tick goes on to the next file.
void frmUpload::onTransferFinished(int error)
{
    // A transfer that ends while no run is going on was abandoned with it.
    if (error != platform::FtpTransfer::NoError && UploadFileIndex != -1)
        fail(error);
}

void frmUpload::fail(int error)
{
    // Back to idle before the message box: its event loop must not run a step.
    TimFiler->stop();
    Inet1->Cancel();
    UploadFileIndex = -1;
    staging_.reset();
    setInputsEnabled(true);
    MsgBox(upload::failureMessage(error));
}

void frmUpload::endRun()
{
    // Inputs are not re-enabled because accept closes the dialog, and done then cancels and clears
    // as well.
    UploadFileIndex = -1;
    staging_.reset();
    MsgBox(QStringLiteral("Upload Completed"));
    accept();
}

void frmUpload::cmdExit_Click() { reject(); }

// Every way of closing, whether Exit, endRun's accept or the close box, comes through here.
void frmUpload::done(int result)
{
    // Closing abandons a run: no further step, the transfer stopped, the
    // staging copies gone.
    TimFiler->stop();
    Inet1->Cancel();
    UploadFileIndex = -1;
    staging_.reset();
    QDialog::done(result);
}

void frmUpload::setShowHook(std::function<void(frmUpload&)> hook) { showHook() = std::move(hook); }

void frmUpload::launch()
{
    // The settings are read before the dialog exists and written into the boxes after Form_Load.
    const QString url = settings::read(settings::prefs::FtpUrl);
    const QString password = settings::read(settings::prefs::FtpPassword);
    const QString user = settings::read(settings::prefs::FtpUserName);
    frmUpload dialog;
    dialog.Form_Load();
    dialog.txtUserName->setText(user);
    dialog.txtpassword->setText(password);
    dialog.txtServer->setText(url);
    dialogs::focusFirstBox(dialog);
    // A set hook takes the place of exec. Either way the dialog is destroyed when launch returns.
    if (showHook())
        showHook()(dialog);
    else
        dialog.exec();
}
