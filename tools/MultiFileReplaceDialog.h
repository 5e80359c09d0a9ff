#pragma once
// "Multiple File Replace": a text replaced by another in the chosen document
// files of one folder, on disk, without opening them.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class DirListBox;
class DriveListBox;
class FileListBox;
}

class MultiFileReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit MultiFileReplaceDialog(QWidget* parent = nullptr);

    platform::DriveListBox* driveList = nullptr;
    platform::DirListBox* folderList = nullptr;
    platform::FileListBox* fileList = nullptr;      // a click selects or deselects one file
    QRadioButton* selectedFilesRadio = nullptr;     // only the selected files
    QRadioButton* allDocumentFilesRadio = nullptr;  // every listed file
    QCheckBox* caseSensitiveCheck = nullptr;
    QLineEdit* findEdit = nullptr;
    QLineEdit* replaceWithEdit = nullptr;
    QPushButton* executeButton = nullptr;
    QPushButton* doneButton = nullptr;

    // The document files of the website folder, "selected files only" chosen.
    void showSiteDocuments();
    void onDriveListChanged();
    void onFolderListChanged();
    void onExecuteClicked();
    void onDoneClicked();

    // Edit > "&Multi-File Replace...": shown modally.
    static void launch();
};
