/*
 * Exercises the QuickStart page wizard: how it is opened, which defaults each opening restores,
 * which ticks and tabs show which fields, and how chosen colours, file names and the background
 * image reach the inserted page. Each test registers an onShow callback on a Session that acts on
 * the dialog. The callback then ends with Command1_Click, which inserts the page, or
 * Command2_Click, which inserts nothing. ScriptedDialogs objects feed queued answers to the colour
 * and file choosers and record what each chooser was asked.
 */
#include "wizards/frmQuickStart.h"
#include "dialogs/DialogPickers.h"
#include "platform/Dialogs.h"
#include "tests/dialogs/DialogSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// This is the page inserted when OK is pressed with every field at its default; its lines end in
// CRLF and its body holds two empty lines.
const QString kFreshPage = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\">\r\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
    "<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n\r\n\r\n</body>\r\n</html>");

// Returns the first CRLF-separated line that opens with <body, so body attributes can be checked
// without the rest of the page; it returns an empty string when no such line exists.
QString bodyLine(const QString& text)
{
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("<body")))
            return line;
    return QString();
}

} // namespace

TEST(frmQuickStart, ToolsEntryAndPaletteItemInsertTheFreshPage)
{
    Session s;
    s.onShow<frmQuickStart>([](frmQuickStart& d) {
        // The title starts with a space.
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" QuickStart"));
        d.Command1_Click();
        EXPECT_FALSE(d.isVisible());
    });
    s.toolsItem(QStringLiteral("&Quickstart..."))->trigger();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), kFreshPage);
    // An insertion clears Saver on the active form, while a cancelled wizard leaves it set.
    EXPECT_FALSE(s.w->ActiveForm()->Saver);

    // Whatever the document holds, the page goes in at the caret.
    s.document(QStringLiteral("before|after"), QStringLiteral("|"));
    // The second argument to document is the selected text, so the page replaces the bar between
    // before and after.
    s.w->popNonCodingToolsItem_Click(0);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("before") + kFreshPage + QStringLiteral("after"));
}

TEST(frmQuickStart, EveryOpeningStartsFromTheDefaults)
{
    Session s;
    s.onShow<frmQuickStart>([](frmQuickStart& d) {
        // A text, a tick, a combo choice and a tab are all changed before cancelling, so the
        // second opening shows whether any of them survive.
        d.Text1->setText(QStringLiteral("Kept?"));
        d.Check3->click();
        d.Combo12->setCurrentIndex(7);
        d.TabStrip1->setCurrentIndex(2);
        d.Command2_Click();
    });
    frmQuickStart::showModalAndUnload();
    s.onShow<frmQuickStart>([](frmQuickStart& d) {
        EXPECT_EQ(d.Text1->text(), QString());
        EXPECT_EQ(d.Combo7->currentText(), quickStartDefaultDocType());
        EXPECT_EQ(d.Combo7->count(), 7);
        // Combo12 restarts on its second entry, Box in, not on its first.
        EXPECT_EQ(d.Combo12->currentIndex(), 1);
        EXPECT_EQ(d.Combo12->currentText(), QStringLiteral("Box in "));
        EXPECT_EQ(d.txtSeconds->text(), QStringLiteral("0"));
        EXPECT_EQ(dialogs::shownPage(d.picOption), 0);
        // The five colour boxes start blank, and each offers the same 16 entries.
        for (QComboBox* box : {d.Combo1, d.Combo2, d.Combo3, d.Combo4, d.Combo5}) {
            EXPECT_EQ(box->currentText(), QString());
            EXPECT_EQ(box->count(), 16);
        }
        for (QWidget* hidden : {static_cast<QWidget*>(d.txtStyleSheet), static_cast<QWidget*>(d.cmdStyleSheet),
                                static_cast<QWidget*>(d.txtNewURL), static_cast<QWidget*>(d.Combo12)})
            EXPECT_TRUE(hidden->isHidden());
        // The watermark tick starts disabled because the background image box starts empty, as the
        // watermark test shows.
        EXPECT_FALSE(d.Check1->isEnabled());
        d.Command2_Click();
    });
    frmQuickStart::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(frmQuickStart, TicksShowTheirFields)
{
    Session s;
    s.onShow<frmQuickStart>([](frmQuickStart& d) {
        // The tabs are visited out of order, so each check proves that the matching page shows and
        // that every other page, including the previous one, is hidden.
        for (int tab : {3, 1, 2}) {
            d.TabStrip1->setCurrentIndex(tab);
            EXPECT_EQ(dialogs::shownPage(d.picOption), tab);
            int showing = 0;
            for (QWidget* page : d.picOption)
                showing += page->isHidden() ? 0 : 1;
            EXPECT_EQ(showing, 1);
        }
        // Check2 toggles only the new URL box, while chkStyleSheet toggles the style sheet box and
        // its find button together.
        d.Check2->click();
        EXPECT_FALSE(d.txtNewURL->isHidden());
        d.Check2->click();
        EXPECT_TRUE(d.txtNewURL->isHidden());
        d.Check3->click();
        EXPECT_FALSE(d.Combo12->isHidden());
        d.chkStyleSheet->click();
        EXPECT_FALSE(d.txtStyleSheet->isHidden());
        EXPECT_FALSE(d.cmdStyleSheet->isHidden());
        d.chkStyleSheet->click();
        EXPECT_TRUE(d.txtStyleSheet->isHidden());
        EXPECT_TRUE(d.cmdStyleSheet->isHidden());
        d.Command2_Click();
    });
    frmQuickStart::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(frmQuickStart, WatermarkCountsOnlyWithABackgroundImage)
{
    // Each case types its images in turn, and the last one typed decides whether the watermark
    // tick counts.
    struct Case {
        const char* name;
        QStringList images;  // typed into the box in turn
        const char* body;
    };
    const Case cases[] = {
        {"with image", {"b.gif"}, R"(<body background="b.gif" bgproperties="fixed">)"},
        {"image typed then cleared", {"b.gif", ""}, "<body>"},
    };
    for (const Case& c : cases) {
        Session s;
        s.onShow<frmQuickStart>([&](frmQuickStart& d) {
            // Typing x first enables the tick, so it can be checked before the case's own images
            // are typed.
            d.Text4->setText(QStringLiteral("x"));
            d.Check1->setChecked(true);
            for (const QString& image : c.images)
                d.Text4->setText(image);
            // The tick is enabled exactly when the image box holds text.
            EXPECT_EQ(d.Check1->isEnabled(), !d.Text4->text().isEmpty()) << c.name;
            d.Command1_Click();
        });
        frmQuickStart::showModalAndUnload();
        // With an image, bgproperties="fixed" follows the background attribute; once the box is
        // cleared, the tick adds nothing and the tag is bare.
        EXPECT_EQ(bodyLine(s.text()), QString::fromUtf8(c.body)) << c.name;
    }
}

TEST(frmQuickStart, ColourNamesAndChosenColoursReachSamplesAndBody)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    // The answers are used in order: the first colour button gets green, the second is cancelled,
    // and the third gets 0x0000FF.
    dialogs.colors = {0x00FF00 /* green */, std::nullopt, 0x0000FF /* red */};
    s.onShow<frmQuickStart>([](frmQuickStart& d) {
        d.TabStrip1->setCurrentIndex(1);
        // A name chosen from the list recolours the sample; a typed one does not.
        d.Combo1->setCurrentIndex(8);
        // Index 8 reaches the body as NAVY, and Label9 takes that colour as (0, 0, 128).
        d.colorListClick(d.Combo1, 8);
        EXPECT_EQ(d.Label9->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Typed RED leaves Label10 at (0, 0, 255), yet it still reaches the body as link="RED".
        d.Combo2->setEditText(QStringLiteral("RED"));
        EXPECT_EQ(d.Label10->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        d.Command6->click();  // background: green
        EXPECT_EQ(d.Combo4->currentText(), QStringLiteral("#00FF00"));
        EXPECT_EQ(d.Picture1->palette().color(QPalette::Window), QColor(0, 255, 0));
        d.Command5->click();  // cancelled: nothing changes
        EXPECT_EQ(d.Combo3->currentText(), QString());
        EXPECT_EQ(d.Label11->palette().color(QPalette::WindowText), QColor(192, 0, 192));
        // The chooser's 0x0000FF is written as #FF0000, its low byte becoming the first hex pair,
        // and the sample label matches it.
        d.Command7->click();  // active link: red
        EXPECT_EQ(d.Combo5->currentText(), QStringLiteral("#FF0000"));
        EXPECT_EQ(d.Label13->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        d.Command1_Click();
    });
    frmQuickStart::showModalAndUnload();
    // The chooser starts black, then on the last colour chosen, not a cancelled one.
    EXPECT_EQ(dialogs.colorStarts, (QList<quint32>{0, 0x00FF00, 0x00FF00}));
    // The cancelled Combo3 stays empty and adds no attribute; the other four appear as text, link,
    // alink and bgcolor, in that order.
    EXPECT_EQ(bodyLine(s.text()), QStringLiteral(R"(<body text="NAVY" link="RED" alink="#FF0000" bgcolor="#00FF00">)"));
}

TEST(frmQuickStart, FindButtonsWriteTheBareFileName)
{
    struct Case {
        const char* name;
        // Each case pairs a find button with the box it fills and the filter it must request.
        std::function<QPushButton*(frmQuickStart&)> button;
        std::function<QLineEdit*(frmQuickStart&)> box;
        const char* filter;
    };
    const Case cases[] = {
        {"style sheet", [](frmQuickStart& d) { return d.cmdStyleSheet; }, [](frmQuickStart& d) { return d.txtStyleSheet; },
         "Style Sheet Files (*.CSS)|*.CSS"},
        {"background", [](frmQuickStart& d) { return d.Command9; }, [](frmQuickStart& d) { return d.Text4; },
         "All Files (*.*)|*.*"},
        {"credits", [](frmQuickStart& d) { return d.Command8; }, [](frmQuickStart& d) { return d.txtTVCredits; },
         "HTML Documents (*.htm;*.html)|*.htm;*.html"},
        {"instructions", [](frmQuickStart& d) { return d.Command10; }, [](frmQuickStart& d) { return d.txtTVInstruct; },
         "HTML Documents (*.htm;*.html)|*.htm;*.html"},
        {"logo", [](frmQuickStart& d) { return d.Command11; }, [](frmQuickStart& d) { return d.txtTVLogo; },
         "All Files (*.*)|*.*"},
    };
    for (const Case& c : cases) {
        Session s;
        platform::ScriptedDialogs dialogs;
        // The first pick lies in a subfolder whose name has a space; the empty second answer
        // cancels the chooser.
        dialogs.openResults = {{s.site + QStringLiteral("/sub dir/pick.me")}, {}};
        s.onShow<frmQuickStart>([&](frmQuickStart& d) {
            c.button(d)->click();
            // Only the file name is kept, without the site folder or sub dir.
            EXPECT_EQ(c.box(d)->text(), QStringLiteral("pick.me")) << c.name;
            c.button(d)->click();  // cancelled
            EXPECT_EQ(c.box(d)->text(), QStringLiteral("pick.me")) << c.name;
            d.Command2_Click();
        });
        frmQuickStart::showModalAndUnload();
        ASSERT_EQ(dialogs.fileRequests.size(), 2) << c.name;
        EXPECT_EQ(dialogs.fileRequests[0].filter, QString::fromUtf8(c.filter)) << c.name;
        // The first request shows that the chooser opens in the site folder with the case's
        // description|pattern filter.
        EXPECT_EQ(dialogs.fileRequests[0].folder, s.site) << c.name;
    }
}

TEST(frmQuickStart, CancelInsertsNothingAndFocusesTheEditor)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    // Focus is taken off the editor first, so the later check shows that cancelling gives it back.
    s.w->ActiveForm()->Text1->clearFocus();
    s.onShow<frmQuickStart>([](frmQuickStart& d) {
        d.Text1->setText(QStringLiteral("T"));
        d.Command2_Click();
    });
    frmQuickStart::showModalAndUnload();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
    // Events are processed so that a pending focus change lands before focus is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s.w->ActiveForm()->Text1);
}
