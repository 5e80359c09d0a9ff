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

class frmFileTransfer : public QDialog {
    Q_OBJECT
public:
    explicit frmFileTransfer(QWidget* parent = nullptr);

    platform::DriveListBox* Drive1 = nullptr;
    platform::DirListBox* Dir1 = nullptr;
    platform::FileListBox* File1 = nullptr;   // the source file
    platform::FileListBox* File2 = nullptr;   // the website folder
    QPushButton* Command1 = nullptr;          // "=>"
    QPushButton* Command2 = nullptr;          // "&Done"

    // Starts the source lists where the website manager's lists are.
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void File1_DblClick();
    void Command2_Click();

    // The toolbar's "Retrieve files from other directories": shown modally.
    static void launch();

private:
    void showSourceFolder(const QString& folder);
};
