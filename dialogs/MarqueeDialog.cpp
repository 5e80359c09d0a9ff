/*
 * Builds the three-page marquee dialog: each page is a form, and fields() gathers every box on all
 * three into MarqueeFields for generateMarquee when OK is pressed. Clicking a tab shows only that
 * page. After the widgets exist, loadInitialState fills the font list and starts the message from
 * the active document's selection. Both Set Color buttons go through pickColorInto, which writes
 * the chosen colour as text into its combo and shares lastColor_ as the starting colour.
 */
#include "dialogs/MarqueeDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Keeps the items' order, which becomes the combo's item order.
QStringList texts(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

} // namespace

MarqueeDialog::MarqueeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Marquees"));
    auto* outer = new QVBoxLayout(this);

    pageTabBar = new QTabBar(this);
    pageTabBar->addTab(QStringLiteral("&Text Attributes"));
    pageTabBar->addTab(QStringLiteral("&Movement"));
    pageTabBar->addTab(QStringLiteral("&Size and Placement"));
    outer->addWidget(pageTabBar);

    // Three pages, one form each; forms[0] to forms[2] follow the tab order, so each row below
    // lands on the page named by its tab.
    outer->addWidget(dialogs::stackedPages(this, 3, pages));
    const QList<QFormLayout*> forms = dialogs::formsOn(pages);

    const QStringList colors = dialogs::colorNames();
    // Starts with no items; loadInitialState adds the screen fonts once the dialog is built.
    fontFaceCombo = dialogs::editableCombo({});
    forms[0]->addRow(QStringLiteral("Font Name"), fontFaceCombo);
    fontSizeCombo = dialogs::editableCombo(texts({"8pt", "10pt", "12pt", "14pt", "16pt", "18pt", "20pt", "22pt", "24pt", "48pt"}));
    forms[0]->addRow(QStringLiteral("Font Size"), fontSizeCombo);
    fontColorCombo = dialogs::editableCombo(colors);
    setFontColorButton = new QPushButton(QStringLiteral("Set Color"));
    // The button sits beside the combo on the same row, and the colour it picks is written into
    // that combo's text.
    dialogs::addRowWithButton(forms[0], QStringLiteral("Font Color"), fontColorCombo, setFontColorButton, 1);
    backgroundColorCombo = dialogs::editableCombo(colors);
    setBackgroundColorButton = new QPushButton(QStringLiteral("Set Color"));
    dialogs::addRowWithButton(forms[0], QStringLiteral("Background Color"), backgroundColorCombo, setBackgroundColorButton, 1);
    messageEdit = dialogs::addBox(forms[0], "Your Message");
    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvForm = new QFormLayout(webTv);
    webTvTransparencyCombo = dialogs::editableCombo(dialogs::numberItems(0, 100, 10));
    webTvForm->addRow(QStringLiteral("Transparency"), webTvTransparencyCombo);
    forms[0]->addRow(webTv);

    // SCROLL and LEFT match MarqueeFields' own defaults, so untouched boxes give the same values
    // as a default field set.
    behaviorCombo = dialogs::editableCombo(texts({"SCROLL", "SLIDE", "ALTERNATE"}), QStringLiteral("SCROLL"));
    forms[1]->addRow(QStringLiteral("Behavior"), behaviorCombo);
    directionCombo = dialogs::editableCombo(texts({"LEFT", "RIGHT", "UP", "DOWN"}), QStringLiteral("LEFT"));
    forms[1]->addRow(QStringLiteral("Direction"), directionCombo);
    loopCombo = dialogs::editableCombo(texts({"INFINITE", "1", "2", "3", "4", "5", "10", "20", "50", "100", "1000"}));
    forms[1]->addRow(QStringLiteral("Loop"), loopCombo);
    scrollAmountCombo = dialogs::editableCombo(texts({"5", "10", "15", "20", "25", "30", "50", "70", "100", "300", "500", "1000"}));
    forms[1]->addRow(QStringLiteral("Scroll Amount (In Pixels)"), scrollAmountCombo);
    scrollDelayCombo = dialogs::editableCombo(
        texts({"10", "20", "30", "40", "50", "100", "200", "300", "500", "1000", "2000", "3000", "4000", "5000", "10000"}));
    forms[1]->addRow(QStringLiteral("Scroll Delay (Milliseconds)"), scrollDelayCombo);

    // Size and Placement: the four pixel boxes are free text and are copied unchanged by fields().
    alignmentCombo = dialogs::editableCombo(texts({"TOP", "MIDDLE", "BOTTOM"}));
    forms[2]->addRow(QStringLiteral("Alignment"), alignmentCombo);
    vspaceEdit = dialogs::addBox(forms[2], "VSpace (In Pixels)");
    widthEdit = dialogs::addBox(forms[2], "Width (In Pixels)");
    heightEdit = dialogs::addBox(forms[2], "Height (In Pixels)");
    hspaceEdit = dialogs::addBox(forms[2], "Hspace (In Pixels)");

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(pageTabBar, &QTabBar::currentChanged, this, &MarqueeDialog::onPageTabClicked);
    connect(setBackgroundColorButton, &QPushButton::clicked, this, &MarqueeDialog::onSetBackgroundColorClicked);
    connect(setFontColorButton, &QPushButton::clicked, this, &MarqueeDialog::onSetFontColorClicked);
    connect(okButton, &QPushButton::clicked, this, &MarqueeDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &MarqueeDialog::onCancelClicked);

    // Page 0 matches the tab bar's first tab.
    dialogs::showOnlyPage(pages, 0);
    loadInitialState();
}

void MarqueeDialog::loadInitialState()
{
    // Adding items to an empty combo makes the first one current, so the index and edit text are
    // cleared at once; the face starts blank and adds nothing to the span unless a font is chosen.
    fontFaceCombo->addItems(dialogs::screenFonts());
    fontFaceCombo->setCurrentIndex(-1);
    fontFaceCombo->setEditText(QString());
    // The selection is written as the message's whole text.
    dialogs::setWholeText(messageEdit, dialogs::activeSelection());
}

void MarqueeDialog::onPageTabClicked() { dialogs::showOnlyPage(pages, pageTabBar->currentIndex()); }

void MarqueeDialog::pickColorInto(QComboBox* box)
{
    // An empty result leaves the combo's text as it was; a chosen colour replaces the editable
    // text rather than adding an item.
    if (const std::optional<QString> html = dialogs::pickColorFrom(lastColor_))
        box->setEditText(*html);
}

// Both buttons share pickColorInto, differing only in which combo receives the colour.
void MarqueeDialog::onSetBackgroundColorClicked() { pickColorInto(backgroundColorCombo); }
void MarqueeDialog::onSetFontColorClicked() { pickColorInto(fontColorCombo); }

MarqueeFields MarqueeDialog::fields() const
{
    MarqueeFields f;
    // currentText of an editable combo returns what is typed as well as what is picked, so free
    // entries reach the markup.
    f.fontFace = fontFaceCombo->currentText();
    f.fontSize = fontSizeCombo->currentText();
    f.fontColor = fontColorCombo->currentText();
    f.align = alignmentCombo->currentText();
    f.behavior = behaviorCombo->currentText();
    f.bgcolor = backgroundColorCombo->currentText();
    f.direction = directionCombo->currentText();
    f.height = heightEdit->text();
    f.hspace = hspaceEdit->text();
    f.loop = loopCombo->currentText();
    f.scrollAmount = scrollAmountCombo->currentText();
    f.scrollDelay = scrollDelayCombo->currentText();
    f.vspace = vspaceEdit->text();
    f.width = widthEdit->text();
    f.transparency = webTvTransparencyCombo->currentText();
    f.message = messageEdit->text();
    return f;
}

void MarqueeDialog::onOkClicked()
{
    // Markup is built from the boxes before the dialog is accepted and inserted.
    dialogs::acceptAndInsert(this, generateMarquee(fields()));
}

// Cancel writes nothing and returns focus to the editor.
void MarqueeDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }
