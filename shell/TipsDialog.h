#pragma once
// The tips dialog ("Did You Know?"): one random tip, the next one on demand,
// a way to start or open a document, and the "Show me at startup" choice,
// stored the moment it changes.
#include <QDialog>
#include <QRandomGenerator>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

class TipsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TipsDialog(QWidget* parent = nullptr);

    void loadInitialState();
    void onNextTipClicked();   // "&Next Tip"
    void onCreateNewDocumentClicked();   // "&Create A New Document"
    void onOpenExistingWebpageClicked();   // "&Open an Existing Webpage"
    void onShowAtStartupClicked();

    QLabel* headingLabel = nullptr;           // the heading
    QLabel* tipLabel = nullptr;               // the current tip
    QStringList tipTexts;                     // the tips (never shown as a list)
    QPushButton* nextTipButton = nullptr;
    QPushButton* createNewDocumentButton = nullptr;
    QPushButton* openExistingWebpageButton = nullptr;
    QCheckBox* showAtStartupCheck = nullptr;  // "Show me at startup"

private:
    void showRandomTip();
    QRandomGenerator random_;
};
