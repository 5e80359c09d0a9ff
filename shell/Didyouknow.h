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

class Didyouknow : public QDialog {
    Q_OBJECT
public:
    explicit Didyouknow(QWidget* parent = nullptr);

    void Form_Load();
    void Command2_Click();   // "&Next Tip"
    void Command3_Click();   // "&Create A New Document"
    void Command5_Click();   // "&Open an Existing Webpage"
    void Check1_Click();

    QLabel* Label1 = nullptr;        // the heading
    QLabel* Label2 = nullptr;        // the current tip
    QStringList List1;               // the tips (never shown as a list)
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QCheckBox* Check1 = nullptr;     // "Show me at startup"

private:
    void showRandomTip();
    QRandomGenerator random_;
};
