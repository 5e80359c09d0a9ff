/*
 * Drives the two-step frame builder dialog. Step 1 reads how many groups the user wants, and
 * onNextClicked then switches to step 2, where each group's FlexGrid shows its frames as equal
 * cells and a press on a cell loads that frame into the property panel. Edits in the panel write
 * straight into the FrameLayout member at selectedPos and selectedGroup, while m_loading
 * suppresses the write-back while select fills the boxes. Finish passes generateFrameset's markup
 * to dialogs::acceptAndInsert. DocumentsHost's main widget stays disabled from construction until
 * done or destruction.
 */
#include "wizards/FrameWizard.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "seams/DocumentsHost.h"
#include "wizards/ColumnsFirstFrameWizard.h"
#include "wizards/RowsFirstFrameWizard.h"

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

// Disables or re-enables the host's main widget; when DocumentsHost::instance() yields nothing the
// call does nothing.
void setMainEnabled(bool enabled)
{
    if (DocumentsHost* main = DocumentsHost::instance())
        main->mainWidget()->setEnabled(enabled);
}

} // namespace

// Builds the widgets of both steps at once. All MaxGroups group boxes are created hidden, and
// onNextClicked later shows only as many as were asked for.
FrameWizard::FrameWizard(bool rowsFirst) : QDialog(nullptr), layout(rowsFirst)
{
    setWindowTitle(QStringLiteral("Frame Wizard"));
    const QString groupWord = rowsFirst ? QStringLiteral("Row") : QStringLiteral("Column");
    auto* outer = new QVBoxLayout(this);

    // ---- step 1
    auto* step1 = new QWidget(this);
    auto* step1Layout = new QVBoxLayout(step1);
    groupCountLabel = new QLabel(QStringLiteral("Number Of %1s (1 - 4)").arg(groupWord), step1);
    groupCountEdit = new QLineEdit(step1);
    step1Layout->addWidget(groupCountLabel);
    step1Layout->addWidget(groupCountEdit);
    step1Layout->addStretch();
    outer->addWidget(step1);

    // ---- step 2: the group editors side by side (columns) or stacked (rows)
    auto* step2 = new QWidget(this);
    // With columns first the boxes sit side by side and each stacks caption, grid and buttons;
    // with rows first both directions swap, so a grid's long side always runs along its group.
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
        // The box and each child are hidden separately, so step 2 has to show each of them again.
        for (QWidget* w : std::initializer_list<QWidget*>{box, caption, grid, plus, minus})
            w->hide();
        groupGrids << grid;
        groupLabels << caption;
        plusButtons << plus;
        minusButtons << minus;
        // Each lambda captures its own group index, so one handler serves every group.
        connect(plus, &QPushButton::clicked, this, [this, g] { onPlusClicked(g); });
        connect(minus, &QPushButton::clicked, this, [this, g] { onMinusClicked(g); });
        connect(grid, &platform::FlexGrid::MouseDown, this, [this, g](int button) {
            if (button == 1)
                onGroupGridMouseDown(g);
        });
        // Sizes the grid for the single frame each group starts with in FrameLayout.
        sizeCells(g);
    }

    framePropertiesPanel = new QWidget(step2);
    auto* props = new QFormLayout(framePropertiesPanel);
    frameNameEdit = new QLineEdit(framePropertiesPanel);
    props->addRow(QStringLiteral("Frame Name"), frameNameEdit);
    frameSourceEdit = new QLineEdit(framePropertiesPanel);
    findButton = new QPushButton(QStringLiteral("Find"), framePropertiesPanel);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(frameSourceEdit);
    sourceRow->addWidget(findButton);
    props->addRow(QStringLiteral("Frame Source"), sourceRow);
    frameWidthEdit = new QLineEdit(framePropertiesPanel);
    props->addRow(QStringLiteral("Frame Width"), frameWidthEdit);
    frameHeightEdit = new QLineEdit(framePropertiesPanel);
    props->addRow(QStringLiteral("Frame Height"), frameHeightEdit);
    scrollbarsCheck = new QCheckBox(QStringLiteral("Scrollbars"), framePropertiesPanel);
    frameBorderCheck = new QCheckBox(QStringLiteral("Frame Border"), framePropertiesPanel);
    resizableCheck = new QCheckBox(QStringLiteral("Resizable"), framePropertiesPanel);
    props->addRow(scrollbarsCheck);
    props->addRow(frameBorderCheck);
    props->addRow(resizableCheck);
    // Stays hidden until select shows it, so property edits can happen only once a frame has been
    // chosen.
    framePropertiesPanel->hide();
    step2Layout->addWidget(framePropertiesPanel, 0, Qt::AlignTop);
    step2->hide();
    outer->addWidget(step2);
    stepPages << step1 << step2;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    nextButton = new QPushButton(rowsFirst ? QStringLiteral("&Next") : QStringLiteral("Next"), this);
    nextButton->setDefault(true);
    cancelButton = new QPushButton(rowsFirst ? QStringLiteral("&Cancel") : QStringLiteral("Cancel"), this);
    buttons->addWidget(nextButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    connect(nextButton, &QPushButton::clicked, this, &FrameWizard::onNextClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FrameWizard::onCancelClicked);
    connect(findButton, &QPushButton::clicked, this, &FrameWizard::onFindClicked);
    connect(frameNameEdit, &QLineEdit::textChanged, this, &FrameWizard::onFrameNameChanged);
    connect(frameSourceEdit, &QLineEdit::textChanged, this, &FrameWizard::onFrameSourceChanged);
    connect(frameWidthEdit, &QLineEdit::textChanged, this, &FrameWizard::onFrameWidthChanged);
    connect(frameHeightEdit, &QLineEdit::textChanged, this, &FrameWizard::onFrameHeightChanged);
    connect(scrollbarsCheck, &QCheckBox::clicked, this, &FrameWizard::onScrollbarsCheckClicked);
    connect(frameBorderCheck, &QCheckBox::clicked, this, &FrameWizard::onFrameBorderCheckClicked);
    connect(resizableCheck, &QCheckBox::clicked, this, &FrameWizard::onResizableCheckClicked);
    // The filter only records which of these boxes was pressed last; see eventFilter.
    for (QLineEdit* box : {frameNameEdit, frameSourceEdit, frameWidthEdit, frameHeightEdit}) {
        box->installEventFilter(this);
        // Return there would press Finish on a half-made frameset.
        dialogs::keepReturnInBox(box);
    }

    // Disabled here and re-enabled in done and in the destructor, so the main window takes no
    // input while the wizard is open.
    setMainEnabled(false);
}

// Re-enabling here as well covers a wizard destroyed without going through done.
FrameWizard::~FrameWizard() { setMainEnabled(true); }

// The unique_ptr owns the wizard, so it is destroyed, and the main widget re-enabled, once
// showModal returns.
void FrameWizard::showEditor(bool rowsFirst)
{
    std::unique_ptr<FrameWizard> editor;
    if (rowsFirst)
        editor = std::make_unique<RowsFirstFrameWizard>();
    else
        editor = std::make_unique<ColumnsFirstFrameWizard>();
    dialogs::showModal(*editor);
}

void FrameWizard::done(int result)
{
    QDialog::done(result);
    setMainEnabled(true);
}

// Records the line edit last pressed with the mouse, so that select can return focus to the same
// property box when another frame is picked; the event is passed on to the base filter.
bool FrameWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            lastClickedField = box;
    return QDialog::eventFilter(watched, event);
}

// Splits the grid's long side into one cell per frame of the group. For example, 4 frames give
// each cell lround(longTwips / 4) twips. With rows first the cells are columns of one row; with
// columns first they are rows of one column. The count is at least 1, because counts start at 1
// and removeFrame stops there.
void FrameWizard::sizeCells(int group)
{
    platform::FlexGrid& grid = *groupGrids[group];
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

// When m_step is 2 the button reads Finish and the markup is inserted; otherwise the count is
// validated and step 2 begins.
void FrameWizard::onNextClicked()
{
    if (m_step == 2) {
        dialogs::acceptAndInsert(this, generateFrameset(layout.fields()));
        return;
    }
    const std::optional<int> count = FrameLayout::readCount(groupCountEdit->text());
    if (!count) {
        showMessage(QStringLiteral("Invalid Value"));
        return;
    }
    // The first frame selected gets focus in the name box, until another box is pressed.
    lastClickedField = frameNameEdit;
    stepPages[0]->hide();
    stepPages[1]->show();
    // beginLayout resets every frame's sizes to the step-2 defaults before the groups appear.
    layout.beginLayout(*count);
    for (int g = 0; g < *count; ++g) {
        for (QWidget* w : std::initializer_list<QWidget*>{groupGrids[g], minusButtons[g], plusButtons[g], groupLabels[g]})
            w->show();
        // The enclosing box was hidden on its own, so it is shown along with its children.
        groupGrids[g]->parentWidget()->show();
    }
    nextButton->setText(QStringLiteral("Finish"));
    // Resizes the dialog to fit the step-2 panel just shown.
    adjustSize();
    m_step = 2;
}

void FrameWizard::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }

// A cancelled pick changes nothing; only the chosen file's name, without its directory, goes into
// the source box.
void FrameWizard::onFindClicked()
{
    const std::optional<QString> chosen = dialogs::pickFile(QString());
    if (chosen)
        frameSourceEdit->setText(QFileInfo(*chosen).fileName());
}

// The panel is hidden because its size boxes would otherwise show values that shareAlong has just
// replaced; the next grid press reloads them.
void FrameWizard::onPlusClicked(int group)
{
    if (!layout.addFrame(group))
        return;
    sizeCells(group);
    framePropertiesPanel->hide();
}

// The panel is hidden even when removal is refused at one frame, so a frame that was removed never
// stays loaded.
void FrameWizard::onMinusClicked(int group)
{
    if (layout.removeFrame(group))
        sizeCells(group);
    framePropertiesPanel->hide();
}

// With rows first the grid is one row, so the current column picks the frame; with columns first
// it is one column, so the current row does.
void FrameWizard::onGroupGridMouseDown(int group)
{
    const platform::FlexGrid& grid = *groupGrids[group];
    select(layout.rowsFirst() ? grid.Col() : grid.Row(), group);
}

// A position outside 0 to frameCount-1 is ignored, and the earlier selection stays.
void FrameWizard::select(int pos, int group)
{
    if (pos < 0 || pos >= layout.frameCount(group))
        return;
    selectedPos = pos;
    selectedGroup = group;
    framePropertiesPanel->show();
    // Filling the boxes is not an edit: the width box of a column would
    // otherwise write this frame's width over the whole column.
    m_loading = true;
    const FrameProps& f = layout.frame(pos, group);
    frameNameEdit->setText(f.name);
    frameSourceEdit->setText(f.source);
    frameWidthEdit->setText(f.width);
    frameHeightEdit->setText(f.height);
    resizableCheck->setChecked(f.resize);
    scrollbarsCheck->setChecked(f.scrolling);
    frameBorderCheck->setChecked(f.border);
    m_loading = false;
    // Focus goes back to the box pressed last, so one property can be edited frame after frame.
    if (lastClickedField)
        lastClickedField->setFocus();
}

// setText inside select emits textChanged too; m_loading stops that fill from being stored as an
// edit.
void FrameWizard::onFrameNameChanged()
{
    if (!m_loading)
        layout.frame(selectedPos, selectedGroup).name = frameNameEdit->text();
}

void FrameWizard::onFrameSourceChanged()
{
    if (!m_loading)
        layout.frame(selectedPos, selectedGroup).source = frameSourceEdit->text();
}

// With columns first, width is the column's shared size across groups, so setGroupSize writes it
// into all four slots of the column. With rows first it is this frame's own size along the row.
// For example, 25% typed for a frame in column 1 becomes the width of every frame in column 1.
void FrameWizard::onFrameWidthChanged()
{
    if (m_loading)
        return;
    if (layout.rowsFirst())
        layout.setFrameSize(selectedPos, selectedGroup, frameWidthEdit->text());
    else
        layout.setGroupSize(selectedGroup, frameWidthEdit->text());
}

// The mirror of onFrameWidthChanged: with rows first, height is the row's shared size; with
// columns first, it is the frame's own size.
void FrameWizard::onFrameHeightChanged()
{
    if (m_loading)
        return;
    if (layout.rowsFirst())
        layout.setGroupSize(selectedGroup, frameHeightEdit->text());
    else
        layout.setFrameSize(selectedPos, selectedGroup, frameHeightEdit->text());
}

// No m_loading check is needed for the three check boxes, because QCheckBox::clicked is emitted
// only on user action and not by the setChecked calls in select.
void FrameWizard::onScrollbarsCheckClicked()
{
    layout.frame(selectedPos, selectedGroup).scrolling = scrollbarsCheck->isChecked();
}

void FrameWizard::onFrameBorderCheckClicked()
{
    layout.frame(selectedPos, selectedGroup).border = frameBorderCheck->isChecked();
}

void FrameWizard::onResizableCheckClicked()
{
    layout.frame(selectedPos, selectedGroup).resize = resizableCheck->isChecked();
}
