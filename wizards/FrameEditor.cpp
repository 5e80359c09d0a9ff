/*
 * Runs the two-step frame builder dialog over a FrameLayout. Step 1 reads the group count, and
 * Command1_Click then swaps to step 2, where each group's FlexGrid shows its frames as equal
 * cells. Pressing a cell loads that frame into the property boxes. Edits in those boxes write
 * straight back into layout at SelPos and SelGroup, with m_loading keeping the loading itself from
 * being written back. Finish hands generateFrameset's markup to dialogs::acceptAndInsert, and the
 * main window stays disabled from construction until done or destruction.
 */
#include "wizards/FrameEditor.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "shell/MDIform1.h"
#include "wizards/FormWizard2.h"
#include "wizards/FormWizard3.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

// A group's grid: long along the group, one cell across it.
constexpr int GridLongPx = 160;
constexpr int GridShortPx = 60;

// Disables or re-enables the main window; when MDIform1::instance() yields nothing the call does
// nothing.
void setMainEnabled(bool enabled)
{
    if (MDIform1* main = MDIform1::instance())
        main->setEnabled(enabled);
}

} // namespace

// Builds the widgets of both steps at once. All MaxGroups group boxes are created hidden, and
// Command1_Click later reveals only as many as were asked for.
FrameEditor::FrameEditor(bool rowsFirst) : QDialog(nullptr), layout(rowsFirst)
{
    setWindowTitle(QStringLiteral("Frame Wizard"));
    const QString groupWord = rowsFirst ? QStringLiteral("Row") : QStringLiteral("Column");
    auto* outer = new QVBoxLayout(this);

    // ---- step 1
    auto* step1 = new QWidget(this);
    auto* step1Layout = new QVBoxLayout(step1);
    Label1 = new QLabel(QStringLiteral("Number Of %1s (1 - 4)").arg(groupWord), step1);
    Text1 = new QLineEdit(step1);
    step1Layout->addWidget(Label1);
    step1Layout->addWidget(Text1);
    step1Layout->addStretch();
    outer->addWidget(step1);

    // ---- step 2: the group editors side by side (columns) or stacked (rows)
    auto* step2 = new QWidget(this);
    // With columns first the group boxes sit side by side and each box stacks caption, grid and
    // buttons; with rows first both directions swap, so a grid's long side always runs along its
    // group.
    QBoxLayout* groups = rowsFirst ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                   : static_cast<QBoxLayout*>(new QHBoxLayout);
    auto* step2Layout = new QHBoxLayout(step2);
    step2Layout->addLayout(groups);
    for (int g = 0; g < FrameLayout::MaxGroups; ++g) {
        auto* box = new QWidget(step2);
        QBoxLayout* boxLayout = rowsFirst ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                          : static_cast<QBoxLayout*>(new QVBoxLayout(box));
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto* caption = new QLabel(QStringLiteral("%1 %2").arg(groupWord).arg(g + 1), box);
        auto* grid = new platform::FlexGrid(box);
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->allowUserResizing = false;
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setFrameShape(QFrame::NoFrame);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (rowsFirst)
            grid->setFixedSize(GridLongPx, GridShortPx);
        else
            grid->setFixedSize(GridShortPx, GridLongPx);
        auto* plus = new QPushButton(QStringLiteral("+"), box);
        auto* minus = new QPushButton(QStringLiteral("-"), box);
        for (QPushButton* b : {plus, minus})
            b->setFixedWidth(28);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(plus);
        buttons->addWidget(minus);
        boxLayout->addWidget(caption);
        boxLayout->addWidget(grid);
        boxLayout->addLayout(buttons);
        groups->addWidget(box);
        // The box and its children are hidden one by one, so each of them must be shown again in
        // step 2.
        for (QWidget* w : std::initializer_list<QWidget*>{box, caption, grid, plus, minus})
            w->hide();
        Row1 << grid;
        LabelRow << caption;
        plusButtons << plus;
        cmdMinus << minus;
        // Each lambda captures its own group index, so one handler serves every group.
        connect(plus, &QPushButton::clicked, this, [this, g] { Plus_Click(g); });
        connect(minus, &QPushButton::clicked, this, [this, g] { cmdMinus_Click(g); });
        connect(grid, &platform::FlexGrid::MouseDown, this, [this, g](int button) {
            if (button == 1)
                Row1_MouseDown(g);
        });
        // Sizes the grid for the single frame each group starts with in FrameLayout.
        sizeCells(g);
    }

    picControl = new QWidget(step2);
    auto* props = new QFormLayout(picControl);
    txtName = new QLineEdit(picControl);
    props->addRow(QStringLiteral("Frame Name"), txtName);
    txtSource = new QLineEdit(picControl);
    Command3 = new QPushButton(QStringLiteral("Find"), picControl);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(txtSource);
    sourceRow->addWidget(Command3);
    props->addRow(QStringLiteral("Frame Source"), sourceRow);
    txtWidth = new QLineEdit(picControl);
    props->addRow(QStringLiteral("Frame Width"), txtWidth);
    txtHeight = new QLineEdit(picControl);
    props->addRow(QStringLiteral("Frame Height"), txtHeight);
    chkScrollbars = new QCheckBox(QStringLiteral("Scrollbars"), picControl);
    chkBorder = new QCheckBox(QStringLiteral("Frame Border"), picControl);
    chkResize = new QCheckBox(QStringLiteral("Resizable"), picControl);
    props->addRow(chkScrollbars);
    props->addRow(chkBorder);
    props->addRow(chkResize);
    // Stays hidden until select shows it, so the property boxes can be edited only after a frame
    // has been chosen.
    picControl->hide();
    step2Layout->addWidget(picControl, 0, Qt::AlignTop);
    step2->hide();
    outer->addWidget(step2);
    Stepper << step1 << step2;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Command1 = new QPushButton(rowsFirst ? QStringLiteral("&Next") : QStringLiteral("Next"), this);
    Command1->setDefault(true);
    Command2 = new QPushButton(rowsFirst ? QStringLiteral("&Cancel") : QStringLiteral("Cancel"), this);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    outer->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &FrameEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrameEditor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrameEditor::Command3_Click);
    connect(txtName, &QLineEdit::textChanged, this, &FrameEditor::txtName_Change);
    connect(txtSource, &QLineEdit::textChanged, this, &FrameEditor::txtSource_Change);
    connect(txtWidth, &QLineEdit::textChanged, this, &FrameEditor::txtWidth_Change);
    connect(txtHeight, &QLineEdit::textChanged, this, &FrameEditor::txtHeight_Change);
    connect(chkScrollbars, &QCheckBox::clicked, this, &FrameEditor::chkScrollbars_Click);
    connect(chkBorder, &QCheckBox::clicked, this, &FrameEditor::chkBorder_Click);
    connect(chkResize, &QCheckBox::clicked, this, &FrameEditor::chkResize_Click);
    // The filter only records which line edit was pressed last; see eventFilter.
    for (QLineEdit* box : {txtName, txtSource, txtWidth, txtHeight})
        box->installEventFilter(this);

    // Disabled here and re-enabled in done and in the destructor, so the main window takes no
    // input while the editor is open.
    setMainEnabled(false);
}

// Re-enabling here as well covers an editor destroyed without going through done.
FrameEditor::~FrameEditor() { setMainEnabled(true); }

// The unique_ptr owns the editor, so it is destroyed, and the main window re-enabled, as soon as
// showModal returns.
void FrameEditor::showEditor(bool rowsFirst)
{
    std::unique_ptr<FrameEditor> editor;
    if (rowsFirst)
        editor = std::make_unique<FormWizard3>();
    else
        editor = std::make_unique<FormWizard2>();
    dialogs::showModal(*editor);
}

void FrameEditor::done(int result)
{
    QDialog::done(result);
    setMainEnabled(true);
}

// Remembers the line edit last pressed with the mouse, so that select can put focus back in the
// same property box when another frame is chosen; the event is passed on to the base filter.
bool FrameEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            LastField = box;
    return QDialog::eventFilter(watched, event);
}

// Splits the grid's long side into one cell per frame of the group. For example, 3 frames give
// each cell lround(longTwips / 3) twips. With rows first the cells are columns of one row; with
// columns first they are rows of one column. The count is never zero, because counts start at 1
// and removeFrame stops at 1.
void FrameEditor::sizeCells(int group)
{
    platform::FlexGrid& grid = *Row1[group];
    const int count = layout.frameCount(group);
    const int longTwips = int(platform::pixelsToTwips(GridLongPx));
    const int shortTwips = int(platform::pixelsToTwips(GridShortPx));
    const int each = int(std::lround(double(longTwips) / count));
    if (layout.rowsFirst()) {
        grid.setRows(1);
        grid.setCols(count);
        grid.setRowHeight(0, shortTwips);
        for (int c = 0; c < count; ++c)
            grid.setColWidth(c, each);
    } else {
        grid.setCols(1);
        grid.setRows(count);
        grid.setColWidth(0, shortTwips);
        for (int r = 0; r < count; ++r)
            grid.setRowHeight(r, each);
    }
}

// On the second press (m_step 2, button reads Finish) the markup is inserted. The first press
// validates the count and switches to step 2.
void FrameEditor::Command1_Click()
{
    if (m_step == 2) {
        dialogs::acceptAndInsert(this, generateFrameset(layout.fields()));
        return;
    }
    const std::optional<int> count = FrameLayout::readCount(Text1->text());
    if (!count) {
        MsgBox(QStringLiteral("Invalid Value"));
        return;
    }
    // The first frame selected gets focus in the name box, until the user presses another box.
    LastField = txtName;
    Stepper[0]->hide();
    Stepper[1]->show();
    // beginLayout resets every frame's sizes to the step-2 defaults before the groups are shown.
    layout.beginLayout(*count);
    for (int g = 0; g < *count; ++g) {
        for (QWidget* w : std::initializer_list<QWidget*>{Row1[g], cmdMinus[g], plusButtons[g], LabelRow[g]})
            w->show();
        // The enclosing box was hidden on its own, so it must be shown along with its children.
        Row1[g]->parentWidget()->show();
    }
    Command1->setText(QStringLiteral("Finish"));
    // Resizes the dialog to fit the step-2 panel that was just shown.
    adjustSize();
    m_step = 2;
}

void FrameEditor::Command2_Click() { dialogs::rejectAndFocusEditor(this); }

// A cancelled pick leaves the source box untouched; only the file name, without its directory, is
// kept.
void FrameEditor::Command3_Click()
{
    const std::optional<QString> chosen = dialogs::pickFile(QString());
    if (chosen)
        txtSource->setText(QFileInfo(*chosen).fileName());
}

// Hiding the panel drops a selection whose size boxes would still show values that shareAlong has
// just replaced. A new grid press reloads them.
void FrameEditor::Plus_Click(int group)
{
    if (!layout.addFrame(group))
        return;
    sizeCells(group);
    picControl->hide();
}

// The panel is hidden even when removeFrame refuses at one frame, so a removed frame never stays
// loaded in the boxes.
void FrameEditor::cmdMinus_Click(int group)
{
    if (layout.removeFrame(group))
        sizeCells(group);
    picControl->hide();
}

// With rows first the grid is a single row, so the current column is the frame; with columns first
// it is a single column, so the current row is.
void FrameEditor::Row1_MouseDown(int group)
{
    const platform::FlexGrid& grid = *Row1[group];
    select(layout.rowsFirst() ? grid.Col() : grid.Row(), group);
}

// A position outside 0 to frameCount-1 is ignored, and the previous selection is kept.
void FrameEditor::select(int pos, int group)
{
    if (pos < 0 || pos >= layout.frameCount(group))
        return;
    SelPos = pos;
    SelGroup = group;
    picControl->show();
    // Filling the boxes is not an edit: the width box of a column would
    // otherwise write this frame's width over the whole column.
    m_loading = true;
    const FrameProps& f = layout.frame(pos, group);
    txtName->setText(f.name);
    txtSource->setText(f.source);
    txtWidth->setText(f.width);
    txtHeight->setText(f.height);
    chkResize->setChecked(f.resize);
    chkScrollbars->setChecked(f.scrolling);
    chkBorder->setChecked(f.border);
    m_loading = false;
    // Focus returns to the box pressed last, so the same property can be edited frame after frame.
    if (LastField)
        LastField->setFocus();
}

// textChanged also fires for setText inside select; m_loading keeps that fill from being written
// back as an edit.
void FrameEditor::txtName_Change()
{
    if (!m_loading)
        layout.frame(SelPos, SelGroup).name = txtName->text();
}

void FrameEditor::txtSource_Change()
{
    if (!m_loading)
        layout.frame(SelPos, SelGroup).source = txtSource->text();
}

// With columns first, width is the size across groups, so setGroupSize writes it into every
// position of the column. With rows first it is only this frame's size along its row. For example,
// typing 30% in column 2 sets the width of all four slots of column 2.
void FrameEditor::txtWidth_Change()
{
    if (m_loading)
        return;
    if (layout.rowsFirst())
        layout.setFrameSize(SelPos, SelGroup, txtWidth->text());
    else
        layout.setGroupSize(SelGroup, txtWidth->text());
}

// The mirror of txtWidth_Change: with rows first, height is the row's shared size; with columns
// first, it is the frame's own size.
void FrameEditor::txtHeight_Change()
{
    if (m_loading)
        return;
    if (layout.rowsFirst())
        layout.setGroupSize(SelGroup, txtHeight->text());
    else
        layout.setFrameSize(SelPos, SelGroup, txtHeight->text());
}

// These need no m_loading check, because QCheckBox::clicked fires only on user action and not on
// the setChecked calls in select.
void FrameEditor::chkScrollbars_Click() { layout.frame(SelPos, SelGroup).scrolling = chkScrollbars->isChecked(); }
void FrameEditor::chkBorder_Click() { layout.frame(SelPos, SelGroup).border = chkBorder->isChecked(); }
void FrameEditor::chkResize_Click() { layout.frame(SelPos, SelGroup).resize = chkResize->isChecked(); }
