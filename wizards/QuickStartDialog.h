#pragma once
// The new-page wizard (" QuickStart"): four pages of choices that become the
// frame of a whole page. One shared instance, made on first use and destroyed
// when it closes, so every opening starts from the defaults.
#include "dialogs/SharedDialog.h"
#include "wizards/QuickStartMarkup.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class QuickStartDialog : public QDialog, public dialogs::SharedDialog<QuickStartDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<QuickStartDialog>;
public:
    QTabBar* pageTabBar = nullptr;
    QList<QWidget*> pages;  // the four pages, in tab order

    // Title and Margins
    QComboBox* documentTypeCombo = nullptr;  // Document Type
    QLineEdit* titleEdit = nullptr;          // Title
    QLineEdit* leftMarginEdit = nullptr;     // Left Margin
    QLineEdit* topMarginEdit = nullptr;      // Top Margin
    QCheckBox* linkedStylesheetCheck = nullptr;
    QLineEdit* styleSheetEdit = nullptr;
    QPushButton* findStyleSheetButton = nullptr;

    // Colors and Graphics
    QComboBox* textColorCombo = nullptr;         // Text Color
    QComboBox* linkColorCombo = nullptr;         // Link Color
    QComboBox* visitedLinkColorCombo = nullptr;  // Visited Link Color
    QComboBox* activeLinkColorCombo = nullptr;   // Active Link Color
    QComboBox* backgroundColorCombo = nullptr;   // Background Color
    QPushButton* textColorButton = nullptr;      // Set Color, one per row in the same order
    QPushButton* linkColorButton = nullptr;
    QPushButton* visitedLinkColorButton = nullptr;
    QPushButton* activeLinkColorButton = nullptr;
    QPushButton* backgroundColorButton = nullptr;
    QWidget* samplePanel = nullptr;              // preview panel; its background is the background colour
    QLabel* textSampleLabel = nullptr;           // text sample
    QLabel* linkSampleLabel = nullptr;           // link sample
    QLabel* visitedLinkSampleLabel = nullptr;    // visited link sample
    QLabel* activeLinkSampleLabel = nullptr;     // active link sample
    QLineEdit* backgroundImageEdit = nullptr;    // Background Image
    QPushButton* findBackgroundImageButton = nullptr;
    QCheckBox* watermarkCheck = nullptr;         // Watermark

    // META Information
    QLineEdit* keywordsEdit = nullptr;
    QLineEdit* refreshSecondsEdit = nullptr;
    QCheckBox* refreshGotoCheck = nullptr;  // On Refresh Goto
    QLineEdit* refreshUrlEdit = nullptr;
    QCheckBox* transitionCheck = nullptr;   // Transition (IE)
    QComboBox* transitionCombo = nullptr;

    // WebTV
    QLineEdit* creditsPageEdit = nullptr;
    QPushButton* findCreditsPageButton = nullptr;
    QLineEdit* instructionsPageEdit = nullptr;
    QPushButton* findInstructionsPageButton = nullptr;
    QLineEdit* graphicalLogoEdit = nullptr;
    QPushButton* findGraphicalLogoButton = nullptr;

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onPageTabChanged();
    void onLinkedStylesheetCheckClicked();
    void onRefreshGotoCheckClicked();
    void onTransitionCheckClicked();
    void onBackgroundImageChanged();
    // A name chosen from a colour box's list (not typed) recolours its sample.
    void onColorListActivated(QComboBox* box, int index);
    // "Set Color" of the row whose box is `box`.
    void onSetColorClicked(QComboBox* box);
    void onFindStyleSheetClicked();
    void onFindBackgroundImageClicked();
    void onFindCreditsPageClicked();
    void onFindInstructionsPageClicked();
    void onFindGraphicalLogoClicked();
    void onOkClicked();
    void onCancelClicked();

    QuickStartFields fields() const;

private:
    explicit QuickStartDialog(QWidget* parent = nullptr);
    void selectDefaultTransition();
    void setSampleColor(QComboBox* box, quint32 value);

    quint32 lastColor_ = 0;  // where the colour chooser starts
};
