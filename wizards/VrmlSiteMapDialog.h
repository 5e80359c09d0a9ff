#pragma once
// The VRML site-map generator ("VRML Zivorev (Sitemap Construction)"): the
// person lists planets (caption and address), picks three colours and the
// sun's caption, then previews the world in a VRML viewer or saves it.
// Nothing goes into a document. One shared instance, made on first use and
// destroyed when it closes, so each opening starts with no planets.
#include "dialogs/SharedDialog.h"
#include "wizards/VrmlSiteMapWorld.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class VrmlSiteMapDialog : public QDialog, public dialogs::SharedDialog<VrmlSiteMapDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<VrmlSiteMapDialog>;
public:
    QGroupBox* spheresGroup = nullptr;
    QLineEdit* captionEdit = nullptr;
    QLineEdit* urlEdit = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QListWidget* captionsList = nullptr;   // captions, what the person sees and selects
    QListWidget* addressesList = nullptr;  // addresses, hidden, parallel to captionsList

    QGroupBox* targetFrameGroup = nullptr;  // "Target Frame for Anchors"
    QComboBox* targetCombo = nullptr;

    QGroupBox* colorsGroup = nullptr;
    QLabel* planetColorLabel = nullptr;
    QLabel* sunColorLabel = nullptr;
    QLabel* textColorLabel = nullptr;

    QLineEdit* centralTextEdit = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* saveFileButton = nullptr;
    QPushButton* exitButton = nullptr;

    QString VRMLColor(quint32 Color) const;
    // Builds the world from the controls as they are now.
    void GenerateScene();
    // The text the last GenerateScene built.
    const QString& sceneText() const { return sceneText_; }

    void onAddClicked();
    void onDeleteClicked();
    void onPreviewClicked();
    void onSaveFileClicked();
    void onExitClicked();
    void onPlanetColorClicked();
    void onSunColorClicked();
    void onTextColorClicked();

    // The controls as the generator reads them.
    SiteMapFields fields() const;

    // A swatch's colour value (0x00BBGGRR).
    static quint32 swatchColor(const QLabel* swatch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit VrmlSiteMapDialog(QWidget* parent = nullptr);
    void pickSwatchColor(QLabel* swatch);

    QString sceneText_;
};
