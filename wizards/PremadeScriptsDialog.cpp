/*
 * Hosts eight tab pages, each gathering the inputs for one generated script, and hands the chosen
 * script to dialogs::acceptAndInsert. A QTabBar drives the pages made by dialogs::stackedPages:
 * the constructor builds every page's widgets, and onPageTabChanged shows the page at the tab's
 * index. Each OK handler reads its page's widgets into a fields struct, checks it where a check
 * exists, and passes the struct to a generate function whose text closeAndInsert hands on. The
 * Random Text and Linkbox pages edit a FlexGrid through a floating text box managed by a
 * GridEditor.
 */
#include "wizards/PremadeScriptsDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditor.h"
#include "platform/RichEditor.h"
#include "platform/Twips.h"
#include "wizards/ScriptSnippets.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <iterator>

namespace {

QPushButton* button(QWidget* page, const char* caption)
{
    return new QPushButton(QString::fromUtf8(caption), page);
}

// Truncating division by platform::TwipsPerPixel, so any remainder under one pixel is dropped.
int pixels(int twips) { return twips / platform::TwipsPerPixel; }

// A grid and the text box that floats over its current cell share this
// area; the box stays out of the layout so it can sit on top.
QWidget* gridArea(QWidget* page, platform::FlexGrid*& grid, QPlainTextEdit*& editor)
{
    auto* area = new QWidget(page);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    grid = new platform::FlexGrid(area);
    layout->addWidget(grid);
    editor = new QPlainTextEdit(area);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden until a grid handler places and opens it over a cell.
    editor->hide();
    return area;
}

// A grid of text rows as the wizard starts it: no fixed rows or columns.
void shapeGrid(platform::FlexGrid* grid, int rows, int cols)
{
    // Row and Col are set after the sizes, making the first cell current, which exists for any
    // shape with at least one row and column.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setRow(0);
    grid->setCol(0);
}

} // namespace

PremadeScriptsDialog::PremadeScriptsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Premade Scripts"));
    auto* outer = new QVBoxLayout(this);

    pageTabBar = new QTabBar(this);
    // Tab captions, in the same order as inTabOrder below, since tab index i shows pages[i].
    for (const char* caption : {"Premade Scripts", "Popup Image", "Random Background Color IVB Script)",
                                "Random Text (VB Script)", "Linkbox", "Scrolling Status Bar Message",
                                "Image Rollover Link", "Changing Background"})
        pageTabBar->addTab(QString::fromUtf8(caption));
    pageTabBar->setExpanding(false);
    outer->addWidget(pageTabBar);

    QWidget** inTabOrder[] = {&premadeScriptsPage, &popupImagePage, &randomBackgroundPage, &randomTextPage,
                              &linkBoxPage, &scrollingMessagePage, &rolloverPage, &changingBackgroundPage};
    outer->addWidget(dialogs::stackedPages(this, int(std::size(inTabOrder)), pages));
    // The build functions below use these members as parents, so they are filled first.
    for (qsizetype i = 0; i < pages.size(); ++i)
        *inTabOrder[i] = pages[i];

    buildSnippetPage();
    buildPopupImagePage();
    buildRandomBackgroundPage();
    buildRandomTextPage();
    buildLinkBoxPage();
    buildScrollingMessagePage();
    buildRolloverPage();
    buildChangingBackgroundPage();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);

    connect(pageTabBar, &QTabBar::currentChanged, this, &PremadeScriptsDialog::onPageTabChanged);
    connect(cancelButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onCancelClicked);

    // Only the first page shows at start, matching the tab bar's initial current tab.
    dialogs::showOnlyPage(pages, 0);
    // Column widths are set last, once both grids exist.
    sizeGridColumns();
}

PremadeScriptsDialog::~PremadeScriptsDialog() = default;

void PremadeScriptsDialog::buildSnippetPage()
{
    auto* layout = new QGridLayout(premadeScriptsPage);
    layout->addWidget(new QLabel(QStringLiteral("JavaScript"), premadeScriptsPage), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("VBScript"), premadeScriptsPage), 0, 1);
    javaScriptList = new QListWidget(premadeScriptsPage);
    javaScriptList->addItems(javaScriptSnippetNames());
    vbScriptList = new QListWidget(premadeScriptsPage);
    vbScriptList->addItems(vbScriptSnippetNames());
    // Tall enough for the whole JavaScript list without scrolling.
    for (QListWidget* list : {javaScriptList, vbScriptList})
        list->setMinimumHeight(list->sizeHintForRow(0) * int(javaScriptSnippetNames().size()) +
                               2 * list->frameWidth() + 4);
    layout->addWidget(javaScriptList, 1, 0);
    layout->addWidget(vbScriptList, 1, 1);
    // The lambdas drop the clicked item; the handlers read currentItem instead.
    connect(javaScriptList, &QListWidget::itemDoubleClicked, this, [this] { onJavaScriptListDoubleClicked(); });
    connect(vbScriptList, &QListWidget::itemDoubleClicked, this, [this] { onVbScriptListDoubleClicked(); });
}

void PremadeScriptsDialog::buildPopupImagePage()
{
    auto* layout = new QHBoxLayout(popupImagePage);
    auto* form = new QFormLayout;
    // Defaults: ID "Popup1" and beginning width 2; the ending width stays empty until Find reads a
    // picture's width.
    popupIdEdit = dialogs::addBox(form, "ID", "Popup1");
    popupImageEdit = dialogs::addBox(form, "Image");
    popupBeginWidthEdit = dialogs::addBox(form, "Beginning Width (Pixels)", "2");
    popupEndWidthEdit = dialogs::addBox(form, "Ending Width      (Pixels)");
    popupFindButton = button(popupImagePage, "&Find");
    popupOkButton = button(popupImagePage, "&OK");
    form->addRow(popupFindButton);
    form->addRow(popupOkButton);
    layout->addLayout(form);
    popupPreviewLabel = new QLabel(popupImagePage);
    popupPreviewLabel->setMinimumSize(120, 120);
    popupPreviewLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(popupPreviewLabel);
    connect(popupFindButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onPopupFindClicked);
    connect(popupOkButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onPopupOkClicked);
}

void PremadeScriptsDialog::buildRandomBackgroundPage()
{
    auto* layout = new QHBoxLayout(randomBackgroundPage);
    backgroundColorsList = new QListWidget(randomBackgroundPage);
    layout->addWidget(backgroundColorsList);
    auto* side = new QVBoxLayout;
    addColorButton = button(randomBackgroundPage, "Add Color");
    removeColorButton = button(randomBackgroundPage, "Remove Color");
    randomBackgroundOkButton = button(randomBackgroundPage, "&OK");
    side->addWidget(addColorButton);
    side->addWidget(removeColorButton);
    side->addStretch();
    side->addWidget(randomBackgroundOkButton);
    layout->addLayout(side);
    connect(addColorButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onAddColorClicked);
    connect(removeColorButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onRemoveColorClicked);
    connect(randomBackgroundOkButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onRandomBackgroundOkClicked);
}

void PremadeScriptsDialog::buildRandomTextPage()
{
    auto* layout = new QHBoxLayout(randomTextPage);
    layout->addWidget(gridArea(randomTextPage, randomTextGrid, randomTextCellEdit));
    // Random Text starts with two single-column rows; Linkbox below starts with one row of two
    // columns, listing and address.
    shapeGrid(randomTextGrid, 2, 1);
    // The editor keeps the grid and box by reference; as a member it is destroyed before QObject's
    // destructor deletes those child widgets.
    randomTextEditor = std::make_unique<platform::GridEditor>(*randomTextGrid, *randomTextCellEdit);
    auto* side = new QVBoxLayout;
    randomTextPlusButton = button(randomTextPage, "+");
    randomTextMinusButton = button(randomTextPage, "-");
    randomTextOkButton = button(randomTextPage, "&OK");
    side->addWidget(randomTextPlusButton);
    side->addWidget(randomTextMinusButton);
    side->addStretch();
    side->addWidget(randomTextOkButton);
    layout->addLayout(side);
    connect(randomTextGrid, &platform::FlexGrid::Click, this, &PremadeScriptsDialog::onRandomTextGridClicked);
    connect(randomTextCellEdit, &QPlainTextEdit::textChanged, this, &PremadeScriptsDialog::onRandomTextCellEditChanged);
    connect(randomTextPlusButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onRandomTextPlusClicked);
    connect(randomTextMinusButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onRandomTextMinusClicked);
    connect(randomTextOkButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onRandomTextOkClicked);
}

void PremadeScriptsDialog::buildLinkBoxPage()
{
    auto* layout = new QVBoxLayout(linkBoxPage);
    auto* form = new QFormLayout;
    linkBoxNameEdit = dialogs::addBox(form, "Name", "LinkBox");
    linkBoxCaptionEdit = dialogs::addBox(form, "Displayed Caption");
    layout->addLayout(form);
    auto* headings = new QHBoxLayout;
    headings->addWidget(new QLabel(QStringLiteral("Listing"), linkBoxPage));
    headings->addWidget(new QLabel(QStringLiteral("Link Address"), linkBoxPage));
    layout->addLayout(headings);
    auto* row = new QHBoxLayout;
    row->addWidget(gridArea(linkBoxPage, linkBoxGrid, linkBoxCellEdit));
    shapeGrid(linkBoxGrid, 1, 2);
    linkBoxEditor = std::make_unique<platform::GridEditor>(*linkBoxGrid, *linkBoxCellEdit);
    auto* side = new QVBoxLayout;
    linkBoxPlusButton = button(linkBoxPage, "+");
    linkBoxMinusButton = button(linkBoxPage, "-");
    linkBoxOkButton = button(linkBoxPage, "&OK");
    side->addWidget(linkBoxPlusButton);
    side->addWidget(linkBoxMinusButton);
    side->addStretch();
    side->addWidget(linkBoxOkButton);
    row->addLayout(side);
    layout->addLayout(row);
    // Click and RowColChange both lead to the same place, open and focus steps.
    connect(linkBoxGrid, &platform::FlexGrid::Click, this, &PremadeScriptsDialog::onLinkBoxGridClicked);
    connect(linkBoxGrid, &platform::FlexGrid::RowColChange, this, &PremadeScriptsDialog::onLinkBoxGridCurrentCellChanged);
    connect(linkBoxCellEdit, &QPlainTextEdit::textChanged, this, &PremadeScriptsDialog::onLinkBoxCellEditChanged);
    connect(linkBoxPlusButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onLinkBoxPlusClicked);
    connect(linkBoxMinusButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onLinkBoxMinusClicked);
    connect(linkBoxOkButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onLinkBoxOkClicked);
}

void PremadeScriptsDialog::buildScrollingMessagePage()
{
    auto* form = new QFormLayout(scrollingMessagePage);
    messageEdit = dialogs::addBox(form, "The Message");
    scrollingMessageOkButton = button(scrollingMessagePage, "&OK");
    form->addRow(scrollingMessageOkButton);
    connect(scrollingMessageOkButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onScrollingMessageOkClicked);
}

void PremadeScriptsDialog::buildRolloverPage()
{
    auto* layout = new QGridLayout(rolloverPage);
    mainImageEdit = new QLineEdit(rolloverPage);
    mouseoverImageEdit = new QLineEdit(rolloverPage);
    linkUrlEdit = new QLineEdit(rolloverPage);
    findMainImageButton = button(rolloverPage, "Find Image");
    findMouseoverImageButton = button(rolloverPage, "Find Image");
    rolloverOkButton = button(rolloverPage, "&OK");
    layout->addWidget(new QLabel(QStringLiteral("Main Image"), rolloverPage), 0, 0);
    layout->addWidget(mainImageEdit, 0, 1);
    layout->addWidget(findMainImageButton, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Mouseover Image"), rolloverPage), 1, 0);
    layout->addWidget(mouseoverImageEdit, 1, 1);
    layout->addWidget(findMouseoverImageButton, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Link URL"), rolloverPage), 2, 0);
    layout->addWidget(linkUrlEdit, 2, 1);
    layout->addWidget(rolloverOkButton, 3, 2);
    connect(findMainImageButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onFindMainImageClicked);
    connect(findMouseoverImageButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onFindMouseoverImageClicked);
    connect(rolloverOkButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onRolloverOkClicked);
}

void PremadeScriptsDialog::buildChangingBackgroundPage()
{
    auto* form = new QFormLayout(changingBackgroundPage);
    firstColorLabel = new QLabel(changingBackgroundPage);
    secondColorLabel = new QLabel(changingBackgroundPage);
    // Both swatches are clicked through eventFilter, since QLabel gives no click signal.
    for (QLabel* label : {firstColorLabel, secondColorLabel}) {
        label->setMinimumSize(60, 20);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);  // a white swatch on a light window needs an edge
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    // The swatches start with the current firstColor and secondColor, the members
    // changingBackgroundFields reads.
    showLabelColor(firstColorLabel, firstColor);
    showLabelColor(secondColorLabel, secondColor);
    form->addRow(QStringLiteral("Color 1"), firstColorLabel);
    form->addRow(QStringLiteral("Color 2"), secondColorLabel);
    // Steps starts at "20", the same as ChangingBackgroundFields' default.
    stepsEdit = dialogs::addBox(form, "Steps", "20");
    changingBackgroundOkButton = button(changingBackgroundPage, "&OK");
    form->addRow(changingBackgroundOkButton);
    connect(changingBackgroundOkButton, &QPushButton::clicked, this, &PremadeScriptsDialog::onChangingBackgroundOkClicked);
}

void PremadeScriptsDialog::sizeGridColumns()
{
    // setColWidth gets raw twip figures while setFixedWidth gets pixels through pixels(); the
    // Linkbox grid's two 2750 columns total 5500 of its 5800.
    randomTextGrid->setColWidth(0, 3495);
    linkBoxGrid->setFixedWidth(pixels(5800));
    linkBoxGrid->setColWidth(0, 2750);
    linkBoxGrid->setColWidth(1, 2750);
}

bool PremadeScriptsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A release of any mouse button on a swatch opens the colour picker for that swatch; other
    // labels and events go on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == firstColorLabel) {
            onFirstColorLabelClicked();
            return true;
        }
        if (watched == secondColorLabel) {
            onSecondColorLabelClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every OK path ends here, passing its generated text to acceptAndInsert.
void PremadeScriptsDialog::closeAndInsert(const QString& text) { dialogs::acceptAndInsert(this, text); }

// The tab index doubles as the index into pages.
void PremadeScriptsDialog::onPageTabChanged() { dialogs::showOnlyPage(pages, pageTabBar->currentIndex()); }

// ---- Premade Scripts

void PremadeScriptsDialog::onJavaScriptListDoubleClicked()
{
    const QListWidgetItem* item = javaScriptList->currentItem();
    // An item that is current but not selected counts as no choice, and generateScriptSnippet gets
    // an empty name.
    const bool selected = item && item->isSelected();
    closeAndInsert(generateScriptSnippet({ScriptSnippetFields::List::JavaScript, selected ? item->text() : QString()}));
}

void PremadeScriptsDialog::onVbScriptListDoubleClicked()
{
    const QListWidgetItem* item = vbScriptList->currentItem();
    const bool selected = item && item->isSelected();
    closeAndInsert(generateScriptSnippet({ScriptSnippetFields::List::VBScript, selected ? item->text() : QString()}));
}

// Cancel inserts nothing and goes through rejectAndFocusEditor.
void PremadeScriptsDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }

// ---- Popup Image

void PremadeScriptsDialog::onPopupFindClicked()
{
    const std::optional<QString> path =
        dialogs::pickFile(QStringLiteral("Image Files (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp"));
    if (!path)
        return;
    // Only the file name goes in the box, not its folder; preview and ending width change only
    // when the image can be read, so an unreadable file leaves the old preview and width beside
    // the new name.
    popupImageEdit->setText(QFileInfo(*path).fileName());
    QImageReader reader(*path);
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    popupPreviewLabel->setPixmap(QPixmap::fromImage(picture));
    // The picture's own pixel width becomes the ending width.
    popupEndWidthEdit->setText(QString::number(picture.width()));
}

PopupImageFields PremadeScriptsDialog::popupImageFields() const
{
    return {popupIdEdit->text(), popupImageEdit->text(), popupBeginWidthEdit->text(), popupEndWidthEdit->text()};
}

void PremadeScriptsDialog::onPopupOkClicked()
{
    const PopupImageFields fields = popupImageFields();
    // complete() decides; on a gap the message shows and the dialog stays open with its entries.
    if (!fields.complete()) {
        showMessage(popupImageIncompleteMessage());
        return;
    }
    closeAndInsert(generatePopupImage(fields));
}

// ---- Random Background Color

void PremadeScriptsDialog::onAddColorClicked()
{
    // A cancelled picker adds nothing; each accepted colour is appended as its text, repeats
    // included.
    if (const std::optional<QString> color = dialogs::pickColor())
        backgroundColorsList->addItem(*color);
}

void PremadeScriptsDialog::onRemoveColorClicked()
{
    QListWidgetItem* item = backgroundColorsList->currentItem();
    // Removal needs a selected current item, so a press with nothing chosen does nothing.
    if (!item || !item->isSelected())
        return;
    // Deleting a QListWidgetItem also takes it out of its list.
    delete item;
    // Left to itself the list selects the next colour, and a second press
    // would remove one the person never chose.
    backgroundColorsList->setCurrentRow(-1);
}

RandomBackgroundFields PremadeScriptsDialog::randomBackgroundFields() const
{
    RandomBackgroundFields f;
    // Colours go in list order; an empty list is still passed on.
    for (int i = 0; i < backgroundColorsList->count(); ++i)
        f.colors << backgroundColorsList->item(i)->text();
    return f;
}

void PremadeScriptsDialog::onRandomBackgroundOkClicked() { closeAndInsert(generateRandomBackground(randomBackgroundFields())); }

// ---- Random Text

void PremadeScriptsDialog::onRandomTextGridClicked()
{
    // place() and then open(false) on the GridEditor, then focus to the box, so typing goes into
    // the box shown over the grid.
    randomTextEditor->place();
    randomTextEditor->open(false);
    randomTextCellEdit->setFocus();
}

// Each change in the box is copied into the grid cell by writeBack, so OK reads the text from the
// grid with no separate commit.
void PremadeScriptsDialog::onRandomTextCellEditChanged() { randomTextEditor->writeBack(); }

void PremadeScriptsDialog::onRandomTextPlusClicked() { randomTextGrid->setRows(randomTextGrid->Rows() + 1); }

void PremadeScriptsDialog::onRandomTextMinusClicked()
{
    const int rows = randomTextGrid->Rows();
    // At least one row always remains.
    if (rows <= 1)
        return;
    // Left standing where its row was, the box would still show that row's
    // text and write it over the row that becomes current.
    if (randomTextGrid->Row() == rows - 1)
        randomTextCellEdit->hide();
    randomTextGrid->setRows(rows - 1);
}

RandomTextFields PremadeScriptsDialog::randomTextFields() const
{
    RandomTextFields f;
    // Every row is taken, empty ones included.
    for (int r = 0; r < randomTextGrid->Rows(); ++r)
        f.texts << randomTextGrid->TextMatrix(r, 0);
    return f;
}

void PremadeScriptsDialog::onRandomTextOkClicked() { closeAndInsert(generateRandomText(randomTextFields())); }

// ---- Linkbox

void PremadeScriptsDialog::onLinkBoxGridClicked()
{
    linkBoxEditor->place();
    linkBoxEditor->open(false);
    linkBoxCellEdit->setFocus();
}

void PremadeScriptsDialog::onLinkBoxGridCurrentCellChanged()
{
    // Moving the current cell also moves the box, so a person types into the
    // cell they see it over.
    linkBoxEditor->place();
    linkBoxEditor->open(false);
    linkBoxCellEdit->setFocus();
}

void PremadeScriptsDialog::onLinkBoxCellEditChanged() { linkBoxEditor->writeBack(); }

void PremadeScriptsDialog::onLinkBoxPlusClicked() { linkBoxGrid->setRows(linkBoxGrid->Rows() + 1); }

void PremadeScriptsDialog::onLinkBoxMinusClicked()
{
    // At least one row always remains.
    if (linkBoxGrid->Rows() > 1)
        linkBoxGrid->setRows(linkBoxGrid->Rows() - 1);
}

LinkBoxFields PremadeScriptsDialog::linkBoxFields() const
{
    LinkBoxFields f;
    f.name = linkBoxNameEdit->text();
    f.caption = linkBoxCaptionEdit->text();
    // Column 0 is the listing and column 1 the address, one Row per grid row, empty ones included.
    for (int r = 0; r < linkBoxGrid->Rows(); ++r)
        f.rows << LinkBoxFields::Row{linkBoxGrid->TextMatrix(r, 0), linkBoxGrid->TextMatrix(r, 1)};
    return f;
}

void PremadeScriptsDialog::onLinkBoxOkClicked() { closeAndInsert(generateLinkBox(linkBoxFields())); }

// ---- Scrolling Status Bar Message

void PremadeScriptsDialog::onScrollingMessageOkClicked() { closeAndInsert(generateScrollingMessage({messageEdit->text()})); }

// ---- Image Rollover Link

void PremadeScriptsDialog::onFindMainImageClicked()
{
    dialogs::pickFileNameInto(mainImageEdit, QStringLiteral("All Files|*.*"));
}

void PremadeScriptsDialog::onFindMouseoverImageClicked()
{
    dialogs::pickFileNameInto(mouseoverImageEdit, QStringLiteral("All Files|*.*"));
}

ImageRolloverFields PremadeScriptsDialog::imageRolloverFields(const QString& name) const
{
    return {name, mainImageEdit->text(), mouseoverImageEdit->text(), linkUrlEdit->text()};
}

void PremadeScriptsDialog::onRolloverOkClicked()
{
    // Each OK draws a fresh name from randomRolloverName for the generated image.
    closeAndInsert(generateImageRollover(imageRolloverFields(randomRolloverName())));
}

// ---- Changing Background

void PremadeScriptsDialog::showLabelColor(QLabel* label, quint32 value)
{
    QPalette pal = label->palette();
    // The swatch shows its colour through the Window role, which its auto-filled background
    // paints.
    pal.setColor(QPalette::Window, platform::valueToColor(value));
    label->setPalette(pal);
}

void PremadeScriptsDialog::onFirstColorLabelClicked()
{
    if (const std::optional<quint32> value = platform::StandardDialogs::current().chooseColor(0)) {
        // The picker's value is cut to its low 24 bits, the 0xBBGGRR form
        // generateChangingBackground unpacks.
        firstColor = *value & 0xFFFFFF;
        showLabelColor(firstColorLabel, firstColor);
    }
}

void PremadeScriptsDialog::onSecondColorLabelClicked()
{
    if (const std::optional<quint32> value = platform::StandardDialogs::current().chooseColor(0)) {
        secondColor = *value & 0xFFFFFF;
        showLabelColor(secondColorLabel, secondColor);
    }
}

ChangingBackgroundFields PremadeScriptsDialog::changingBackgroundFields() const
{
    // Steps goes as typed; generateChangingBackground parses it again.
    return {firstColor, secondColor, stepsEdit->text()};
}

void PremadeScriptsDialog::onChangingBackgroundOkClicked()
{
    const ChangingBackgroundFields fields = changingBackgroundFields();
    // The same check generateChangingBackground makes; doing it here first shows the message and
    // keeps the dialog open instead of inserting an empty string.
    if (!changingBackgroundSteps(fields.steps)) {
        showMessage(changingBackgroundStepsMessage());
        return;
    }
    closeAndInsert(generateChangingBackground(fields));
}
