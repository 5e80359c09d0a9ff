#pragma once
// "File Retriever": copies a file from any folder into the website manager's
// folder. The source lists on the left, the website folder on the right.
#include <QDialog>

class QPushButton;
namespace platform {
class DirListBox;
class DriveListBox;
class FileListBox;
}

class FileRetrieverDialog : public QDialog {
    Q_OBJECT
public:
    explicit FileRetrieverDialog(QWidget* parent = nullptr);

    platform::DriveListBox* sourceDriveList = nullptr;
    platform::DirListBox* sourceFolderList = nullptr;
    platform::FileListBox* sourceFileList = nullptr;  // the file to copy
    platform::FileListBox* siteFileList = nullptr;    // the website folder
    QPushButton* copyButton = nullptr;                // "=>"
    QPushButton* doneButton = nullptr;                // "&Done"

    // Starts the source lists where the website manager's lists are.
    void showSiteFolders();
    void onSourceDriveListChanged();
    void onSourceFolderListChanged();
    void onCopyClicked();
    void onSourceFileListDoubleClicked();
    void onDoneClicked();

    // The toolbar's "Retrieve files from other directories": shown modally.
    static void launch();

private:
    void showSourceFolder(const QString& folder);
};
