/*
 * Builds the QuickStart wizard: four tabbed pages of document settings, shown one at a time by tab
 * index, with a live colour preview beside the colour boxes. Colour changes reach the preview by
 * two paths, choosing a list item or picking with Set Color, and both end in setSampleColor, which
 * maps each combo to its sample widget. Check boxes show or hide the boxes that depend on them. On
 * OK, fields() gathers every page into one QuickStartFields, generateQuickStart turns it into
 * text, and dialogs::acceptAndInsert receives that text.
 */
#include "wizards/QuickStartDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/StandardDialogs.h"
#include "platform/RichEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The five colour combos are built the same way from one list of colour names.
QComboBox* colorBox()
{
    return dialogs::editableCombo(dialogs::colorNames());
}

void setTextColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

// Setting the Window role shows only on a widget that fills its own background, which is why
// samplePanel turns on auto-fill before this is called.
void setBackColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

// Filters are written in description|pattern form for pickFileNameInto; the page filter serves
// both WebTV page boxes, and the catch-all serves the image boxes.
const QString kPageFilter = QStringLiteral("HTML Documents (*.htm;*.html)|*.htm;*.html");
const QString kAllFilter = QStringLiteral("All Files (*.*)|*.*");

} // namespace

QuickStartDialog::QuickStartDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" QuickStart"));
    auto* outer = new QVBoxLayout(this);

    pageTabBar = new QTabBar(this);
    // Tab order must match the page indices 0 to 3 used below, because onPageTabChanged passes the
    // tab index straight to showOnlyPage.
    for (const char* caption : {"Title and Margins", "Colors and Graphics", "META Information", "WebTV"})
        pageTabBar->addTab(QString::fromUtf8(caption));
    outer->addWidget(pageTabBar);

    // stackedPages fills `pages` with four page widgets, and pages[0] to pages[3] are indexed
    // directly below, so the count must stay 4.
    outer->addWidget(dialogs::stackedPages(this, 4, pages));

    // ---- Title and Margins
    auto* titleForm = new QFormLayout(pages[0]);
    documentTypeCombo = new QComboBox;
    // The box is editable with NoInsert, so typed text stays in the edit line without being added
    // to the list; fields() reads currentText, so a typed type is what gets generated.
    documentTypeCombo->setEditable(true);
    documentTypeCombo->setInsertPolicy(QComboBox::NoInsert);
    documentTypeCombo->addItems(quickStartDocTypes());
    // The default is set as edit text, so it need not be one of the listed items.
    documentTypeCombo->setEditText(quickStartDefaultDocType());
    titleForm->addRow(QStringLiteral("Document Type"), documentTypeCombo);
    titleEdit = dialogs::addBox(titleForm, "Title");
    leftMarginEdit = dialogs::addBox(titleForm, "Left Margin (In Pixels)");
    topMarginEdit = dialogs::addBox(titleForm, "Top Margin (In Pixels)");
    linkedStylesheetCheck = new QCheckBox(QStringLiteral("Linked Stylesheet"));
    styleSheetEdit = new QLineEdit;
    findStyleSheetButton = new QPushButton(QStringLiteral("Find"));
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(linkedStylesheetCheck);
    sheetRow->addWidget(styleSheetEdit, 1);
    sheetRow->addWidget(findStyleSheetButton);
    titleForm->addRow(sheetRow);
    // The style sheet path and its Find button stay hidden until Linked Stylesheet is ticked.
    styleSheetEdit->hide();
    findStyleSheetButton->hide();

    // ---- Colors and Graphics
    auto* colorsPage = new QHBoxLayout(pages[1]);
    auto* rows = new QGridLayout;
    textColorCombo = colorBox();
    linkColorCombo = colorBox();
    visitedLinkColorCombo = colorBox();
    activeLinkColorCombo = colorBox();
    backgroundColorCombo = colorBox();
    // Each Row ties a caption and a combo to the address of a button member, so the loop below can
    // create each button and store it in its member in one pass.
    struct Row {
        const char* caption;
        QComboBox* box;
        QPushButton** button;
    };
    const Row colorRows[] = {
        {"Text Color", textColorCombo, &textColorButton},
        {"Link Color", linkColorCombo, &linkColorButton},
        {"Visited Link Color", visitedLinkColorCombo, &visitedLinkColorButton},
        {"Active Link Color", activeLinkColorCombo, &activeLinkColorButton},
        {"Background Color", backgroundColorCombo, &backgroundColorButton},
    };
    int r = 0;
    for (const Row& row : colorRows) {
        *row.button = new QPushButton(QStringLiteral("Set Color"));
        rows->addWidget(new QLabel(QString::fromUtf8(row.caption)), r, 0);
        rows->addWidget(row.box, r, 1);
        rows->addWidget(*row.button, r, 2);
        QComboBox* box = row.box;
        // The combo is captured by value, so one shared handler knows which preview to change.
        // QComboBox::activated fires only on the user's choice, not on setEditText.
        connect(box, &QComboBox::activated, this, [this, box](int index) { onColorListActivated(box, index); });
        connect(*row.button, &QPushButton::clicked, this, [this, box] { onSetColorClicked(box); });
        ++r;
    }
    backgroundImageEdit = new QLineEdit;
    findBackgroundImageButton = new QPushButton(QStringLiteral("Find"));
    rows->addWidget(new QLabel(QStringLiteral("Background Image")), r, 0);
    rows->addWidget(backgroundImageEdit, r, 1);
    rows->addWidget(findBackgroundImageButton, r, 2);
    watermarkCheck = new QCheckBox(QStringLiteral("Watermark"));
    // Watermark stays disabled until the background image box has text; see
    // onBackgroundImageChanged.
    watermarkCheck->setEnabled(false);
    rows->addWidget(watermarkCheck, r + 1, 1);
    colorsPage->addLayout(rows, 1);

    samplePanel = new QWidget;
    samplePanel->setAutoFillBackground(true);
    // These are the preview's starting colours; they change only through onColorListActivated or
    // onSetColorClicked, never from text typed into a combo.
    setBackColor(samplePanel, Qt::white);
    auto* samples = new QVBoxLayout(samplePanel);
    const QString sample = QStringLiteral("Aa Bb Cc");
    textSampleLabel = new QLabel(sample);
    setTextColor(textSampleLabel, Qt::black);
    linkSampleLabel = new QLabel(sample);
    setTextColor(linkSampleLabel, QColor(0, 0, 255));
    visitedLinkSampleLabel = new QLabel(sample);
    setTextColor(visitedLinkSampleLabel, QColor(192, 0, 192));
    activeLinkSampleLabel = new QLabel(sample);
    setTextColor(activeLinkSampleLabel, QColor(0, 0, 255));
    for (QLabel* l : {textSampleLabel, linkSampleLabel, visitedLinkSampleLabel, activeLinkSampleLabel})
        samples->addWidget(l);
    colorsPage->addWidget(samplePanel);

    // ---- META Information
    auto* metaForm = new QFormLayout(pages[2]);
    keywordsEdit = dialogs::addBox(metaForm, "Document Keywords");
    metaForm->addRow(QString(), new QLabel(QStringLiteral("Separate Words with commas")));
    auto* secondsRow = new QHBoxLayout;
    // Refresh starts at "0" seconds, and fields() passes that text on unchanged.
    refreshSecondsEdit = new QLineEdit(QStringLiteral("0"));
    refreshSecondsEdit->setMaximumWidth(60);
    secondsRow->addWidget(new QLabel(QStringLiteral("Refresh Document After:")));
    secondsRow->addWidget(refreshSecondsEdit);
    secondsRow->addWidget(new QLabel(QStringLiteral("Seconds")));
    secondsRow->addStretch();
    metaForm->addRow(secondsRow);
    refreshGotoCheck = new QCheckBox(QStringLiteral("On Refresh Goto: "));
    refreshUrlEdit = new QLineEdit;
    refreshUrlEdit->hide();
    // The URL box is hidden at first and toggled by the check box beside it.
    metaForm->addRow(refreshGotoCheck, refreshUrlEdit);
    transitionCheck = new QCheckBox(QStringLiteral("Transition (IE)"));
    transitionCombo = new QComboBox;
    transitionCombo->addItems(quickStartTransitions());
    // The combo is hidden until Transition is ticked; its default item is chosen at the end of the
    // constructor, after it has been filled.
    transitionCombo->hide();
    metaForm->addRow(transitionCheck, transitionCombo);

    // ---- WebTV
    auto* tvForm = new QFormLayout(pages[3]);
    // The lambda takes the member pointers by reference, so each call stores the new box and
    // button in the dialog's members.
    auto fileRow = [tvForm](const char* label, QLineEdit*& box, QPushButton*& button) {
        box = new QLineEdit;
        button = new QPushButton(QStringLiteral("Find"));
        dialogs::addRowWithButton(tvForm, QString::fromUtf8(label), box, button, 1);
    };
    fileRow("Credits Page", creditsPageEdit, findCreditsPageButton);
    fileRow("Instructions Page", instructionsPageEdit, findInstructionsPageButton);
    fileRow("Graphical Logo", graphicalLogoEdit, findGraphicalLogoButton);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    // Return in a box would press OK and write the page before the other
    // tabs were filled; the wizard keeps nothing for another try.
    for (QLineEdit* box : {titleEdit, leftMarginEdit, topMarginEdit, styleSheetEdit, backgroundImageEdit, keywordsEdit,
                           refreshSecondsEdit, refreshUrlEdit, creditsPageEdit, instructionsPageEdit, graphicalLogoEdit})
        dialogs::keepReturnInBox(box);

    connect(pageTabBar, &QTabBar::currentChanged, this, &QuickStartDialog::onPageTabChanged);
    connect(linkedStylesheetCheck, &QCheckBox::clicked, this, &QuickStartDialog::onLinkedStylesheetCheckClicked);
    connect(refreshGotoCheck, &QCheckBox::clicked, this, &QuickStartDialog::onRefreshGotoCheckClicked);
    connect(transitionCheck, &QCheckBox::clicked, this, &QuickStartDialog::onTransitionCheckClicked);
    connect(backgroundImageEdit, &QLineEdit::textChanged, this, &QuickStartDialog::onBackgroundImageChanged);
    connect(findStyleSheetButton, &QPushButton::clicked, this, &QuickStartDialog::onFindStyleSheetClicked);
    connect(findBackgroundImageButton, &QPushButton::clicked, this, &QuickStartDialog::onFindBackgroundImageClicked);
    connect(findCreditsPageButton, &QPushButton::clicked, this, &QuickStartDialog::onFindCreditsPageClicked);
    connect(findInstructionsPageButton, &QPushButton::clicked, this, &QuickStartDialog::onFindInstructionsPageClicked);
    connect(findGraphicalLogoButton, &QPushButton::clicked, this, &QuickStartDialog::onFindGraphicalLogoClicked);
    connect(okButton, &QPushButton::clicked, this, &QuickStartDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QuickStartDialog::onCancelClicked);

    // Starts on the first page, matching the tab bar's first tab.
    dialogs::showOnlyPage(pages, 0);
    selectDefaultTransition();
}

// Index 1, not 0, is the preselected transition; fields() passes this index, not its text.
void QuickStartDialog::selectDefaultTransition() { transitionCombo->setCurrentIndex(1); }

void QuickStartDialog::onPageTabChanged() { dialogs::showOnlyPage(pages, pageTabBar->currentIndex()); }

void QuickStartDialog::onLinkedStylesheetCheckClicked()
{
    const bool ticked = linkedStylesheetCheck->isChecked();
    styleSheetEdit->setVisible(ticked);
    findStyleSheetButton->setVisible(ticked);
}

// This flips visibility instead of reading the tick. It stays in step with the check box only
// because both start unticked and hidden and clicked fires on each user toggle.
void QuickStartDialog::onRefreshGotoCheckClicked() { refreshUrlEdit->setVisible(refreshUrlEdit->isHidden()); }

// Same flip rule as the refresh URL box: the combo starts hidden with Transition unticked.
void QuickStartDialog::onTransitionCheckClicked() { transitionCombo->setVisible(transitionCombo->isHidden()); }

// Clearing the image disables Watermark but keeps any tick; fields() ignores the tick while the
// box is disabled.
void QuickStartDialog::onBackgroundImageChanged() { watermarkCheck->setEnabled(!backgroundImageEdit->text().isEmpty()); }

// The packed value goes through valueToColor once; the background combo tints the whole panel, and
// the other four recolour one sample's text. A combo outside these five changes nothing.
void QuickStartDialog::setSampleColor(QComboBox* box, quint32 value)
{
    const QColor color = platform::valueToColor(value);
    if (box == backgroundColorCombo)
        setBackColor(samplePanel, color);
    else if (box == textColorCombo)
        setTextColor(textSampleLabel, color);
    else if (box == linkColorCombo)
        setTextColor(linkSampleLabel, color);
    else if (box == visitedLinkColorCombo)
        setTextColor(visitedLinkSampleLabel, color);
    else if (box == activeLinkColorCombo)
        setTextColor(activeLinkSampleLabel, color);
}

// An out-of-range index is dropped. A name html4ColorValue does not resolve leaves the preview as
// it was.
void QuickStartDialog::onColorListActivated(QComboBox* box, int index)
{
    if (index < 0 || index >= box->count())
        return;
    if (const std::optional<quint32> value = html4ColorValue(box->itemText(index)))
        setSampleColor(box, *value);
}

// If the picker is cancelled, neither the preview nor the combo changes. Otherwise the preview is
// drawn from lastColor_ as it stands after the picker returns, and the combo shows the returned
// HTML text.
void QuickStartDialog::onSetColorClicked(QComboBox* box)
{
    const std::optional<QString> html = dialogs::pickColorFrom(lastColor_);
    if (!html)
        return;
    setSampleColor(box, lastColor_);
    box->setEditText(*html);
}

void QuickStartDialog::onFindStyleSheetClicked()
{
    dialogs::pickFileNameInto(styleSheetEdit, QStringLiteral("Style Sheet Files (*.CSS)|*.CSS"));
}

void QuickStartDialog::onFindBackgroundImageClicked() { dialogs::pickFileNameInto(backgroundImageEdit, kAllFilter); }
void QuickStartDialog::onFindCreditsPageClicked() { dialogs::pickFileNameInto(creditsPageEdit, kPageFilter); }
void QuickStartDialog::onFindInstructionsPageClicked() { dialogs::pickFileNameInto(instructionsPageEdit, kPageFilter); }
void QuickStartDialog::onFindGraphicalLogoClicked() { dialogs::pickFileNameInto(graphicalLogoEdit, kAllFilter); }

// Boxes are read whether or not they are visible, so a hidden style sheet or refresh URL still
// carries its text; the check box flags beside them travel with them.
QuickStartFields QuickStartDialog::fields() const
{
    QuickStartFields f;
    f.docType = documentTypeCombo->currentText();
    f.title = titleEdit->text();
    f.leftMargin = leftMarginEdit->text();
    f.topMargin = topMarginEdit->text();
    f.linkedStyleSheet = linkedStylesheetCheck->isChecked();
    f.styleSheet = styleSheetEdit->text();
    f.textColor = textColorCombo->currentText();
    f.linkColor = linkColorCombo->currentText();
    f.visitedLinkColor = visitedLinkColorCombo->currentText();
    f.activeLinkColor = activeLinkColorCombo->currentText();
    f.backgroundColor = backgroundColorCombo->currentText();
    f.backgroundImage = backgroundImageEdit->text();
    // A tick counts only while the box is enabled, that is, while a background image is named.
    f.watermark = watermarkCheck->isEnabled() && watermarkCheck->isChecked();
    f.keywords = keywordsEdit->text();
    f.seconds = refreshSecondsEdit->text();
    f.refreshGoto = refreshGotoCheck->isChecked();
    f.refreshUrl = refreshUrlEdit->text();
    f.transition = transitionCheck->isChecked();
    f.transitionEntry = transitionCombo->currentIndex();
    f.tvCredits = creditsPageEdit->text();
    f.tvInstructions = instructionsPageEdit->text();
    f.tvLogo = graphicalLogoEdit->text();
    return f;
}

void QuickStartDialog::onOkClicked()
{
    // One press builds the whole document head from all four pages at once, whichever tab is
    // showing.
    dialogs::acceptAndInsert(this, generateQuickStart(fields()));
}

// Cancel inserts nothing and goes through rejectAndFocusEditor.
void QuickStartDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }
