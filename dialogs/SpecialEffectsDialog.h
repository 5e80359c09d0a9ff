#pragma once
// The special effects dialog ("Special Effects"): 3D text, sloped text, a
// gradient divider or gradient text, one tabbed page each; OK builds the
// block of the page that is showing. Each opening makes a fresh window; the
// active document's selection starts the sloped text.
#include "dialogs/SharedDialog.h"
#include "dialogs/SpecialEffectsMarkup.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class SpecialEffectsDialog : public QDialog, public dialogs::SharedDialog<SpecialEffectsDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<SpecialEffectsDialog>;
public:
    QTabBar* pageTabBar = nullptr;
    QWidget* text3DPage = nullptr;           // 3D Text
    QWidget* slopedTextPage = nullptr;       // Sloped Text
    QWidget* gradientDividerPage = nullptr;  // Gradient Divider
    QWidget* gradientTextPage = nullptr;     // Gradient Text

    // 3D Text
    QLineEdit* text3DEdit = nullptr;
    QComboBox* text3DFontCombo = nullptr;      // Font
    QComboBox* text3DFontSizeCombo = nullptr;  // Font Size
    QLabel* text3DBackColorLabel = nullptr;    // Back Color swatch
    QLabel* text3DFrontColorLabel = nullptr;   // Front Color swatch
    // Sloped Text
    QLineEdit* slopedTextEdit = nullptr;
    QComboBox* smallestFontCombo = nullptr;  // Smallest Font
    QComboBox* largestFontCombo = nullptr;   // Largest Font
    // Gradient Divider
    QLineEdit* dividerHeightEdit = nullptr;  // Height
    QLineEdit* dividerStepsEdit = nullptr;   // Steps
    QLabel* dividerColor1Label = nullptr;
    QLabel* dividerColor2Label = nullptr;
    // Gradient Text
    QLineEdit* gradientTextEdit = nullptr;
    QComboBox* gradientFontSizeCombo = nullptr;  // Font-Size
    QLabel* gradientColor1Label = nullptr;
    QLabel* gradientColor2Label = nullptr;

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onPageTabClicked();
    void onDividerStepsChanged();
    // Every swatch's click: the colour dialog, its colour into the swatch.
    void onSwatchClicked(QLabel* swatch);
    void onOkClicked();
    void onCancelClicked();

    // A swatch's colour value (0x00BBGGRR).
    static quint32 swatchColor(const QLabel* swatch);

    // The block of the page that is showing, or its refusal.
    EffectResult generate() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SpecialEffectsDialog(QWidget* parent = nullptr);
    void loadInitialState();
    QLabel* makeSwatch(quint32 value);

    QList<QWidget*> pages_;  // in tab order
    QList<QLabel*> swatches_;
};
