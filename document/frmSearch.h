#pragma once
// The find dialog: modeless, owned by the main window, one instance while it
// is open. Every button acts on whichever document is active when pressed.
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSearch : public QDialog {
    Q_OBJECT
public:
    // The open dialog, made (owned by the main window) when none is.
    static frmSearch& instance();
    // The open dialog, or nullptr.
    static frmSearch* existing();
    // Edit > "&Find...": shown with its controls as they are.
    static void showFind();
    // Edit > "&Replace...": shown with the replace controls on.
    static void showReplace();

    QLabel* Label2 = nullptr;
    QLineEdit* searchTextEdit = nullptr;        // the search text
    QCheckBox* Check1 = nullptr;       // "Match Case"
    QCheckBox* Check2 = nullptr;       // "Replace With:"
    QLineEdit* Text2 = nullptr;        // the replacement
    QPushButton* Command2 = nullptr;   // "&Find Next"
    QPushButton* cmdReplace = nullptr; // "Replace"
    QPushButton* Command1 = nullptr;   // "&Replace All"
    QPushButton* Command3 = nullptr;   // "&Done"
    QFrame* Line1 = nullptr;

    void Check2_Click();
    void Command2_Click();
    void cmdReplace_Click();
    void Command1_Click();
    void Command3_Click();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    explicit frmSearch(QWidget* owner);
    void setReplaceControls(bool on);

    static QPointer<frmSearch> s_instance;
};
