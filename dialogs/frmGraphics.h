#pragma once
// The image dialog ("Graphics"): one `img` element with its size, spacing,
// alignment, image map and one visual filter. One shared instance, made on
// first use and destroyed when it closes; fields written before it is shown
// (the website manager's file name and measured size) stay.
#include "dialogs/GraphicsMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmGraphics : public QDialog, public dialogs::SharedDialog<frmGraphics> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmGraphics>;
public:
    QTabBar* TabStrip1 = nullptr;
    QWidget* Picture1 = nullptr;  // "URL and Positioning"
    QWidget* Picture2 = nullptr;  // "Microsoft Gradient Filters"

    QComboBox* Combo2 = nullptr;     // Media Type: the source attribute's name
    QLineEdit* Text1 = nullptr;      // the image address
    QPushButton* Command4 = nullptr; // Find
    QLineEdit* Text7 = nullptr;      // Description (alt)
    QLineEdit* Text3 = nullptr;      // width in pixels
    QLineEdit* Text2 = nullptr;      // height in pixels
    QLineEdit* Text4 = nullptr;      // HSPACE
    QLineEdit* Text5 = nullptr;      // VSPACE
    QComboBox* Combo3 = nullptr;     // Border
    QComboBox* Combo1 = nullptr;     // Alignment
    QCheckBox* Check1 = nullptr;     // Image Map
    QLineEdit* Text8 = nullptr;      // the map's name
    QComboBox* cboTVTrans = nullptr; // WebTV transparency

    QComboBox* Combo4 = nullptr;     // Filter Type, a fixed list
    QLabel* Label12 = nullptr;       // the filter colour's swatch
    QPushButton* Command3 = nullptr; // Set
    QLineEdit* Text6 = nullptr;      // Strength
    QString FilterColor;             // "#RRGGBB" once chosen with Set

    QLabel* imgTest = nullptr;       // the picture, loaded to measure it

    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel

    void TabStrip1_Click();
    void Check1_Click();
    void Command4_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

    // Both pages' boxes as the generator reads them.
    GraphicsFields fields() const;

private:
    explicit frmGraphics(QWidget* parent = nullptr);
};
