/*
 * Declares the AutoForm dialog. Its public widgets and click handlers are wired in the
 * constructor, which is private, so only the class and its SharedDialog base can build it.
 * fields() exposes the current name and chosen list.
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

class AutoFormDialog : public QDialog, public dialogs::SharedDialog<AutoFormDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<AutoFormDialog>;
public:
    QLineEdit* formNameEdit = nullptr;
    QListWidget* availableFieldsList = nullptr;
    QListWidget* chosenFieldsList = nullptr;
    QPushButton* transferButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* upButton = nullptr;
    QPushButton* downButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void onTransferClicked();
    void onAvailableFieldsListDoubleClicked();
    void onRemoveClicked();
    void onChosenFieldsListDoubleClicked();
    void onUpClicked();
    void onDownClicked();
    void onOkClicked();
    void onCancelClicked();

    AutoFormFields fields() const;

private:
    explicit AutoFormDialog(QWidget* parent = nullptr);
    QStringList chosen() const;
    // Replaces the chosen list's rows and sets the selected row, -1 for none.
    void setChosen(const QStringList& items, int selected);
};
