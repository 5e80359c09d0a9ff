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

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // The open dialog, made (owned by the main window) when none is.
    static FindDialog& instance();
    // The open dialog, or nullptr.
    static FindDialog* existing();
    // Edit > "&Find...": shown with its controls as they are.
    static void showFind();
    // Edit > "&Replace...": shown with the replace controls on.
    static void showReplace();

    QLabel* textToFindLabel = nullptr;
    QLineEdit* searchTextEdit = nullptr;      // the search text
    QCheckBox* matchCaseCheck = nullptr;      // "Match Case"
    QCheckBox* replaceWithCheck = nullptr;    // "Replace With:"
    QLineEdit* replacementEdit = nullptr;     // the replacement
    QPushButton* findNextButton = nullptr;    // "&Find Next"
    QPushButton* replaceButton = nullptr;     // "Replace"
    QPushButton* replaceAllButton = nullptr;  // "&Replace All"
    QPushButton* doneButton = nullptr;        // "&Done"
    QFrame* separatorLine = nullptr;

    void onReplaceWithClicked();
    void onFindNextClicked();
    void onReplaceClicked();
    void onReplaceAllClicked();
    void onDoneClicked();
    void onClosed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    explicit FindDialog(QWidget* owner);
    void setReplaceControls(bool on);

    static QPointer<FindDialog> s_instance;
};
