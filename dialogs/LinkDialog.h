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

class LinkDialog : public QDialog, public dialogs::SharedDialog<LinkDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<LinkDialog>;
public:
    QTabBar* pageTabBar = nullptr;
    QList<QWidget*> pages;  // the four pages, in tab order

    // Link page
    QLineEdit* urlEdit = nullptr;          // URL
    QLineEdit* linkCaptionEdit = nullptr;  // Link Caption
    QLineEdit* toolTipEdit = nullptr;      // Tool-Tip Text
    QComboBox* targetCombo = nullptr;      // Target
    QCheckBox* webTvSelectedCheck = nullptr;
    // Named Reference page
    QLineEdit* referenceTextEdit = nullptr;  // Reference Text
    QLineEdit* textDisplayedEdit = nullptr;  // Text Displayed
    // E-mail page
    QLineEdit* emailCaptionEdit = nullptr;  // Link Caption
    QLineEdit* emailAddressEdit = nullptr;  // E-mail address
    // Newsgroups page
    QLineEdit* newsCaptionEdit = nullptr;  // Link Caption
    QLineEdit* newsAddressEdit = nullptr;  // Newsgroup address

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onPageTabClicked();
    void onOkClicked();
    void onCancelClicked();

    // The boxes as the generator reads them, for the page that is showing.
    AnchorFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit LinkDialog(QWidget* parent = nullptr);
    void loadSelection();
};
