/*
 * Declares the dialog behind autoform. Widget pointers and click handlers are public, while the
 * constructor and the Chosen-list helpers are private, so instances come only through the
 * befriended SharedDialog<frmAutoForm>. fields() pairs the typed form name with the Chosen list in
 * display order.
 */
#pragma once
// "AutoForm": a complete data-entry form from fields picked out of a fixed
// catalogue, in the order the user gives them.
#include "dialogs/SharedDialog.h"
#include "wizards/AutoFormMarkup.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class frmAutoForm : public QDialog, public dialogs::SharedDialog<frmAutoForm> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmAutoForm>;
public:
    QLineEdit* txtName = nullptr;
    QListWidget* lstAvailable = nullptr;
    QListWidget* lstChosen = nullptr;
    QPushButton* cmdTransfer = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdTransfer_Click();
    void lstAvailable_DblClick();
    void cmdRemove_Click();
    void lstChosen_DblClick();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    AutoFormFields fields() const;

private:
    explicit frmAutoForm(QWidget* parent = nullptr);
    QStringList chosen() const;
    void setChosen(const QStringList& items, int selected);
};
