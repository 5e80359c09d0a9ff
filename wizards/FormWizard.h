#pragma once
// The frame builder's first step ("Frame Builder"): rows first or columns
// first. Next closes it and opens the matching editor.
#include <QDialog>

class QPushButton;
class QRadioButton;

class FormWizard : public QDialog {
    Q_OBJECT
public:
    FormWizard();

    // Loads the first window, shows it modally, unloads it, and after Next
    // shows the chosen editor.
    static void showModalAndUnload();

    QRadioButton* optRows = nullptr;     // "Start With Rows"
    QRadioButton* optColumns = nullptr;  // "Start With Columns"
    QPushButton* Command2 = nullptr;     // "&Next"
    QPushButton* Command1 = nullptr;     // "&Cancel"

    void Command2_Click();
    void Command1_Click();
};
