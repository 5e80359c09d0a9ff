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

class propform : public QDialog, public dialogs::SharedDialog<propform> {
    Q_OBJECT
    friend class dialogs::SharedDialog<propform>;
public:
    // The preview's visible area, in twips.
    static constexpr int ViewWidth = 4800;
    static constexpr int ViewHeight = 2880;

    // Shows the instance modally, then destroys it. A file that cannot be
    // read is reported instead of showing an empty dialog.
    static void showModalAndUnload();

    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;    // file name
    QLabel* Label5 = nullptr;    // size
    QLabel* Label6 = nullptr;    // date and time
    QLabel* lblattrib = nullptr;
    QGroupBox* Frame1 = nullptr;
    QWidget* Picture1 = nullptr; // the preview's visible area
    QLabel* Image1 = nullptr;    // the picture, at its natural size
    QScrollBar* HScroll1 = nullptr;  // values in twips
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label7 = nullptr;    // width in pixels
    QLabel* Label8 = nullptr;    // height in pixels
    QLabel* Label9 = nullptr;    // "Not A Web Image"
    QPushButton* cmdPlaySound = nullptr;
    QPushButton* Command1 = nullptr;

    void Command1_Click();
    void cmdPlaySound_Click();
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);

    const fileprops::FileProperties& properties() const { return props_; }

private:
    explicit propform(QWidget* parent = nullptr);
    void Form_Load();

    fileprops::FileProperties props_;
};
