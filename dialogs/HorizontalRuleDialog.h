#pragma once
// The horizontal rule dialog ("Horizontal Rule"): one `hr` element. One
// shared instance, made on first use and destroyed when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class HorizontalRuleDialog : public QDialog, public dialogs::SharedDialog<HorizontalRuleDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<HorizontalRuleDialog>;
public:
    QComboBox* colorCombo = nullptr;
    QComboBox* heightCombo = nullptr;
    QComboBox* widthCombo = nullptr;
    QCheckBox* noShadeCheck = nullptr;
    QCheckBox* webTvRaisedCheck = nullptr;  // WebTV
    QPushButton* setColorButton = nullptr;  // Set Color
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void onSetColorClicked();
    void onOkClicked();
    void onCancelClicked();

    HRuleFields fields() const;

private:
    explicit HorizontalRuleDialog(QWidget* parent = nullptr);
};
