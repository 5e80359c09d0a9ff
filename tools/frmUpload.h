#pragma once
// "FTP File Transfer": sends the chosen files of the website manager's folder
// to an FTP server, one file per step. The upload button runs the first step,
// TimFiler every further one; a step that finds the previous transfer still
// running waits for the next tick, so no file is skipped.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTemporaryDir;
class QTimer;
namespace platform {
class FileListBox;
class FtpTransfer;
}

class frmUpload : public QDialog {
    Q_OBJECT
public:
    explicit frmUpload(QWidget* parent = nullptr);
    ~frmUpload() override;

    QLineEdit* txtServer = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtpassword = nullptr;
    QLineEdit* txtDirectory = nullptr;
    platform::FileListBox* File1 = nullptr;   // several files may be selected
    QPushButton* cmdUpload = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblStatus = nullptr;
    QTimer* TimFiler = nullptr;                // 1500 ms between steps
    platform::FtpTransfer* Inet1 = nullptr;

    // The file of the current step in File1, -1 while no run is going on.
    int UploadFileIndex = -1;

    // Shows the website manager's folder and resets the run.
    void Form_Load();
    void cmdUpload_Click();
    void TimFiler_Timer();
    void cmdExit_Click();

    // File > "FTP File Transfer..." and the toolbar's FTP button: a dialog
    // with the stored account, shown modally.
    static void launch();
    // Tests take the loaded dialog here instead of a modal loop.
    static void setShowHook(std::function<void(frmUpload&)> hook);

    void done(int result) override;

private:
    void setInputsEnabled(bool enabled);
    void fail(int error);
    void endRun();
    void onTransferFinished(int error);

    // Staging copies of this run, in a private folder removed with it.
    std::unique_ptr<QTemporaryDir> staging_;
};
