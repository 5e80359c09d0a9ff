#pragma once
// The image dialog ("Graphics"): one `img` element with its size, spacing,
// alignment, image map and one visual filter. One shared instance, made on
// first use and destroyed when it closes; fields written before it is shown
// (the website manager's file name and measured size) stay.
#include "dialogs/GraphicsMarkup.h"
#include "dialogs/SharedDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class ImageDialog : public QDialog, public dialogs::SharedDialog<ImageDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ImageDialog>;
public:
    QTabBar* pageTabBar = nullptr;
    QWidget* urlPositioningPage = nullptr;  // "URL and Positioning"
    QWidget* filtersPage = nullptr;         // "Microsoft Gradient Filters"

    QComboBox* mediaTypeCombo = nullptr;          // Media Type: the source attribute's name
    QLineEdit* urlEdit = nullptr;                 // the image address
    QPushButton* findButton = nullptr;            // Find
    QLineEdit* descriptionEdit = nullptr;         // Description (alt)
    QLineEdit* widthEdit = nullptr;               // width in pixels
    QLineEdit* heightEdit = nullptr;              // height in pixels
    QLineEdit* hspaceEdit = nullptr;              // HSPACE
    QLineEdit* vspaceEdit = nullptr;              // VSPACE
    QComboBox* borderCombo = nullptr;             // Border
    QComboBox* alignmentCombo = nullptr;          // Alignment
    QCheckBox* imageMapCheck = nullptr;           // Image Map
    QLineEdit* mapNameEdit = nullptr;             // the map's name
    QComboBox* webTvTransparencyCombo = nullptr;  // WebTV transparency

    QComboBox* filterTypeCombo = nullptr;         // Filter Type, a fixed list
    QLabel* filterColorLabel = nullptr;           // the filter colour's swatch
    QPushButton* setFilterColorButton = nullptr;  // Set
    QLineEdit* strengthEdit = nullptr;            // Strength
    QString FilterColor;                          // "#RRGGBB" once chosen with Set

    QLabel* pictureLabel = nullptr;  // the picture, loaded to measure it

    QPushButton* okButton = nullptr;      // OK
    QPushButton* cancelButton = nullptr;  // Cancel

    void onPageTabClicked();
    void onImageMapCheckClicked();
    void onFindClicked();
    void onSetFilterColorClicked();
    void onOkClicked();
    void onCancelClicked();

    // Both pages' boxes as the generator reads them.
    GraphicsFields fields() const;

private:
    explicit ImageDialog(QWidget* parent = nullptr);
};
