/*
 * Builds the four-tab link window and reads it back for generateAnchor. A tab bar chooses which of
 * four stacked pages shows; forms[0] to forms[3] hold the link, named-reference, mail and
 * newsgroup boxes. When the instance is made, the active document's selection is copied into the
 * caption boxes. OK passes the fields to acceptAndInsert, and closing goes through done, which
 * re-enables the main window.
 */
#include "dialogs/frmAnchors.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "document/MainWindowServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

frmAnchors::frmAnchors(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Links"));
    auto* outer = new QVBoxLayout(this);

    TabStrip1 = new QTabBar(this);
    struct Tab {
        const char* caption;
        const char* tip;
    };
    const Tab tabs[] = {
        {"&Link", "Creates Links to Other Pages"},
        {"&Named Reference", "Creates a Named Reference Which Can Be Linked To."},
        {"&E-mail", "Creates a Link to an E-mail Address."},
        {"Ne&wsgroups", "Creates a Link to a Newsgroup."},
    };
    for (const Tab& t : tabs) {
        const int i = TabStrip1->addTab(QString::fromUtf8(t.caption));
        TabStrip1->setTabToolTip(i, QString::fromUtf8(t.tip));
    }
    outer->addWidget(TabStrip1);

    // forms is indexed 0 to 3 against the four tabs added above, so the page count passed here and
    // the tab list must stay the same length.
    outer->addWidget(dialogs::stackedPages(this, 4, Picture1));
    const QList<QFormLayout*> forms = dialogs::formsOn(Picture1);

    Text1 = dialogs::addBox(forms[0], "URL");
    Text2 = dialogs::addBox(forms[0], "Link Caption");
    Text7 = dialogs::addBox(forms[0], "Tool-Tip Text");
    Combo1 = dialogs::editableList(
        {QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"), QStringLiteral("_top")});
    forms[0]->addRow(QStringLiteral("Target"), Combo1);
    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvLayout = new QVBoxLayout(webTv);
    chkTVSelected = new QCheckBox(QStringLiteral("Selected In Browser Window"));
    webTvLayout->addWidget(chkTVSelected);
    forms[0]->addRow(webTv);

    Text3 = dialogs::addBox(forms[1], "Reference Text");
    Text4 = dialogs::addBox(forms[1], "Text Displayed");
    Text5 = dialogs::addBox(forms[2], "Link Caption");
    Text6 = dialogs::addBox(forms[2], "E-mail address");
    Text9 = dialogs::addBox(forms[3], "Link Caption");
    Text8 = dialogs::addBox(forms[3], "Newsgroup address");

    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmAnchors::TabStrip1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAnchors::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAnchors::Command2_Click);

    // The first page is shown to match the tab bar, whose first added tab is current. Form_Load
    // then fills the captions.
    dialogs::showOnlyPage(Picture1, 0);
    // Form_Load runs only from the constructor, so the selection is read once per constructed
    // dialog, not each time it is shown.
    Form_Load();
}

void frmAnchors::Form_Load()
{
    // Opened with no document (only reachable by a caller that ignores the
    // disabled Tools menu) the captions simply start empty.
    MainWindowServices* main = MainWindowServices::instance();
    DocumentWindow* form = main ? main->ActiveForm() : nullptr;
    // form->Text1 is the document window's editor, not this dialog's URL box.
    if (!form || !form->Text1)
        return;
    // One selection fills the caption box of each page. The reference text, URL and addresses are
    // left for the person to type.
    const QString selection = form->Text1->SelText();
    Text2->setText(selection);
    Text4->setText(selection);
    Text5->setText(selection);
    Text9->setText(selection);
}

void frmAnchors::TabStrip1_Click()
{
    dialogs::showOnlyPage(Picture1, TabStrip1->currentIndex());
}

AnchorFields frmAnchors::fields() const
{
    AnchorFields f;
    // Any shownPage value other than 1 to 3 falls to Link, so a result outside the four pages
    // still gives a link.
    switch (dialogs::shownPage(Picture1)) {
    case 1: f.page = AnchorFields::Page::NamedReference; break;
    case 2: f.page = AnchorFields::Page::Email; break;
    case 3: f.page = AnchorFields::Page::Newsgroups; break;
    default: f.page = AnchorFields::Page::Link; break;
    }
    // Every page's boxes are read, not only the showing page's; page records which page was
    // showing.
    f.url = Text1->text();
    f.linkCaption = Text2->text();
    f.toolTip = Text7->text();
    f.target = Combo1->currentText();
    f.webTvSelected = chkTVSelected->isChecked();
    f.referenceText = Text3->text();
    f.textDisplayed = Text4->text();
    f.emailCaption = Text5->text();
    f.emailAddress = Text6->text();
    f.newsCaption = Text9->text();
    f.newsAddress = Text8->text();
    return f;
}

void frmAnchors::Command1_Click()
{
    dialogs::acceptAndInsert(this, generateAnchor(fields()));
}

void frmAnchors::Command2_Click() { dialogs::rejectAndFocusEditor(this); }

void frmAnchors::done(int result)
{
    // QDialog::accept and reject both end in done, so OK, Cancel, Escape and the close button all
    // come here. The base call runs first, so the dialog is finished before the main window takes
    // input again.
    QDialog::done(result);
    dialogs::enableMainWindow();
}
