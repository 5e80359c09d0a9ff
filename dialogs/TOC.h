#pragma once
// The table-of-contents page ("Table of Contents"): pairs of page title and
// address, kept in two side-by-side lists, become a page of links. One shared
// instance, made on first use and destroyed when it closes.
#include "dialogs/SharedDialog.h"
#include "dialogs/TOCMarkup.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class TOC : public QDialog, public dialogs::SharedDialog<TOC> {
    Q_OBJECT
    friend class dialogs::SharedDialog<TOC>;
public:
    QLineEdit* txtHeader = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLineEdit* txtURL = nullptr;
    QPushButton* cmdAdd = nullptr;
    QListWidget* List1 = nullptr;  // titles
    QListWidget* List2 = nullptr;  // addresses, position by position
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdAdd_Click();
    void List1_Click();
    void List2_Click();
    void cmdRemove_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    TOCFields fields() const;

private:
    explicit TOC(QWidget* parent = nullptr);
};
