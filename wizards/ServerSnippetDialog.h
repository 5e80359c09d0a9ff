#pragma once
// The server script snippets ("ASP"): a request's server variable or a
// conditional keyword as a one-line ASP block. Made when it opens and
// destroyed when it closes.
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class ServerSnippetDialog : public QDialog, public dialogs::SharedDialog<ServerSnippetDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ServerSnippetDialog>;
public:
    QComboBox* serverVariablesCombo = nullptr;      // Server Variables
    QPushButton* serverVariableOkButton = nullptr;  // OK
    QComboBox* conditionalsCombo = nullptr;         // Conditionals
    QPushButton* conditionalOkButton = nullptr;     // OK
    QPushButton* cancelButton = nullptr;            // Cancel

    void onServerVariableOkClicked();
    void onConditionalOkClicked();
    void onCancelClicked();

private:
    explicit ServerSnippetDialog(QWidget* parent = nullptr);
    // With a chosen entry: closes, then inserts its block; else nothing.
    void insertChosen(QComboBox* list, int kind);
};
