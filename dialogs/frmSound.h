#pragma once
// The background sound dialog ("Background Sounds"). One shared instance,
// made on first use and destroyed when it closes; a file name written before
// it is shown stays.
#include <QDialog>

class QLineEdit;

class frmSound : public QDialog {
    Q_OBJECT
public:
    static frmSound& instance();
    // Shows the instance modally, then destroys it.
    static void showModalAndUnload();

    QLineEdit* Text1 = nullptr;  // the sound file

private:
    explicit frmSound(QWidget* parent = nullptr);
};
