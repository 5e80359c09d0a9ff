/*
 * Checks LinkDialog through dialogtest::Session. The selected text seeds the caption boxes, and OK
 * wraps the selection in an <a> element built from the page showing in the tab bar. Cancel leaves
 * the document as it was. The dialog is unloaded on closing, so a second showing starts from empty
 * boxes, while boxes filled through instance() before showing are kept.
 */
#include "dialogs/LinkDialog.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

// All four caption boxes take the selected "Home", and OK replaces it with the link and hides the
// dialog.
TEST(LinkDialog, ToolsEntryTurnsTheSelectionIntoALink)
{
    Session s;
    s.document(QStringLiteral("go Home now"), QStringLiteral("Home"));
    QStringList captions;
    s.onShow<LinkDialog>([&](LinkDialog& d) {
        captions = {d.linkCaptionEdit->text(), d.textDisplayedEdit->text(), d.emailCaptionEdit->text(),
                    d.newsCaptionEdit->text()};
        d.urlEdit->setText(QStringLiteral("index.htm"));
        d.onOkClicked();
        EXPECT_FALSE(d.isVisible());
    });
    // Disabled first, so the check below shows that closing the dialog enables the main window
    // again.
    s.w->setEnabled(false);
    s.toolsItem(QStringLiteral("&Anchor..."))->trigger();

    EXPECT_EQ(captions, QStringList(4, QStringLiteral("Home")));
    EXPECT_EQ(s.text(), QStringLiteral("go <a href=\"index.htm\">Home</a> now"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    EXPECT_TRUE(s.w->isEnabled());

    // Closed means gone: the next opening starts from empty boxes.
    s.editor().select(0, 0);
    s.onShow<LinkDialog>([](LinkDialog& d) {
        EXPECT_EQ(d.urlEdit->text(), QString());
        EXPECT_EQ(d.linkCaptionEdit->text(), QString());
        d.onOkClicked();
    });
    LinkDialog::showModalAndUnload();
    // With an empty selection at 0 and empty boxes, an empty link is inserted before the text.
    EXPECT_TRUE(s.text().startsWith(QStringLiteral("<a href=\"\"></a>go")));
}

// Every page's boxes are filled, but only the page whose tab is current shapes the element: tab 0
// is the link, 1 the named reference, 2 e-mail and 3 newsgroup. Leaving a page and coming back
// restores that page's output.
TEST(LinkDialog, OnlyTheShowingPageCounts)
{
    struct Case {
        const char* name;
        std::vector<int> tabs;  // tabs clicked in turn
        const char* expect;
    };
    const Case cases[] = {
        {"link page at opening", {}, R"(<a href="x.htm" target="_top" title="tip" selected="selected">Sel</a>)"},
        {"to e-mail and back", {2, 0}, R"(<a href="x.htm" target="_top" title="tip" selected="selected">Sel</a>)"},
        {"named reference", {1}, R"(<a name="top">Sel</a>)"},
        {"e-mail", {3, 2}, R"(<a href="mailto:me@example.org">Sel</a>)"},
        {"newsgroup", {3}, R"(<a href="news:comp.infosystems">Sel</a>)"},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("Sel"), QStringLiteral("Sel"));
        s.onShow<LinkDialog>([&](LinkDialog& d) {
            d.urlEdit->setText(QStringLiteral("x.htm"));
            d.toolTipEdit->setText(QStringLiteral("tip"));
            d.targetCombo->setCurrentText(QStringLiteral("_top"));
            d.webTvSelectedCheck->setChecked(true);
            d.referenceTextEdit->setText(QStringLiteral("top"));
            d.emailAddressEdit->setText(QStringLiteral("me@example.org"));
            d.newsAddressEdit->setText(QStringLiteral("comp.infosystems"));
            for (int tab : c.tabs)
                d.pageTabBar->setCurrentIndex(tab);
            // Exactly one page widget may be visible after the tab clicks.
            int showing = 0;
            for (int i = 0; i < d.pages.size(); ++i)
                showing += d.pages[i]->isVisibleTo(&d) ? 1 : 0;
            EXPECT_EQ(showing, 1) << c.name;
            d.onOkClicked();
        });
        LinkDialog::showModalAndUnload();
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
    }
}

// A URL put into the box before showing survives the showing, while the caption still comes from
// the selection.
TEST(LinkDialog, WebsiteManagerFillsTheUrlBeforeShowing)
{
    Session s;
    s.document(QStringLiteral("Read me"), QStringLiteral("me"));
    LinkDialog::instance().urlEdit->setText(QStringLiteral("page.htm"));
    QString url, caption;
    s.onShow<LinkDialog>([&](LinkDialog& d) {
        url = d.urlEdit->text();
        caption = d.linkCaptionEdit->text();
        d.onOkClicked();
    });
    LinkDialog::showModalAndUnload();
    EXPECT_EQ(url, QStringLiteral("page.htm"));
    EXPECT_EQ(caption, QStringLiteral("me"));
    EXPECT_EQ(s.text(), QStringLiteral("Read <a href=\"page.htm\">me</a>"));
}

// Cancel discards the typed URL, leaves the text, the selection and the modified flag untouched,
// and enables the main window again.
TEST(LinkDialog, CancelInsertsNothingAndGivesTheMainWindowBack)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.w->setEnabled(false);
    s.onShow<LinkDialog>([](LinkDialog& d) {
        d.urlEdit->setText(QStringLiteral("x.htm"));
        d.onCancelClicked();
    });
    LinkDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_EQ(s.editor().SelText(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
    EXPECT_TRUE(s.w->isEnabled());
}
