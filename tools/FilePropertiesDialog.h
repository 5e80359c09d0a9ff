#pragma once
// The file properties dialog ("Properties"): name, size, date and attributes
// of the file selected in the website manager, a scrollable preview of a web
// picture, and a button that plays a sound or video file. Everything is read
// once, when the dialog is made. One shared instance, destroyed on close.
#include "dialogs/SharedDialog.h"
#include "tools/FileProperties.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class FilePropertiesDialog : public QDialog, public dialogs::SharedDialog<FilePropertiesDialog> {
    Q_OBJECT
    friend class dialogs::SharedDialog<FilePropertiesDialog>;
public:
    // The preview's visible area, in twips.
    static constexpr int ViewWidth = 4800;
    static constexpr int ViewHeight = 2880;

    // Shows the instance modally, then destroys it. A file that cannot be
    // read is reported instead of showing an empty dialog.
    static void showModalAndUnload();

    QLabel* fieldCaptionsLabel = nullptr;  // "File Name:" … "Attributes:"
    QLabel* nameLabel = nullptr;
    QLabel* sizeLabel = nullptr;
    QLabel* dateLabel = nullptr;           // date and time
    QLabel* attributesLabel = nullptr;
    QGroupBox* attributesGroup = nullptr;
    QWidget* previewViewport = nullptr;    // the preview's visible area
    QLabel* pictureLabel = nullptr;        // the picture, at its natural size
    QScrollBar* previewHScrollBar = nullptr;  // values in twips
    QScrollBar* previewVScrollBar = nullptr;
    QLabel* widthLabel = nullptr;          // width in pixels
    QLabel* heightLabel = nullptr;         // height in pixels
    QLabel* notWebImageLabel = nullptr;    // "Not A Web Image"
    QPushButton* playFileButton = nullptr;
    QPushButton* okButton = nullptr;

    void onOkClicked();
    void onPlayFileClicked();
    void onPreviewHScrollBarChanged(int value);
    void onPreviewVScrollBarChanged(int value);

    const fileprops::FileProperties& properties() const { return props_; }

private:
    explicit FilePropertiesDialog(QWidget* parent = nullptr);
    void readSelectedFile();

    fileprops::FileProperties props_;
};
