#pragma once
// The new-document launcher ("New..."). For now it holds only its Cancel
// button; the ways to start a document are still to come.
#include <QDialog>

class QPushButton;

class NewWizards : public QDialog {
    Q_OBJECT
public:
    explicit NewWizards(QWidget* parent = nullptr);

    // Loads the launcher, shows it modally, unloads it.
    static void showModalAndUnload();

    void Command1_Click();

    QPushButton* Command1 = nullptr;  // "&Cancel"
};
