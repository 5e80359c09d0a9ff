/*
 * Shows the fonts of the main window's List6 in a one-column grid, each name in its own typeface
 * at 14 points, under a fixed header row. launch fills the grid through Form_Load before the modal
 * loop, because the constructor only builds an empty grid. A double-click writes the chosen name
 * over the active document's selection and accepts the dialog, and Exit rejects it.
 */
#include "tools/FontBrowser.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "platform/Vb.h"
#include "shell/MDIform1.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The width of the grid column, in twips. The constructor also derives the window width from it:
// 4000 / 15 = 266, plus 40, gives 306 pixels.
constexpr int ColumnTwips = 4000;
constexpr double NamePoints = 14;
// Rows of the grid's default height would clip 14-point names.
constexpr int RowTwips = 420;

} // namespace

FontBrowser::FontBrowser(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Font Browser"));
    auto* layout = new QVBoxLayout(this);
    Grid1 = new platform::FlexGrid(this);
    Grid1->setFixedCols(0);
    Grid1->setCols(1);
    Grid1->setFixedRows(1);
    Grid1->allowUserResizing = false;
    layout->addWidget(Grid1, 1);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("E&xit"), this);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &FontBrowser::Command1_Click);
    connect(Grid1, &platform::FlexGrid::DblClick, this, &FontBrowser::Grid1_DblClick);
    resize(ColumnTwips / 15 + 40, 420);
}

void FontBrowser::Form_Load()
{
    MDIform1* main = MDIform1::instance();
    const QStringList fonts = main ? main->List6 : QStringList();
    // There is one row per font plus the fixed header, so font k sits at row k + 1. With 3 fonts
    // there are 4 rows, and with none there is only the header.
    const int rows = int(fonts.size()) + 1;
    Grid1->setRows(rows);
    Grid1->setColWidth(0, ColumnTwips);
    Grid1->setGridFont(Grid1->gridFontName(), NamePoints);
    for (int k = 0; k < fonts.size(); ++k) {
        Grid1->setRowHeight(k + 1, RowTwips);
        Grid1->setCellFontNameAt(k + 1, 0, fonts[k]);
        Grid1->setCellFontSizeAt(k + 1, 0, NamePoints);
        Grid1->setTextMatrix(k + 1, 0, fonts[k]);
    }
    // Puts the current row on the last font, or on the header when the list is empty.
    Grid1->setRow(rows - 1);
}

void FontBrowser::Grid1_DblClick()
{
    MDIform1* main = MDIform1::instance();
    // Nothing is written unless the main window's Text5 holds a positive number.
    if (!main || vb::Val(main->Text5->text()) <= 0)
        return;
    DocumentWindow* form = main->ActiveForm();
    if (!form || !form->Text1)
        return;
    // Only a font row has a name; with an empty font list the grid's one row
    // is blank, and writing its empty text would only delete the selection.
    const int row = Grid1->Row();
    // A current row inside the fixed header gives an empty name, which is then rejected below.
    const QString name = row >= Grid1->FixedRows() ? Grid1->TextMatrix(row, 0) : QString();
    if (name.isEmpty())
        return;
    dialogs::writeIntoDocument(*form, name);
    // The dialog closes only after a name has been written. Every early return leaves it open.
    accept();
}

void FontBrowser::Command1_Click() { reject(); }

void FontBrowser::launch()
{
    FontBrowser browser;
    browser.Form_Load();
    dialogs::showModal(browser);
}
