#pragma once
// The image dialog ("Graphics"). One shared instance, made on first use and
// destroyed when it closes; fields written before it is shown stay.
#include <QDialog>

class QLabel;
class QLineEdit;

class frmGraphics : public QDialog {
    Q_OBJECT
public:
    static frmGraphics& instance();
    // Shows the instance modally, then destroys it.
    static void showModalAndUnload();

    QLineEdit* Text1 = nullptr;  // the image address
    QLineEdit* Text2 = nullptr;  // height in pixels
    QLineEdit* Text3 = nullptr;  // width in pixels
    QLabel* imgTest = nullptr;   // the picture, loaded to measure it

private:
    explicit frmGraphics(QWidget* parent = nullptr);
};
