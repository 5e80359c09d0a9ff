#pragma once
// The multi-resolution preview: the active document laid out at a chosen
// screen size inside a smaller viewport, moved about behind it by two scroll
// bars. The page reaches the browser through the preview copy.
#include <QDialog>
#include <QPointer>

#include "document/DocumentWindow.h"
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
namespace platform { class BrowserView; }

namespace multipreview {

// The viewport, in twips.
constexpr int ViewportLeft = 120;
constexpr int ViewportTop = 360;
constexpr int ViewportWidth = 7455;
constexpr int ViewportHeight = 4695;

// Where the browser goes for a screen size and how far each bar reaches;
// every figure in twips (15 to a pixel).
struct Layout {
    int browserWidth;
    int browserHeight;
    int hMax;
    int vMax;
};
// Screen sizes 1 (640 x 480) to 4 (1280 x 1024); anything else is size 1.
Layout layoutFor(int option);

} // namespace multipreview

class MultiResolutionPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the preview modally on the document window `form`.
    static void showFor(DocumentWindow* form);

    explicit MultiResolutionPreviewDialog(DocumentWindow* form, QWidget* parent = nullptr);
    ~MultiResolutionPreviewDialog() override;

    QRadioButton* size640Radio = nullptr;
    QRadioButton* size800Radio = nullptr;
    QRadioButton* size1024Radio = nullptr;
    QRadioButton* size1280Radio = nullptr;
    QWidget* viewportArea = nullptr;         // clips the browser
    platform::BrowserView* pageBrowser = nullptr;
    QScrollBar* hScrollBar = nullptr;
    QScrollBar* vScrollBar = nullptr;
    QPushButton* exitButton = nullptr;
    QTimer* pageDelayTimer = nullptr;        // writes and shows the page once

    // The size shown now, 1 to 4.
    int option() const { return option_; }
    // Lays the browser out for size `option` and scrolls back to the top left.
    void layOut(int option);
    void onPageDelayTimeout();
    void onHScrollBarChanged();
    void onVScrollBarChanged();
    void onExitClicked();

private:
    QPointer<DocumentWindow> form_;
    int option_ = 1;
};
