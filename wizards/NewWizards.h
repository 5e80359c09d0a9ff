#pragma once
// The new-document launcher ("New..."): nine ways to start a document, each
// an icon with its caption under it. Every way first makes a new untitled
// document, so the skeleton or the wizard it opens lands there. Made afresh
// at each opening and destroyed before the chosen way runs.
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class NewWizards : public QDialog {
    Q_OBJECT
public:
    enum class Item {
        None,             // Cancel or the close box
        Blank,            // "Blank Document"
        Structural,       // "Structural Tags"
        QuickStart,       // "Quickstart Wizard"
        FrameBuilder,     // "Frame Builder"
        TableOfContents,  // "Table of Contents"
        Resume,           // "Resume Wizard"
        SlideShow,        // "Slide Show Wizard"
        HtmlApplication,  // "HTML Application"
        StyleSheet,       // "External Style Sheet"
    };

    explicit NewWizards(QWidget* parent = nullptr);

    // Loads the launcher, shows it modally, unloads it, then starts the item
    // the person chose.
    static void showModalAndUnload();

    // A new untitled document, then the item's own steps on it. Nothing
    // further when the document could not be made.
    static void startItem(Item item);

    // The item an icon or caption stands for; None for any other widget.
    Item itemOf(const QWidget* control) const;
    // What a click on an item's icon or caption does: remember it and close.
    void itemClick(Item item);
    Item chosen() const { return chosen_; }

    void Command1_Click();

    QWidget* Picture1 = nullptr;  // the white panel holding the items
    // Icons Picture2 to Picture10 and their captions Label1 to Label9: label
    // k stands under icon k + 1.
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;
    QLabel* Picture4 = nullptr;
    QLabel* Picture5 = nullptr;
    QLabel* Picture6 = nullptr;
    QLabel* Picture7 = nullptr;
    QLabel* Picture8 = nullptr;
    QLabel* Picture9 = nullptr;
    QLabel* Picture10 = nullptr;
    QLabel* Label1 = nullptr;  // "Blank Document"
    QLabel* Label2 = nullptr;  // "Quickstart Wizard"
    QLabel* Label3 = nullptr;  // "Resume Wizard"
    QLabel* Label4 = nullptr;  // "Frame Builder"
    QLabel* Label5 = nullptr;  // "Slide Show Wizard"
    QLabel* Label6 = nullptr;  // "Structural Tags"
    QLabel* Label7 = nullptr;  // "Table of Contents"
    QLabel* Label8 = nullptr;  // "HTML Application"
    QLabel* Label9 = nullptr;  // "External Style Sheet"
    QPushButton* Command1 = nullptr;  // "&Cancel"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        const QWidget* icon;
        const QWidget* caption;
        Item item;
    };
    QList<Control> controls_;
    Item chosen_ = Item::None;
};
