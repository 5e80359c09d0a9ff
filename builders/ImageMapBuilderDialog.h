#pragma once
// The image map builder ("Image Map Builder"): corners clicked onto a
// picture become polygon hotspots; OK inserts the picture with its map.
// A fresh window each opening; it is destroyed when it closes.
#include "dialogs/SharedDialog.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

// The picture with the outline of the hotspot being drawn over it.
class HotspotCanvas : public QWidget {
    Q_OBJECT
public:
    explicit HotspotCanvas(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    // Marks a corner (twips); from the second on, a line joins it to `from`.
    void addCorner(QPointF at, std::optional<QPointF> from);
    void eraseDrawing();
    int markCount() const { return int(m_points.size()); }

signals:
    // Button: 1 left, 2 right, 4 middle; x and y in twips from the top left.
    void MouseDown(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap m_picture;
    QList<QPointF> m_points;  // pixels
    QList<std::pair<QPointF, QPointF>> m_lines;
};

class ImageMapBuilderDialog : public QDialog, public dialogs::SharedDialog<ImageMapBuilderDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<ImageMapBuilderDialog>;
public:
    QAction* openImageAction = nullptr;             // "Open Web Image"
    QLineEdit* mapNameEdit = nullptr;               // Map Name
    QWidget* pictureViewport = nullptr;             // the viewing area
    HotspotCanvas* pictureCanvas = nullptr;
    QLabel* naturalImageLabel = nullptr;            // hidden: the picture at its natural size
    QScrollBar* pictureHScrollBar = nullptr;
    QScrollBar* pictureVScrollBar = nullptr;
    QListWidget* cornersList = nullptr;             // hidden: corners of the hotspot being drawn
    QLineEdit* urlEdit = nullptr;
    QLineEdit* popupTitleEdit = nullptr;
    QListWidget* areasList = nullptr;               // finished area tags
    QPushButton* clearCoordinatesButton = nullptr;  // "Clea&r Coordinates"
    QPushButton* addHotspotButton = nullptr;        // "&Add Hotspot"
    QPushButton* okButton = nullptr;                // "&OK"
    QPushButton* cancelButton = nullptr;            // "&Cancel"

    // The file title of the picture last opened ("" before any).
    QString pictureTitle() const { return m_title; }

    void onOpenImageTriggered();
    // Opens `path` as the picture; false (and nothing changed) when it cannot
    // be read as one.
    bool openPicture(const QString& path);
    void onPictureCanvasMouseDown(int button, int shift, double x, double y);
    void onPictureHScrollChanged(int value);
    void onPictureVScrollChanged(int value);
    void onAddHotspotClicked();
    void onClearCoordinatesClicked();
    void onOkClicked();
    void onCancelClicked();

private:
    explicit ImageMapBuilderDialog(QWidget* parent = nullptr);
    QStringList corners() const;

    QString m_title;
};
