// The marquee and special effects dialogs driven through their controls.
#include "dialogs/CStuff.h"
#include "dialogs/frmMarquees.h"
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

struct ColorAnswers : platform::ScriptedDialogs {
    QList<quint32> startedOn;
    std::optional<quint32> chooseColor(quint32 initial) override
    {
        startedOn << initial;
        return ScriptedDialogs::chooseColor(initial);
    }
};

int visiblePages(const QList<QWidget*>& pages, QWidget* dialog)
{
    int n = 0;
    for (QWidget* p : pages)
        n += p->isVisibleTo(dialog) ? 1 : 0;
    return n;
}

} // namespace

TEST(frmMarquees, SelectionBecomesTheMessageAndIsReplaced)
{
    Session s;
    s.document(QStringLiteral("a Hello b"), QStringLiteral("Hello"));
    s.w->List6 = {QStringLiteral("Alpha")};
    s.onShow<frmMarquees>([](frmMarquees& d) {
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Hello"));
        EXPECT_EQ(d.cboFontFace->count(), 1);
        EXPECT_EQ(visiblePages(d.Pictures, &d), 1);
        EXPECT_TRUE(d.Pictures[0]->isVisibleTo(&d));
        d.TabStrip1->setCurrentIndex(2);
        EXPECT_TRUE(d.Pictures[2]->isVisibleTo(&d));
        EXPECT_EQ(visiblePages(d.Pictures, &d), 1);
        d.Combo9->setEditText(QStringLiteral("14"));
        d.Command1_Click();
    });
    s.toolsItem(QStringLiteral("&Marquee..."))->trigger();
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("a <!--Begin Marquee-->\r\n<span style=\" font-size: 14pt;\">\r\n"
                                       "<marquee behavior=\"SCROLL\" direction=\"LEFT\">Hello</marquee>\r\n</span>\r\n"
                                       "<!--End Marquee--> b"));
}

TEST(frmMarquees, BothSetColorButtonsShareTheLastColour)
{
    Session s;
    s.document(QStringLiteral("keep"));
    ColorAnswers answers;
    answers.colors << std::optional<quint32>(0x0000FF) << std::nullopt << std::optional<quint32>(0x00FF00);
    s.onShow<frmMarquees>([](frmMarquees& d) {
        d.Command3_Click();
        EXPECT_EQ(d.Combo3->currentText(), QStringLiteral("#FF0000"));
        d.Command4_Click();  // cancelled: the font colour box stays empty
        EXPECT_EQ(d.Combo8->currentText(), QString());
        d.Command4_Click();
        EXPECT_EQ(d.Combo8->currentText(), QStringLiteral("#00FF00"));
        d.Command2_Click();
    });
    frmMarquees::showModalAndUnload();
    EXPECT_EQ(answers.startedOn, (QList<quint32>{0, 0x0000FF, 0x0000FF}));
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
}

TEST(CStuff, FreshOkBuildsThe3DText)
{
    Session s;
    s.document(QString());
    s.onShow<CStuff>([](CStuff& d) {
        EXPECT_TRUE(d.Picture4->isVisibleTo(&d));
        EXPECT_FALSE(d.Picture1->isVisibleTo(&d));
        EXPECT_EQ(d.TabStrip1->tabToolTip(2), QStringLiteral("Creates a horizontal gradient divider"));
        d.Command1_Click();
    });
    s.toolsItem(QStringLiteral("Special Effects..."))->trigger();
    ASSERT_TRUE(s.shown);
    const QString expect = generate3DText({}).text;
    EXPECT_TRUE(expect.contains(QStringLiteral("margin-top: -48px ;")));
    EXPECT_TRUE(expect.contains(QStringLiteral("color: #0000C0;")));
    EXPECT_EQ(s.text(), expect);
}

TEST(CStuff, RefusalKeepsTheDialogAndItsFields)
{
    Session s;
    s.document(QStringLiteral("Sloped"), QStringLiteral("Sloped"));
    platform::ScriptedDialogs answers;
    s.onShow<CStuff>([&](CStuff& d) {
        d.show();
        d.TabStrip1->setCurrentIndex(1);
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Sloped"));
        d.Command1_Click();
        EXPECT_EQ(answers.messages(), QStringList{"Large font must be larger than small font."});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Sloped"));
        d.Combo2->setEditText(QStringLiteral("2"));
        d.Command1_Click();
        EXPECT_FALSE(d.isVisible());
    });
    CStuff::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("<font size=\"2\">S</font><font size=\"1\">l</font><font size=\"2\">o</font>"
                                       "<font size=\"1\">p</font><font size=\"2\">e</font><font size=\"1\">d</font>"));
}

TEST(CStuff, StepsBoxNeverHoldsZero)
{
    Session s;
    s.document(QString());
    s.onShow<CStuff>([](CStuff& d) {
        struct Case {
            const char* typed;
            const char* kept;
        };
        const Case cases[] = {{"0", "1"}, {"", "1"}, {"abc", "1"}, {"-3", "-3"}, {"4", "4"}, {"0.0", "1"}};
        for (const Case& c : cases) {
            d.Text3->setText(QString::fromUtf8(c.typed));
            EXPECT_EQ(d.Text3->text(), QString::fromUtf8(c.kept)) << c.typed;
        }
        d.Text3->setText(QString());
        EXPECT_EQ(d.Text3->selectedText(), QStringLiteral("1")) << "the next keystroke replaces it";
        d.Command2_Click();
    });
    CStuff::showModalAndUnload();
    EXPECT_EQ(s.text(), QString());
}

TEST(CStuff, SwatchClickSetsItsColourAndCancelKeepsIt)
{
    Session s;
    s.document(QString());
    platform::ScriptedDialogs answers;
    answers.colors << std::optional<quint32>(0x0000FF) << std::nullopt;
    s.onShow<CStuff>([](CStuff& d) {
        d.show();
        d.TabStrip1->setCurrentIndex(3);
        d.Text16->setText(QStringLiteral("ab"));
        QTest::mouseClick(d.lblGradient2, Qt::LeftButton);
        EXPECT_EQ(CStuff::swatchColor(d.lblGradient2), 0x0000FFu);
        QTest::mouseClick(d.lblGradient1, Qt::LeftButton);  // cancelled
        EXPECT_EQ(CStuff::swatchColor(d.lblGradient1), 0u);
        d.Command1_Click();
    });
    CStuff::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("<!-- Begin Gradient Text -->\r\n<span style=\"font-size: 12pt\">\r\n"
                                       "<span style=\"color: #000000\">a</span><span style=\"color: #FF0000\">b</span>"
                                       "</span>\r\n<!-- End Gradient Text -->"));
}

TEST(frmMarquees, MultiLineSelectionKeepsItsLineEnds)
{
    Session s;
    s.document(QStringLiteral("one\r\ntwo"), QStringLiteral("one\r\ntwo"));
    s.onShow<frmMarquees>([](frmMarquees& d) { d.Command1_Click(); });
    frmMarquees::showModalAndUnload();
    EXPECT_TRUE(s.text().contains(QStringLiteral(">one\r\ntwo</marquee>"))) << s.text().toStdString();
}
