#pragma once
// The about box ("About..."): the program's name and edition, the credits for
// the document type definitions, a live description of the computer, the
// warranty disclaimer and a link to the maker's home page. Its texts come
// from shell/AboutTexts.h and shell/SystemDescription.h.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Help > "&About...": loads the box, shows it modally, unloads it.
    static void showModalAndUnload(QWidget* parent);

    void Form_Load();
    void Label5_Click();

    QLabel* Label1 = nullptr;          // the program's name
    QLabel* Label3 = nullptr;          // its edition
    QLabel* Label4 = nullptr;          // the trademark notice
    QLabel* Label5 = nullptr;          // the home page
    QPlainTextEdit* disclaimerEdit = nullptr;   // the warranty disclaimer
    QPlainTextEdit* Text2 = nullptr;   // about your system
    QPlainTextEdit* Text3 = nullptr;   // credits for the definitions
    QPushButton* Command1 = nullptr;   // "&OK"
};
