/*
 * Lists the editor host's screen fonts in a one-column grid under a fixed header row, each name
 * drawn in its own typeface at 14 points. launch calls showScreenFonts before the modal loop,
 * because the constructor builds only the empty grid. A double-click writes the chosen name over
 * the active document's selection through dialogs::writeIntoDocument and accepts the dialog, and
 * Exit rejects it.
 */
#include "tools/FontBrowserDialog.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "platform/NumberText.h"
#include "seams/DocumentsHost.h"
#include "seams/EditorHost.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The column width, in twips. The constructor also sizes the window from it: 4000 / 15 = 266, plus
// 40, gives 306 pixels.
constexpr int ColumnTwips = 4000;
constexpr double NamePoints = 14;
// Rows of the grid's default height would clip 14-point names.
constexpr int RowTwips = 420;

} // namespace

FontBrowserDialog::FontBrowserDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Font Browser"));
    auto* layout = new QVBoxLayout(this);
    fontGrid = new platform::FlexGrid(this);
    fontGrid->setFixedCols(0);
    fontGrid->setCols(1);
    fontGrid->setFixedRows(1);
    fontGrid->allowUserResizing = false;
    layout->addWidget(fontGrid, 1);

    auto* buttons = new QHBoxLayout;
    exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    buttons->addStretch(1);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);

    connect(exitButton, &QPushButton::clicked, this, &FontBrowserDialog::onExitClicked);
    connect(fontGrid, &platform::FlexGrid::DblClick, this, &FontBrowserDialog::onFontGridDoubleClicked);
    resize(ColumnTwips / 15 + 40, 420);
}

void FontBrowserDialog::showScreenFonts()
{
    EditorHost* editorHost = EditorHost::instance();
    // Without an EditorHost the list is empty, and the grid keeps only its header row.
    const QStringList fonts = editorHost ? editorHost->screenFonts() : QStringList();
    // Row 0 is the fixed header, so font k goes to row k + 1. With 5 fonts the grid has 6 rows.
    const int rows = int(fonts.size()) + 1;
    fontGrid->setRows(rows);
    fontGrid->setColWidth(0, ColumnTwips);
    fontGrid->setGridFont(fontGrid->gridFontName(), NamePoints);
    for (int k = 0; k < fonts.size(); ++k) {
        fontGrid->setRowHeight(k + 1, RowTwips);
        fontGrid->setCellFontNameAt(k + 1, 0, fonts[k]);
        fontGrid->setCellFontSizeAt(k + 1, 0, NamePoints);
        fontGrid->setTextMatrix(k + 1, 0, fonts[k]);
    }
    // The current row starts on the last font. With no fonts it starts on the header, whose empty
    // text the double-click handler refuses to write.
    fontGrid->setRow(rows - 1);
}

void FontBrowserDialog::onFontGridDoubleClicked()
{
    DocumentsHost* host = DocumentsHost::instance();
    // Nothing can be written when there is no host or no open document. The dialog stays open in
    // that case.
    if (!host || host->openDocumentCount() <= 0)
        return;
    DocumentWindow* form = host->activeDocumentWindow();
    if (!form || !form->sourceEditor)
        return;
    // Only a font row has a name; with an empty font list the grid's one row
    // is blank, and writing its empty text would only delete the selection.
    const int row = fontGrid->Row();
    // A row inside the fixed header counts as no choice.
    const QString name = row >= fontGrid->FixedRows() ? fontGrid->TextMatrix(row, 0) : QString();
    if (name.isEmpty())
        return;
    dialogs::writeIntoDocument(*form, name);
    // The dialog is accepted only after a name has actually been written.
    accept();
}

void FontBrowserDialog::onExitClicked() { reject(); }

void FontBrowserDialog::launch()
{
    FontBrowserDialog browser;
    browser.showScreenFonts();
    dialogs::showModal(browser);
}
