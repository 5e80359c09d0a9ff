#pragma once
// The slide show wizard ("Slide Show Wizard"): pictures and their captions,
// kept in two side-by-side lists, become a page that shows them one at a
// time. One shared instance, made on first use and destroyed when it closes.
#include "dialogs/SharedDialog.h"
#include "wizards/SlideShowMarkup.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class Slideshow : public QDialog, public dialogs::SharedDialog<Slideshow> {
    Q_OBJECT
    friend class dialogs::SharedDialog<Slideshow>;
public:
    QGroupBox* Frame1 = nullptr;       // "Add Image"
    QLineEdit* txtSRC = nullptr;       // picture address of the next entry
    QPushButton* Command1 = nullptr;   // "Find"
    QLineEdit* txtCaption = nullptr;
    QPushButton* Command4 = nullptr;   // "Add Item"
    QListWidget* List1 = nullptr;      // sources
    QListWidget* List2 = nullptr;      // captions, position by position
    QPushButton* Command5 = nullptr;   // "Remove Item"
    QPushButton* cmdOK = nullptr;
    QPushButton* Command2 = nullptr;   // "&Cancel"

    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void List1_Click();
    void List2_Click();
    void cmdOK_Click();
    void Command2_Click();

    SlideShowFields fields() const;

private:
    explicit Slideshow(QWidget* parent = nullptr);
};
