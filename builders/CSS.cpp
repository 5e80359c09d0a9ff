/*
 * Builds and runs the style sheet editor. The constructor puts one label and one editable box per
 * catalogue property on its category's panel, adds colour buttons beside seven of the boxes, and
 * builds the three mode panels. showStyleEditor makes one panel visible, shows the dialog modally
 * and then deletes it. In full mode each box edit is stored in the StyleTable row of the element
 * selected in List1, and choosing another element reloads the boxes from its row. OK turns the
 * values into markup for the visible mode and inserts it. OK in full mode and Cancel both empty
 * the table.
 */
#include "builders/CSS.h"

#include "builders/StyleCatalogue.h"
#include "builders/StyleSheetMarkup.h"
#include "dialogs/DialogPickers.h"
#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "reference/Editor.h"
#include "shell/MDIform1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The guarded pointer goes null when the dialog is deleted, so instance() builds a fresh dialog on
// the next opening and loaded() reports false in between.
QPointer<CSS>& shared()
{
    static QPointer<CSS> p;
    return p;
}

// Rows of one column of label, box and colour button on a category panel.
constexpr int RowsPerColumn = 10;

// Null when there is no main window, no active form, or the form has no Text1 editor.
DocumentWindow* activeDocument()
{
    MDIform1* main = MDIform1::instance();
    DocumentWindow* form = main ? main->ActiveForm() : nullptr;
    return form && form->Text1 ? form : nullptr;
}

} // namespace

StyleValueTable& CSS::StyleTable()
{
    // A function-local static, so the full sheet's values outlive each deleted dialog and reappear
    // at the next opening.
    static StyleValueTable table;
    return table;
}

CSS::CSS(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Style Sheet Editor"));
    auto* outer = new QVBoxLayout(this);

    cboCategory = new QComboBox(this);
    cboCategory->addItems(StyleCatalogue::categoryNames());
    outer->addWidget(cboCategory);

    QWidget* panelArea =
        dialogs::stackedPages(this, StyleCatalogue::CategoryCount, picStyle, Qt::AlignTop | Qt::AlignLeft);
    QList<QGridLayout*> grids;
    for (QWidget* panel : picStyle)
        grids << new QGridLayout(panel);
    // How many properties each category has placed so far; this fixes the next property's slot on
    // that panel.
    QList<int> filled(StyleCatalogue::CategoryCount, 0);
    QList<QPushButton*> colourButtons;
    const QStringList& names = StyleCatalogue::propertyNames();
    for (int i = 0; i < StyleCatalogue::PropertyCount; ++i) {
        const int category = StyleCatalogue::categoryOf(i);
        // A category fills ten rows before starting a new column, and each column takes three grid
        // columns: label, box and a free one for a colour button. Slot 12 lands at row 2, grid
        // column 3.
        const int slot = filled[category]++;
        const int row = slot % RowsPerColumn;
        const int col = (slot / RowsPerColumn) * 3;
        auto* label = new QLabel(names[i], picStyle[category]);
        auto* box = new QComboBox(picStyle[category]);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(14);
        box->addItems(StyleCatalogue::valuesOffered(i));
        // With no item selected, a box starts empty instead of showing its first offered value.
        box->setCurrentIndex(-1);
        grids[category]->addWidget(label, row, col);
        grids[category]->addWidget(box, row, col + 1);
        lblStyle << label;
        cboStyle << box;
        // The index is captured by value so each box reports its own property. editTextChanged
        // fires for typing, for picking from the list and for setEditText in loadBoxes.
        connect(box, &QComboBox::editTextChanged, this, [this, i] { cboStyle_Change(i); });
    }
    for (int button = 4; button <= 10; ++button) {
        const int property = StyleCatalogue::colorButtonProperty(button);
        QGridLayout* grid = grids[StyleCatalogue::categoryOf(property)];
        auto* b = new QPushButton(QStringLiteral("..."), cboStyle[property]->parentWidget());
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        // Finds the box's grid cell so the button can go in the column after it.
        grid->getItemPosition(grid->indexOf(cboStyle[property]), &row, &col, &rowSpan, &colSpan);
        grid->addWidget(b, row, col + 1);  // the column kept free beside each box
        connect(b, &QPushButton::clicked, this, [this, button] { colorButton_Click(button); });
        colourButtons << b;
    }
    // colourButtons was filled for buttons 4 to 10 in order, so index 0 is button 4.
    Command4 = colourButtons[0];
    Command5 = colourButtons[1];
    Command6 = colourButtons[2];
    Command7 = colourButtons[3];
    Command8 = colourButtons[4];
    Command9 = colourButtons[5];
    Command10 = colourButtons[6];
    outer->addWidget(panelArea, 1);

    // ---- mode panels
    auto* full = new QGroupBox(this);
    picFull = full;
    auto* fullLayout = new QGridLayout(full);
    fullLayout->addWidget(new QLabel(QStringLiteral("Elements"), full), 0, 0);
    List1 = new QListWidget(full);
    List1->addItem(QStringLiteral("body"));
    fullLayout->addWidget(List1, 1, 0, 4, 1);
    txtAdd = new QLineEdit(full);
    fullLayout->addWidget(txtAdd, 1, 1);
    Command1 = new QPushButton(QStringLiteral("&Add Tag"), full);
    fullLayout->addWidget(Command1, 2, 1);
    cmdRemoveStyle = new QPushButton(QStringLiteral("Remove Element"), full);
    fullLayout->addWidget(cmdRemoveStyle, 3, 1);
    auto* options = new QVBoxLayout;
    optWithStyle = new QRadioButton(QStringLiteral("Include STYLE tags"), full);
    optWithStyle->setToolTip(QStringLiteral("Use for header style sheets"));
    optWithStyle->setChecked(true);
    optWithoutStyle = new QRadioButton(QStringLiteral("Do not include STYLE tags"), full);
    optWithoutStyle->setToolTip(QStringLiteral("Use for externally linked style sheets"));
    options->addWidget(optWithStyle);
    options->addWidget(optWithoutStyle);
    fullLayout->addLayout(options, 4, 1);
    outer->addWidget(full);

    auto* inlinePanel = new QGroupBox(QStringLiteral("Inline Style Sheet"), this);
    picInline = inlinePanel;
    auto* inlineLayout = new QHBoxLayout(inlinePanel);
    inlineLayout->addWidget(new QLabel(QStringLiteral("Element"), inlinePanel));
    txtInline = new QLineEdit(QStringLiteral("div"), inlinePanel);
    inlineLayout->addWidget(txtInline, 1);
    outer->addWidget(inlinePanel);

    picInTag = new QGroupBox(QStringLiteral("In-Tag Style"), this);
    outer->addWidget(picInTag);

    // All three start hidden, so mode() returns None until an opener shows one.
    picFull->hide();
    picInline->hide();
    picInTag->hide();

    outer->addLayout(dialogs::okCancelRow(Command3, Command2, this));

    connect(cboCategory, &QComboBox::currentIndexChanged, this, &CSS::cboCategory_Click);
    connect(List1, &QListWidget::currentRowChanged, this, &CSS::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &CSS::Command1_Click);
    connect(cmdRemoveStyle, &QPushButton::clicked, this, &CSS::cmdRemoveStyle_Click);
    connect(Command3, &QPushButton::clicked, this, &CSS::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &CSS::Command2_Click);

    // Runs last, once every box and list it touches exists.
    Form_Load();
}

CSS::~CSS() = default;

CSS& CSS::instance()
{
    // Builds a dialog whenever none exists, including after showStyleEditor deleted the previous
    // one.
    if (!shared())
        shared() = new CSS;
    return *shared();
}

bool CSS::loaded() { return !shared().isNull(); }

void CSS::showStyleEditor(Mode mode, bool withoutStyleTags)
{
    CSS& dialog = instance();
    dialog.picFull->setVisible(mode == Mode::Full);
    dialog.picInline->setVisible(mode == Mode::Inline);
    dialog.picInTag->setVisible(mode == Mode::InTag);
    // Only ever checks "without"; a new dialog starts with "with" checked, so false keeps that
    // default.
    if (withoutStyleTags)
        dialog.optWithoutStyle->setChecked(true);
    dialogs::showModal(dialog);
    // Ends this instance after each opening; the guarded pointer then reads null.
    delete shared().data();
}

void CSS::Form_Load()
{
    cboCategory->setCurrentIndex(0);
    cboCategory_Click();
    if (MDIform1* main = MDIform1::instance()) {
        QComboBox* fonts = cboStyle[0];
        // Blocked so that filling box 0 with the main window's font names does not fire
        // cboStyle_Change.
        const QSignalBlocker quiet(fonts);
        fonts->addItems(main->List6);
        fonts->setCurrentIndex(-1);
    }
    // Selects "body" and loads its stored row explicitly, since setting the current row alone need
    // not fire currentRowChanged.
    List1->setCurrentRow(0);
    List1_Click();
}

void CSS::cboCategory_Click()
{
    for (QWidget* panel : picStyle)
        panel->hide();
    const int chosen = cboCategory->currentIndex();
    // Guards the -1 index that an empty selection gives.
    if (chosen >= 0 && chosen < picStyle.size())
        picStyle[chosen]->show();
}

CSS::Mode CSS::mode() const
{
    // isVisibleTo checks the panel's own visibility within the dialog, so the answer does not
    // depend on whether the dialog is on screen.
    if (picFull->isVisibleTo(this))
        return Mode::Full;
    if (picInline->isVisibleTo(this))
        return Mode::Inline;
    if (picInTag->isVisibleTo(this))
        return Mode::InTag;
    return Mode::None;
}

QStringList CSS::boxValues() const
{
    QStringList values;
    for (const QComboBox* box : cboStyle)
        values << box->currentText();
    return values;
}

void CSS::loadBoxes(const QStringList& values)
{
    // Stops the editTextChanged signals raised below from writing the loaded values back into the
    // table.
    m_loadingBoxes = true;
    for (int i = 0; i < cboStyle.size(); ++i)
        cboStyle[i]->setEditText(values.value(i));
    m_loadingBoxes = false;
}

void CSS::cboStyle_Change(int Index)
{
    // Only full mode stores box edits. Inline and in-tag modes read the boxes directly at OK.
    if (m_loadingBoxes || Index < 0 || Index >= cboStyle.size() || mode() != Mode::Full)
        return;
    QComboBox* box = cboStyle[Index];
    const int row = List1->currentRow();
    // With no element selected, a value would belong to no row, so the box is emptied. The
    // re-entrant call this causes sees empty text and returns.
    if (row < 0) {
        if (!box->currentText().isEmpty())
            box->setEditText(QString());
        return;
    }
    // Table rows match List1 rows by position.
    StyleTable().setValue(row, Index, box->currentText());
}

void CSS::List1_Click()
{
    const int row = List1->currentRow();
    if (row >= 0)
        loadBoxes(StyleTable().row(row));
}

void CSS::Command1_Click()
{
    if (txtAdd->text().isEmpty())
        return;
    List1->addItem(txtAdd->text());
    txtAdd->clear();
}

void CSS::cmdRemoveStyle_Click()
{
    const int position = List1->currentRow();
    if (position < 0)
        return;
    {
        // A list box that loses its selected entry is left with none selected;
        // Qt would move the selection to a neighbour.
        const QSignalBlocker quiet(List1);
        delete List1->takeItem(position);
        List1->setCurrentRow(-1);
    }
    // The same position is removed from the table so its rows stay in step with the list.
    StyleTable().removeRow(position);
    // Empties all boxes to match the list now having no selection.
    loadBoxes(QStringList());
}

void CSS::colorButton_Click(int button)
{
    const int property = StyleCatalogue::colorButtonProperty(button);
    // A negative result means the number has no box to fill.
    if (property < 0)
        return;
    // Leaves the box untouched when no colour comes back.
    if (const std::optional<QString> html = dialogs::pickColorFrom(m_lastColor))
        cboStyle[property]->setEditText(*html);
}

void CSS::Command3_Click()
{
    // Fetched before any branch. In in-tag mode a null result closes the dialog without writing
    // anything.
    DocumentWindow* form = activeDocument();
    switch (mode()) {
    case Mode::Full: {
        FullStyleFields fields;
        fields.withStyleTags = optWithStyle->isChecked();
        // Each element in List1 is paired with the table row at the same position.
        for (int r = 0; r < List1->count(); ++r)
            fields.rules << StyleRule{List1->item(r)->text(), StyleTable().row(r)};
        const QString text = generateFullStyleSheet(fields);
        // The text is generated before the table is cleared, so the next opening starts with an
        // empty sheet.
        accept();
        StyleTable().clear();
        dialogs::insertIntoActiveDocument(text);
        break;
    }
    case Mode::Inline: {
        InlineStyleFields fields;
        fields.element = txtInline->text();
        fields.values = boxValues();
        // An empty element wraps nothing, so no selected text is collected for it.
        fields.emptyElement = Editor::IsEmptyElement(fields.element);
        if (!fields.emptyElement && form)
            fields.selection = form->Text1->SelText();
        dialogs::acceptAndInsert(this, generateInlineStyle(fields));
        break;
    }
    case Mode::InTag: {
        const QString text = generateInTagStyle({boxValues()});
        accept();
        if (!form)
            return;
        dialogs::writeIntoDocument(*form, text);
        form->Text1->setFocus();
        break;
    }
    case Mode::None:
        accept();
        break;
    }
}

void CSS::Command2_Click()
{
    StyleTable().clear();
    reject();
}
