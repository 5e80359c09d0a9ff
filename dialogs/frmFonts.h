#pragma once
// The font dialog ("Font Wizard"): wraps the active document's selection in
// a `font` element. One shared instance, made on first use and destroyed
// when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class frmFonts : public QDialog, public dialogs::SharedDialog<frmFonts> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmFonts>;
public:
    QComboBox* Combo1 = nullptr;       // Font Size, a list without typing
    QComboBox* Combo3 = nullptr;       // Font Color
    QComboBox* Combo2 = nullptr;       // Primary Font Name
    QComboBox* Combo4 = nullptr;       // Secondary Font Name
    QComboBox* cboTVEffect = nullptr;  // WebTV Effect
    QComboBox* cboTVTrans = nullptr;   // WebTV Transparency
    QPushButton* Command1 = nullptr;   // Choose
    QPushButton* Command2 = nullptr;   // OK
    QPushButton* Command3 = nullptr;   // Cancel

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The boxes as the generator reads them; the selection is read at OK.
    FontFields fields() const;

private:
    explicit frmFonts(QWidget* parent = nullptr);
    void Form_Load();

    // "Choose" opens the colour dialog on the colour it gave last time.
    quint32 lastColor_ = 0;
};
