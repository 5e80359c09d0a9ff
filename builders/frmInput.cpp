/*
 * Builds one form input element of the type chosen among twelve radio buttons. Each radio, when it
 * turns on, shows the one panel of settings its type uses; the panels are stacked in a single grid
 * cell and only one is visible at a time, with Password, Text and File Search sharing one panel
 * and Button, Reset and Submit another. The shared Name, ID, Class, Title, Accesskey and Disabled
 * settings sit above them. fields() reads every control, whatever the type, into an InputFields
 * record and generateInput decides what to use; a listbox's options come from the FlexGrid rows,
 * whose current cell is edited through txtChange.
 */
#include "builders/frmInput.h"

#include "dialogs/ElementDialogParts.h"
#include "platform/FlexGrid.h"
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

frmInput::frmInput(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form Input"));
    auto* outer = new QHBoxLayout(this);

    auto* types = new QGroupBox(QStringLiteral("Field Type"), this);
    auto* typeColumn = new QVBoxLayout(types);
    // Buttons are stacked top down in the order made here; all share the group box, so checking
    // one unchecks the rest.
    const auto option = [&](const char* caption) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), types);
        typeColumn->addWidget(button);
        return button;
    };
    Option11 = option("Button");
    Option1 = option("&Checkbox");
    Option12 = option("File Search");
    Option2 = option("&Hidden");
    Option3 = option("&Image");
    Option10 = option("&Listbox");
    Option4 = option("&Password");
    Option5 = option("&Radio");
    Option6 = option("R&eset");
    Option7 = option("&Submit");
    Option8 = option("&Text");
    Option9 = option("Textbo&x");
    typeColumn->addStretch();
    outer->addWidget(types);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);

    Picture10 = new QWidget(this);
    auto* commonForm = new QFormLayout(Picture10);
    txtName = dialogs::addBox(commonForm, "Name");
    txtID = dialogs::addBox(commonForm, "ID");
    txtClass = dialogs::addBox(commonForm, "Class");
    txtTitle = dialogs::addBox(commonForm, "Title");
    txtAccess = dialogs::addBox(commonForm, "Accesskey");
    chkDisabled = new QCheckBox(QStringLiteral("Input Disabled"));
    commonForm->addRow(chkDisabled);
    right->addWidget(Picture10);

    // The type panels share one cell, so the window keeps its size as the
    // type changes.
    auto* panelArea = new QWidget(this);
    auto* stack = new QGridLayout(panelArea);
    stack->setContentsMargins(0, 0, 0, 0);
    // Each panel goes into the same cell 0,0, held to the top so a short panel does not centre in
    // the space of a tall one.
    const auto panel = [&] {
        auto* page = new QWidget(panelArea);
        stack->addWidget(page, 0, 0, Qt::AlignTop);
        return page;
    };

    Picture1 = panel();
    {
        auto* form = new QFormLayout(Picture1);
        Text2 = dialogs::addBox(form, "Value");
        Check1 = new QCheckBox(QStringLiteral("Checked"));
        form->addRow(Check1);
    }
    Picture2 = panel();
    Text4 = dialogs::addBox(new QFormLayout(Picture2), "Value");
    Picture3 = panel();
    {
        auto* form = new QFormLayout(Picture3);
        Combo1 = dialogs::editableList({QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM")});
        form->addRow(QStringLiteral("Alignment"), Combo1);
        Text6 = dialogs::addBox(form, "Image Source");
    }
    Picture4 = panel();
    {
        auto* column = new QVBoxLayout(Picture4);
        auto* form = new QFormLayout;
        // Size choices come from dialogs::numberItems(1, 10), with 1 shown at the start.
        cboListSize = dialogs::editableList(dialogs::numberItems(1, 10));
        cboListSize->setCurrentText(QStringLiteral("1"));
        form->addRow(QStringLiteral("Size"), cboListSize);
        chkMultiple = new QCheckBox(QStringLiteral("Allow Multiple Selections"));
        form->addRow(chkMultiple);
        column->addLayout(form);
        txtChange = new QLineEdit(Picture4);
        column->addWidget(txtChange);
        auto* headings = new QHBoxLayout;
        // The stretch factors 2500 and 1600 share the heading row's width between the two labels.
        headings->addWidget(new QLabel(QStringLiteral("Text Displayed"), Picture4), 2500);
        headings->addWidget(new QLabel(QStringLiteral("Value"), Picture4), 1600);
        column->addLayout(headings);
        Grid1 = new platform::FlexGrid(Picture4);
        column->addWidget(Grid1);
        auto* rowButtons = new QHBoxLayout;
        cmdListPlus = new QPushButton(QStringLiteral("+"), Picture4);
        cmdListMinus = new QPushButton(QStringLiteral("-"), Picture4);
        rowButtons->addWidget(cmdListPlus);
        rowButtons->addWidget(cmdListMinus);
        rowButtons->addStretch();
        column->addLayout(rowButtons);
    }
    Picture5 = panel();
    {
        auto* form = new QFormLayout(Picture5);
        Text13 = dialogs::addBox(form, "Text Displayed");
        Text12 = dialogs::addBox(form, "Value");
    }
    Picture6 = panel();
    Text15 = dialogs::addBox(new QFormLayout(Picture6), "Button Label");
    Picture8 = panel();
    {
        auto* form = new QFormLayout(Picture8);
        Text19 = dialogs::addBox(form, "Width (In Spaces)");
        Label21 = new QLabel(QStringLiteral("Maximum Length"));
        Text20 = new QLineEdit;
        form->addRow(Label21, Text20);
        Label22 = new QLabel(QStringLiteral("Value"));
        Text21 = new QLineEdit;
        form->addRow(Label22, Text21);
    }
    Picture9 = panel();
    {
        auto* form = new QFormLayout(Picture9);
        Text23 = dialogs::addBox(form, "Width (In Characters)");
        Text24 = dialogs::addBox(form, "Height (In Characters)");
        Text26 = new QPlainTextEdit;
        Text26->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        form->addRow(QStringLiteral("Value"), Text26);
    }
    right->addWidget(panelArea);
    right->addStretch();

    right->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    const std::pair<QRadioButton*, void (frmInput::*)()> handlers[] = {
        {Option1, &frmInput::Option1_Click},   {Option2, &frmInput::Option2_Click},
        {Option3, &frmInput::Option3_Click},   {Option4, &frmInput::Option4_Click},
        {Option5, &frmInput::Option5_Click},   {Option6, &frmInput::Option6_Click},
        {Option7, &frmInput::Option7_Click},   {Option8, &frmInput::Option8_Click},
        {Option9, &frmInput::Option9_Click},   {Option10, &frmInput::Option10_Click},
        {Option11, &frmInput::Option11_Click}, {Option12, &frmInput::Option12_Click},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool on) {
            if (on)
                (this->*handler)();
        });
    connect(txtAccess, &QLineEdit::textChanged, this, &frmInput::txtAccess_Change);
    connect(Grid1, &platform::FlexGrid::Click, this, &frmInput::Grid1_Click);
    connect(txtChange, &QLineEdit::textChanged, this, &frmInput::txtChange_Change);
    connect(cmdListPlus, &QPushButton::clicked, this, &frmInput::cmdListPlus_Click);
    connect(cmdListMinus, &QPushButton::clicked, this, &frmInput::cmdListMinus_Click);
    connect(Command1, &QPushButton::clicked, this, &frmInput::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInput::Command2_Click);

    // Form_Load runs after the connections, so checking Option11 there already goes through its
    // handler.
    Form_Load();
}

void frmInput::Form_Load()
{
    Option11->setChecked(true);
    showPanel(Picture6);
    // The grid starts as one editable row of two columns, text and value, with no fixed header row
    // or column.
    Grid1->setFixedRows(0);
    Grid1->setFixedCols(0);
    Grid1->setRows(1);
    Grid1->setCols(2);
    Grid1->setColWidth(0, 2500);
    Grid1->setColWidth(1, 1270);
    // Integer division: 4100 / 15 gives 273 pixels.
    Grid1->setFixedWidth(4100 / 15);
    Grid1->setRow(0);
    Grid1->setCol(0);
}

void frmInput::HideAll()
{
    // HideAll also shows the four maximum length and value controls again, so leaving File Search
    // brings them back in Picture8.
    for (QWidget* panel : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture8, Picture9})
        panel->hide();
    // The list's type is spelt out because a braced list of QLabel and QLineEdit pointers cannot
    // be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Label21, Text20, Label22, Text21})
        w->show();
}

void frmInput::showPanel(QWidget* panel)
{
    HideAll();
    panel->show();
}

void frmInput::Option1_Click() { showPanel(Picture1); }
void frmInput::Option2_Click() { showPanel(Picture2); }
void frmInput::Option3_Click() { showPanel(Picture3); }
// Password and Text share Picture8; Reset, Submit and Button share Picture6.
void frmInput::Option4_Click() { showPanel(Picture8); }
void frmInput::Option5_Click() { showPanel(Picture5); }
void frmInput::Option6_Click() { showPanel(Picture6); }
void frmInput::Option7_Click() { showPanel(Picture6); }
void frmInput::Option8_Click() { showPanel(Picture8); }
void frmInput::Option9_Click() { showPanel(Picture9); }
void frmInput::Option10_Click() { showPanel(Picture4); }
void frmInput::Option11_Click() { showPanel(Picture6); }

void frmInput::Option12_Click()
{
    // File Search shows Picture8 with only its width box; the length and value controls are hidden
    // after showPanel, which would otherwise show them.
    showPanel(Picture8);
    for (QWidget* w : std::initializer_list<QWidget*>{Label21, Text20, Label22, Text21})
        w->hide();
}

void frmInput::txtAccess_Change()
{
    const QString text = txtAccess->text();
    // A key is one character: a character outside the BMP is two code units
    // here, and cutting between them would leave half a character.
    const int keep = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    // Text already within one character returns here, which also ends the second textChanged call
    // caused by setText below. For example, "ab" is cut to "a", and then "a" returns.
    if (text.size() <= keep)
        return;
    txtAccess->setText(text.left(keep));
    txtAccess->setCursorPosition(keep);
}

void frmInput::Grid1_Click()
{
    // The current cell's text goes into the edit box, selected so that typing replaces it;
    // txtChange_Change then writes every edit straight back to that cell.
    txtChange->setText(Grid1->CellText());
    txtChange->setFocus();
    txtChange->selectAll();
}

void frmInput::txtChange_Change() { Grid1->setCellText(txtChange->text()); }

void frmInput::cmdListPlus_Click() { Grid1->setRows(Grid1->Rows() + 1); }

void frmInput::cmdListMinus_Click()
{
    // Removal stops at one row.
    if (Grid1->Rows() >= 2)
        Grid1->setRows(Grid1->Rows() - 1);
}

InputFields frmInput::fields() const
{
    using T = InputFields::Type;
    InputFields f;
    const std::pair<QRadioButton*, T> types[] = {
        {Option11, T::Button}, {Option1, T::Checkbox}, {Option12, T::FileSearch}, {Option2, T::Hidden},
        {Option3, T::Image},   {Option10, T::Listbox}, {Option4, T::Password},    {Option5, T::Radio},
        {Option6, T::Reset},   {Option7, T::Submit},   {Option8, T::Text},        {Option9, T::Textbox},
    };
    // The radios are exclusive, so at most one matches; with none checked f.type is left as
    // InputFields sets it.
    for (const auto& [button, type] : types)
        if (button->isChecked())
            f.type = type;

    // Every control is read whatever the type; generateInput picks the values that type uses.
    f.name = txtName->text();
    f.id = txtID->text();
    f.className = txtClass->text();
    f.title = txtTitle->text();
    f.accessKey = txtAccess->text();
    f.disabled = chkDisabled->isChecked();

    f.checkboxValue = Text2->text();
    f.checked = Check1->isChecked();
    f.hiddenValue = Text4->text();
    f.imageAlign = Combo1->currentText();
    f.imageSource = Text6->text();
    f.listSize = cboListSize->currentText();
    f.multiple = chkMultiple->isChecked();
    // Every grid row, empty ones included, becomes a text and value pair in row order.
    for (int r = 0; r < Grid1->Rows(); ++r)
        f.options.append({Grid1->TextMatrix(r, 0), Grid1->TextMatrix(r, 1)});
    f.radioText = Text13->text();
    f.radioValue = Text12->text();
    f.buttonLabel = Text15->text();
    f.width = Text19->text();
    f.maxLength = Text20->text();
    f.textValue = Text21->text();
    f.cols = Text23->text();
    f.rows = Text24->text();
    // The box's own line breaks become the document's.
    f.textboxValue = Text26->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return f;
}

void frmInput::Command1_Click()
{
    dialogs::acceptAndInsert(this, generateInput(fields()));
}

void frmInput::Command2_Click() { dialogs::rejectAndFocusEditor(this); }

void frmInput::done(int result)
{
    // Accepting and rejecting both pass through done, so the main window is re-enabled on either
    // path.
    QDialog::done(result);
    dialogs::enableMainWindow();
}
