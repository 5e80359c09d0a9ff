#pragma once
// The server script snippets ("ASP"): a request's server variable or a
// conditional keyword as a one-line ASP block. Made when it opens and
// destroyed when it closes.
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class ASP : public QDialog, public dialogs::SharedDialog<ASP> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ASP>;
public:
    QComboBox* Combo1 = nullptr;     // Server Variables
    QPushButton* Command1 = nullptr; // OK
    QComboBox* Combo2 = nullptr;     // Conditionals
    QPushButton* Command2 = nullptr; // OK
    QPushButton* Command3 = nullptr; // Cancel

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    explicit ASP(QWidget* parent = nullptr);
    // With a chosen entry: closes, then inserts its block; else nothing.
    void insertChosen(QComboBox* list, int kind);
};
