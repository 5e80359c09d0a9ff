/*
 * The table builder. Cells are typed into a QPlainTextEdit that a platform::GridEditor places over
 * the grid's current cell and writes back. Row 0 and column 0 are not table data: fields() and the
 * Rows/Columns counters start at 1. The grid is made GridExtent twips square inside Picture3,
 * which sits inside Picture2. The two scroll bars, counting in tens of twips, scroll the table by
 * moving Picture3. CellImageNames keeps each cell's image file name and is resized whenever rows
 * or columns change. A 200 ms timer keeps the editor placed and the scroll ranges current. OK
 * generates markup from fields() and inserts it. With "Retain Info On Exit" ticked, OK and Cancel
 * hide the window for reuse; otherwise they unload it so the next opening starts fresh.
 */
#include "builders/frmTables.h"

#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "shell/MDIform1.h"
#include "shell/Universal.h"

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
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

QPointer<frmTables>& shared()
{
    static QPointer<frmTables> p;
    return p;
}

constexpr int GridExtent = 200000;     // twips: larger than any table the ranges allow
constexpr int NewColumnWidth = 1900;   // twips
constexpr int EditorExtraWidth = 280;  // twips: room for the editor's scroll bar
// Example: 32767 units × 10 = 327670 twips is the widest or tallest extent the scroll bars can
// reach.
constexpr qint64 RangeLimit = 32767;   // a scroll range is a 16-bit count of 10 twips

// Only editable combos take the given text. A non-editable combo shows its first item, because
// adding items to an empty QComboBox makes item 0 current.
QComboBox* combo(QWidget* parent, const QStringList& items, const QString& text, bool editable = true)
{
    auto* c = new QComboBox(parent);
    c->setEditable(editable);
    c->addItems(items);
    if (editable)
        c->setEditText(text);
    return c;
}

// Inclusive of `to`. For example, numbers(10, 120, 10, "%") gives twelve entries, "10%" to "120%".
QStringList numbers(int from, int to, int step, const QString& suffix = QString())
{
    QStringList out;
    for (int v = from; v <= to; v += step)
        out << QString::number(v) + suffix;
    return out;
}

// Converts twips to whole pixels, rounding to the nearest.
int px(double twips) { return int(std::lround(twips / platform::TwipsPerPixel)); }

} // namespace

frmTables& frmTables::instance()
{
    // Created without a parent on first use. loaded() asks whether a window exists without
    // creating one.
    if (!shared())
        shared() = new frmTables;
    return *shared();
}

bool frmTables::loaded() { return !shared().isNull(); }

void frmTables::showTableBuilder() { dialogs::showModal(instance()); }

frmTables::~frmTables() = default;

frmTables::frmTables()
{
    setWindowTitle(QStringLiteral("The Table Builder"));
    auto* outer = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("Grid Cells"));
    TabStrip1->addTab(QStringLiteral("Table Settings"));
    outer->addWidget(TabStrip1);

    // ---- "Grid Cells"
    Picture4 = new QWidget(this);
    auto* cells = new QGridLayout(Picture4);
    Picture2 = new QWidget(Picture4);
    Picture2->setMinimumSize(520, 260);
    // Picture3 is in no layout. Picture2 clips it, and the scroll handlers move it to negative
    // offsets. The grid's own scroll bars are turned off because of this.
    Picture3 = new QWidget(Picture2);
    Grid1 = new platform::FlexGrid(Picture3);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1 = new QPlainTextEdit(Picture3);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(QFont(QStringLiteral("Times New Roman")));
    Text1->hide();
    // As a member, CellEditor is destroyed before QDialog's destructor deletes Grid1 and Text1 as
    // children of the window.
    CellEditor = std::make_unique<platform::GridEditor>(*Grid1, *Text1);
    HScroll1 = new QScrollBar(Qt::Horizontal, Picture4);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture4);
    cells->addWidget(Picture2, 0, 0);
    cells->addWidget(VScroll1, 0, 1);
    cells->addWidget(HScroll1, 1, 0);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Font Size"), Picture4));
    Combo2 = combo(Picture4, {"8", "10", "12", "14", "18", "24", "36"}, QString(), false);
    side->addWidget(Combo2);
    Command1 = new QPushButton(QStringLiteral("Text Color"), Picture4);
    Command6 = new QPushButton(QStringLiteral("Back Color"), Picture4);
    Command2 = new QPushButton(QStringLiteral("Image"), Picture4);
    side->addWidget(Command1);
    side->addWidget(Command6);
    side->addWidget(Command2);
    auto counterRow = [&](QLabel*& caption, const char* text, QLabel*& counter, QPushButton*& plus,
                          QPushButton*& minus) {
        auto* row = new QHBoxLayout;
        caption = new QLabel(QString::fromUtf8(text), Picture4);
        // Each counter starts at "2". CheckArrays sets both from the grid's actual size below.
        counter = new QLabel(QStringLiteral("2"), Picture4);
        plus = new QPushButton(QStringLiteral("+"), Picture4);
        minus = new QPushButton(QStringLiteral("-"), Picture4);
        row->addWidget(caption);
        row->addWidget(counter);
        row->addWidget(plus);
        row->addWidget(minus);
        side->addLayout(row);
    };
    counterRow(Label1, "Rows", Label14, cmdRowPlus, cmdRowMinus);
    counterRow(Label2, "Columns", Label15, cmdColPlus, cmdColMinus);
    Check1 = new QCheckBox(QStringLiteral("Retain Info On Exit"), Picture4);
    // Ticked by default, so OK and Cancel hide the window and keep the table for the next opening.
    Check1->setChecked(true);
    side->addWidget(Check1);
    side->addStretch();
    cells->addLayout(side, 0, 2, 2, 1);
    outer->addWidget(Picture4);

    // ---- "Table Settings"
    Picture5 = new QWidget(this);
    auto* settings = new QFormLayout(Picture5);
    // Fifteen entries: 0 to 9, then 10, 20, 30, 50 and 100.
    const QStringList paddings = numbers(0, 9, 1) + QStringList{"10", "20", "30", "50", "100"};
    Text9 = new QLineEdit(Picture5);
    settings->addRow(QStringLiteral("Table Title"), Text9);
    Combo1 = combo(Picture5, {"LEFT", "CENTER", "RIGHT"}, QString());
    settings->addRow(QStringLiteral("Alignment"), Combo1);
    Combo8 = combo(Picture5, numbers(0, 9, 1), QString());
    settings->addRow(QStringLiteral("Border Size"), Combo8);
    Combo3 = combo(Picture5, {"AQUA", "BLACK", "BLUE", "FUCHSIA", "GRAY", "GREEN", "LIME", "MAROON", "NAVY", "OLIVE",
                              "PURPLE", "RED", "SILVER", "TEAL", "WHITE", "YELLOW"},
                   QString());
    Command5 = new QPushButton(QStringLiteral("Set Color"), Picture5);
    auto* borderColor = new QHBoxLayout;
    borderColor->addWidget(Combo3);
    borderColor->addWidget(Command5);
    settings->addRow(QStringLiteral("Border Color"), borderColor);
    Combo10 = combo(Picture5, paddings, QStringLiteral("3"));
    settings->addRow(QStringLiteral("Cell Padding"), Combo10);
    Combo9 = combo(Picture5, paddings, QStringLiteral("2"));
    settings->addRow(QStringLiteral("Cell Spacing"), Combo9);
    Combo4 = combo(Picture5, {"VOID", "ABOVE", "BELOW", "HSIDES", "LHS", "RHS", "VSIDES", "BOX", "BORDER"}, QString());
    settings->addRow(QStringLiteral("Frame"), Combo4);
    Combo6 = combo(Picture5, {"NONE", "GROUPS", "ROWS", "COLS", "ALL"}, QString());
    settings->addRow(QStringLiteral("Rules"), Combo6);
    Combo5 = combo(Picture5, {"LEFT", "CENTER", "RIGHT"}, QStringLiteral("LEFT"));
    settings->addRow(QStringLiteral("Text Alignment"), Combo5);
    Combo7 = combo(Picture5, {"TOP", "MIDDLE", "BOTTOM", "BASELINE"}, QStringLiteral("TOP"));
    settings->addRow(QStringLiteral("Text Vertical Alignment"), Combo7);
    Check2 = new QCheckBox(QStringLiteral("Transparent Cell Backgrounds"), Picture5);
    Check2->setChecked(true);
    settings->addRow(Check2);
    Check4 = new QCheckBox(QStringLiteral("Text Color"), Picture5);
    settings->addRow(Check4);
    Check3 = new QCheckBox(QStringLiteral("Percentage Width"), Picture5);
    Combo11 = combo(Picture5, numbers(10, 120, 10, QStringLiteral("%")), QStringLiteral("100%"));
    auto* width = new QHBoxLayout;
    width->addWidget(Check3);
    width->addWidget(Combo11);
    settings->addRow(width);
    chkRowHeight = new QCheckBox(QStringLiteral("Include Cell Height Information"), Picture5);
    settings->addRow(chkRowHeight);
    settings->addRow(new QLabel(QStringLiteral("WebTV"), Picture5));
    txtTVAngle = combo(Picture5, numbers(-90, 90, 10), QString());
    settings->addRow(QStringLiteral("Gradient Angle"), txtTVAngle);
    txtTVColor = new QLineEdit(Picture5);
    Command7 = new QPushButton(QStringLiteral("Set Color"), Picture5);
    auto* gradColor = new QHBoxLayout;
    gradColor->addWidget(txtTVColor);
    gradColor->addWidget(Command7);
    settings->addRow(QStringLiteral("Gradient Color"), gradColor);
    cboTVTrans = combo(Picture5, numbers(0, 100, 10), QString());
    settings->addRow(QStringLiteral("Transparency"), cboTVTrans);
    Picture5->hide();
    outer->addWidget(Picture5);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Command3 = new QPushButton(QStringLiteral("&OK"), this);
    Command4 = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    outer->addLayout(buttons);

    // ---- loading
    Combo2->setCurrentIndex(2);
    Grid1->setRows(3);
    Grid1->setCols(3);
    // The grid's own size means it never shows its edge. Picture3 is given the same size so that
    // moving it shows any part of the grid.
    Grid1->setGeometry(0, 0, px(GridExtent), px(GridExtent));
    Picture3->setGeometry(0, 0, Grid1->width(), Grid1->height());
    move(0, 0);
    Grid1->setGridFont(QStringLiteral("Times New Roman"), 12);
    // A narrow 500-twip header column 0, and two data columns at the width later added columns
    // get.
    Grid1->setColWidth(0, 500);
    Grid1->setColWidth(1, NewColumnWidth);
    Grid1->setColWidth(2, NewColumnWidth);
    placeEditor();
    CheckArrays();
    // If the three columns lie end to end, the right edge is 500 + 1900 + 1900 = 4300 twips, so
    // the range runs from 0 to 430.
    HScroll1->setRange(0, int(std::min(horizontalExtent(), RangeLimit)));
    VScroll1->setRange(0, int(std::min(verticalExtent(), RangeLimit)));
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    // Called by hand because no signals are connected yet. With Check2 ticked, Back Color starts
    // disabled.
    Check2_Click();
    Command1->setEnabled(false);  // until "Text Color" is ticked

    // The page follows the current tab, so a keyboard change shows it as a click does.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i + 1); });
    connect(Grid1, &platform::FlexGrid::Click, this, &frmTables::Grid1_Click);
    connect(Grid1, &platform::FlexGrid::MouseDown, this, &frmTables::Grid1_MouseDown);
    connect(Grid1, &platform::FlexGrid::MouseUp, this, &frmTables::Grid1_MouseUp);
    connect(Text1, &QPlainTextEdit::textChanged, this, &frmTables::Text1_Change);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &frmTables::Combo2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTables::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &frmTables::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTables::Command2_Click);
    connect(Check4, &QCheckBox::clicked, this, &frmTables::Check4_Click);
    connect(Check2, &QCheckBox::clicked, this, &frmTables::Check2_Click);
    connect(cmdRowPlus, &QPushButton::clicked, this, &frmTables::cmdRowPlus_Click);
    connect(cmdRowMinus, &QPushButton::clicked, this, &frmTables::cmdRowMinus_Click);
    connect(cmdColPlus, &QPushButton::clicked, this, &frmTables::cmdColPlus_Click);
    connect(cmdColMinus, &QPushButton::clicked, this, &frmTables::cmdColMinus_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmTables::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmTables::VScroll1_Change);
    connect(Command5, &QPushButton::clicked, this, &frmTables::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &frmTables::Command7_Click);
    connect(Command3, &QPushButton::clicked, this, &frmTables::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmTables::Command4_Click);

    // Each tick runs Timer2_Timer, which re-places the editor and refreshes both scroll maximums.
    Timer2 = new QTimer(this);
    Timer2->setInterval(200);
    connect(Timer2, &QTimer::timeout, this, &frmTables::Timer2_Timer);
    Timer2->start();
}

// ---- shape

void frmTables::CheckArrays()
{
    // Clearing before resizing leaves every name empty, not only the new ones. The counters show
    // data rows and columns, so the header row and column are excluded.
    CellImageNames.clear();
    resizeImageNames(Grid1->Rows(), Grid1->Cols());
    Label14->setText(QString::number(Grid1->Rows() - 1));
    Label15->setText(QString::number(Grid1->Cols() - 1));
}

void frmTables::resizeImageNames(int rows, int cols)
{
    // Existing names keep their row and column. New entries are empty strings, and entries beyond
    // the new size are dropped.
    CellImageNames.resize(rows);
    for (QStringList& row : CellImageNames)
        row.resize(cols);
}

qint64 frmTables::horizontalExtent() const
{
    const int last = Grid1->Cols() - 1;
    // Right edge of the last column in tens of twips, the scroll-bar unit. Integer division
    // truncates, so an edge at 4305 twips gives 430.
    return (Grid1->ColPos(last) + Grid1->ColWidth(last)) / 10;
}

qint64 frmTables::verticalExtent() const
{
    const int last = Grid1->Rows() - 1;
    return (Grid1->RowPos(last) + Grid1->RowHeight(last)) / 10;
}

void frmTables::afterRowsOrCols()
{
    Label14->setText(QString::number(Grid1->Rows() - 1));
    Label15->setText(QString::number(Grid1->Cols() - 1));
    // Only the maximums change here. The editor is hidden because its cell may have gone or moved.
    HScroll1->setMaximum(int(std::min(horizontalExtent(), RangeLimit)));
    VScroll1->setMaximum(int(std::min(verticalExtent(), RangeLimit)));
    Text1->hide();
}

void frmTables::cmdColPlus_Click()
{
    // The old names are kept so they can be restored if the new column pushes the extent past
    // RangeLimit. The grid then drops the column again. Each new column adds 1900 twips, or 190
    // units.
    const QList<QStringList> kept = CellImageNames;
    Grid1->setCols(Grid1->Cols() + 1);
    Grid1->setColWidth(Grid1->Cols() - 1, NewColumnWidth);
    resizeImageNames(Grid1->Rows(), Grid1->Cols());
    if (horizontalExtent() > RangeLimit) {
        Grid1->setCols(Grid1->Cols() - 1);
        CellImageNames = kept;
    }
    afterRowsOrCols();
}

void frmTables::cmdRowPlus_Click()
{
    const QList<QStringList> kept = CellImageNames;
    Grid1->setRows(Grid1->Rows() + 1);
    resizeImageNames(Grid1->Rows(), Grid1->Cols());
    // Rows are checked in the same way, against the bottom edge.
    if (verticalExtent() > RangeLimit) {
        Grid1->setRows(Grid1->Rows() - 1);
        CellImageNames = kept;
    }
    afterRowsOrCols();
}

void frmTables::cmdColMinus_Click()
{
    // At least the header column and one data column remain. When the current column is the last
    // one, it moves left first so it is still inside the grid.
    if (Grid1->Cols() >= 3) {
        if (Grid1->Col() == Grid1->Cols() - 1)
            Grid1->setCol(Grid1->Col() - 1);
        Grid1->setCols(Grid1->Cols() - 1);
        resizeImageNames(Grid1->Rows(), Grid1->Cols());
    }
    afterRowsOrCols();
}

void frmTables::cmdRowMinus_Click()
{
    // The same rule for rows: the header row and one data row always remain.
    if (Grid1->Rows() >= 3) {
        if (Grid1->Row() == Grid1->Rows() - 1)
            Grid1->setRow(Grid1->Row() - 1);
        Grid1->setRows(Grid1->Rows() - 1);
        resizeImageNames(Grid1->Rows(), Grid1->Cols());
    }
    afterRowsOrCols();
}

// ---- the cell editor

void frmTables::placeEditor() { CellEditor->place(EditorExtraWidth); }

void frmTables::Grid1_Click()
{
    const int row = Grid1->Row(), col = Grid1->Col();
    Grid1->setCellAlignmentAt(row, col, Qt::AlignLeft | Qt::AlignTop);
    // QList::value returns an empty string for rows or columns outside the list, so any cell
    // without a recorded name counts as a text cell.
    if (!CellImageNames.value(row).value(col).isEmpty()) {
        Text1->hide();  // a cell with an image takes no text
        return;
    }
    Text1->show();
    QPalette pal = Text1->palette();
    // The cell's text colour is applied only while Text Color is enabled. Otherwise the editor
    // keeps its current text colour.
    if (Command1->isEnabled())
        pal.setColor(QPalette::Text, platform::valueToColor(Grid1->cellForeColorAt(row, col)));
    const quint32 back = Grid1->cellBackColorAt(row, col);
    // A back colour of 0 means none. The editor shows the cell's colour only when it is non-zero
    // and backgrounds are not transparent; otherwise it is white.
    pal.setColor(QPalette::Base, back && !Check2->isChecked() ? platform::valueToColor(back) : QColor(Qt::white));
    Text1->setPalette(pal);
    placeEditor();
    CellEditor->open(true);
    // The cell records the editor's font family, so it carries the font the text was typed in.
    Grid1->setCellFontNameAt(row, col, Text1->font().family());
}

void frmTables::Grid1_MouseDown(int, int, double, double)
{
    // While this flag is set, the setCurrentIndex below fires Combo2_Click without resizing the
    // cell, and font changes do not write the editor back.
    SuppressCellEdit = true;
    const double s = Grid1->CellFontSize();
    QFont f = Text1->font();
    f.setPointSizeF(s);
    Text1->setFont(f);
    // The first threshold at or below the size picks the entry. Examples: 13 gives entry 2 ("12"),
    // 9.75 gives entry 1, 9 gives entry 0 ("8"). Below 8 no entry matches and Combo2 is left
    // unchanged.
    const struct { double from; int entry; } steps[] = {{36, 6}, {24, 5}, {18, 4}, {14, 3}, {12, 2}, {9.75, 1}, {8, 0}};
    for (const auto& step : steps)
        if (s >= step.from) {
            Combo2->setCurrentIndex(step.entry);
            break;
        }
    SuppressCellEdit = false;
}

void frmTables::Grid1_MouseUp(int, int, double, double)
{
    // The editor is shown and focused only over a cell without an image.
    if (CellImageNames.value(Grid1->Row()).value(Grid1->Col()).isEmpty()) {
        Text1->show();
        Text1->setFocus();
    }
}

void frmTables::Text1_Change()
{
    if (!SuppressCellEdit)
        CellEditor->writeBack();
}

void frmTables::Combo2_Click()
{
    if (SuppressCellEdit)
        return;
    // vb::Val reads the size from the text, for example "14" gives 14. The size goes to both the
    // editor and the grid.
    const double size = vb::Val(Combo2->currentText());
    QFont f = Text1->font();
    f.setPointSizeF(size);
    Text1->setFont(f);
    Grid1->setCellFontSize(size);
}

std::optional<quint32> frmTables::pickColor()
{
    // All four colour buttons share m_lastColor, so the dialog opens on whichever colour was
    // picked last in this window.
    const std::optional<quint32> c = platform::Dialogs::current().chooseColor(m_lastColor);
    if (c)
        m_lastColor = *c;
    return c;
}

void frmTables::Command1_Click()
{
    const std::optional<quint32> c = pickColor();
    if (!c)
        return;
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Text, platform::valueToColor(*c));
    Text1->setPalette(pal);
    // Only the text colour is stored here. fields() reports it for every cell.
    Grid1->setCellForeColor(*c);
}

void frmTables::Command6_Click()
{
    const std::optional<quint32> c = pickColor();
    if (!c)
        return;
    // 0 is "no background"; a chosen black is kept apart as 1.
    const quint32 value = *c == 0 ? 1 : *c;
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, platform::valueToColor(value));
    Text1->setPalette(pal);
    Grid1->setCellBackColor(value);
}

void frmTables::Command2_Click()
{
    platform::FileDialogOptions options;
    // The filter uses the "description|patterns" form that the platform dialog takes. The dialog
    // starts in the main window's File2 folder when the main window exists.
    options.filter = QStringLiteral("Image Files (*.GIF;*.JPG;*.BMP)|*.GIF;*.JPG;*.BMP");
    if (MDIform1* main = MDIform1::instance())
        options.folder = main->File2.Path;
    const QStringList chosen = platform::Dialogs::current().openFiles(options);
    // An empty list, or an empty first name, means the dialog was cancelled.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    const QPixmap picture(chosen.first());
    // A file that cannot be loaded as a picture leaves the cell unchanged.
    if (picture.isNull())
        return;
    const int row = Grid1->Row(), col = Grid1->Col();
    // Under Single fill the picture and the cleared text reach only the current cell. Repeat is
    // restored at the end.
    Grid1->setFillStyle(platform::FlexGrid::FillStyle::Single);
    Grid1->setCellPicture(picture);
    // The list is resized before indexing so [row][col] is in range even if it has fallen behind
    // the grid's size.
    resizeImageNames(Grid1->Rows(), Grid1->Cols());
    // Only the file name is kept, without its folder, and fields() hands it on as the cell's
    // image.
    CellImageNames[row][col] = QFileInfo(chosen.first()).fileName();
    Grid1->setCellText(QString());
    Text1->hide();
    Grid1->setFillStyle(platform::FlexGrid::FillStyle::Repeat);
}

void frmTables::Check4_Click()
{
    if (Check4->isChecked()) {
        Command1->setEnabled(true);
        return;
    }
    // Unticking resets the text colour of every data cell to 0 and the editor's to black. Ticking
    // only enables the button.
    Command1->setEnabled(false);
    for (int c = 1; c < Grid1->Cols(); ++c)
        for (int r = 1; r < Grid1->Rows(); ++r)
            Grid1->setCellForeColorAt(r, c, 0);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(pal);
    Text1->hide();
}

// Back Color is offered only while cell backgrounds are not transparent.
void frmTables::Check2_Click() { Command6->setEnabled(!Check2->isChecked()); }

// ---- scrolling, timer, tabs

void frmTables::HScroll1_Change(int value) { Picture3->move(-px(value * 10.0), Picture3->y()); }
// The value counts tens of twips. For example, 430 moves Picture3 up by px(4300).
void frmTables::VScroll1_Change(int value) { Picture3->move(Picture3->x(), -px(value * 10.0)); }

void frmTables::Timer2_Timer()
{
    // Re-placing the editor on every tick keeps it on its cell after the grid changes size or
    // scrolls.
    placeEditor();
    // An imported grid may be larger than a range can show; it shows what fits.
    VScroll1->setMaximum(int(std::min(verticalExtent(), RangeLimit)));
    HScroll1->setMaximum(int(std::min(horizontalExtent(), RangeLimit)));
}

void frmTables::TabStrip1_Click(int index)
{
    // The index counts from 1: 1 is Grid Cells and 2 is Table Settings.
    Picture4->setVisible(index == 1);
    Picture5->setVisible(index == 2);
    // setCurrentIndex emits currentChanged only when the index changes, so a call made from that
    // signal does not repeat.
    TabStrip1->setCurrentIndex(index - 1);
}

void frmTables::Command5_Click()
{
    if (const std::optional<quint32> c = pickColor())
        Combo3->setEditText(Universal::ColorToHTML(*c).value_or(QString()));
}

void frmTables::Command7_Click()
{
    if (const std::optional<quint32> c = pickColor())
        txtTVColor->setText(Universal::ColorToHTML(*c).value_or(QString()));
}

// ---- OK and Cancel

TableFields frmTables::fields() const
{
    // Skips row 0 and column 0. Widths and heights are in the grid's twips. textColors follows
    // Command1, which Check4 enables.
    TableFields f;
    for (int c = 1; c < Grid1->Cols(); ++c)
        f.columnWidths << Grid1->ColWidth(c);
    for (int r = 1; r < Grid1->Rows(); ++r) {
        f.rowHeights << Grid1->RowHeight(r);
        QList<TableCell> row;
        for (int c = 1; c < Grid1->Cols(); ++c) {
            TableCell cell;
            cell.text = Grid1->TextMatrix(r, c);
            cell.fontSize = Grid1->cellFontSizeAt(r, c);
            cell.foreColor = Grid1->cellForeColorAt(r, c);
            cell.backColor = Grid1->cellBackColorAt(r, c);
            cell.image = CellImageNames.value(r).value(c);
            row << cell;
        }
        f.cells << row;
    }
    f.align = Combo1->currentText();
    f.border = Combo8->currentText();
    f.borderColor = Combo3->currentText();
    f.cellPadding = Combo10->currentText();
    f.cellSpacing = Combo9->currentText();
    f.frame = Combo4->currentText();
    f.rules = Combo6->currentText();
    f.gradAngle = txtTVAngle->currentText();
    f.gradColor = txtTVColor->text();
    f.transparency = cboTVTrans->currentText();
    f.percentWidth = Check3->isChecked();
    f.tableWidth = Combo11->currentText();
    f.title = Text9->text();
    f.textAlign = Combo5->currentText();
    f.textVAlign = Combo7->currentText();
    f.cellHeights = chkRowHeight->isChecked();
    f.transparentBackgrounds = Check2->isChecked();
    f.textColors = Command1->isEnabled();
    return f;
}

void frmTables::unload()
{
    // The next opening starts from the defaults; the window goes once the
    // handler that closed it has returned.
    hide();
    // Clearing the pointer at once lets instance() build a new window even before deleteLater
    // runs.
    if (shared() == this)
        shared() = nullptr;
    Timer2->stop();
    deleteLater();
}

void frmTables::Command3_Click()
{
    // The markup is built before the window is hidden or scheduled for deletion. It is a local
    // string, so deleteLater does not affect it.
    const QString markup = generateTable(fields());
    // The walk over the cells leaves the last one current.
    Grid1->setRow(Grid1->Rows() - 1);
    Grid1->setCol(Grid1->Cols() - 1);
    // The main window is enabled again before focus moves to the editor and the markup is
    // inserted.
    dialogs::enableMainWindow();
    if (Check1->isChecked()) {
        hide();
        dialogs::focusActiveEditor();
    } else {
        unload();
    }
    // Insertion comes last, after the window is hidden or unloaded.
    dialogs::insertIntoActiveDocument(markup);
}

void frmTables::Command4_Click()
{
    // Kept windows are hidden and Hidden() runs. Otherwise the window unloads. Either way focus
    // returns to the active editor.
    if (Check1->isChecked()) {
        hide();
        Hidden();
    } else {
        unload();
    }
    dialogs::focusActiveEditor();
}
