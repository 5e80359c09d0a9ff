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

class frmMarquees : public QDialog, public dialogs::SharedDialog<frmMarquees> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmMarquees>;
public:
    QTabBar* TabStrip1 = nullptr;
    QList<QWidget*> Pictures;  // Picture1..Picture3, in tab order

    // Text Attributes
    QComboBox* cboFontFace = nullptr;
    QComboBox* Combo9 = nullptr;      // Font Size
    QComboBox* Combo8 = nullptr;      // Font Color
    QPushButton* Command4 = nullptr;  // Set Color (font)
    QComboBox* Combo3 = nullptr;      // Background Color
    QPushButton* Command3 = nullptr;  // Set Color (background)
    QLineEdit* Text1 = nullptr;       // Your Message
    QComboBox* cboTVTrans = nullptr;  // WebTV Transparency
    // Movement
    QComboBox* Combo2 = nullptr;  // Behavior
    QComboBox* Combo4 = nullptr;  // Direction
    QComboBox* Combo5 = nullptr;  // Loop
    QComboBox* Combo6 = nullptr;  // Scroll Amount
    QComboBox* Combo7 = nullptr;  // Scroll Delay
    // Size and Placement
    QComboBox* Combo1 = nullptr;  // Alignment
    QLineEdit* Text7 = nullptr;   // VSpace
    QLineEdit* Text8 = nullptr;   // Width
    QLineEdit* Text2 = nullptr;   // Height
    QLineEdit* Text3 = nullptr;   // Hspace

    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void TabStrip1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();

    MarqueeFields fields() const;

private:
    explicit frmMarquees(QWidget* parent = nullptr);
    void Form_Load();
    void pickColorInto(QComboBox* box);

    // Both "Set Color" buttons share one colour dialog, which starts from
    // the colour last chosen with either.
    quint32 lastColor_ = 0;
};
