#pragma once
// The applet dialog ("Java Applet"): one empty `applet` element; its
// parameters come from the parameter dialog. One shared instance, made on
// first use and destroyed when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class AppletDialog : public QDialog, public dialogs::SharedDialog<AppletDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<AppletDialog>;
public:
    QComboBox* alignmentCombo = nullptr;     // Alignment
    QLineEdit* alternateTextEdit = nullptr;  // Alternate Text
    QLineEdit* fileNameEdit = nullptr;       // Filename of Applet
    QLineEdit* urlDirectoryEdit = nullptr;   // URL Directory of Applet
    QLineEdit* htmlNameEdit = nullptr;       // Name Used In HTML Code
    QComboBox* widthCombo = nullptr;         // Width
    QComboBox* heightCombo = nullptr;        // Height
    QComboBox* hspaceCombo = nullptr;        // HSpace
    QComboBox* vspaceCombo = nullptr;        // VSpace
    QPushButton* okButton = nullptr;         // OK
    QPushButton* cancelButton = nullptr;     // Cancel

    void onOkClicked();
    void onCancelClicked();

    AppletFields fields() const;

private:
    explicit AppletDialog(QWidget* parent = nullptr);
};
