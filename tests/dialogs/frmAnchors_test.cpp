/*
 * Exercises the anchor dialog frmAnchors through a Session whose document holds some text with
 * part of it selected. Callbacks fill the dialog's boxes, then call Command1_Click to insert or
 * Command2_Click to cancel. The tests then check the document text, the selection,
 * ActiveForm()->Saver, and whether the main window is enabled again. The tab strip picks which
 * page of Picture1 shows, and only that page's boxes make the anchor.
 */
#include "dialogs/frmAnchors.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(frmAnchors, ToolsEntryTurnsTheSelectionIntoALink)
{
    Session s;
    // The second argument is the selection. "Home" becomes the link text and, as captions shows,
    // also fills Text2, Text4, Text5 and Text9.
    s.document(QStringLiteral("go Home now"), QStringLiteral("Home"));
    QStringList captions;
    s.onShow<frmAnchors>([&](frmAnchors& d) {
        captions = {d.Text2->text(), d.Text4->text(), d.Text5->text(), d.Text9->text()};
        d.Text1->setText(QStringLiteral("index.htm"));
        d.Command1_Click();
        EXPECT_FALSE(d.isVisible());
    });
    // The main window is disabled before opening, so the later isEnabled check shows the dialog
    // gave it back.
    s.w->setEnabled(false);
    s.toolsItem(QStringLiteral("&Anchor..."))->trigger();

    EXPECT_EQ(captions, QStringList(4, QStringLiteral("Home")));
    EXPECT_EQ(s.text(), QStringLiteral("go <a href=\"index.htm\">Home</a> now"));
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
    EXPECT_TRUE(s.w->isEnabled());

    // Closed means gone: the next opening starts from empty boxes.
    s.editor().select(0, 0);
    s.onShow<frmAnchors>([](frmAnchors& d) {
        EXPECT_EQ(d.Text1->text(), QString());
        EXPECT_EQ(d.Text2->text(), QString());
        d.Command1_Click();
    });
    frmAnchors::showModalAndUnload();
    EXPECT_TRUE(s.text().startsWith(QStringLiteral("<a href=\"\"></a>go")));
}

TEST(frmAnchors, OnlyTheShowingPageCounts)
{
    struct Case {
        const char* name;
        std::vector<int> tabs;  // tabs clicked in turn
        const char* expect;
    };
    // The last tab set decides the anchor, even though every page's boxes are filled each time.
    // {3, 2} ends on tab 2 and gives mailto:. {2, 0} ends on tab 0 and gives the full link with
    // target, title and selected.
    const Case cases[] = {
        {"link page at opening", {}, R"(<a href="x.htm" target="_top" title="tip" selected="selected">Sel</a>)"},
        {"to e-mail and back", {2, 0}, R"(<a href="x.htm" target="_top" title="tip" selected="selected">Sel</a>)"},
        {"named reference", {1}, R"(<a name="top">Sel</a>)"},
        {"e-mail", {3, 2}, R"(<a href="mailto:me@example.org">Sel</a>)"},
        {"newsgroup", {3}, R"(<a href="news:comp.infosystems">Sel</a>)"},
    };
    for (const Case& c : cases) {
        // A new Session per case, so no document or dialog state passes between cases.
        Session s;
        s.document(QStringLiteral("Sel"), QStringLiteral("Sel"));
        s.onShow<frmAnchors>([&](frmAnchors& d) {
            d.Text1->setText(QStringLiteral("x.htm"));
            d.Text7->setText(QStringLiteral("tip"));
            d.Combo1->setCurrentText(QStringLiteral("_top"));
            d.chkTVSelected->setChecked(true);
            d.Text3->setText(QStringLiteral("top"));
            d.Text6->setText(QStringLiteral("me@example.org"));
            d.Text8->setText(QStringLiteral("comp.infosystems"));
            for (int tab : c.tabs)
                d.TabStrip1->setCurrentIndex(tab);
            // Exactly one Picture1 page must be visible to the dialog after the tab changes.
            int showing = 0;
            for (int i = 0; i < d.Picture1.size(); ++i)
                showing += d.Picture1[i]->isVisibleTo(&d) ? 1 : 0;
            EXPECT_EQ(showing, 1) << c.name;
            d.Command1_Click();
        });
        frmAnchors::showModalAndUnload();
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
    }
}

TEST(frmAnchors, WebsiteManagerFillsTheUrlBeforeShowing)
{
    Session s;
    s.document(QStringLiteral("Read me"), QStringLiteral("me"));
    // Text1 is set on the instance before any showing. The shown dialog keeps that value while
    // still filling Text2 from the selection "me".
    frmAnchors::instance().Text1->setText(QStringLiteral("page.htm"));
    QString url, caption;
    s.onShow<frmAnchors>([&](frmAnchors& d) {
        url = d.Text1->text();
        caption = d.Text2->text();
        d.Command1_Click();
    });
    frmAnchors::showModalAndUnload();
    EXPECT_EQ(url, QStringLiteral("page.htm"));
    EXPECT_EQ(caption, QStringLiteral("me"));
    EXPECT_EQ(s.text(), QStringLiteral("Read <a href=\"page.htm\">me</a>"));
}

TEST(frmAnchors, CancelInsertsNothingAndGivesTheMainWindowBack)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.w->setEnabled(false);
    s.onShow<frmAnchors>([](frmAnchors& d) {
        d.Text1->setText(QStringLiteral("x.htm"));
        d.Command2_Click();
    });
    frmAnchors::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    // Cancel leaves both the text and its selection in place, and Saver stays true.
    EXPECT_EQ(s.editor().SelText(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
    EXPECT_TRUE(s.w->isEnabled());
}
