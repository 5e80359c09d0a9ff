#pragma once
// The floating frame dialog ("Floating Frame"): one `iframe` element. One
// shared instance, made on first use and destroyed when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class FloatingFrameDialog : public QDialog, public dialogs::SharedDialog<FloatingFrameDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<FloatingFrameDialog>;
public:
    QComboBox* alignmentCombo = nullptr;    // Alignment
    QLineEdit* nameEdit = nullptr;          // Name
    QLineEdit* idEdit = nullptr;            // ID
    QLineEdit* htmlFileEdit = nullptr;      // HTML File
    QLineEdit* widthEdit = nullptr;         // Width
    QLineEdit* heightEdit = nullptr;        // Height
    QLineEdit* marginHeightEdit = nullptr;  // Margin Height
    QLineEdit* marginWidthEdit = nullptr;   // Margin Width
    QCheckBox* frameBorderCheck = nullptr;  // Frame Border
    QCheckBox* scrollBarsCheck = nullptr;   // Scroll Bars
    QPushButton* findButton = nullptr;      // Find
    QPushButton* okButton = nullptr;        // OK
    QPushButton* cancelButton = nullptr;    // Cancel

    void onFindClicked();
    void onOkClicked();
    void onCancelClicked();

    IFrameFields fields() const;

protected:
    // Every way out gives the main window its input back.
    void done(int result) override;

private:
    explicit FloatingFrameDialog(QWidget* parent = nullptr);
};
