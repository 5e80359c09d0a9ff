/*
 * Uploads the selected files of the website manager's folder to an FTP server, one file per step.
 * onUploadClicked is both the first step and every later step, which the single-shot use of
 * stepTimer drives through onStepTimeout. UploadFileIndex remembers the file of the last step, and
 * -1 means no run is going on. Each file is first copied into a temporary staging folder of the
 * run and then sent with a command built by upload::sendCommand. fail, endRun and done each return
 * the dialog to idle and drop the staging folder. launch fills in the stored account and then
 * either runs the modal loop or hands the dialog to a test hook.
 */
#include "tools/FtpUploadDialog.h"

#include "dialogs/DialogShow.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/FtpTransfer.h"
#include "platform/Paths.h"
#include "seams/WebsiteFolders.h"
#include "seams/SettingsKeys.h"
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
// A function-local static holds the hook. It is empty by default, and then launch runs exec.
std::function<void(FtpUploadDialog&)>& showHook()
{
    static std::function<void(FtpUploadDialog&)> hook;
    return hook;
}
} // namespace

FtpUploadDialog::FtpUploadDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("FTP File Transfer"));

    serverEdit = new QLineEdit(this);
    userNameEdit = new QLineEdit(this);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    directoryEdit = new QLineEdit(this);
    filesList = new platform::FileListBox(this);
    filesList->setSelectionMode(QAbstractItemView::MultiSelection);
    uploadButton = new QPushButton(QStringLiteral("Upload Selected Files"), this);
    exitButton = new QPushButton(QStringLiteral("Exit Without Upload"), this);
    statusLabel = new QLabel(this);
    stepTimer = new QTimer(this);
    // Each step is started 1500 ms after the previous one. The timer is stopped at the start of
    // every step and restarted by the step itself.
    stepTimer->setInterval(1500);
    ftpTransfer = new platform::FtpTransfer(this);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Upload Server"), serverEdit);
    boxes->addRow(QStringLiteral("User Name"), userNameEdit);
    boxes->addRow(QStringLiteral("Password"), passwordEdit);
    boxes->addRow(QStringLiteral("Upload Directory"), directoryEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(uploadButton);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(new QLabel(QStringLiteral("Select Files To Upload"), this));
    layout->addWidget(filesList);
    layout->addLayout(buttons);
    layout->addWidget(statusLabel);

    connect(uploadButton, &QPushButton::clicked, this, &FtpUploadDialog::onUploadClicked);
    connect(exitButton, &QPushButton::clicked, this, &FtpUploadDialog::onExitClicked);
    connect(stepTimer, &QTimer::timeout, this, &FtpUploadDialog::onStepTimeout);
    connect(ftpTransfer, &platform::FtpTransfer::finished, this, &FtpUploadDialog::onTransferFinished);
}

FtpUploadDialog::~FtpUploadDialog() = default;

void FtpUploadDialog::loadInitialState()
{
    if (const WebsiteFolders* main = WebsiteFolders::instance())
        filesList->showFolder(main->managerFolder());
    // -1 makes the next search start before the first file, so a run begins with the first
    // selected file.
    UploadFileIndex = -1;
}

void FtpUploadDialog::setInputsEnabled(bool enabled)
{
    // Only the boxes and the file list are disabled. The upload and exit buttons stay enabled
    // during a run.
    for (QWidget* input : {static_cast<QWidget*>(filesList), static_cast<QWidget*>(userNameEdit),
                           static_cast<QWidget*>(passwordEdit), static_cast<QWidget*>(directoryEdit),
                           static_cast<QWidget*>(serverEdit)})
        input->setEnabled(enabled);
}

void FtpUploadDialog::onUploadClicked()
{
    setInputsEnabled(false);
    // The server, user name and password must be given, but the upload directory may be empty.
    // Every early return enables the inputs again.
    if (userNameEdit->text().isEmpty() || serverEdit->text().isEmpty() || passwordEdit->text().isEmpty()) {
        setInputsEnabled(true);
        showMessage(QStringLiteral("User Name, Password, or Server not entered."));
        return;
    }
    if (filesList->count() == 0) {
        setInputsEnabled(true);
        showMessage(QStringLiteral("No files to upload."));
        return;
    }

    // The selection is read again at every step. The list is disabled during a run, so this
    // normally repeats the same picture.
    QList<bool> selected;
    for (int i = 0; i < filesList->count(); ++i)
        selected << filesList->item(i)->isSelected();
    const qsizetype next = upload::nextSelected(UploadFileIndex, selected);
    if (ftpTransfer->isExecuting()) {
        // The previous file is still on its way: this file (or the end of the
        // run) waits for the next tick. Ending now would close the dialog
        // with the last transfer unfinished and its outcome unknown.
        stepTimer->start();
        return;
    }
    // A result at or past the end of the list means no selected file is left after
    // UploadFileIndex, so the run ends.
    if (next >= selected.size()) {
        endRun();
        return;
    }
    UploadFileIndex = int(next);

    const QString name = filesList->item(UploadFileIndex)->text();
    const QString source = platform::joinPath(filesList->folder(), name);
    // The credentials are copied into the transfer at every step, from boxes that stay disabled
    // during the run.
    ftpTransfer->URL = serverEdit->text();
    ftpTransfer->UserName = userNameEdit->text();
    ftpTransfer->Password = passwordEdit->text();

    // The copy goes to a private folder of this run, never beside the user's
    // files: a file of the same name elsewhere must not be replaced or deleted.
    if (!staging_) {
        // The staging folder is created once per run and reused for every file. The trailing Xs
        // are replaced with a unique suffix. If the folder cannot be made, the run fails before
        // anything is sent.
        staging_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/lorvane-upload-XXXXXX"));
        if (!staging_->isValid()) {
            fail(platform::FtpTransfer::RequestFailed);
            return;
        }
    }
    const QString stagingPath = platform::joinPath(staging_->path(), name);
    // QFile::copy does not overwrite an existing file. An earlier copy of this name is therefore
    // removed first, or the copy would fail.
    QFile::remove(stagingPath);
    if (!QFile::copy(source, stagingPath)) {
        fail(platform::FtpTransfer::RequestFailed);
        return;
    }

    const int error = ftpTransfer->Execute(
        ftpTransfer->URL, upload::sendCommand(stagingPath, upload::remoteFolder(directoryEdit->text()), name));
    // The transfer was busy. Stepping the index back makes the next tick's search land on this
    // same file again, so the file is retried rather than skipped.
    if (error == platform::FtpTransfer::StillExecuting) {
        --UploadFileIndex;
        stepTimer->start();
        return;
    }
    if (error != platform::FtpTransfer::NoError) {
        fail(error);
        return;
    }
    statusLabel->setText(QLatin1String("SENDING ") + name);
    // The status is drawn at once instead of waiting for the event loop.
    statusLabel->repaint();
    stepTimer->start();
}

void FtpUploadDialog::onStepTimeout()
{
    // Stopping the timer first means it cannot fire again while this step runs. The step restarts
    // it if the run goes on.
    stepTimer->stop();
    onUploadClicked();
}

void FtpUploadDialog::onTransferFinished(int error)
{
    // A transfer that ends while no run is going on was abandoned with it.
    if (error != platform::FtpTransfer::NoError && UploadFileIndex != -1)
        fail(error);
}

// Cancelling the transfer and setting the index to -1 make a later finished signal from this
// transfer harmless. Resetting staging_ removes the staging folder together with its copies.
void FtpUploadDialog::fail(int error)
{
    // Back to idle before the message box: its event loop must not run a step.
    stepTimer->stop();
    ftpTransfer->Cancel();
    UploadFileIndex = -1;
    staging_.reset();
    setInputsEnabled(true);
    showMessage(upload::failureMessage(error));
}

void FtpUploadDialog::endRun()
{
    // endRun is reached only once the last transfer has stopped executing. The staging folder is
    // removed before the final message appears.
    UploadFileIndex = -1;
    staging_.reset();
    showMessage(QStringLiteral("Upload Completed"));
    accept();
}

void FtpUploadDialog::onExitClicked() { reject(); }

void FtpUploadDialog::done(int result)
{
    // Closing abandons a run: no further step, the transfer stopped, the
    // staging copies gone.
    stepTimer->stop();
    ftpTransfer->Cancel();
    UploadFileIndex = -1;
    staging_.reset();
    // Accept, reject and a closed window all pass through here, so every way out of the dialog
    // abandons a run.
    QDialog::done(result);
}

void FtpUploadDialog::setShowHook(std::function<void(FtpUploadDialog&)> hook) { showHook() = std::move(hook); }

void FtpUploadDialog::launch()
{
    // The stored server, user name and password are read from the settings and placed in the
    // boxes. The upload directory box starts empty.
    const QString url = settings::read(settings::prefs::FtpUrl);
    const QString password = settings::read(settings::prefs::FtpPassword);
    const QString user = settings::read(settings::prefs::FtpUserName);
    FtpUploadDialog dialog;
    dialog.loadInitialState();
    dialog.userNameEdit->setText(user);
    dialog.passwordEdit->setText(password);
    dialog.serverEdit->setText(url);
    // Focus is placed after the boxes are filled, so it lands on the first box with its stored
    // text.
    dialogs::focusFirstBox(dialog);
    if (showHook())
        showHook()(dialog);
    else
        dialog.exec();
}
