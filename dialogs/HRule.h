#pragma once
// The horizontal rule dialog ("Horizontal Rule"): one `hr` element. One
// shared instance, made on first use and destroyed when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class HRule : public QDialog, public dialogs::SharedDialog<HRule> {
    Q_OBJECT
    friend class dialogs::SharedDialog<HRule>;
public:
    QComboBox* cboColor = nullptr;
    QComboBox* cboHeight = nullptr;
    QComboBox* cboWidth = nullptr;
    QCheckBox* chkNoshade = nullptr;
    QCheckBox* chkTVRaised = nullptr;  // WebTV
    QPushButton* Command2 = nullptr;   // Set Color
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Command2_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    HRuleFields fields() const;

private:
    explicit HRule(QWidget* parent = nullptr);
};
