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

class CStuff : public QDialog, public dialogs::SharedDialog<CStuff> {
    Q_OBJECT
    friend class dialogs::SharedDialog<CStuff>;
public:
    QTabBar* TabStrip1 = nullptr;
    QWidget* Picture4 = nullptr;  // 3D Text
    QWidget* Picture1 = nullptr;  // Sloped Text
    QWidget* Picture2 = nullptr;  // Gradient Divider
    QWidget* Picture3 = nullptr;  // Gradient Text

    // 3D Text
    QLineEdit* Text17 = nullptr;
    QComboBox* Combo4 = nullptr;  // Font
    QComboBox* Combo5 = nullptr;  // Font Size
    QLabel* Label22 = nullptr;    // Back Color swatch
    QLabel* Label23 = nullptr;    // Front Color swatch
    // Sloped Text
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;  // Smallest Font
    QComboBox* Combo2 = nullptr;  // Largest Font
    // Gradient Divider
    QLineEdit* Text2 = nullptr;   // Height
    QLineEdit* Text3 = nullptr;   // Steps
    QLabel* lblDivGradient1 = nullptr;
    QLabel* lblDivGradient2 = nullptr;
    // Gradient Text
    QLineEdit* Text16 = nullptr;
    QComboBox* Combo3 = nullptr;  // Font-Size
    QLabel* lblGradient1 = nullptr;
    QLabel* lblGradient2 = nullptr;

    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void TabStrip1_Click();
    void Text3_Change();
    // Every swatch's click: the colour dialog, its colour into the swatch.
    void swatch_Click(QLabel* swatch);
    void Command1_Click();
    void Command2_Click();

    // A swatch's colour value (0x00BBGGRR).
    static quint32 swatchColor(const QLabel* swatch);

    // The block of the page that is showing, or its refusal.
    EffectResult generate() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CStuff(QWidget* parent = nullptr);
    void Form_Load();
    QLabel* makeSwatch(quint32 value);

    QList<QWidget*> pages_;  // in tab order
    QList<QLabel*> swatches_;
};
