#pragma once
// The new-document launcher ("New..."): nine ways to start a document, each
// an icon with its caption under it. Every way first makes a new untitled
// document, so the skeleton or the wizard it opens lands there. Made afresh
// at each opening and destroyed before the chosen way runs.
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class NewDocumentDialog : public QDialog {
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

    explicit NewDocumentDialog(QWidget* parent = nullptr);

    // Loads the launcher, shows it modally, unloads it, then starts the item
    // the person chose.
    static void showModalAndUnload();

    // A new untitled document, then the item's own steps on it. Nothing
    // further when the document could not be made.
    static void startItem(Item item);

    // The item an icon or caption stands for; None for any other widget.
    Item itemOf(const QWidget* control) const;
    // What a click on an item's icon or caption does: remember it and close.
    void onItemClicked(Item item);
    Item chosen() const { return chosen_; }

    void onCancelClicked();

    QWidget* itemsPanel = nullptr;  // the white panel holding the items
    // Each item's icon and, under it, its caption, in the order of the grid.
    QLabel* blankDocumentIconLabel = nullptr;
    QLabel* blankDocumentCaptionLabel = nullptr;       // "Blank Document"
    QLabel* structuralTagsIconLabel = nullptr;
    QLabel* structuralTagsCaptionLabel = nullptr;      // "Structural Tags"
    QLabel* quickstartWizardIconLabel = nullptr;
    QLabel* quickstartWizardCaptionLabel = nullptr;    // "Quickstart Wizard"
    QLabel* frameBuilderIconLabel = nullptr;
    QLabel* frameBuilderCaptionLabel = nullptr;        // "Frame Builder"
    QLabel* tableOfContentsIconLabel = nullptr;
    QLabel* tableOfContentsCaptionLabel = nullptr;     // "Table of Contents"
    QLabel* resumeWizardIconLabel = nullptr;
    QLabel* resumeWizardCaptionLabel = nullptr;        // "Resume Wizard"
    QLabel* slideShowWizardIconLabel = nullptr;
    QLabel* slideShowWizardCaptionLabel = nullptr;     // "Slide Show Wizard"
    QLabel* htmlApplicationIconLabel = nullptr;
    QLabel* htmlApplicationCaptionLabel = nullptr;     // "HTML Application"
    QLabel* externalStyleSheetIconLabel = nullptr;
    QLabel* externalStyleSheetCaptionLabel = nullptr;  // "External Style Sheet"
    QPushButton* cancelButton = nullptr;               // "&Cancel"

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
