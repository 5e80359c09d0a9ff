#pragma once
// "Font Browser": every screen font of the main window's list, each name
// drawn in its own typeface; a double-click writes the name over the active
// document's selection.
#include <QDialog>

class QPushButton;
namespace platform { class FlexGrid; }

class FontBrowserDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontBrowserDialog(QWidget* parent = nullptr);

    platform::FlexGrid* fontGrid = nullptr;  // one column under an empty header row
    QPushButton* exitButton = nullptr;

    void showScreenFonts();
    void onFontGridDoubleClicked();
    void onExitClicked();

    // The toolbar's "View all the fonts installed on the system", modal.
    static void launch();
};
