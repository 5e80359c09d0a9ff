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

class frmQuickStart : public QDialog, public dialogs::SharedDialog<frmQuickStart> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmQuickStart>;
public:
    QTabBar* TabStrip1 = nullptr;
    QList<QWidget*> picOption;  // the four pages, in tab order

    // Title and Margins
    QComboBox* Combo7 = nullptr;  // Document Type
    QLineEdit* Text1 = nullptr;   // Title
    QLineEdit* Text2 = nullptr;   // Left Margin
    QLineEdit* Text3 = nullptr;   // Top Margin
    QCheckBox* chkStyleSheet = nullptr;
    QLineEdit* txtStyleSheet = nullptr;
    QPushButton* cmdStyleSheet = nullptr;

    // Colors and Graphics
    QComboBox* Combo1 = nullptr;  // Text Color
    QComboBox* Combo2 = nullptr;  // Link Color
    QComboBox* Combo3 = nullptr;  // Visited Link Color
    QComboBox* Combo5 = nullptr;  // Active Link Color
    QComboBox* Combo4 = nullptr;  // Background Color
    QPushButton* Command3 = nullptr;  // Set Color, one per row in the same order
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QWidget* Picture1 = nullptr;  // preview panel; its background is the background colour
    QLabel* Label9 = nullptr;     // text sample
    QLabel* Label10 = nullptr;    // link sample
    QLabel* Label11 = nullptr;    // visited link sample
    QLabel* Label13 = nullptr;    // active link sample
    QLineEdit* Text4 = nullptr;   // Background Image
    QPushButton* Command9 = nullptr;
    QCheckBox* Check1 = nullptr;  // Watermark

    // META Information
    QLineEdit* txtKeyWords = nullptr;
    QLineEdit* txtSeconds = nullptr;
    QCheckBox* Check2 = nullptr;  // On Refresh Goto
    QLineEdit* txtNewURL = nullptr;
    QCheckBox* Check3 = nullptr;  // Transition (IE)
    QComboBox* Combo12 = nullptr;

    // WebTV
    QLineEdit* txtTVCredits = nullptr;
    QPushButton* Command8 = nullptr;
    QLineEdit* txtTVInstruct = nullptr;
    QPushButton* Command10 = nullptr;
    QLineEdit* txtTVLogo = nullptr;
    QPushButton* Command11 = nullptr;

    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void TabStrip1_Click();
    void chkStyleSheet_Click();
    void Check2_Click();
    void Check3_Click();
    void Text4_Change();
    // A name chosen from a colour box's list (not typed) recolours its sample.
    void colorListClick(QComboBox* box, int index);
    // "Set Color" of the row whose box is `box`.
    void setColorClick(QComboBox* box);
    void cmdStyleSheet_Click();
    void Command9_Click();
    void Command8_Click();
    void Command10_Click();
    void Command11_Click();
    void Command1_Click();
    void Command2_Click();

    QuickStartFields fields() const;

private:
    explicit frmQuickStart(QWidget* parent = nullptr);
    void Form_Load();
    void setSampleColor(QComboBox* box, quint32 value);

    quint32 lastColor_ = 0;  // where the colour chooser starts
};
