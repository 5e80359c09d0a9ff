#pragma once
// The font dialog ("Font Wizard"): wraps the active document's selection in
// a `font` element. One shared instance, made on first use and destroyed
// when it closes.
#include "dialogs/ElementMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class FontDialog : public QDialog, public dialogs::SharedDialog<FontDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<FontDialog>;
public:
    QComboBox* fontSizeCombo = nullptr;           // Font Size, a list without typing
    QComboBox* fontColorCombo = nullptr;          // Font Color
    QComboBox* primaryFontCombo = nullptr;        // Primary Font Name
    QComboBox* secondaryFontCombo = nullptr;      // Secondary Font Name
    QComboBox* webTvEffectCombo = nullptr;        // WebTV Effect
    QComboBox* webTvTransparencyCombo = nullptr;  // WebTV Transparency
    QPushButton* chooseButton = nullptr;          // Choose
    QPushButton* okButton = nullptr;              // OK
    QPushButton* cancelButton = nullptr;          // Cancel

    void onChooseClicked();
    void onOkClicked();
    void onCancelClicked();

    // The boxes as the generator reads them; the selection is read at OK.
    FontFields fields() const;

private:
    explicit FontDialog(QWidget* parent = nullptr);
    void loadScreenFonts();

    // "Choose" opens the colour dialog on the colour it gave last time.
    quint32 lastColor_ = 0;
};
