#pragma once
// "Thumbnail Browser": the pictures of the website manager's folder as
// thumbnails, one grid column per file, with the name, length and size in
// pixels beneath. A picked file goes to the image dialog.
//
// The columns (names and captions) are laid out at load from the files'
// headers alone; the thumbnails themselves are decoded a few at a time from
// the event loop, so a folder of many large pictures opens at once.
#include "tools/ThumbnailSheet.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class QTimer;
namespace platform { class FlexGrid; }

class ThumbnailBrowserDialog : public QDialog {
    Q_OBJECT
public:
    explicit ThumbnailBrowserDialog(QWidget* parent = nullptr);

    // The folder's picture files, not shown to the user.
    struct FileList {
        QString Path;
        QStringList names;
    } pictureFiles;

    platform::FlexGrid* thumbnailGrid = nullptr;
    QPushButton* insertImageButton = nullptr;
    QPushButton* exitButton = nullptr;

    // Lays out a column per picture file of the website manager's folder and
    // starts decoding the thumbnails.
    void showSitePictures();
    void onInsertImageClicked();
    void onThumbnailGridDoubleClicked();
    void onExitClicked();

    // Thumbnails not decoded yet; finishThumbnails decodes them all now.
    int pendingThumbnails() const { return int(m_pending.size()); }
    void finishThumbnails();

    // The toolbar's "Open the thumbnail browser": the browser, modal, and
    // then the image dialog when a picture was handed on.
    static void launch();

    void done(int result) override;

private:
    void loadSomeThumbnails();
    void placeThumbnail(int col);

    struct Pending {
        int col;
        thumbnails::Picture picture;
    };
    QList<Pending> m_pending;
    QTimer* m_loader = nullptr;
    QString m_handedOn;  // the file name for the image dialog, once picked
    bool m_handOn = false;
};
