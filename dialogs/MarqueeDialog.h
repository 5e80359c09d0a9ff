#pragma once
// The marquee dialog ("Marquees"): a `marquee` element round a message, in a
// font `span` when a font box is filled, on three tabbed pages. Each opening
// makes a fresh window; the active document's selection starts the message.
#include "dialogs/MarqueeMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

class MarqueeDialog : public QDialog, public dialogs::SharedDialog<MarqueeDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<MarqueeDialog>;
public:
    QTabBar* pageTabBar = nullptr;
    QList<QWidget*> pages;  // the three pages, in tab order

    // Text Attributes
    QComboBox* fontFaceCombo = nullptr;
    QComboBox* fontSizeCombo = nullptr;               // Font Size
    QComboBox* fontColorCombo = nullptr;              // Font Color
    QPushButton* setFontColorButton = nullptr;        // Set Color (font)
    QComboBox* backgroundColorCombo = nullptr;        // Background Color
    QPushButton* setBackgroundColorButton = nullptr;  // Set Color (background)
    QLineEdit* messageEdit = nullptr;                 // Your Message
    QComboBox* webTvTransparencyCombo = nullptr;      // WebTV Transparency
    // Movement
    QComboBox* behaviorCombo = nullptr;      // Behavior
    QComboBox* directionCombo = nullptr;     // Direction
    QComboBox* loopCombo = nullptr;          // Loop
    QComboBox* scrollAmountCombo = nullptr;  // Scroll Amount
    QComboBox* scrollDelayCombo = nullptr;   // Scroll Delay
    // Size and Placement
    QComboBox* alignmentCombo = nullptr;  // Alignment
    QLineEdit* vspaceEdit = nullptr;      // VSpace
    QLineEdit* widthEdit = nullptr;       // Width
    QLineEdit* heightEdit = nullptr;      // Height
    QLineEdit* hspaceEdit = nullptr;      // Hspace

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onPageTabClicked();
    void onSetBackgroundColorClicked();
    void onSetFontColorClicked();
    void onOkClicked();
    void onCancelClicked();

    MarqueeFields fields() const;

private:
    explicit MarqueeDialog(QWidget* parent = nullptr);
    void loadInitialState();
    void pickColorInto(QComboBox* box);

    // Both "Set Color" buttons share one colour dialog, which starts from
    // the colour last chosen with either.
    quint32 lastColor_ = 0;
};
