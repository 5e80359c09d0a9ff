#pragma once
// The in-tag event script ("In-tag Scripts"): writes an event-handler
// attribute over the active document's selection, directly rather than
// through the insertion service, so the text stays uncoloured. Made when it
// opens and destroyed when it closes.
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class InScript : public QDialog, public dialogs::SharedDialog<InScript> {
    Q_OBJECT
    friend class dialogs::SharedDialog<InScript>;
public:
    QComboBox* cboLanguage = nullptr;  // Language; typed text accepted
    QComboBox* cboEvent = nullptr;     // Event; typed text accepted
    QLineEdit* txtString = nullptr;    // Code
    QPushButton* Command2 = nullptr;   // OK
    QPushButton* Command1 = nullptr;   // Cancel

    void Command2_Click();
    void Command1_Click();

private:
    explicit InScript(QWidget* parent = nullptr);
};
