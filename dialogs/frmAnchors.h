#pragma once
// The link dialog ("Links"): one `a` element, a link to a page, a named
// reference, a mail link or a newsgroup link, one tab each. One shared
// instance, made on first use and destroyed when it closes; the active
// document's selection becomes every page's caption when it is made.
#include "dialogs/AnchorMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmAnchors : public QDialog, public dialogs::SharedDialog<frmAnchors> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmAnchors>;
public:
    QTabBar* TabStrip1 = nullptr;
    QList<QWidget*> Picture1;  // the four pages, in tab order

    // Link page
    QLineEdit* Text1 = nullptr;  // URL
    QLineEdit* Text2 = nullptr;  // Link Caption
    QLineEdit* Text7 = nullptr;  // Tool-Tip Text
    QComboBox* Combo1 = nullptr; // Target
    QCheckBox* chkTVSelected = nullptr;
    // Named Reference page
    QLineEdit* Text3 = nullptr;  // Reference Text
    QLineEdit* Text4 = nullptr;  // Text Displayed
    // E-mail page
    QLineEdit* Text5 = nullptr;  // Link Caption
    QLineEdit* Text6 = nullptr;  // E-mail address
    // Newsgroups page
    QLineEdit* Text9 = nullptr;  // Link Caption
    QLineEdit* Text8 = nullptr;  // Newsgroup address

    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void TabStrip1_Click();
    void Command1_Click();
    void Command2_Click();

    // The boxes as the generator reads them, for the page that is showing.
    AnchorFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit frmAnchors(QWidget* parent = nullptr);
    void Form_Load();
};
