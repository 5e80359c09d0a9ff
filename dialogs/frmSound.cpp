/*
 * Runs the "Background Sounds" dialog, which has three tabs: BGSOUND, EMBED and a WebTV
 * AUDIOSCOPE. Each tab has its own form of boxes on a stacked page. The tab bar decides which page
 * is shown. On OK, fields() reads every box together with the page that is showing, and
 * generateSound turns them into the markup that is inserted.
 */
#include "dialogs/frmSound.h"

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

frmSound::frmSound(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Background Sounds"));
    auto* outer = new QVBoxLayout(this);

    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("    BGSOUND"));
    TabStrip1->addTab(QStringLiteral("      EMBED"));
    TabStrip1->addTab(QStringLiteral("AUDIOSCOPE (WebTV)"));
    outer->addWidget(TabStrip1);

    // stackedPages fills picOption with the three pages; formsOn returns one form per page in the
    // same order, so forms[0..2] follow the tab order.
    outer->addWidget(dialogs::stackedPages(this, 3, picOption));
    const QList<QFormLayout*> forms = dialogs::formsOn(picOption);

    // ---- BGSOUND
    Text1 = new QLineEdit;
    Command3 = new QPushButton(QStringLiteral("Find"));
    dialogs::addRowWithButton(forms[0], QStringLiteral("Source"), Text1, Command3);
    Combo1 = new QComboBox;
    Combo1->setEditable(true);
    Combo1->addItems({QStringLiteral("INFINITE"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                      QStringLiteral("50"), QStringLiteral("100")});
    // The loop count defaults to INFINITE; the box is editable, so a count not in the list can be
    // typed.
    Combo1->setCurrentIndex(0);
    forms[0]->addRow(QStringLiteral("Loop"), Combo1);

    // ---- EMBED
    txtEMSource = new QLineEdit;
    Command4 = new QPushButton(QStringLiteral("Find"));
    dialogs::addRowWithButton(forms[1], QStringLiteral("Source"), txtEMSource, Command4);
    chkEMHidden = new QCheckBox(QStringLiteral("Controls Hidden"));
    chkEMStart = new QCheckBox(QStringLiteral("Start music on page load"));
    forms[1]->addRow(chkEMHidden);
    forms[1]->addRow(chkEMStart);

    // ---- AUDIOSCOPE
    cboTVAlign = dialogs::editableList({QStringLiteral("absbottom"), QStringLiteral("absmiddle"), QStringLiteral("baseline"),
                               QStringLiteral("bottom"), QStringLiteral("left"), QStringLiteral("middle"),
                               QStringLiteral("right"), QStringLiteral("texttop"), QStringLiteral("top")});
    forms[2]->addRow(QStringLiteral("Alignment"), cboTVAlign);
    cboTVBorder = dialogs::editableList(dialogs::numberItems(1, 10));
    forms[2]->addRow(QStringLiteral("Border"), cboTVBorder);
    txtTVWidth = dialogs::addBox(forms[2], "Width (Pixels)");
    txtTVHeight = dialogs::addBox(forms[2], "Height (Pixels)");
    cboTVLeft = dialogs::editableList(dialogs::colorNames());
    Command5 = new QPushButton(QStringLiteral("Color"));
    dialogs::addRowWithButton(forms[2], QStringLiteral("Left Channel Color"), cboTVLeft, Command5);
    cboTVRight = dialogs::editableList(dialogs::colorNames());
    Command6 = new QPushButton(QStringLiteral("Color"));
    dialogs::addRowWithButton(forms[2], QStringLiteral("Right Channel Color"), cboTVRight, Command6);

    // Here Command1 is OK and Command2 is Cancel.
    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmSound::TabStrip1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSound::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSound::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmSound::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmSound::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &frmSound::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSound::Command2_Click);

    // Shows only the first page, matching the first tab the bar starts on; TabStrip1_Click keeps
    // the page and the tab in step afterwards.
    dialogs::showOnlyPage(picOption, 0);
}

QString frmSound::soundFilter()
{
    // The filter is a description and its patterns, separated by "|".
    return QStringLiteral("Sound Files (*.AU;*.MID;*.RMI;*.WAV)|*.AU;*.MID;*.RMI;*.WAV");
}

void frmSound::TabStrip1_Click() { dialogs::showOnlyPage(picOption, TabStrip1->currentIndex()); }
void frmSound::Command3_Click() { dialogs::pickFileNameInto(Text1, soundFilter()); }
void frmSound::Command4_Click() { dialogs::pickFileNameInto(txtEMSource, soundFilter()); }
// The colour pickers write into editable combo boxes, so a colour can also be typed or chosen from
// the named list.
void frmSound::Command5_Click() { dialogs::pickColorInto(cboTVLeft); }
void frmSound::Command6_Click() { dialogs::pickColorInto(cboTVRight); }

SoundFields frmSound::fields() const
{
    SoundFields f;
    // The page comes from the page that is showing, not from the tab bar; any value other than 1
    // or 2 counts as BGSOUND.
    switch (dialogs::shownPage(picOption)) {
    case 1: f.page = SoundFields::Page::Embed; break;
    case 2: f.page = SoundFields::Page::AudioScope; break;
    default: f.page = SoundFields::Page::BgSound; break;
    }
    // Every page's boxes are read whichever page is showing; f.page tells the generator which of
    // them matter.
    f.source = Text1->text();
    f.loop = Combo1->currentText();
    f.embedSource = txtEMSource->text();
    f.controlsHidden = chkEMHidden->isChecked();
    f.startOnLoad = chkEMStart->isChecked();
    f.align = cboTVAlign->currentText();
    f.border = cboTVBorder->currentText();
    f.width = txtTVWidth->text();
    f.height = txtTVHeight->text();
    f.leftColor = cboTVLeft->currentText();
    f.rightColor = cboTVRight->currentText();
    return f;
}

void frmSound::Command1_Click()
{
    // OK builds the markup from the current fields and inserts it through acceptAndInsert.
    dialogs::acceptAndInsert(this, generateSound(fields()));
}

void frmSound::Command2_Click()
{
    // Cancel closes the dialog without inserting anything.
    reject();
}
