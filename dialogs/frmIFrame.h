#pragma once
// The floating frame dialog ("Floating Frame"): one `iframe` element. One
// shared instance, made on first use and destroyed when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmIFrame : public QDialog, public dialogs::SharedDialog<frmIFrame> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmIFrame>;
public:
    QComboBox* Combo1 = nullptr;  // Alignment
    QLineEdit* Text1 = nullptr;   // Name
    QLineEdit* txtID = nullptr;   // ID
    QLineEdit* Text2 = nullptr;   // HTML File
    QLineEdit* Text4 = nullptr;   // Width
    QLineEdit* Text3 = nullptr;   // Height
    QLineEdit* Text5 = nullptr;   // Margin Height
    QLineEdit* Text6 = nullptr;   // Margin Width
    QCheckBox* Check1 = nullptr;  // Frame Border
    QCheckBox* Check2 = nullptr;  // Scroll Bars
    QPushButton* Command3 = nullptr;  // Find
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command1 = nullptr;  // Cancel

    void Command3_Click();
    void Command2_Click();
    void Command1_Click();

    IFrameFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit frmIFrame(QWidget* parent = nullptr);
};
