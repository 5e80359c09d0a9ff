// The marquee and special effects dialogs driven through their controls.
#include "dialogs/SpecialEffectsDialog.h"
#include "dialogs/MarqueeDialog.h"
#include "platform/StandardDialogs.h"
#include "tests/support/DialogSession.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Counts the pages visible within the dialog; the tab bar should show exactly one at a time.
int visiblePages(const QList<QWidget*>& pages, QWidget* dialog)
{
    int n = 0;
    for (QWidget* p : pages)
        n += p->isVisibleTo(dialog) ? 1 : 0;
    return n;
}

} // namespace

// The selected word prefills the message and screenFontList supplies the face list. OK replaces
// the selection with the marquee wrapped in a span that carries the typed size, with pt appended.
TEST(MarqueeDialog, SelectionBecomesTheMessageAndIsReplaced)
{
    Session s;
    s.document(QStringLiteral("a Hello b"), QStringLiteral("Hello"));
    s.w->screenFontList = {QStringLiteral("Alpha")};
    s.onShow<MarqueeDialog>([](MarqueeDialog& d) {
        EXPECT_EQ(d.messageEdit->text(), QStringLiteral("Hello"));
        EXPECT_EQ(d.fontFaceCombo->count(), 1);
        EXPECT_EQ(visiblePages(d.pages, &d), 1);
        EXPECT_TRUE(d.pages[0]->isVisibleTo(&d));
        // Moving to tab 2 must show page 2 while still leaving only one page visible.
        d.pageTabBar->setCurrentIndex(2);
        EXPECT_TRUE(d.pages[2]->isVisibleTo(&d));
        EXPECT_EQ(visiblePages(d.pages, &d), 1);
        d.fontSizeCombo->setEditText(QStringLiteral("14"));
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("&Marquee..."))->trigger();
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("a <!--Begin Marquee-->\r\n<span style=\" font-size: 14pt;\">\r\n"
                                       "<marquee behavior=\"SCROLL\" direction=\"LEFT\">Hello</marquee>\r\n</span>\r\n"
                                       "<!--End Marquee--> b"));
}

// Both Set Color buttons seed the colour picker with the last colour accepted from either. The
// second and third pickers therefore start from 0x0000FF, and the cancelled pick between them does
// not reset that start.
TEST(MarqueeDialog, BothSetColorButtonsShareTheLastColour)
{
    Session s;
    s.document(QStringLiteral("keep"));
    platform::ScriptedDialogs answers;
    // Answers are consumed in order: a colour, a cancel, another colour.
    answers.colors << std::optional<quint32>(0x0000FF) << std::nullopt << std::optional<quint32>(0x00FF00);
    s.onShow<MarqueeDialog>([](MarqueeDialog& d) {
        d.onSetBackgroundColorClicked();
        // The combo writes the value with its low byte first, so 0x0000FF appears as #FF0000.
        EXPECT_EQ(d.backgroundColorCombo->currentText(), QStringLiteral("#FF0000"));
        d.onSetFontColorClicked();  // cancelled: the font colour box stays empty
        EXPECT_EQ(d.fontColorCombo->currentText(), QString());
        d.onSetFontColorClicked();
        EXPECT_EQ(d.fontColorCombo->currentText(), QStringLiteral("#00FF00"));
        d.onCancelClicked();
    });
    // Opened directly rather than through the Tools menu; the onShow callback still drives the
    // dialog.
    MarqueeDialog::showModalAndUnload();
    EXPECT_EQ(answers.colorStarts, (QList<quint32>{0, 0x0000FF, 0x0000FF}));
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
}

// Accepting the untouched dialog inserts exactly what generate3DText gives for default fields, and
// the two contains checks pin a default margin and colour in that text.
TEST(SpecialEffectsDialog, FreshOkBuildsThe3DText)
{
    Session s;
    s.document(QString());
    s.onShow<SpecialEffectsDialog>([](SpecialEffectsDialog& d) {
        EXPECT_TRUE(d.text3DPage->isVisibleTo(&d));
        EXPECT_FALSE(d.slopedTextPage->isVisibleTo(&d));
        EXPECT_EQ(d.pageTabBar->tabToolTip(2), QStringLiteral("Creates a horizontal gradient divider"));
        d.onOkClicked();
    });
    s.toolsItem(QStringLiteral("Special Effects..."))->trigger();
    ASSERT_TRUE(s.shown);
    const QString expect = generate3DText({}).text;
    EXPECT_TRUE(expect.contains(QStringLiteral("margin-top: -48px ;")));
    EXPECT_TRUE(expect.contains(QStringLiteral("color: #0000C0;")));
    EXPECT_EQ(s.text(), expect);
}

// OK with the default sizes on the sloped-text page is refused with a message box, and the dialog
// stays open with its text intact. Once the large size is set to 2, OK closes it, and each letter
// alternates between size 2 and size 1, starting with the larger.
TEST(SpecialEffectsDialog, RefusalKeepsTheDialogAndItsFields)
{
    Session s;
    s.document(QStringLiteral("Sloped"), QStringLiteral("Sloped"));
    platform::ScriptedDialogs answers;
    s.onShow<SpecialEffectsDialog>([&](SpecialEffectsDialog& d) {
        // Shown explicitly so that isVisible can report both the refusal and the later close.
        d.show();
        d.pageTabBar->setCurrentIndex(1);
        EXPECT_EQ(d.slopedTextEdit->text(), QStringLiteral("Sloped"));
        d.onOkClicked();
        EXPECT_EQ(answers.messages(), QStringList{"Large font must be larger than small font."});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.slopedTextEdit->text(), QStringLiteral("Sloped"));
        d.largestFontCombo->setEditText(QStringLiteral("2"));
        d.onOkClicked();
        EXPECT_FALSE(d.isVisible());
    });
    SpecialEffectsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("<font size=\"2\">S</font><font size=\"1\">l</font><font size=\"2\">o</font>"
                                       "<font size=\"1\">p</font><font size=\"2\">e</font><font size=\"1\">d</font>"));
}

TEST(SpecialEffectsDialog, StepsBoxNeverHoldsZero)
{
    Session s;
    s.document(QString());
    s.onShow<SpecialEffectsDialog>([](SpecialEffectsDialog& d) {
        struct Case {
            const char* typed;
            const char* kept;
        };
        // Zero, empty, non-numeric text and 0.0 are all turned into 1, while negative and positive
        // numbers are kept as typed.
        const Case cases[] = {{"0", "1"}, {"", "1"}, {"abc", "1"}, {"-3", "-3"}, {"4", "4"}, {"0.0", "1"}};
        for (const Case& c : cases) {
            d.dividerStepsEdit->setText(QString::fromUtf8(c.typed));
            EXPECT_EQ(d.dividerStepsEdit->text(), QString::fromUtf8(c.kept)) << c.typed;
        }
        d.dividerStepsEdit->setText(QString());
        EXPECT_EQ(d.dividerStepsEdit->selectedText(), QStringLiteral("1")) << "the next keystroke replaces it";
        d.onCancelClicked();
    });
    SpecialEffectsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QString());
}

// Clicking a swatch label opens the colour picker. An accepted pick is stored on that label, and a
// cancelled pick leaves its previous value, here 0.
TEST(SpecialEffectsDialog, SwatchClickSetsItsColourAndCancelKeepsIt)
{
    Session s;
    s.document(QString());
    platform::ScriptedDialogs answers;
    answers.colors << std::optional<quint32>(0x0000FF) << std::nullopt;
    s.onShow<SpecialEffectsDialog>([](SpecialEffectsDialog& d) {
        d.show();
        d.pageTabBar->setCurrentIndex(3);
        d.gradientTextEdit->setText(QStringLiteral("ab"));
        QTest::mouseClick(d.gradientColor2Label, Qt::LeftButton);
        EXPECT_EQ(SpecialEffectsDialog::swatchColor(d.gradientColor2Label), 0x0000FFu);
        QTest::mouseClick(d.gradientColor1Label, Qt::LeftButton);  // cancelled
        EXPECT_EQ(SpecialEffectsDialog::swatchColor(d.gradientColor1Label), 0u);
        d.onOkClicked();
    });
    SpecialEffectsDialog::showModalAndUnload();
    // With two characters the gradient runs from colour 1 (still 0, written #000000) to colour 2
    // (0x0000FF, written #FF0000), with one span per letter inside a 12pt span.
    EXPECT_EQ(s.text(), QStringLiteral("<!-- Begin Gradient Text -->\r\n<span style=\"font-size: 12pt\">\r\n"
                                       "<span style=\"color: #000000\">a</span><span style=\"color: #FF0000\">b</span>"
                                       "</span>\r\n<!-- End Gradient Text -->"));
}

// CRLF inside the selection reaches the marquee message unchanged.
TEST(MarqueeDialog, MultiLineSelectionKeepsItsLineEnds)
{
    Session s;
    s.document(QStringLiteral("one\r\ntwo"), QStringLiteral("one\r\ntwo"));
    s.onShow<MarqueeDialog>([](MarqueeDialog& d) { d.onOkClicked(); });
    MarqueeDialog::showModalAndUnload();
    EXPECT_TRUE(s.text().contains(QStringLiteral(">one\r\ntwo</marquee>"))) << s.text().toStdString();
}
