#pragma once
// "FTP File Transfer": sends the chosen files of the website manager's folder
// to an FTP server, one file per step. The upload button runs the first step,
// the step timer every further one; a step that finds the previous transfer still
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

class FtpUploadDialog : public QDialog {
    Q_OBJECT
public:
    explicit FtpUploadDialog(QWidget* parent = nullptr);
    ~FtpUploadDialog() override;

    QLineEdit* serverEdit = nullptr;
    QLineEdit* userNameEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QLineEdit* directoryEdit = nullptr;
    platform::FileListBox* filesList = nullptr;  // several files may be selected
    QPushButton* uploadButton = nullptr;
    QPushButton* exitButton = nullptr;
    QLabel* statusLabel = nullptr;
    QTimer* stepTimer = nullptr;  // 1500 ms between steps
    platform::FtpTransfer* ftpTransfer = nullptr;

    // The file of the current step in filesList, -1 while no run is going on.
    int UploadFileIndex = -1;

    // Shows the website manager's folder and resets the run.
    void loadInitialState();
    void onUploadClicked();
    void onStepTimeout();
    void onExitClicked();

    // File > "FTP File Transfer..." and the toolbar's FTP button: a dialog
    // with the stored account, shown modally.
    static void launch();
    // Tests take the loaded dialog here instead of a modal loop.
    static void setShowHook(std::function<void(FtpUploadDialog&)> hook);

    void done(int result) override;

private:
    void setInputsEnabled(bool enabled);
    void fail(int error);
    void endRun();
    void onTransferFinished(int error);

    // Staging copies of this run, in a private folder removed with it.
    std::unique_ptr<QTemporaryDir> staging_;
};
