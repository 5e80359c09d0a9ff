#pragma once
// The about box ("About..."): the program's name and edition, the credits for
// the document type definitions, a live description of the computer, the
// warranty disclaimer and a link to the maker's home page. Its texts come
// from shell/AboutTexts.h and shell/SystemDescription.h.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Help > "&About...": loads the box, shows it modally, unloads it.
    static void showModalAndUnload(QWidget* parent);

    void loadInitialState();
    void onHomePageClicked();

    QLabel* programNameLabel = nullptr;        // the program's name
    QLabel* editionLabel = nullptr;            // its edition
    QLabel* trademarkLabel = nullptr;          // the trademark notice
    QLabel* homePageLabel = nullptr;           // the home page
    QPlainTextEdit* disclaimerEdit = nullptr;  // the warranty disclaimer
    QPlainTextEdit* systemInfoEdit = nullptr;  // about your system
    QPlainTextEdit* creditsEdit = nullptr;     // credits for the definitions
    QPushButton* okButton = nullptr;           // "&OK"
};
