/*
 * Builds and runs the style sheet editor: one editable box per catalogue property, laid out over
 * six category pages, plus three mode panels of which the opener shows one. A single instance sits
 * behind a guarded pointer; showStyleEditor creates it, shows it modally and deletes it, so each
 * opening through it starts from the constructor's state. Values typed in full-sheet mode are
 * stored per element row in the static StyleTable and reloaded when the selected element changes.
 * OK turns the visible mode's inputs into markup through the StyleSheetMarkup generators and puts
 * it into the active document; OK in full mode and Cancel empty the table.
 */
#include "builders/StyleSheetEditorDialog.h"

#include "builders/StyleCatalogue.h"
#include "builders/StyleSheetMarkup.h"
#include "dialogs/DialogPickers.h"
#include "dialogs/DialogShow.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "document/KeystrokeLogic.h"
#include "seams/DocumentsHost.h"
#include "seams/EditorHost.h"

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

// QPointer becomes null when the dialog is deleted, so instance() and loaded() treat a destroyed
// dialog as absent.
QPointer<StyleSheetEditorDialog>& shared()
{
    static QPointer<StyleSheetEditorDialog> p;
    return p;
}

// Rows of one column of label, box and colour button on a category panel.
constexpr int RowsPerColumn = 10;

// The window to write into: null when there is no host, no active document, or that document has
// no source editor, so callers need test only one pointer.
DocumentWindow* activeDocument()
{
    DocumentsHost* host = DocumentsHost::instance();
    DocumentWindow* form = host ? host->activeDocumentWindow() : nullptr;
    return form && form->sourceEditor ? form : nullptr;
}

} // namespace

// A function-local static, built on first use and outliving every dialog instance; this is how
// full-sheet values survive a close without OK or Cancel.
StyleValueTable& StyleSheetEditorDialog::StyleTable()
{
    static StyleValueTable table;
    return table;
}

StyleSheetEditorDialog::StyleSheetEditorDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Style Sheet Editor"));
    auto* outer = new QVBoxLayout(this);

    categoryCombo = new QComboBox(this);
    categoryCombo->addItems(StyleCatalogue::categoryNames());
    outer->addWidget(categoryCombo);

    // stackedPages fills categoryPages with one panel per category; the grids are created in that
    // same order, so grids[k] belongs to category k.
    QWidget* panelArea =
        dialogs::stackedPages(this, StyleCatalogue::CategoryCount, categoryPages, Qt::AlignTop | Qt::AlignLeft);
    QList<QGridLayout*> grids;
    for (QWidget* panel : categoryPages)
        grids << new QGridLayout(panel);
    // filled counts the properties already placed on each panel; each count becomes a slot.
    // Example: a category's 13th property is slot 12, so row 12 % 10 = 2 and col (12 / 10) * 3 =
    // 3: label in grid column 3, box in 4, and column 5 left for a colour button.
    QList<int> filled(StyleCatalogue::CategoryCount, 0);
    QList<QPushButton*> colourButtons;
    const QStringList& names = StyleCatalogue::propertyNames();
    for (int i = 0; i < StyleCatalogue::PropertyCount; ++i) {
        const int category = StyleCatalogue::categoryOf(i);
        const int slot = filled[category]++;
        const int row = slot % RowsPerColumn;
        const int col = (slot / RowsPerColumn) * 3;
        auto* label = new QLabel(names[i], categoryPages[category]);
        auto* box = new QComboBox(categoryPages[category]);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(14);
        box->addItems(StyleCatalogue::valuesOffered(i));
        // No entry chosen: an empty box means the property is unset and produces no declaration.
        box->setCurrentIndex(-1);
        dialogs::keepReturnInBox(box);
        grids[category]->addWidget(label, row, col);
        grids[category]->addWidget(box, row, col + 1);
        // Appended in catalogue order, so propertyLabels[i] and propertyCombos[i] belong to
        // property i; boxValues and loadBoxes rely on that indexing.
        propertyLabels << label;
        propertyCombos << box;
        // editTextChanged fires both for typing and for picking a list entry, so one handler
        // covers both.
        connect(box, &QComboBox::editTextChanged, this, [this, i] { onPropertyChanged(i); });
    }
    // Each button is placed by asking the grid where its property's box landed and taking the cell
    // to its right.
    for (int property : StyleCatalogue::colorButtonProperties()) {
        QGridLayout* grid = grids[StyleCatalogue::categoryOf(property)];
        auto* b = new QPushButton(QStringLiteral("..."), propertyCombos[property]->parentWidget());
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        grid->getItemPosition(grid->indexOf(propertyCombos[property]), &row, &col, &rowSpan, &colSpan);
        grid->addWidget(b, row, col + 1);  // the column kept free beside each box
        connect(b, &QPushButton::clicked, this, [this, property] { onColorButtonClicked(property); });
        colourButtons << b;
    }
    // These assignments depend on colorButtonProperties giving its seven properties in the order
    // listed in StyleCatalogue.h.
    borderBottomColorButton = colourButtons[0];
    borderColorButton = colourButtons[1];
    borderLeftColorButton = colourButtons[2];
    borderRightColorButton = colourButtons[3];
    borderTopColorButton = colourButtons[4];
    backgroundColorButton = colourButtons[5];
    textColorButton = colourButtons[6];
    outer->addWidget(panelArea, 1);

    // ---- mode panels
    auto* full = new QGroupBox(this);
    fullSheetPanel = full;
    auto* fullLayout = new QGridLayout(full);
    fullLayout->addWidget(new QLabel(QStringLiteral("Elements"), full), 0, 0);
    elementsList = new QListWidget(full);
    elementsList->addItem(QStringLiteral("body"));
    fullLayout->addWidget(elementsList, 1, 0, 4, 1);
    addTagEdit = new QLineEdit(full);
    dialogs::keepReturnInBox(addTagEdit);
    fullLayout->addWidget(addTagEdit, 1, 1);
    addTagButton = new QPushButton(QStringLiteral("&Add Tag"), full);
    fullLayout->addWidget(addTagButton, 2, 1);
    removeElementButton = new QPushButton(QStringLiteral("Remove Element"), full);
    fullLayout->addWidget(removeElementButton, 3, 1);
    auto* options = new QVBoxLayout;
    withStyleTagsRadio = new QRadioButton(QStringLiteral("Include STYLE tags"), full);
    withStyleTagsRadio->setToolTip(QStringLiteral("Use for header style sheets"));
    withStyleTagsRadio->setChecked(true);
    withoutStyleTagsRadio = new QRadioButton(QStringLiteral("Do not include STYLE tags"), full);
    withoutStyleTagsRadio->setToolTip(QStringLiteral("Use for externally linked style sheets"));
    options->addWidget(withStyleTagsRadio);
    options->addWidget(withoutStyleTagsRadio);
    fullLayout->addLayout(options, 4, 1);
    outer->addWidget(full);

    auto* inlinePanel = new QGroupBox(QStringLiteral("Inline Style Sheet"), this);
    inlineSheetPanel = inlinePanel;
    auto* inlineLayout = new QHBoxLayout(inlinePanel);
    inlineLayout->addWidget(new QLabel(QStringLiteral("Element"), inlinePanel));
    inlineElementEdit = new QLineEdit(QStringLiteral("div"), inlinePanel);
    inlineLayout->addWidget(inlineElementEdit, 1);
    outer->addWidget(inlinePanel);

    inTagPanel = new QGroupBox(QStringLiteral("In-Tag Style"), this);
    outer->addWidget(inTagPanel);

    // All three panels start hidden; showStyleEditor makes the opener's one visible, and mode()
    // reads the mode back from that visibility.
    fullSheetPanel->hide();
    inlineSheetPanel->hide();
    inTagPanel->hide();

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(categoryCombo, &QComboBox::currentIndexChanged, this, &StyleSheetEditorDialog::onCategoryChanged);
    connect(elementsList, &QListWidget::currentRowChanged, this, &StyleSheetEditorDialog::onElementsListChanged);
    connect(addTagButton, &QPushButton::clicked, this, &StyleSheetEditorDialog::onAddTagClicked);
    connect(removeElementButton, &QPushButton::clicked, this, &StyleSheetEditorDialog::onRemoveElementClicked);
    connect(okButton, &QPushButton::clicked, this, &StyleSheetEditorDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &StyleSheetEditorDialog::onCancelClicked);

    loadInitialState();
}

StyleSheetEditorDialog::~StyleSheetEditorDialog() = default;

StyleSheetEditorDialog& StyleSheetEditorDialog::instance()
{
    // Created without a parent on first use; showStyleEditor deletes it again once the modal run
    // ends.
    if (!shared())
        shared() = new StyleSheetEditorDialog;
    return *shared();
}

bool StyleSheetEditorDialog::loaded() { return !shared().isNull(); }

void StyleSheetEditorDialog::showStyleEditor(Mode mode, bool withoutStyleTags)
{
    StyleSheetEditorDialog& dialog = instance();
    dialog.fullSheetPanel->setVisible(mode == Mode::Full);
    dialog.inlineSheetPanel->setVisible(mode == Mode::Inline);
    dialog.inTagPanel->setVisible(mode == Mode::InTag);
    if (withoutStyleTags)
        dialog.withoutStyleTagsRadio->setChecked(true);
    dialogs::showModal(dialog);
    // Deleting after each run means the next opening rebuilds every box; only StyleTable carries
    // values across openings.
    delete shared().data();
}

void StyleSheetEditorDialog::loadInitialState()
{
    // The first page is shown by a direct call too, because setCurrentIndex(0) emits nothing when
    // the index is already 0.
    categoryCombo->setCurrentIndex(0);
    onCategoryChanged();
    if (EditorHost* main = EditorHost::instance()) {
        QComboBox* fonts = propertyCombos[0];
        // Blocked so that adding the fonts and clearing the choice never reach onPropertyChanged.
        const QSignalBlocker quiet(fonts);
        fonts->addItems(main->screenFonts());
        fonts->setCurrentIndex(-1);
    }
    // Selects the first element and loads its stored values; called directly as well, since
    // setCurrentRow emits nothing when row 0 is already current.
    elementsList->setCurrentRow(0);
    onElementsListChanged();
}

void StyleSheetEditorDialog::onCategoryChanged()
{
    for (QWidget* panel : categoryPages)
        panel->hide();
    const int chosen = categoryCombo->currentIndex();
    if (chosen >= 0 && chosen < categoryPages.size())
        categoryPages[chosen]->show();
}

StyleSheetEditorDialog::Mode StyleSheetEditorDialog::mode() const
{
    // isVisibleTo(this) tests the panel's own shown state relative to the dialog, so the mode is
    // known even before the dialog is on screen.
    if (fullSheetPanel->isVisibleTo(this))
        return Mode::Full;
    if (inlineSheetPanel->isVisibleTo(this))
        return Mode::Inline;
    if (inTagPanel->isVisibleTo(this))
        return Mode::InTag;
    return Mode::None;
}

QStringList StyleSheetEditorDialog::boxValues() const
{
    QStringList values;
    for (const QComboBox* box : propertyCombos)
        values << box->currentText();
    return values;
}

void StyleSheetEditorDialog::loadBoxes(const QStringList& values)
{
    // The flag stops onPropertyChanged, fired by each setEditText, from writing the loaded values
    // back. values.value(i) gives "" past the end, so an empty list clears every box.
    m_loadingBoxes = true;
    for (int i = 0; i < propertyCombos.size(); ++i)
        propertyCombos[i]->setEditText(values.value(i));
    m_loadingBoxes = false;
}

void StyleSheetEditorDialog::onPropertyChanged(int index)
{
    // Only full mode stores values per element; inline and in-tag modes read the boxes directly at
    // OK.
    if (m_loadingBoxes || index < 0 || index >= propertyCombos.size() || mode() != Mode::Full)
        return;
    QComboBox* box = propertyCombos[index];
    const int row = elementsList->currentRow();
    // With no element selected there is no row to store into, so the box is emptied; that
    // setEditText re-enters here with empty text and returns.
    if (row < 0) {
        if (!box->currentText().isEmpty())
            box->setEditText(QString());
        return;
    }
    StyleTable().setValue(row, index, box->currentText());
}

void StyleSheetEditorDialog::onElementsListChanged()
{
    const int row = elementsList->currentRow();
    if (row >= 0)
        loadBoxes(StyleTable().row(row));
}

void StyleSheetEditorDialog::onAddTagClicked()
{
    // An empty name is ignored; a repeated name is accepted. The new element takes whatever the
    // StyleTable row at its position holds.
    if (addTagEdit->text().isEmpty())
        return;
    elementsList->addItem(addTagEdit->text());
    addTagEdit->clear();
}

void StyleSheetEditorDialog::onRemoveElementClicked()
{
    const int position = elementsList->currentRow();
    if (position < 0)
        return;
    {
        // A list box that loses its selected entry is left with none selected;
        // Qt would move the selection to a neighbour.
        const QSignalBlocker quiet(elementsList);
        delete elementsList->takeItem(position);
        elementsList->setCurrentRow(-1);
    }
    // Later rows move up so every remaining element keeps its values; the boxes are then emptied
    // to match the empty selection.
    StyleTable().removeRow(position);
    loadBoxes(QStringList());
}

void StyleSheetEditorDialog::onColorButtonClicked(int property)
{
    if (!StyleCatalogue::colorButtonProperties().contains(property))
        return;
    // Nothing happens on cancel; a chosen colour goes into the box, and editTextChanged then
    // stores it through onPropertyChanged.
    if (const std::optional<QString> html = dialogs::pickColorFrom(m_lastColor))
        propertyCombos[property]->setEditText(*html);
}

void StyleSheetEditorDialog::onOkClicked()
{
    DocumentWindow* form = activeDocument();
    switch (mode()) {
    case Mode::Full: {
        FullStyleFields fields;
        fields.withStyleTags = withStyleTagsRadio->isChecked();
        for (int r = 0; r < elementsList->count(); ++r)
            fields.rules << StyleRule{elementsList->item(r)->text(), StyleTable().row(r)};
        // Each element's rule takes its StyleTable row by list position; the table is cleared only
        // after the text is built, so the next opening starts empty.
        const QString text = generateFullStyleSheet(fields);
        accept();
        StyleTable().clear();
        dialogs::insertIntoActiveDocument(text);
        break;
    }
    case Mode::Inline: {
        InlineStyleFields fields;
        fields.element = inlineElementEdit->text();
        fields.values = boxValues();
        // An element the document type declares EMPTY gets a self-closing tag and no selection.
        fields.emptyElement = keystrokes::isEmptyElement(fields.element);
        if (!fields.emptyElement && form)
            fields.selection = form->sourceEditor->SelText();
        dialogs::acceptAndInsert(this, generateInlineStyle(fields));
        break;
    }
    case Mode::InTag: {
        const QString text = generateInTagStyle({boxValues()});
        accept();
        // The dialog is accepted even with no document to write into; the text is then dropped.
        if (!form)
            return;
        dialogs::writeIntoDocument(*form, text);
        form->sourceEditor->setFocus();
        break;
    }
    // No visible panel: OK only closes.
    case Mode::None:
        accept();
        break;
    }
}

void StyleSheetEditorDialog::onCancelClicked()
{
    // Cancel discards every stored full-sheet value; closing the window any other way keeps them.
    StyleTable().clear();
    reject();
}
