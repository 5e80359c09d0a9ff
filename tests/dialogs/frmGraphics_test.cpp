/*
 * Tests the image dialog frmGraphics: its Tools menu entry and the <img> tag that generateGraphics
 * builds from d.fields(). It also covers the image-map box that follows Check1, the Command4 file
 * chooser that fills the URL and size boxes, and the colour picker behind Command3. Answers to
 * file and colour requests come from platform::ScriptedDialogs objects made inside the test, which
 * also record the requests. Tests that take frmGraphics::instance() without showing it delete that
 * instance themselves.
 */
#include "dialogs/frmGraphics.h"
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/reference/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

TEST(frmGraphics, ToolsEntryAndOkAtOnce)
{
    Session s;
    s.document(QStringLiteral("ab"), QStringLiteral("b"));
    s.onShow<frmGraphics>([](frmGraphics& d) { d.Command1_Click(); });
    s.toolsItem(QStringLiteral("&Image, Animation..."))->trigger();
    // OK with nothing filled in replaces the selected "b" with an <img> whose src is empty.
    EXPECT_EQ(s.text(), QStringLiteral("a<img src=\"\" />"));
}

TEST(frmGraphics, BothPagesAreReadWhicheverShows)
{
    Session s;
    s.document(QString());
    QColor swatch;
    s.onShow<frmGraphics>([&](frmGraphics& d) {
        // Combo2 names the attribute that carries Text1, so "a.gif" comes out as dynsrc rather
        // than src.
        d.Combo2->setCurrentText(QStringLiteral("dynsrc"));
        d.Text1->setText(QStringLiteral("a.gif"));
        d.Text3->setText(QStringLiteral("100"));
        d.Text2->setText(QStringLiteral("50"));
        d.Combo3->setCurrentText(QStringLiteral("0"));
        d.Combo1->setCurrentText(QStringLiteral("ABSMIDDLE"));
        d.cboTVTrans->setCurrentText(QStringLiteral("30"));
        d.Check1->setChecked(true);
        // Tab 1 hides Picture1 and shows Picture2, yet every field set before the switch still
        // appears in the expected tag.
        d.TabStrip1->setCurrentIndex(1);
        EXPECT_FALSE(d.Picture1->isVisibleTo(&d));
        EXPECT_TRUE(d.Picture2->isVisibleTo(&d));
        d.Combo4->setCurrentText(QStringLiteral("Mask Filter"));
        platform::ScriptedDialogs answers;
        // The scripted answer 0x0000FF is expected to show as red, both in Label12's swatch and as
        // #FF0000 in the Mask filter. So its low byte is taken as red.
        answers.colors << std::optional<quint32>(0x0000FF);
        d.Command3_Click();
        swatch = d.Label12->palette().color(QPalette::Window);
        d.Command1_Click();
    });
    frmGraphics::showModalAndUnload();
    // Text3's 100 becomes width and Text2's 50 becomes height. Check1 is ticked with Text8 empty,
    // which gives usemap="". Attributes follow the order dynsrc, height, width, border, align,
    // transparency, usemap, style.
    EXPECT_EQ(s.text(), QStringLiteral("<img dynsrc=\"a.gif\" height=\"50\" width=\"100\" border=\"0\" align=\"ABSMIDDLE\" "
                                       "transparency=\"30\" usemap=\"\" style=\"filter:Mask(color=#FF0000)\" />"));
    EXPECT_EQ(swatch, QColor(255, 0, 0));
}

TEST(frmGraphics, ImageMapBoxFollowsTheTick)
{
    Session s;
    frmGraphics& d = frmGraphics::instance();
    const QColor grey(192, 192, 192), white(255, 255, 255);
    // Before Check1 is ticked, Text8 is disabled on a grey (192, 192, 192) base. Ticking enables
    // it on white and adds usemap with its text. Unticking undoes both and drops usemap
    // altogether.
    EXPECT_FALSE(d.Text8->isEnabled());
    EXPECT_EQ(d.Text8->palette().color(QPalette::Base), grey);
    d.Text8->setText(QStringLiteral("map1"));
    d.Check1->setChecked(true);
    EXPECT_TRUE(d.Text8->isEnabled());
    EXPECT_EQ(d.Text8->palette().color(QPalette::Base), white);
    EXPECT_TRUE(generateGraphics(d.fields()).contains(QLatin1String("usemap=\"map1\"")));
    d.Check1->setChecked(false);
    EXPECT_FALSE(d.Text8->isEnabled());
    EXPECT_EQ(d.Text8->palette().color(QPalette::Base), grey);
    EXPECT_FALSE(generateGraphics(d.fields()).contains(QLatin1String("usemap")));
    // The instance was taken without a showing, so the test deletes it itself.
    delete &d;
}

TEST(frmGraphics, FindMeasuresGifJpgAndBmpOnly)
{
    struct Case {
        const char* name;
        bool cancelled;
        const char* file;   // written into the site folder
        bool realPicture;
        const char* url, *width, *height;
    };
    // Only a readable GIF gets its size, 30 by 20, into Text3 and Text2, whatever the case of its
    // extension. A PNG, or a GIF holding junk, sets only the name and keeps w and h. A cancelled
    // request also keeps old.gif.
    const Case cases[] = {
        {"gif measured", false, "photo.gif", true, "photo.gif", "30", "20"},
        {"upper-case extension", false, "PHOTO.GIF", true, "PHOTO.GIF", "30", "20"},
        {"png named only", false, "photo.png", true, "photo.png", "w", "h"},
        {"broken gif named only", false, "broken.gif", false, "broken.gif", "w", "h"},
        {"cancelled", true, "photo.gif", true, "old.gif", "w", "h"},
    };
    const QByteArray gif = testsupport::readFile(testsupport::dataPath(QStringLiteral("images/photo.gif")));
    for (const Case& c : cases) {
        Session s;
        const QString path =
            testsupport::writeFile(s.site + QLatin1Char('/') + QString::fromUtf8(c.file), c.realPicture ? gif : "junk");
        frmGraphics& d = frmGraphics::instance();
        d.Text1->setText(QStringLiteral("old.gif"));
        d.Text3->setText(QStringLiteral("w"));
        d.Text2->setText(QStringLiteral("h"));
        platform::ScriptedDialogs answers;
        // With no result queued, the scripted open request acts as cancelled.
        if (!c.cancelled)
            answers.openResults << QStringList{path};
        d.Command4_Click();
        ASSERT_EQ(answers.fileRequests.size(), 1) << c.name;
        EXPECT_EQ(answers.fileRequests[0].folder, s.site) << c.name;
        EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("All Files|*.*")) << c.name;
        EXPECT_EQ(d.Text1->text(), QString::fromUtf8(c.url)) << c.name;
        EXPECT_EQ(d.Text3->text(), QString::fromUtf8(c.width)) << c.name;
        EXPECT_EQ(d.Text2->text(), QString::fromUtf8(c.height)) << c.name;
        delete &d;
    }
}

TEST(frmGraphics, CancelledColourAndCancelButton)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<frmGraphics>([](frmGraphics& d) {
        platform::ScriptedDialogs answers;  // no colour: cancelled
        d.Command3_Click();
        // A cancelled colour leaves FilterColor empty, and the Mask filter is then written with an
        // empty color=.
        EXPECT_EQ(d.FilterColor, QString());
        d.Combo4->setCurrentText(QStringLiteral("Mask Filter"));
        EXPECT_TRUE(generateGraphics(d.fields()).contains(QLatin1String("filter:Mask(color=)")));
        d.Command2_Click();
    });
    frmGraphics::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    // Cancel keeps the text and leaves Saver true.
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
}
