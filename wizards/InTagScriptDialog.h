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

class InTagScriptDialog : public QDialog, public dialogs::SharedDialog<InTagScriptDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<InTagScriptDialog>;
public:
    QComboBox* languageCombo = nullptr;   // Language; typed text accepted
    QComboBox* eventCombo = nullptr;      // Event; typed text accepted
    QLineEdit* codeEdit = nullptr;        // Code
    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onOkClicked();
    void onCancelClicked();

private:
    explicit InTagScriptDialog(QWidget* parent = nullptr);
};
