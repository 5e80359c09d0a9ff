/*
 * Builds the four-page link dialog, starts every caption box from the active document's selection,
 * and turns the boxes into one anchor when OK is pressed. The tab bar and the stack of pages are
 * kept in step by onPageTabClicked, which shows only the page at the clicked tab's index. fields()
 * reads which page is showing to choose the kind of link, but copies every box whatever page they
 * sit on. OK passes the generated markup to acceptAndInsert, Cancel rejects and refocuses the
 * editor, and done gives the main window its input back after either.
 */
#include "dialogs/LinkDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "seams/DocumentsHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

LinkDialog::LinkDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Links"));
    auto* outer = new QVBoxLayout(this);

    pageTabBar = new QTabBar(this);
    struct Tab {
        const char* caption;
        const char* tip;
    };
    // The order here fixes each page's index: fields() maps 1, 2 and 3 to Named Reference, E-mail
    // and Newsgroups, so tabs and pages must stay in this order.
    const Tab tabs[] = {
        {"&Link", "Creates Links to Other Pages"},
        {"&Named Reference", "Creates a Named Reference Which Can Be Linked To."},
        {"&E-mail", "Creates a Link to an E-mail Address."},
        {"Ne&wsgroups", "Creates a Link to a Newsgroup."},
    };
    for (const Tab& t : tabs) {
        const int i = pageTabBar->addTab(QString::fromUtf8(t.caption));
        pageTabBar->setTabToolTip(i, QString::fromUtf8(t.tip));
    }
    outer->addWidget(pageTabBar);

    // Four pages go into `pages`, one form each, so forms[0] to forms[3] follow the tab order
    // above; the count must match the number of tabs.
    outer->addWidget(dialogs::stackedPages(this, 4, pages));
    const QList<QFormLayout*> forms = dialogs::formsOn(pages);

    urlEdit = dialogs::addBox(forms[0], "URL");
    linkCaptionEdit = dialogs::addBox(forms[0], "Link Caption");
    toolTipEdit = dialogs::addBox(forms[0], "Tool-Tip Text");
    // Target offers the four standard frame names as its choices.
    targetCombo = dialogs::editableList(
        {QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"), QStringLiteral("_top")});
    forms[0]->addRow(QStringLiteral("Target"), targetCombo);
    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvLayout = new QVBoxLayout(webTv);
    webTvSelectedCheck = new QCheckBox(QStringLiteral("Selected In Browser Window"));
    webTvLayout->addWidget(webTvSelectedCheck);
    forms[0]->addRow(webTv);

    referenceTextEdit = dialogs::addBox(forms[1], "Reference Text");
    textDisplayedEdit = dialogs::addBox(forms[1], "Text Displayed");
    emailCaptionEdit = dialogs::addBox(forms[2], "Link Caption");
    emailAddressEdit = dialogs::addBox(forms[2], "E-mail address");
    newsCaptionEdit = dialogs::addBox(forms[3], "Link Caption");
    newsAddressEdit = dialogs::addBox(forms[3], "Newsgroup address");

    // okCancelRow fills okButton and cancelButton, so it must run before the connect calls below
    // that use them.
    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    connect(pageTabBar, &QTabBar::currentChanged, this, &LinkDialog::onPageTabClicked);
    connect(okButton, &QPushButton::clicked, this, &LinkDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &LinkDialog::onCancelClicked);

    // Page 0 matches the tab bar's first tab, which is current when the bar is built.
    dialogs::showOnlyPage(pages, 0);
    // Runs last, once all four caption boxes exist.
    loadSelection();
}

void LinkDialog::loadSelection()
{
    // Opened with no document (only reachable by a caller that ignores the
    // disabled Tools menu) the captions simply start empty.
    DocumentsHost* main = DocumentsHost::instance();
    // Either link may be missing; both cases leave the captions empty.
    DocumentWindow* form = main ? main->activeDocumentWindow() : nullptr;
    if (!form || !form->sourceEditor)
        return;
    const QString selection = form->sourceEditor->SelText();
    // The same selected text goes into all four caption boxes, so whichever page is chosen starts
    // with it; the URL and address boxes are left alone.
    for (QLineEdit* box : {linkCaptionEdit, textDisplayedEdit, emailCaptionEdit, newsCaptionEdit})
        dialogs::setWholeText(box, selection);
}

void LinkDialog::onPageTabClicked()
{
    dialogs::showOnlyPage(pages, pageTabBar->currentIndex());
}

AnchorFields LinkDialog::fields() const
{
    AnchorFields f;
    // Any index other than 1 to 3, including 0 or none shown, falls back to an ordinary link.
    switch (dialogs::shownPage(pages)) {
    case 1: f.page = AnchorFields::Page::NamedReference; break;
    case 2: f.page = AnchorFields::Page::Email; break;
    case 3: f.page = AnchorFields::Page::Newsgroups; break;
    default: f.page = AnchorFields::Page::Link; break;
    }
    // Boxes on hidden pages are copied too; the generator goes by f.page to decide which it uses.
    f.url = urlEdit->text();
    f.linkCaption = linkCaptionEdit->text();
    f.toolTip = toolTipEdit->text();
    f.target = targetCombo->currentText();
    f.webTvSelected = webTvSelectedCheck->isChecked();
    f.referenceText = referenceTextEdit->text();
    f.textDisplayed = textDisplayedEdit->text();
    f.emailCaption = emailCaptionEdit->text();
    f.emailAddress = emailAddressEdit->text();
    f.newsCaption = newsCaptionEdit->text();
    f.newsAddress = newsAddressEdit->text();
    return f;
}

void LinkDialog::onOkClicked()
{
    // The anchor is built from the boxes before the dialog is accepted.
    dialogs::acceptAndInsert(this, generateAnchor(fields()));
}

void LinkDialog::onCancelClicked() { dialogs::rejectAndFocusEditor(this); }

void LinkDialog::done(int result)
{
    // The base class closes the dialog first; the main window is re-enabled afterwards whatever
    // the result.
    QDialog::done(result);
    dialogs::enableMainWindow();
}
