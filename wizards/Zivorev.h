#pragma once
// The VRML site-map generator ("VRML Zivorev (Sitemap Construction)"): the
// person lists planets (caption and address), picks three colours and the
// sun's caption, then previews the world in a VRML viewer or saves it.
// Nothing goes into a document. One shared instance, made on first use and
// destroyed when it closes, so each opening starts with no planets.
#include "dialogs/SharedDialog.h"
#include "wizards/ZivorevScene.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Zivorev : public QDialog, public dialogs::SharedDialog<Zivorev> {
    Q_OBJECT
    friend class dialogs::SharedDialog<Zivorev>;
public:
    QGroupBox* Frame3 = nullptr;   // Spheres
    QLineEdit* Text1 = nullptr;    // Caption
    QLineEdit* Text2 = nullptr;    // URL
    QPushButton* Command2 = nullptr;  // Add
    QPushButton* Command3 = nullptr;  // Delete
    QListWidget* List1 = nullptr;  // captions, what the person sees and selects
    QListWidget* List2 = nullptr;  // addresses, hidden, parallel to List1

    QGroupBox* Frame2 = nullptr;   // Target Frame for Anchors
    QComboBox* txtTarget = nullptr;

    QGroupBox* Frame1 = nullptr;   // Colors
    QLabel* lblPlanetColor = nullptr;
    QLabel* lblSunColor = nullptr;
    QLabel* lblTextColor = nullptr;

    QLineEdit* Text3 = nullptr;    // Central Text
    QPushButton* Command1 = nullptr;  // Preview
    QPushButton* Command4 = nullptr;  // Save File
    QPushButton* Command5 = nullptr;  // Exit

    QString VRMLColor(quint32 Color) const;
    // Builds the world from the controls as they are now.
    void GenerateScene();
    // The text the last GenerateScene built.
    const QString& sceneText() const { return RichTextBox1_; }

    void Command2_Click();
    void Command3_Click();
    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void lblPlanetColor_Click();
    void lblSunColor_Click();
    void lblTextColor_Click();

    // The controls as the generator reads them.
    ZivorevFields fields() const;

    // A swatch's colour value (0x00BBGGRR).
    static quint32 swatchColor(const QLabel* swatch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Zivorev(QWidget* parent = nullptr);
    void pickSwatchColor(QLabel* swatch);

    QString RichTextBox1_;
};
