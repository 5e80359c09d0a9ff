/*
 * Runs the Resumer dialog through a test session. Each onShow handler fills or reads the dialog's
 * widgets and clicks a button. After showModalAndUnload returns, the session tells whether the
 * handler ran and what text reached the active document. Command2 is the button that inserts the
 * page and Command1 the one that inserts nothing.
 */
#include "wizards/Resumer.h"
#include "platform/Twips.h"
#include "tests/dialogs/DialogSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(Resumer, OkInsertsThePageWithTheFilledSections)
{
    Session s;
    s.onShow<Resumer>([](Resumer& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Resume Wizard"));
        // Seven section labels and inputs: a one-line box for section 0 and a multi-line one for
        // section 6.
        ASSERT_EQ(d.lblTitle.size(), 7);
        EXPECT_EQ(d.lblTitle[1]->text(), QStringLiteral("Qualifications"));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(d.txtInfo[0]));
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(d.txtInfo[6]));
        d.txtName->setText(QStringLiteral("Ann"));
        d.txtAddress->setPlainText(QStringLiteral("1 Main St.\nSpringfield"));
        d.setSectionText(6, QStringLiteral("On request"));
        d.setSectionText(0, QStringLiteral("A <job>"));
        d.Command2->click();
    });
    Resumer::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    const QString text = s.text();
    // Sections appear by index with the empty ones left out, section text is escaped, and the
    // Phone label is written even when empty.
    EXPECT_TRUE(text.contains(QStringLiteral("<font size=\"6\">Ann</font><br />\r\n"
                                             "1 Main St.<br />\r\nSpringfield<br />\r\nPhone: <br />\r\n<dl>\r\n"
                                             "<dt><b>Objective</b></dt>\r\n<dd>A &lt;job&gt;</dd><br><br />\r\n\r\n"
                                             "<dt><b>References</b></dt>\r\n<dd>On request</dd><br><br />\r\n\r\n"
                                             "</dl>")))
        << text.toStdString();
    // After the insert, the test expects Saver on the active form to be false.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(Resumer, CancelInsertsNothingAndNothingCarriesOver)
{
    Session s;
    s.onShow<Resumer>([](Resumer& d) {
        d.txtName->setText(QStringLiteral("Ann"));
        d.Command1->click();
    });
    Resumer::showModalAndUnload();
    EXPECT_EQ(s.text(), QString());
    s.onShow<Resumer>([](Resumer& d) {
        // The second showing starts empty, so nothing typed before Command1 carries over.
        EXPECT_EQ(d.txtName->text(), QString());
        d.Command1->click();
    });
    Resumer::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(Resumer, ScrollBarMovesTheSledOverTheWholeForm)
{
    Session s;
    s.onShow<Resumer>([](Resumer& d) {
        EXPECT_EQ(d.VScroll2->minimum(), 0);
        EXPECT_GE(d.VScroll2->maximum(), 4320);
        EXPECT_EQ(d.VScroll2->singleStep(), 100);
        EXPECT_EQ(d.VScroll2->pageStep(), 300);
        d.VScroll2->setValue(1500);
        // 1500 scroll units move picSled 100 pixels up; at the maximum its bottom meets
        // picFrame's, and at 0 it is back at the top.
        EXPECT_EQ(d.picSled->y(), -100);
        // At the end of its travel the sled's bottom meets the viewport's.
        d.VScroll2->setValue(d.VScroll2->maximum());
        EXPECT_NEAR(d.picSled->y() + d.picSled->height(), d.picFrame->height(), 1);
        d.VScroll2->setValue(0);
        EXPECT_EQ(d.picSled->y(), 0);
        d.Command1->click();
    });
    Resumer::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}
