#pragma once
// The sound dialog ("Background Sounds"): a background sound, an embedded
// player or a WebTV audio scope, one tab each. One shared instance, made on
// first use and destroyed when it closes; a file name written before it is
// shown stays.
#include "dialogs/SharedDialog.h"
#include "dialogs/SoundMarkup.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmSound : public QDialog, public dialogs::SharedDialog<frmSound> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmSound>;
public:
    QTabBar* TabStrip1 = nullptr;
    QList<QWidget*> picOption;  // the three pages, in tab order

    // BGSOUND page
    QLineEdit* Text1 = nullptr;      // the sound file
    QPushButton* Command3 = nullptr; // Find
    QComboBox* Combo1 = nullptr;     // Loop
    // EMBED page
    QLineEdit* txtEMSource = nullptr;
    QPushButton* Command4 = nullptr; // Find
    QCheckBox* chkEMHidden = nullptr;
    QCheckBox* chkEMStart = nullptr;
    // AUDIOSCOPE page
    QComboBox* cboTVAlign = nullptr;
    QComboBox* cboTVBorder = nullptr;
    QLineEdit* txtTVWidth = nullptr;
    QLineEdit* txtTVHeight = nullptr;
    QComboBox* cboTVLeft = nullptr;
    QPushButton* Command5 = nullptr; // Color
    QComboBox* cboTVRight = nullptr;
    QPushButton* Command6 = nullptr; // Color

    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel

    // The filter of both Find buttons.
    static QString soundFilter();

    void TabStrip1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command1_Click();
    void Command2_Click();

    // The boxes as the generator reads them, for the page that is showing.
    SoundFields fields() const;

private:
    explicit frmSound(QWidget* parent = nullptr);
};
