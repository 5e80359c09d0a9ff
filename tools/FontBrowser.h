#pragma once
// "Font Browser": every screen font of the main window's list, each name
// drawn in its own typeface; a double-click writes the name over the active
// document's selection.
#include <QDialog>

class QPushButton;
namespace platform { class FlexGrid; }

class FontBrowser : public QDialog {
    Q_OBJECT
public:
    explicit FontBrowser(QWidget* parent = nullptr);

    platform::FlexGrid* Grid1 = nullptr;  // one column under an empty header row
    QPushButton* Command1 = nullptr;      // "E&xit"

    void Form_Load();
    void Grid1_DblClick();
    void Command1_Click();

    // The toolbar's "View all the fonts installed on the system", modal.
    static void launch();
};
