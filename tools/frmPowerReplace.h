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

class frmPowerReplace : public QDialog {
    Q_OBJECT
public:
    explicit frmPowerReplace(QWidget* parent = nullptr);

    platform::DriveListBox* Drive1 = nullptr;
    platform::DirListBox* Dir1 = nullptr;
    platform::FileListBox* File1 = nullptr;   // a click selects or deselects one file
    QRadioButton* Option1 = nullptr;          // only the selected files
    QRadioButton* Option2 = nullptr;          // every listed file
    QCheckBox* Check1 = nullptr;              // case sensitive
    QLineEdit* txtFind = nullptr;
    QLineEdit* txtReplace = nullptr;
    QPushButton* Command1 = nullptr;          // "&Execute"
    QPushButton* Command2 = nullptr;          // "&Done"

    // The document files of the website folder, Option1 chosen.
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();

    // Edit > "&Multi-File Replace...": shown modally.
    static void launch();
};
