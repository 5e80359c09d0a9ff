/*
 * Builds the three-tab sound dialog and turns its boxes into one element. The tab bar and a stack
 * of three pages are kept in step by showing only the page whose index matches the current tab,
 * and each page carries a form layout holding its boxes. The Find and Color buttons fill a box
 * from a file picker or colour picker. OK reads every box into SoundFields, passes them to
 * generateSound and inserts the result through acceptAndInsert.
 */
#include "dialogs/SoundDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

SoundDialog::SoundDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Background Sounds"));
    auto* outer = new QVBoxLayout(this);

    // The tab order must match the page order in pages, because onPageTabClicked and fields both
    // treat a tab index as a page index.
    pageTabBar = new QTabBar(this);
    pageTabBar->addTab(QStringLiteral("    BGSOUND"));
    pageTabBar->addTab(QStringLiteral("      EMBED"));
    pageTabBar->addTab(QStringLiteral("AUDIOSCOPE (WebTV)"));
    outer->addWidget(pageTabBar);

    // Fills pages with three pages; forms lists their form layouts in the same order, so forms[0]
    // is BGSOUND, forms[1] EMBED and forms[2] AUDIOSCOPE.
    outer->addWidget(dialogs::stackedPages(this, 3, pages));
    const QList<QFormLayout*> forms = dialogs::formsOn(pages);

    // ---- BGSOUND
    sourceEdit = new QLineEdit;
    findSourceButton = new QPushButton(QStringLiteral("Find"));
    dialogs::addRowWithButton(forms[0], QStringLiteral("Source"), sourceEdit, findSourceButton);
    loopCombo = new QComboBox;
    // Editable so that a count missing from the list can be typed; fields reads currentText, so
    // typed text is passed on unchanged.
    loopCombo->setEditable(true);
    loopCombo->addItems({QStringLiteral("INFINITE"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                      QStringLiteral("50"), QStringLiteral("100")});
    // Starts on INFINITE, the same value SoundFields gives loop by default.
    loopCombo->setCurrentIndex(0);
    forms[0]->addRow(QStringLiteral("Loop"), loopCombo);

    // ---- EMBED
    embedSourceEdit = new QLineEdit;
    findEmbedSourceButton = new QPushButton(QStringLiteral("Find"));
    dialogs::addRowWithButton(forms[1], QStringLiteral("Source"), embedSourceEdit, findEmbedSourceButton);
    controlsHiddenCheck = new QCheckBox(QStringLiteral("Controls Hidden"));
    startOnLoadCheck = new QCheckBox(QStringLiteral("Start music on page load"));
    forms[1]->addRow(controlsHiddenCheck);
    forms[1]->addRow(startOnLoadCheck);

    // ---- AUDIOSCOPE
    alignmentCombo = dialogs::editableList({QStringLiteral("absbottom"), QStringLiteral("absmiddle"),
                                            QStringLiteral("baseline"), QStringLiteral("bottom"), QStringLiteral("left"),
                                            QStringLiteral("middle"), QStringLiteral("right"), QStringLiteral("texttop"),
                                            QStringLiteral("top")});
    forms[2]->addRow(QStringLiteral("Alignment"), alignmentCombo);
    // Offers 1 to 10 through numberItems and stays editable for any other value.
    borderCombo = dialogs::editableList(dialogs::numberItems(1, 10));
    forms[2]->addRow(QStringLiteral("Border"), borderCombo);
    widthEdit = dialogs::addBox(forms[2], "Width (Pixels)");
    heightEdit = dialogs::addBox(forms[2], "Height (Pixels)");
    leftColorCombo = dialogs::editableList(dialogs::colorNames());
    leftColorButton = new QPushButton(QStringLiteral("Color"));
    dialogs::addRowWithButton(forms[2], QStringLiteral("Left Channel Color"), leftColorCombo, leftColorButton);
    rightColorCombo = dialogs::editableList(dialogs::colorNames());
    rightColorButton = new QPushButton(QStringLiteral("Color"));
    dialogs::addRowWithButton(forms[2], QStringLiteral("Right Channel Color"), rightColorCombo, rightColorButton);

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    // Switching tabs re-shows the matching page; without this connection the stack would stay on
    // its first page.
    connect(pageTabBar, &QTabBar::currentChanged, this, &SoundDialog::onPageTabClicked);
    connect(findSourceButton, &QPushButton::clicked, this, &SoundDialog::onFindSourceClicked);
    connect(findEmbedSourceButton, &QPushButton::clicked, this, &SoundDialog::onFindEmbedSourceClicked);
    connect(leftColorButton, &QPushButton::clicked, this, &SoundDialog::onLeftColorClicked);
    connect(rightColorButton, &QPushButton::clicked, this, &SoundDialog::onRightColorClicked);
    connect(okButton, &QPushButton::clicked, this, &SoundDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SoundDialog::onCancelClicked);

    // Only the first page is visible at the start, matching the tab bar's initial tab 0.
    dialogs::showOnlyPage(pages, 0);
}

QString SoundDialog::soundFilter()
{
    return QStringLiteral("Sound Files (*.AU;*.MID;*.RMI;*.WAV)|*.AU;*.MID;*.RMI;*.WAV");
}

void SoundDialog::onPageTabClicked() { dialogs::showOnlyPage(pages, pageTabBar->currentIndex()); }
void SoundDialog::onFindSourceClicked() { dialogs::pickFileNameInto(sourceEdit, soundFilter()); }
void SoundDialog::onFindEmbedSourceClicked() { dialogs::pickFileNameInto(embedSourceEdit, soundFilter()); }
void SoundDialog::onLeftColorClicked() { dialogs::pickColorInto(leftColorCombo); }
void SoundDialog::onRightColorClicked() { dialogs::pickColorInto(rightColorCombo); }

// Reads the boxes of all three pages, not only the page that is showing; generateSound uses page
// to decide which of them it reads.
SoundFields SoundDialog::fields() const
{
    SoundFields f;
    // Indices 1 and 2 map to EMBED and AUDIOSCOPE; index 0, and any other value shownPage returns,
    // fall back to BGSOUND.
    switch (dialogs::shownPage(pages)) {
    case 1: f.page = SoundFields::Page::Embed; break;
    case 2: f.page = SoundFields::Page::AudioScope; break;
    default: f.page = SoundFields::Page::BgSound; break;
    }
    f.source = sourceEdit->text();
    f.loop = loopCombo->currentText();
    f.embedSource = embedSourceEdit->text();
    f.controlsHidden = controlsHiddenCheck->isChecked();
    f.startOnLoad = startOnLoadCheck->isChecked();
    f.align = alignmentCombo->currentText();
    f.border = borderCombo->currentText();
    f.width = widthEdit->text();
    f.height = heightEdit->text();
    f.leftColor = leftColorCombo->currentText();
    f.rightColor = rightColorCombo->currentText();
    return f;
}

void SoundDialog::onOkClicked()
{
    // Nothing here checks the boxes, so empty boxes still produce an element; the dialog is
    // accepted and the text inserted in one call.
    dialogs::acceptAndInsert(this, generateSound(fields()));
}

void SoundDialog::onCancelClicked()
{
    reject();
}
