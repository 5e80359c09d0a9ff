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
class ImapPicture : public QWidget {
    Q_OBJECT
public:
    explicit ImapPicture(QWidget* parent = nullptr);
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
    QList<QPointF> m_points;                 // pixels
    QList<std::pair<QPointF, QPointF>> m_lines;
};

class frmImap : public QDialog, public dialogs::SharedDialog<frmImap> {
    Q_OBJECT
    friend class dialogs::SharedDialog<frmImap>;
public:
    QAction* mnuOpen = nullptr;     // "Open Web Image"
    QLineEdit* Text2 = nullptr;     // Map Name
    QWidget* Picture1 = nullptr;    // the viewing area
    ImapPicture* Picture2 = nullptr;
    QLabel* Image1 = nullptr;       // hidden: the picture at its natural size
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QListWidget* List2 = nullptr;   // hidden: corners of the hotspot being drawn
    QLineEdit* txtURL = nullptr;
    QLineEdit* txtPop = nullptr;
    QListWidget* List1 = nullptr;   // finished area tags
    QPushButton* Command4 = nullptr;  // "Clea&r Coordinates"
    QPushButton* Command3 = nullptr;  // "&Add Hotspot"
    QPushButton* Command1 = nullptr;  // "&OK"
    QPushButton* Command2 = nullptr;  // "&Cancel"

    // The file title of the picture last opened ("" before any).
    QString pictureTitle() const { return m_title; }

    void mnuOpen_Click();
    // Opens `path` as the picture; false (and nothing changed) when it cannot
    // be read as one.
    bool openPicture(const QString& path);
    void Picture2_MouseDown(int button, int shift, double x, double y);
    void HScroll2_Change(int value);
    void VScroll2_Change(int value);
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();

private:
    explicit frmImap(QWidget* parent = nullptr);
    QStringList corners() const;

    QString m_title;
};
