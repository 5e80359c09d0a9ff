/*
 * Runs the table builder: a FlexGrid whose row 0 and column 0 stay outside the table holds the
 * cells, a text editor laid over the current cell edits them, and a settings page collects table
 * attributes; OK turns both into markup through generateTable and inserts it. Sizes are in twips;
 * the grid is made very large and moved beneath a clip frame by two scroll bars counting 10 twips
 * per step, so their ranges stop at 32767 and the grid may not grow past that. CellImageNames
 * follows the grid's shape, holding an image file name per cell. A single instance either hides on
 * OK or Cancel, keeping its contents, or unloads, as Retain Info On Exit decides.
 */
#include "builders/TableBuilderDialog.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "platform/NumberText.h"
#include "seams/WebsiteFolders.h"
#include "platform/Universal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// QPointer becomes null when the dialog is deleted, so instance() and loaded() treat a destroyed
// dialog as absent.
QPointer<TableBuilderDialog>& shared()
{
    static QPointer<TableBuilderDialog> p;
    return p;
}

// The grid widget gets this fixed size once and is never resized; scrolling moves gridPane
// instead.
constexpr int GridExtent = 200000;     // twips: larger than any table the ranges allow
constexpr int NewColumnWidth = 1900;   // twips
constexpr int EditorExtraWidth = 280;  // twips: room for the editor's scroll bar
// Scroll values count tens of twips. Example: a grid reaching 400000 twips has an extent of 40000,
// which the range caps at 32767; the add handlers refuse growth past it.
constexpr qint64 RangeLimit = 32767;   // a scroll range is a 16-bit count of 10 twips

// A non-editable box ignores text and keeps its first item; an editable one shows text even when
// it matches no item.
QComboBox* combo(QWidget* parent, const QStringList& items, const QString& text, bool editable = true)
{
    auto* c = new QComboBox(parent);
    c->setEditable(editable);
    c->addItems(items);
    if (editable)
        c->setEditText(text);
    return c;
}

// to is inclusive: numbers(10, 120, 10, "%") gives 10% through 120%, twelve entries.
QStringList numbers(int from, int to, int step, const QString& suffix = QString())
{
    QStringList out;
    for (int v = from; v <= to; v += step)
        out << QString::number(v) + suffix;
    return out;
}

// Rounds to the nearest whole pixel.
int px(double twips) { return int(std::lround(twips / platform::TwipsPerPixel)); }

} // namespace

TableBuilderDialog& TableBuilderDialog::instance()
{
    if (!shared())
        shared() = new TableBuilderDialog;
    return *shared();
}

bool TableBuilderDialog::loaded() { return !shared().isNull(); }

// The dialog is not deleted after the modal run; only unload() removes it, so a hidden dialog
// reopens with its grid and settings.
void TableBuilderDialog::showTableBuilder() { dialogs::showModal(instance()); }

TableBuilderDialog::~TableBuilderDialog() = default;

TableBuilderDialog::TableBuilderDialog()
{
    setWindowTitle(QStringLiteral("The Table Builder"));
    auto* outer = new QVBoxLayout(this);
    pageTabBar = new QTabBar(this);
    pageTabBar->addTab(QStringLiteral("Grid Cells"));
    pageTabBar->addTab(QStringLiteral("Table Settings"));
    outer->addWidget(pageTabBar);

    // ---- "Grid Cells"
    gridCellsPage = new QWidget(this);
    auto* cells = new QGridLayout(gridCellsPage);
    // gridClipFrame is the visible window; gridPane inside it holds the oversized grid and the
    // cell editor, and the scroll handlers move gridPane to negative offsets.
    gridClipFrame = new QWidget(gridCellsPage);
    gridClipFrame->setMinimumSize(520, 260);
    gridPane = new QWidget(gridClipFrame);
    cellsGrid = new platform::FlexGrid(gridPane);
    cellsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cellsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cellEdit = new QPlainTextEdit(gridPane);
    cellEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cellEdit->setFont(QFont(QStringLiteral("Times New Roman")));
    cellEdit->hide();
    // CellEditor pairs the grid with cellEdit; placeEditor, onCellsGridClicked and
    // onCellEditChanged go through it.
    CellEditor = std::make_unique<platform::GridEditor>(*cellsGrid, *cellEdit);
    gridHScrollBar = new QScrollBar(Qt::Horizontal, gridCellsPage);
    gridVScrollBar = new QScrollBar(Qt::Vertical, gridCellsPage);
    cells->addWidget(gridClipFrame, 0, 0);
    cells->addWidget(gridVScrollBar, 0, 1);
    cells->addWidget(gridHScrollBar, 1, 0);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Font Size"), gridCellsPage));
    fontSizeCombo = combo(gridCellsPage, {"8", "10", "12", "14", "18", "24", "36"}, QString(), false);
    side->addWidget(fontSizeCombo);
    textColorButton = new QPushButton(QStringLiteral("Text Color"), gridCellsPage);
    backColorButton = new QPushButton(QStringLiteral("Back Color"), gridCellsPage);
    imageButton = new QPushButton(QStringLiteral("Image"), gridCellsPage);
    side->addWidget(textColorButton);
    side->addWidget(backColorButton);
    side->addWidget(imageButton);
    // Builds one row of caption, count and + and - buttons; the count starts at "2" to match the
    // 3-by-3 grid set up below, whose row 0 and column 0 are not counted.
    auto counterRow = [&](QLabel*& caption, const char* text, QLabel*& counter, QPushButton*& plus,
                          QPushButton*& minus) {
        auto* row = new QHBoxLayout;
        caption = new QLabel(QString::fromUtf8(text), gridCellsPage);
        counter = new QLabel(QStringLiteral("2"), gridCellsPage);
        // Wide enough for any count, so that adding columns never widens the dialog.
        counter->setMinimumWidth(counter->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        plus = new QPushButton(QStringLiteral("+"), gridCellsPage);
        minus = new QPushButton(QStringLiteral("-"), gridCellsPage);
        row->addWidget(caption);
        row->addWidget(counter);
        row->addWidget(plus);
        row->addWidget(minus);
        side->addLayout(row);
    };
    counterRow(rowsLabel, "Rows", rowCountLabel, addRowButton, removeRowButton);
    counterRow(columnsLabel, "Columns", columnCountLabel, addColumnButton, removeColumnButton);
    retainInfoCheck = new QCheckBox(QStringLiteral("Retain Info On Exit"), gridCellsPage);
    retainInfoCheck->setChecked(true);
    side->addWidget(retainInfoCheck);
    side->addStretch();
    cells->addLayout(side, 0, 2, 2, 1);
    outer->addWidget(gridCellsPage);

    // ---- "Table Settings"
    tableSettingsPage = new QWidget(this);
    auto* settings = new QFormLayout(tableSettingsPage);
    // 0 to 9 in ones, then 10, 20, 30, 50 and 100.
    const QStringList paddings = numbers(0, 9, 1) + QStringList{"10", "20", "30", "50", "100"};
    titleEdit = new QLineEdit(tableSettingsPage);
    settings->addRow(QStringLiteral("Table Title"), titleEdit);
    alignCombo = combo(tableSettingsPage, {"LEFT", "CENTER", "RIGHT"}, QString());
    settings->addRow(QStringLiteral("Alignment"), alignCombo);
    borderSizeCombo = combo(tableSettingsPage, numbers(0, 9, 1), QString());
    settings->addRow(QStringLiteral("Border Size"), borderSizeCombo);
    borderColorCombo = combo(tableSettingsPage,
                             {"AQUA", "BLACK", "BLUE", "FUCHSIA", "GRAY", "GREEN", "LIME", "MAROON", "NAVY", "OLIVE",
                              "PURPLE", "RED", "SILVER", "TEAL", "WHITE", "YELLOW"},
                             QString());
    borderColorButton = new QPushButton(QStringLiteral("Set Color"), tableSettingsPage);
    auto* borderColor = new QHBoxLayout;
    borderColor->addWidget(borderColorCombo);
    borderColor->addWidget(borderColorButton);
    settings->addRow(QStringLiteral("Border Color"), borderColor);
    cellPaddingCombo = combo(tableSettingsPage, paddings, QStringLiteral("3"));
    settings->addRow(QStringLiteral("Cell Padding"), cellPaddingCombo);
    cellSpacingCombo = combo(tableSettingsPage, paddings, QStringLiteral("2"));
    settings->addRow(QStringLiteral("Cell Spacing"), cellSpacingCombo);
    frameCombo = combo(tableSettingsPage, {"VOID", "ABOVE", "BELOW", "HSIDES", "LHS", "RHS", "VSIDES", "BOX", "BORDER"},
                       QString());
    settings->addRow(QStringLiteral("Frame"), frameCombo);
    rulesCombo = combo(tableSettingsPage, {"NONE", "GROUPS", "ROWS", "COLS", "ALL"}, QString());
    settings->addRow(QStringLiteral("Rules"), rulesCombo);
    textAlignCombo = combo(tableSettingsPage, {"LEFT", "CENTER", "RIGHT"}, QStringLiteral("LEFT"));
    settings->addRow(QStringLiteral("Text Alignment"), textAlignCombo);
    textVAlignCombo = combo(tableSettingsPage, {"TOP", "MIDDLE", "BOTTOM", "BASELINE"}, QStringLiteral("TOP"));
    settings->addRow(QStringLiteral("Text Vertical Alignment"), textVAlignCombo);
    transparentBackgroundsCheck = new QCheckBox(QStringLiteral("Transparent Cell Backgrounds"), tableSettingsPage);
    transparentBackgroundsCheck->setChecked(true);
    settings->addRow(transparentBackgroundsCheck);
    textColorCheck = new QCheckBox(QStringLiteral("Text Color"), tableSettingsPage);
    settings->addRow(textColorCheck);
    percentWidthCheck = new QCheckBox(QStringLiteral("Percentage Width"), tableSettingsPage);
    widthCombo = combo(tableSettingsPage, numbers(10, 120, 10, QStringLiteral("%")), QStringLiteral("100%"));
    auto* width = new QHBoxLayout;
    width->addWidget(percentWidthCheck);
    width->addWidget(widthCombo);
    settings->addRow(width);
    cellHeightCheck = new QCheckBox(QStringLiteral("Include Cell Height Information"), tableSettingsPage);
    settings->addRow(cellHeightCheck);
    settings->addRow(new QLabel(QStringLiteral("WebTV"), tableSettingsPage));
    gradientAngleCombo = combo(tableSettingsPage, numbers(-90, 90, 10), QString());
    settings->addRow(QStringLiteral("Gradient Angle"), gradientAngleCombo);
    gradientColorEdit = new QLineEdit(tableSettingsPage);
    gradientColorButton = new QPushButton(QStringLiteral("Set Color"), tableSettingsPage);
    auto* gradColor = new QHBoxLayout;
    gradColor->addWidget(gradientColorEdit);
    gradColor->addWidget(gradientColorButton);
    settings->addRow(QStringLiteral("Gradient Color"), gradColor);
    transparencyCombo = combo(tableSettingsPage, numbers(0, 100, 10), QString());
    settings->addRow(QStringLiteral("Transparency"), transparencyCombo);
    tableSettingsScroll = new QScrollArea(this);
    tableSettingsScroll->setFrameShape(QFrame::NoFrame);
    tableSettingsScroll->setWidgetResizable(true);
    tableSettingsScroll->setWidget(tableSettingsPage);
    tableSettingsScroll->hide();
    outer->addWidget(tableSettingsScroll);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    // The dialog keeps the size it comes up with: a page shown or the grid
    // grown would otherwise make it taller, up to pushing OK off a small
    // screen; the grid and the settings scroll inside it instead.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    resize(sizeHint());

    // ---- loading
    fontSizeCombo->setCurrentIndex(2);
    // Three rows and columns give a 2-by-2 table beside row 0 and column 0; column 0 is made
    // narrow at 500 twips.
    cellsGrid->setRows(3);
    cellsGrid->setCols(3);
    cellsGrid->setGeometry(0, 0, px(GridExtent), px(GridExtent));
    // The pane takes the grid's full size, so moving the pane shows any part of the grid.
    gridPane->setGeometry(0, 0, cellsGrid->width(), cellsGrid->height());
    move(0, 0);
    cellsGrid->setGridFont(QStringLiteral("Times New Roman"), 12);
    cellsGrid->setColWidth(0, 500);
    cellsGrid->setColWidth(1, NewColumnWidth);
    cellsGrid->setColWidth(2, NewColumnWidth);
    placeEditor();
    // Must follow the grid's shape: it sizes CellImageNames to it and sets both counts.
    CheckArrays();
    // Ranges start at the grid's extent in tens of twips, capped at what a range can hold.
    gridHScrollBar->setRange(0, int(std::min(horizontalExtent(), RangeLimit)));
    gridVScrollBar->setRange(0, int(std::min(verticalExtent(), RangeLimit)));
    gridHScrollBar->setValue(0);
    gridVScrollBar->setValue(0);
    // Back Color starts disabled, since transparent backgrounds start ticked.
    onTransparentBackgroundsCheckClicked();
    textColorButton->setEnabled(false);  // until "Text Color" is ticked

    // The page follows the current tab, so a keyboard change shows it as a click does.
    connect(pageTabBar, &QTabBar::currentChanged, this, [this](int i) { onPageTabClicked(i + 1); });
    connect(cellsGrid, &platform::FlexGrid::Click, this, &TableBuilderDialog::onCellsGridClicked);
    connect(cellsGrid, &platform::FlexGrid::MouseDown, this, &TableBuilderDialog::onCellsGridMouseDown);
    connect(cellsGrid, &platform::FlexGrid::MouseUp, this, &TableBuilderDialog::onCellsGridMouseUp);
    connect(cellEdit, &QPlainTextEdit::textChanged, this, &TableBuilderDialog::onCellEditChanged);
    connect(fontSizeCombo, &QComboBox::currentIndexChanged, this, &TableBuilderDialog::onFontSizeChanged);
    connect(textColorButton, &QPushButton::clicked, this, &TableBuilderDialog::onTextColorClicked);
    connect(backColorButton, &QPushButton::clicked, this, &TableBuilderDialog::onBackColorClicked);
    connect(imageButton, &QPushButton::clicked, this, &TableBuilderDialog::onImageClicked);
    connect(textColorCheck, &QCheckBox::clicked, this, &TableBuilderDialog::onTextColorCheckClicked);
    connect(transparentBackgroundsCheck, &QCheckBox::clicked, this,
            &TableBuilderDialog::onTransparentBackgroundsCheckClicked);
    connect(addRowButton, &QPushButton::clicked, this, &TableBuilderDialog::onAddRowClicked);
    connect(removeRowButton, &QPushButton::clicked, this, &TableBuilderDialog::onRemoveRowClicked);
    connect(addColumnButton, &QPushButton::clicked, this, &TableBuilderDialog::onAddColumnClicked);
    connect(removeColumnButton, &QPushButton::clicked, this, &TableBuilderDialog::onRemoveColumnClicked);
    connect(gridHScrollBar, &QScrollBar::valueChanged, this, &TableBuilderDialog::onGridHScrollChanged);
    connect(gridVScrollBar, &QScrollBar::valueChanged, this, &TableBuilderDialog::onGridVScrollChanged);
    connect(borderColorButton, &QPushButton::clicked, this, &TableBuilderDialog::onBorderColorClicked);
    connect(gradientColorButton, &QPushButton::clicked, this, &TableBuilderDialog::onGradientColorClicked);
    connect(okButton, &QPushButton::clicked, this, &TableBuilderDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &TableBuilderDialog::onCancelClicked);

    // Every 200 ms the editor is re-placed and the scroll maxima refreshed, so they follow grid
    // changes that send no signal here.
    editorPlacementTimer = new QTimer(this);
    editorPlacementTimer->setInterval(200);
    connect(editorPlacementTimer, &QTimer::timeout, this, &TableBuilderDialog::onEditorPlacementTimeout);
    editorPlacementTimer->start();
}

// ---- shape

void TableBuilderDialog::CheckArrays()
{
    // Cleared first, so every image name is dropped and the list comes back as rows by cols empty
    // strings.
    CellImageNames.clear();
    resizeImageNames(cellsGrid->Rows(), cellsGrid->Cols());
    rowCountLabel->setText(QString::number(cellsGrid->Rows() - 1));
    columnCountLabel->setText(QString::number(cellsGrid->Cols() - 1));
}

void TableBuilderDialog::resizeImageNames(int rows, int cols)
{
    // QList::resize drops or adds empty entries at the end, so names of cells that stay in place
    // are kept.
    CellImageNames.resize(rows);
    for (QStringList& row : CellImageNames)
        row.resize(cols);
}

qint64 TableBuilderDialog::horizontalExtent() const
{
    const int last = cellsGrid->Cols() - 1;
    // The last column's right edge in tens of twips. Example: a last column starting at 2400 twips
    // and 1900 wide gives (2400 + 1900) / 10 = 430.
    return (cellsGrid->ColPos(last) + cellsGrid->ColWidth(last)) / 10;
}

qint64 TableBuilderDialog::verticalExtent() const
{
    const int last = cellsGrid->Rows() - 1;
    return (cellsGrid->RowPos(last) + cellsGrid->RowHeight(last)) / 10;
}

// Shared tail of the four shape handlers: refreshes both counts and scroll maxima, and hides the
// editor until the next click places it.
void TableBuilderDialog::afterRowsOrCols()
{
    rowCountLabel->setText(QString::number(cellsGrid->Rows() - 1));
    columnCountLabel->setText(QString::number(cellsGrid->Cols() - 1));
    gridHScrollBar->setMaximum(int(std::min(horizontalExtent(), RangeLimit)));
    gridVScrollBar->setMaximum(int(std::min(verticalExtent(), RangeLimit)));
    cellEdit->hide();
}

void TableBuilderDialog::onAddColumnClicked()
{
    // Copied before growing and restored if the new column pushes the width past a scroll range,
    // the column then being taken off again. Example: at an extent of 32000, a 1900-twip column
    // adds 190 and is refused.
    const QList<QStringList> kept = CellImageNames;
    cellsGrid->setCols(cellsGrid->Cols() + 1);
    cellsGrid->setColWidth(cellsGrid->Cols() - 1, NewColumnWidth);
    resizeImageNames(cellsGrid->Rows(), cellsGrid->Cols());
    if (horizontalExtent() > RangeLimit) {
        cellsGrid->setCols(cellsGrid->Cols() - 1);
        CellImageNames = kept;
    }
    afterRowsOrCols();
}

void TableBuilderDialog::onAddRowClicked()
{
    const QList<QStringList> kept = CellImageNames;
    cellsGrid->setRows(cellsGrid->Rows() + 1);
    resizeImageNames(cellsGrid->Rows(), cellsGrid->Cols());
    // Same limit for height: a row that takes the extent past 32767 is taken off again.
    if (verticalExtent() > RangeLimit) {
        cellsGrid->setRows(cellsGrid->Rows() - 1);
        CellImageNames = kept;
    }
    afterRowsOrCols();
}

void TableBuilderDialog::onRemoveColumnClicked()
{
    // Two columns, row 0's partner column and one table column, always remain: at Cols() 2 nothing
    // is removed. A current column on the last one moves left first, so it still exists after the
    // removal.
    if (cellsGrid->Cols() >= 3) {
        if (cellsGrid->Col() == cellsGrid->Cols() - 1)
            cellsGrid->setCol(cellsGrid->Col() - 1);
        cellsGrid->setCols(cellsGrid->Cols() - 1);
        resizeImageNames(cellsGrid->Rows(), cellsGrid->Cols());
    }
    afterRowsOrCols();
}

void TableBuilderDialog::onRemoveRowClicked()
{
    // As for columns: at least one table row remains, and a current last row moves up first.
    if (cellsGrid->Rows() >= 3) {
        if (cellsGrid->Row() == cellsGrid->Rows() - 1)
            cellsGrid->setRow(cellsGrid->Row() - 1);
        cellsGrid->setRows(cellsGrid->Rows() - 1);
        resizeImageNames(cellsGrid->Rows(), cellsGrid->Cols());
    }
    afterRowsOrCols();
}

// ---- the cell editor

void TableBuilderDialog::placeEditor() { CellEditor->place(EditorExtraWidth); }

void TableBuilderDialog::onCellsGridClicked()
{
    const int row = cellsGrid->Row(), col = cellsGrid->Col();
    // A clicked cell is set to left and top alignment.
    cellsGrid->setCellAlignmentAt(row, col, Qt::AlignLeft | Qt::AlignTop);
    // value() gives "" for a row or column outside CellImageNames, so a cell it does not reach
    // reads as having no image.
    if (!CellImageNames.value(row).value(col).isEmpty()) {
        cellEdit->hide();  // a cell with an image takes no text
        return;
    }
    cellEdit->show();
    QPalette pal = cellEdit->palette();
    // The cell's own text colour is shown only while per-cell text colours are on; otherwise the
    // palette keeps its text colour.
    if (textColorButton->isEnabled())
        pal.setColor(QPalette::Text, platform::valueToColor(cellsGrid->cellForeColorAt(row, col)));
    const quint32 back = cellsGrid->cellBackColorAt(row, col);
    const bool transparent = transparentBackgroundsCheck->isChecked();
    // Back colour 0 means none; with transparent backgrounds ticked the editor stays white
    // whatever the cell holds.
    pal.setColor(QPalette::Base, back && !transparent ? platform::valueToColor(back) : QColor(Qt::white));
    cellEdit->setPalette(pal);
    placeEditor();
    CellEditor->open(true);
    // The cell records the editor's font family.
    cellsGrid->setCellFontNameAt(row, col, cellEdit->font().family());
}

void TableBuilderDialog::onCellsGridMouseDown(int, int, double, double)
{
    // While set, the size box change made below is not applied back, and editor text changes
    // caused by the font change are not written to the cell.
    SuppressCellEdit = true;
    const double s = cellsGrid->CellFontSize();
    QFont f = cellEdit->font();
    f.setPointSizeF(s);
    cellEdit->setFont(f);
    // Takes the largest entry not above the cell's size. Example: 16 points is below 18 but at
    // least 14, so entry 3 ("14") is chosen; a size under 8 leaves the box as it is.
    const struct { double from; int entry; } steps[] = {{36, 6}, {24, 5}, {18, 4}, {14, 3}, {12, 2}, {9.75, 1}, {8, 0}};
    for (const auto& step : steps)
        if (s >= step.from) {
            fontSizeCombo->setCurrentIndex(step.entry);
            break;
        }
    SuppressCellEdit = false;
}

void TableBuilderDialog::onCellsGridMouseUp(int, int, double, double)
{
    // On release, a text cell shows and focuses the editor; an image cell keeps it hidden.
    if (CellImageNames.value(cellsGrid->Row()).value(cellsGrid->Col()).isEmpty()) {
        cellEdit->show();
        cellEdit->setFocus();
    }
}

void TableBuilderDialog::onCellEditChanged()
{
    if (!SuppressCellEdit)
        CellEditor->writeBack();
}

void TableBuilderDialog::onFontSizeChanged()
{
    if (SuppressCellEdit)
        return;
    // The size is read from the chosen entry's text and applied to both the editor and the grid's
    // current cell.
    const double size = numbertext::leadingNumber(fontSizeCombo->currentText());
    QFont f = cellEdit->font();
    f.setPointSizeF(size);
    cellEdit->setFont(f);
    cellsGrid->setCellFontSize(size);
}

std::optional<quint32> TableBuilderDialog::pickColor()
{
    // m_lastColor changes only when a colour is chosen, so the next colour dialog starts from it;
    // a cancel returns nothing.
    const std::optional<quint32> c = platform::StandardDialogs::current().chooseColor(m_lastColor);
    if (c)
        m_lastColor = *c;
    return c;
}

void TableBuilderDialog::onTextColorClicked()
{
    const std::optional<quint32> c = pickColor();
    if (!c)
        return;
    QPalette pal = cellEdit->palette();
    pal.setColor(QPalette::Text, platform::valueToColor(*c));
    cellEdit->setPalette(pal);
    // Applies to the grid's current cell and to the editor showing it.
    cellsGrid->setCellForeColor(*c);
}

void TableBuilderDialog::onBackColorClicked()
{
    const std::optional<quint32> c = pickColor();
    if (!c)
        return;
    // 0 is "no background"; a chosen black is kept apart as 1.
    const quint32 value = *c == 0 ? 1 : *c;
    QPalette pal = cellEdit->palette();
    pal.setColor(QPalette::Base, platform::valueToColor(value));
    cellEdit->setPalette(pal);
    cellsGrid->setCellBackColor(value);
}

void TableBuilderDialog::onImageClicked()
{
    platform::FileDialogOptions options;
    options.filter = QStringLiteral("Image Files (*.GIF;*.JPG;*.BMP)|*.GIF;*.JPG;*.BMP");
    if (WebsiteFolders* main = WebsiteFolders::instance())
        options.folder = main->managerFolder();
    const QStringList chosen = platform::StandardDialogs::current().openFiles(options);
    // Only the first file is used; an empty choice or a file QPixmap cannot load changes nothing.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    const QPixmap picture(chosen.first());
    if (picture.isNull())
        return;
    const int row = cellsGrid->Row(), col = cellsGrid->Col();
    cellsGrid->setFillStyle(platform::FlexGrid::FillStyle::Single);
    cellsGrid->setCellPicture(picture);
    // Resized first so the current cell exists in CellImageNames; only the file name, without its
    // folder, is stored, and the cell's text is cleared because image cells take none.
    resizeImageNames(cellsGrid->Rows(), cellsGrid->Cols());
    CellImageNames[row][col] = QFileInfo(chosen.first()).fileName();
    cellsGrid->setCellText(QString());
    cellEdit->hide();
    cellsGrid->setFillStyle(platform::FlexGrid::FillStyle::Repeat);
}

void TableBuilderDialog::onTextColorCheckClicked()
{
    if (textColorCheck->isChecked()) {
        textColorButton->setEnabled(true);
        return;
    }
    textColorButton->setEnabled(false);
    // Unticking sets every table cell's text colour to 0, skipping row 0 and column 0; the editor
    // returns to black and hides.
    for (int c = 1; c < cellsGrid->Cols(); ++c)
        for (int r = 1; r < cellsGrid->Rows(); ++r)
            cellsGrid->setCellForeColorAt(r, c, 0);
    QPalette pal = cellEdit->palette();
    pal.setColor(QPalette::Text, Qt::black);
    cellEdit->setPalette(pal);
    cellEdit->hide();
}

void TableBuilderDialog::onTransparentBackgroundsCheckClicked()
{
    // Back Color is usable only while transparent cell backgrounds are off.
    backColorButton->setEnabled(!transparentBackgroundsCheck->isChecked());
}

// ---- scrolling, timer, tabs

void TableBuilderDialog::onGridHScrollChanged(int value) { gridPane->move(-px(value * 10.0), gridPane->y()); }
void TableBuilderDialog::onGridVScrollChanged(int value) { gridPane->move(gridPane->x(), -px(value * 10.0)); }

void TableBuilderDialog::onEditorPlacementTimeout()
{
    // Re-placed on every tick so the editor tracks its cell.
    placeEditor();
    // An imported grid may be larger than a range can show; it shows what fits.
    gridVScrollBar->setMaximum(int(std::min(verticalExtent(), RangeLimit)));
    gridHScrollBar->setMaximum(int(std::min(horizontalExtent(), RangeLimit)));
}

void TableBuilderDialog::onPageTabClicked(int index)
{
    // index counts from 1: 1 is Grid Cells, 2 is Table Settings, and any other value shows
    // neither. Setting the tab already current emits nothing, so the call back from currentChanged
    // does not loop.
    gridCellsPage->setVisible(index == 1);
    tableSettingsScroll->setVisible(index == 2);
    pageTabBar->setCurrentIndex(index - 1);
}

void TableBuilderDialog::onBorderColorClicked()
{
    if (const std::optional<quint32> c = pickColor())
        borderColorCombo->setEditText(Universal::htmlColorText(*c).value_or(QString()));
}

void TableBuilderDialog::onGradientColorClicked()
{
    if (const std::optional<quint32> c = pickColor())
        gradientColorEdit->setText(Universal::htmlColorText(*c).value_or(QString()));
}

// ---- OK and Cancel

TableFields TableBuilderDialog::fields() const
{
    // Row 0 and column 0 are skipped, so cells[r - 1][c - 1] is grid cell (r, c), and widths and
    // heights follow the same offset.
    TableFields f;
    for (int c = 1; c < cellsGrid->Cols(); ++c)
        f.columnWidths << cellsGrid->ColWidth(c);
    for (int r = 1; r < cellsGrid->Rows(); ++r) {
        f.rowHeights << cellsGrid->RowHeight(r);
        QList<TableCell> row;
        for (int c = 1; c < cellsGrid->Cols(); ++c) {
            TableCell cell;
            cell.text = cellsGrid->TextMatrix(r, c);
            cell.fontSize = cellsGrid->cellFontSizeAt(r, c);
            cell.foreColor = cellsGrid->cellForeColorAt(r, c);
            cell.backColor = cellsGrid->cellBackColorAt(r, c);
            cell.image = CellImageNames.value(r).value(c);
            row << cell;
        }
        f.cells << row;
    }
    f.align = alignCombo->currentText();
    f.border = borderSizeCombo->currentText();
    f.borderColor = borderColorCombo->currentText();
    f.cellPadding = cellPaddingCombo->currentText();
    f.cellSpacing = cellSpacingCombo->currentText();
    f.frame = frameCombo->currentText();
    f.rules = rulesCombo->currentText();
    f.gradAngle = gradientAngleCombo->currentText();
    f.gradColor = gradientColorEdit->text();
    f.transparency = transparencyCombo->currentText();
    f.percentWidth = percentWidthCheck->isChecked();
    f.tableWidth = widthCombo->currentText();
    f.title = titleEdit->text();
    f.textAlign = textAlignCombo->currentText();
    f.textVAlign = textVAlignCombo->currentText();
    f.cellHeights = cellHeightCheck->isChecked();
    f.transparentBackgrounds = transparentBackgroundsCheck->isChecked();
    // Per-cell text colours count as on while Text Color is enabled, which follows the Text Color
    // box's tick.
    f.textColors = textColorButton->isEnabled();
    return f;
}

void TableBuilderDialog::unload()
{
    // The next opening starts from the defaults; the window goes once the
    // handler that closed it has returned.
    hide();
    // The shared pointer is cleared only if it still names this dialog; the timer stops so it
    // cannot fire into a dialog awaiting deletion.
    if (shared() == this)
        shared() = nullptr;
    editorPlacementTimer->stop();
    deleteLater();
}

void TableBuilderDialog::onOkClicked()
{
    // Built before the dialog hides or unloads, since unload schedules deletion of the widgets
    // read here.
    const QString markup = generateTable(fields());
    // The walk over the cells leaves the last one current.
    cellsGrid->setRow(cellsGrid->Rows() - 1);
    cellsGrid->setCol(cellsGrid->Cols() - 1);
    dialogs::enableMainWindow();
    // With Retain ticked the dialog only hides and the next opening reuses it; otherwise it
    // unloads and the next opening rebuilds from defaults.
    if (retainInfoCheck->isChecked()) {
        hide();
        dialogs::focusActiveEditor();
    } else {
        unload();
    }
    // Inserted last, once the dialog is out of the way.
    dialogs::insertIntoActiveDocument(markup);
}

void TableBuilderDialog::onCancelClicked()
{
    // As with OK: retaining hides the dialog with its contents, otherwise it unloads.
    if (retainInfoCheck->isChecked()) {
        hide();
        Hidden();
    } else {
        unload();
    }
    dialogs::focusActiveEditor();
}
