#pragma once
// The applet dialog ("Java Applet"): one empty `applet` element; its
// parameters come from the parameter dialog. One shared instance, made on
// first use and destroyed when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmApplet : public QDialog, public dialogs::SharedDialog<frmApplet> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmApplet>;
public:
    QComboBox* Combo1 = nullptr;  // Alignment
    QLineEdit* Text4 = nullptr;   // Alternate Text
    QLineEdit* Text1 = nullptr;   // Filename of Applet
    QLineEdit* Text2 = nullptr;   // URL Directory of Applet
    QLineEdit* Text3 = nullptr;   // Name Used In HTML Code
    QComboBox* Combo2 = nullptr;  // Width
    QComboBox* Combo3 = nullptr;  // Height
    QComboBox* Combo4 = nullptr;  // HSpace
    QComboBox* Combo5 = nullptr;  // VSpace
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command2_Click();

    AppletFields fields() const;

private:
    explicit frmApplet(QWidget* parent = nullptr);
};
