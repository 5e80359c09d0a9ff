#pragma once
// The frame builder's first step ("Frame Builder"): rows first or columns
// first. Next closes it and opens the matching editor.
#include <QDialog>

class QPushButton;
class QRadioButton;

class FrameBuilderDialog : public QDialog {
    Q_OBJECT
public:
    FrameBuilderDialog();

    // Loads the first window, shows it modally, unloads it, and after Next
    // shows the chosen editor.
    static void showModalAndUnload();

    QRadioButton* startWithRowsRadio = nullptr;     // "Start With Rows"
    QRadioButton* startWithColumnsRadio = nullptr;  // "Start With Columns"
    QPushButton* nextButton = nullptr;              // "&Next"
    QPushButton* cancelButton = nullptr;            // "&Cancel"

    void onNextClicked();
    void onCancelClicked();
};
