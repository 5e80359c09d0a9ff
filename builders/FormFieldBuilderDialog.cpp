/*
 * Builds the form input window and turns its state into an InputFields. Twelve type radio buttons
 * sit on the left; on the right the common boxes stay visible above type panels placed in one grid
 * cell, of which showPanel leaves one shown, several types sharing a panel. Each radio's toggled
 * signal runs that type's handler only when the radio turns on. The listbox panel edits a
 * two-column option grid through one line box that mirrors the clicked cell. fields() reads the
 * checked type and every box, shown or hidden, which OK passes to generateInput; done re-enables
 * the main window.
 */
#include "builders/FormFieldBuilderDialog.h"

#include "dialogs/ElementDialogParts.h"
#include "platform/FlexGrid.h"
#include "platform/PlainTextBoxText.h"
#include "platform/RichEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FormFieldBuilderDialog::FormFieldBuilderDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form Input"));
    auto* outer = new QHBoxLayout(this);

    auto* types = new QGroupBox(QStringLiteral("Field Type"), this);
    auto* typeColumn = new QVBoxLayout(types);
    // Each radio is made a child of the group box and appended to its column, so the order of the
    // calls below is the order on screen; an & marks the letter of its keyboard shortcut.
    const auto option = [&](const char* caption) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), types);
        typeColumn->addWidget(button);
        return button;
    };
    // All twelve radios share the group box as parent, so Qt's auto-exclusivity keeps at most one
    // checked; Button and File Search have no shortcut letter.
    buttonTypeRadio = option("Button");
    checkboxTypeRadio = option("&Checkbox");
    fileSearchTypeRadio = option("File Search");
    hiddenTypeRadio = option("&Hidden");
    imageTypeRadio = option("&Image");
    listboxTypeRadio = option("&Listbox");
    passwordTypeRadio = option("&Password");
    radioTypeRadio = option("&Radio");
    resetTypeRadio = option("R&eset");
    submitTypeRadio = option("&Submit");
    textTypeRadio = option("&Text");
    textboxTypeRadio = option("Textbo&x");
    typeColumn->addStretch();
    outer->addWidget(types);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);

    commonPanel = new QWidget(this);
    auto* commonForm = new QFormLayout(commonPanel);
    nameEdit = dialogs::addBox(commonForm, "Name");
    idEdit = dialogs::addBox(commonForm, "ID");
    classEdit = dialogs::addBox(commonForm, "Class");
    titleEdit = dialogs::addBox(commonForm, "Title");
    accessKeyEdit = dialogs::addBox(commonForm, "Accesskey");
    disabledCheck = new QCheckBox(QStringLiteral("Input Disabled"));
    commonForm->addRow(disabledCheck);
    right->addWidget(commonPanel);

    // The type panels share one cell, so the window keeps its size as the
    // type changes.
    auto* panelArea = new QWidget(this);
    auto* stack = new QGridLayout(panelArea);
    stack->setContentsMargins(0, 0, 0, 0);
    // Every type page goes into cell 0,0 of the same grid, aligned to the top, so whichever page
    // is shown sits at the same place below the common fields.
    const auto panel = [&] {
        auto* page = new QWidget(panelArea);
        stack->addWidget(page, 0, 0, Qt::AlignTop);
        return page;
    };

    checkboxPanel = panel();
    {
        auto* form = new QFormLayout(checkboxPanel);
        checkboxValueEdit = dialogs::addBox(form, "Value");
        checkedCheck = new QCheckBox(QStringLiteral("Checked"));
        form->addRow(checkedCheck);
    }
    hiddenPanel = panel();
    hiddenValueEdit = dialogs::addBox(new QFormLayout(hiddenPanel), "Value");
    imagePanel = panel();
    {
        auto* form = new QFormLayout(imagePanel);
        imageAlignCombo =
            dialogs::editableList({QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM")});
        form->addRow(QStringLiteral("Alignment"), imageAlignCombo);
        imageSourceEdit = dialogs::addBox(form, "Image Source");
    }
    listboxPanel = panel();
    {
        auto* column = new QVBoxLayout(listboxPanel);
        auto* form = new QFormLayout;
        listSizeCombo = dialogs::editableList(dialogs::numberItems(1, 10));
        listSizeCombo->setCurrentText(QStringLiteral("1"));
        form->addRow(QStringLiteral("Size"), listSizeCombo);
        multipleCheck = new QCheckBox(QStringLiteral("Allow Multiple Selections"));
        form->addRow(multipleCheck);
        column->addLayout(form);
        // One line box edits whichever grid cell is current: onOptionsGridClicked copies the cell
        // into it and onOptionCellEditChanged writes each change back. Return stays in the box
        // instead of pressing a window button.
        optionCellEdit = new QLineEdit(listboxPanel);
        dialogs::keepReturnInBox(optionCellEdit);
        column->addWidget(optionCellEdit);
        auto* headings = new QHBoxLayout;
        // The stretch factors split the heading row in the ratio 2500 to 1600, giving Text
        // Displayed the wider share.
        headings->addWidget(new QLabel(QStringLiteral("Text Displayed"), listboxPanel), 2500);
        headings->addWidget(new QLabel(QStringLiteral("Value"), listboxPanel), 1600);
        column->addLayout(headings);
        optionsGrid = new platform::FlexGrid(listboxPanel);
        column->addWidget(optionsGrid);
        auto* rowButtons = new QHBoxLayout;
        addOptionButton = new QPushButton(QStringLiteral("+"), listboxPanel);
        removeOptionButton = new QPushButton(QStringLiteral("-"), listboxPanel);
        rowButtons->addWidget(addOptionButton);
        rowButtons->addWidget(removeOptionButton);
        rowButtons->addStretch();
        column->addLayout(rowButtons);
    }
    radioPanel = panel();
    {
        auto* form = new QFormLayout(radioPanel);
        radioTextEdit = dialogs::addBox(form, "Text Displayed");
        radioValueEdit = dialogs::addBox(form, "Value");
    }
    buttonPanel = panel();
    buttonLabelEdit = dialogs::addBox(new QFormLayout(buttonPanel), "Button Label");
    textPanel = panel();
    {
        auto* form = new QFormLayout(textPanel);
        textWidthEdit = dialogs::addBox(form, "Width (In Spaces)");
        // The labels of these two rows are kept as members so File Search can hide each row whole,
        // label and box.
        maxLengthLabel = new QLabel(QStringLiteral("Maximum Length"));
        maxLengthEdit = new QLineEdit;
        form->addRow(maxLengthLabel, maxLengthEdit);
        textValueLabel = new QLabel(QStringLiteral("Value"));
        textValueEdit = new QLineEdit;
        form->addRow(textValueLabel, textValueEdit);
    }
    textboxPanel = panel();
    {
        auto* form = new QFormLayout(textboxPanel);
        textboxWidthEdit = dialogs::addBox(form, "Width (In Characters)");
        textboxHeightEdit = dialogs::addBox(form, "Height (In Characters)");
        textboxValueEdit = new QPlainTextEdit;
        textboxValueEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        form->addRow(QStringLiteral("Value"), textboxValueEdit);
    }
    right->addWidget(panelArea);
    right->addStretch();

    right->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    // Each type radio paired with its handler. toggled fires both for the radio turning on and for
    // the one turning off, so the lambda runs a handler only for on, and the newly chosen type's
    // panel is the one left shown.
    const std::pair<QRadioButton*, void (FormFieldBuilderDialog::*)()> handlers[] = {
        {checkboxTypeRadio, &FormFieldBuilderDialog::onCheckboxTypeClicked},
        {hiddenTypeRadio, &FormFieldBuilderDialog::onHiddenTypeClicked},
        {imageTypeRadio, &FormFieldBuilderDialog::onImageTypeClicked},
        {passwordTypeRadio, &FormFieldBuilderDialog::onPasswordTypeClicked},
        {radioTypeRadio, &FormFieldBuilderDialog::onRadioTypeClicked},
        {resetTypeRadio, &FormFieldBuilderDialog::onResetTypeClicked},
        {submitTypeRadio, &FormFieldBuilderDialog::onSubmitTypeClicked},
        {textTypeRadio, &FormFieldBuilderDialog::onTextTypeClicked},
        {textboxTypeRadio, &FormFieldBuilderDialog::onTextboxTypeClicked},
        {listboxTypeRadio, &FormFieldBuilderDialog::onListboxTypeClicked},
        {buttonTypeRadio, &FormFieldBuilderDialog::onButtonTypeClicked},
        {fileSearchTypeRadio, &FormFieldBuilderDialog::onFileSearchTypeClicked},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool on) {
            if (on)
                (this->*handler)();
        });
    connect(accessKeyEdit, &QLineEdit::textChanged, this, &FormFieldBuilderDialog::onAccessKeyChanged);
    connect(optionsGrid, &platform::FlexGrid::Click, this, &FormFieldBuilderDialog::onOptionsGridClicked);
    connect(optionCellEdit, &QLineEdit::textChanged, this, &FormFieldBuilderDialog::onOptionCellEditChanged);
    connect(addOptionButton, &QPushButton::clicked, this, &FormFieldBuilderDialog::onAddOptionClicked);
    connect(removeOptionButton, &QPushButton::clicked, this, &FormFieldBuilderDialog::onRemoveOptionClicked);
    connect(okButton, &QPushButton::clicked, this, &FormFieldBuilderDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &FormFieldBuilderDialog::onCancelClicked);

    // Runs after the connections: checking the Button radio there emits toggled(true), which
    // already runs onButtonTypeClicked, and its own showPanel call shows the same panel.
    loadInitialState();
}

void FormFieldBuilderDialog::loadInitialState()
{
    buttonTypeRadio->setChecked(true);
    showPanel(buttonPanel);
    // The option grid has no fixed row or column: each row is an option, column 0 its displayed
    // text and column 1 its value. It starts with one empty option and the current cell at 0,0, so
    // typing into the line box before any click fills the first option's text. 4100 / 15 is
    // integer division, a fixed width of 273 pixels.
    optionsGrid->setFixedRows(0);
    optionsGrid->setFixedCols(0);
    optionsGrid->setRows(1);
    optionsGrid->setCols(2);
    optionsGrid->setColWidth(0, 2500);
    optionsGrid->setColWidth(1, 1270);
    optionsGrid->setFixedWidth(4100 / 15);
    optionsGrid->setRow(0);
    optionsGrid->setCol(0);
}

// Hides every type panel and shows again the four Maximum Length and Value widgets that File
// Search hides; without this, choosing Text or Password after File Search would leave those rows
// missing.
void FormFieldBuilderDialog::HideAll()
{
    for (QWidget* panel :
         {checkboxPanel, hiddenPanel, imagePanel, listboxPanel, radioPanel, buttonPanel, textPanel, textboxPanel})
        panel->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{maxLengthLabel, maxLengthEdit, textValueLabel, textValueEdit})
        w->show();
}

void FormFieldBuilderDialog::showPanel(QWidget* panel)
{
    // HideAll runs first so that only `panel` is shown afterwards, even when the same panel is
    // asked for twice.
    HideAll();
    panel->show();
}

void FormFieldBuilderDialog::onCheckboxTypeClicked() { showPanel(checkboxPanel); }
void FormFieldBuilderDialog::onHiddenTypeClicked() { showPanel(hiddenPanel); }
void FormFieldBuilderDialog::onImageTypeClicked() { showPanel(imagePanel); }
void FormFieldBuilderDialog::onPasswordTypeClicked() { showPanel(textPanel); }
void FormFieldBuilderDialog::onRadioTypeClicked() { showPanel(radioPanel); }
void FormFieldBuilderDialog::onResetTypeClicked() { showPanel(buttonPanel); }
void FormFieldBuilderDialog::onSubmitTypeClicked() { showPanel(buttonPanel); }
void FormFieldBuilderDialog::onTextTypeClicked() { showPanel(textPanel); }
void FormFieldBuilderDialog::onTextboxTypeClicked() { showPanel(textboxPanel); }
void FormFieldBuilderDialog::onListboxTypeClicked() { showPanel(listboxPanel); }
void FormFieldBuilderDialog::onButtonTypeClicked() { showPanel(buttonPanel); }

// File Search shares the text panel but keeps only its width row; the hiding must follow
// showPanel, since HideAll inside it shows these four widgets again.
void FormFieldBuilderDialog::onFileSearchTypeClicked()
{
    showPanel(textPanel);
    for (QWidget* w : std::initializer_list<QWidget*>{maxLengthLabel, maxLengthEdit, textValueLabel, textValueEdit})
        w->hide();
}

// Cuts the access key box down to its first character. setText below emits textChanged again,
// which re-enters here with text no longer than keep and returns, ending the recursion. For
// example typing b after a gives "ab": keep is 1, and the box becomes "a" with the cursor after
// it. An empty box returns too, since 0 is no more than 1.
void FormFieldBuilderDialog::onAccessKeyChanged()
{
    const QString text = accessKeyEdit->text();
    // A key is one character: a character outside the BMP is two code units
    // here, and cutting between them would leave half a character.
    const int keep = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    if (text.size() <= keep)
        return;
    accessKeyEdit->setText(text.left(keep));
    accessKeyEdit->setCursorPosition(keep);
}

// Copies the clicked cell into the line box and selects it so typing replaces it. That setText
// fires onOptionCellEditChanged, which writes the same text back into the cell, leaving the grid
// unchanged.
void FormFieldBuilderDialog::onOptionsGridClicked()
{
    optionCellEdit->setText(optionsGrid->CellText());
    optionCellEdit->setFocus();
    optionCellEdit->selectAll();
}

// Writes into the grid's current cell, which a click sets and which starts at 0,0.
void FormFieldBuilderDialog::onOptionCellEditChanged() { optionsGrid->setCellText(optionCellEdit->text()); }

// Appends an empty option row at the bottom.
void FormFieldBuilderDialog::onAddOptionClicked() { optionsGrid->setRows(optionsGrid->Rows() + 1); }

void FormFieldBuilderDialog::onRemoveOptionClicked()
{
    // One option row is kept at least; the last row is dropped, not the one holding the current
    // cell.
    if (optionsGrid->Rows() >= 2)
        optionsGrid->setRows(optionsGrid->Rows() - 1);
}

InputFields FormFieldBuilderDialog::fields() const
{
    using T = InputFields::Type;
    InputFields f;
    const std::pair<QRadioButton*, T> types[] = {
        {buttonTypeRadio, T::Button}, {checkboxTypeRadio, T::Checkbox}, {fileSearchTypeRadio, T::FileSearch},
        {hiddenTypeRadio, T::Hidden}, {imageTypeRadio, T::Image}, {listboxTypeRadio, T::Listbox},
        {passwordTypeRadio, T::Password}, {radioTypeRadio, T::Radio}, {resetTypeRadio, T::Reset},
        {submitTypeRadio, T::Submit}, {textTypeRadio, T::Text}, {textboxTypeRadio, T::Textbox},
    };
    // The last checked radio in table order wins; with auto-exclusivity at most one is checked,
    // and Button is checked from the start.
    for (const auto& [button, type] : types)
        if (button->isChecked())
            f.type = type;

    f.name = nameEdit->text();
    f.id = idEdit->text();
    f.className = classEdit->text();
    f.title = titleEdit->text();
    f.accessKey = accessKeyEdit->text();
    f.disabled = disabledCheck->isChecked();

    // Every type panel is read, whichever type is chosen, so values left in hidden panels reach
    // the generator too.
    f.checkboxValue = checkboxValueEdit->text();
    f.checked = checkedCheck->isChecked();
    f.hiddenValue = hiddenValueEdit->text();
    f.imageAlign = imageAlignCombo->currentText();
    f.imageSource = imageSourceEdit->text();
    f.listSize = listSizeCombo->currentText();
    f.multiple = multipleCheck->isChecked();
    // Each grid row becomes one option of text and value, in grid order, empty rows included.
    for (int r = 0; r < optionsGrid->Rows(); ++r)
        f.options.append({optionsGrid->TextMatrix(r, 0), optionsGrid->TextMatrix(r, 1)});
    f.radioText = radioTextEdit->text();
    f.radioValue = radioValueEdit->text();
    f.buttonLabel = buttonLabelEdit->text();
    f.width = textWidthEdit->text();
    f.maxLength = maxLengthEdit->text();
    f.textValue = textValueEdit->text();
    f.cols = textboxWidthEdit->text();
    f.rows = textboxHeightEdit->text();
    // The box's own line breaks become the document's.
    f.textboxValue = platform::plainTextBoxText(*textboxValueEdit);
    return f;
}

void FormFieldBuilderDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateInput(fields()));
}

void FormFieldBuilderDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }

void FormFieldBuilderDialog::done(int result)
{
    // The base class ends the dialog first; the main window is then enabled again whatever the
    // result.
    QDialog::done(result);
    dialogs::enableMainWindow();
}
