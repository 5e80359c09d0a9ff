/*
 * Exercises the Premade Scripts wizard: its Tools and palette entries, its eight tab pages, the
 * resets made on each opening, and the output of each snippet page. Each test compares the
 * inserted text with the matching generate function from ScriptSnippets, given the same fields. A
 * Session opens the dialog and runs the onShow callback on it. The callback fills fields and then
 * presses a page's OK, which inserts and closes, or Command6_Click, which cancels. ScriptedDialogs
 * objects made inside a callback answer the colour and file choosers in queued order and collect
 * messages for as long as that callback runs.
 */
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "tests/dialogs/DialogSession.h"
#include "tests/support/TestSupport.h"
#include "wizards/ScriptSnippets.h"
#include "wizards/frmScriptWizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Makes the single exact match the current item; an ASSERT in a void helper only returns from the
// helper, so a missing entry fails the test while the caller keeps going.
void chooseItem(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
}

} // namespace

TEST(frmScriptWizard, ToolsEntryInsertsASnippetAfterClosing)
{
    Session s;
    s.document(QStringLiteral("<body></body>"), QStringLiteral("</body>"));
    bool closed = false;
    s.onShow<frmScriptWizard>([&](frmScriptWizard& d) {
        // The dialog is shown explicitly so that isVisible afterwards tells whether the
        // double-click closed it.
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Premade Scripts"));
        // Frame Buster is in List1, which is passed to the generator as the JavaScript list.
        chooseItem(d.List1, QStringLiteral("Frame Buster"));
        d.List1_DblClick();
        closed = !d.isVisible();
    });
    s.toolsItem(QStringLiteral("Scripting Tools..."))->trigger();
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(closed);
    // The selected </body> was replaced, so only <body> comes before the snippet.
    EXPECT_EQ(s.text(), QStringLiteral("<body>") +
                            generateScriptSnippet({ScriptSnippetFields::List::JavaScript, QStringLiteral("Frame Buster")}));
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(frmScriptWizard, PaletteItemOpensTheWizard)
{
    Session s;
    s.document(QString());
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        chooseItem(d.List2, QStringLiteral("Current Date Script"));
        d.List2_DblClick();
    });
    // Palette entry 2 opens the same wizard; List2's snippet is VBScript, and it is checked here
    // against its literal text with CRLF line ends.
    s.w->popScriptingTools_Click(2);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("<script language=\"VBScript\">\r\n<!--\r\nDocument.write(\"Today is \" & Date)"
                                       "\r\n-->\r\n</script>"));
}

TEST(frmScriptWizard, DoubleClickWithNothingSelectedInsertsEmptyText)
{
    Session s;
    // The selection " me" is replaced by empty text, leaving drop, and Saver is cleared as after
    // any insertion.
    s.document(QStringLiteral("drop me"), QStringLiteral(" me"));
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) { d.List1_DblClick(); });
    frmScriptWizard::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("drop"));
    EXPECT_FALSE(s.w->ActiveForm()->Saver);
}

TEST(frmScriptWizard, TabsShowOnePageEach)
{
    Session s;
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        // The page widgets are listed in tab order, which their names do not follow: Picture7
        // belongs to tab 1 and Picture8 to tab 7.
        const QList<QWidget*> inTabOrder = {d.Picture1, d.Picture7, d.Picture2, d.Picture3,
                                            d.Picture4, d.Picture5, d.Picture6, d.Picture8};
        ASSERT_EQ(d.TabStrip1->count(), 8);
        EXPECT_EQ(d.TabStrip1->tabText(2), QStringLiteral("Random Background Color IVB Script)"));
        // Tab 0 is visited again at the end to show that a page hidden earlier shows again.
        for (int tab : {0, 3, 7, 1, 0}) {
            d.TabStrip1->setCurrentIndex(tab);
            // isVisibleTo is judged against the dialog itself, so the check holds whether or not
            // the window is on screen.
            for (int p = 0; p < inTabOrder.size(); ++p)
                EXPECT_EQ(inTabOrder[p]->isVisibleTo(&d), p == tab) << "tab " << tab << " page " << p;
        }
        d.Command6_Click();
    });
    frmScriptWizard::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(frmScriptWizard, CancelInsertsNothing)
{
    Session s;
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        chooseItem(d.List1, QStringLiteral("Autoscroll"));
        // Choosing an item alone inserts nothing, so cancelling keeps the text and Saver stays
        // set.
        d.Command6_Click();
    });
    frmScriptWizard::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_TRUE(s.w->ActiveForm()->Saver);
}

TEST(frmScriptWizard, EveryOpeningStartsFromThePagesFirstValues)
{
    Session s;
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        // Fields on several pages are changed, a text row is added, a colour is listed, the steps
        // are set and the tab is moved, so the next opening can show that each one reverts.
        d.LBText1->setText(QStringLiteral("Other"));
        d.cmdTextPlus_Click();
        d.BCList1->addItem(QStringLiteral("#000000"));
        d.txtCBSteps->setText(QStringLiteral("5"));
        d.TabStrip1->setCurrentIndex(4);
        d.Command6_Click();
    });
    frmScriptWizard::showModalAndUnload();
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        EXPECT_EQ(d.TabStrip1->currentIndex(), 0);
        EXPECT_TRUE(d.Picture1->isVisibleTo(&d));
        EXPECT_EQ(d.LBText1->text(), QStringLiteral("LinkBox"));
        // The link grid starts with one row and the text grid with two.
        EXPECT_EQ(d.LBGrid1->Rows(), 1);
        EXPECT_EQ(d.TextGrid1->Rows(), 2);
        EXPECT_EQ(d.BCList1->count(), 0);
        EXPECT_EQ(d.popupTxtID->text(), QStringLiteral("Popup1"));
        EXPECT_EQ(d.popupTxtBegin->text(), QStringLiteral("2"));
        EXPECT_EQ(d.txtCBSteps->text(), QStringLiteral("20"));
        // The changing-background pair starts at black and goes to white.
        EXPECT_EQ(d.CBColor1, 0x000000u);
        EXPECT_EQ(d.CBColor2, 0xFFFFFFu);
        d.Command6_Click();
    });
    frmScriptWizard::showModalAndUnload();
}

TEST(frmScriptWizard, RandomBackgroundColoursComeFromThePicker)
{
    Session s;
    s.document(QString());
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        // The answers are a cancel, then 0x0000FF, 0x00FF00 and 0x0000FF; the picker's value is
        // written low byte first, so 0x0000FF is listed as #FF0000.
        platform::ScriptedDialogs answers;
        answers.colors << std::nullopt << std::optional<quint32>(0x0000FF) << std::optional<quint32>(0x00FF00)
                       << std::optional<quint32>(0x0000FF);
        d.BCCommand1_Click();  // cancelled: nothing added
        EXPECT_EQ(d.BCList1->count(), 0);
        d.BCCommand1_Click();
        d.BCCommand1_Click();
        d.BCCommand1_Click();
        // Duplicates are kept, in the order they were chosen.
        EXPECT_EQ(d.randomBackgroundFields().colors, (QStringList{"#FF0000", "#00FF00", "#FF0000"}));
        d.BCList1->clearSelection();
        d.BCCommand2_Click();  // nothing selected: nothing removed
        EXPECT_EQ(d.BCList1->count(), 3);
        // Removing row 1 drops the green entry and leaves the two reds for OK.
        d.BCList1->setCurrentRow(1);
        d.BCCommand2_Click();
        d.BCOk_Click();
    });
    frmScriptWizard::showModalAndUnload();
    // OK inserts only the colours left in the list, in list order.
    EXPECT_EQ(s.text(), generateRandomBackground({{"#FF0000", "#FF0000"}}));
}

TEST(frmScriptWizard, RandomTextGridKeepsAtLeastOneRow)
{
    Session s;
    s.document(QString());
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        d.TabStrip1->setCurrentIndex(3);
        EXPECT_FALSE(d.TextText1->isVisibleTo(&d)) << "the box waits for a click on a cell";
        // Clicking the cell at row 1 shows the edit box for it.
        d.TextGrid1->setRow(1);
        d.TextGrid1_Click();
        EXPECT_TRUE(d.TextText1->isVisibleTo(&d));
        d.TextText1->setPlainText(QStringLiteral("second"));
        // Plus adds a third row to the two the grid starts with.
        d.cmdTextPlus_Click();
        EXPECT_EQ(d.TextGrid1->Rows(), 3);
        // Five removals against three rows stop at one row.
        for (int i = 0; i < 5; ++i)
            d.cmdTextMinus_Click();
        EXPECT_EQ(d.TextGrid1->Rows(), 1);
        // This brings the grid back to two rows: row 0 gets first, and the new row 1 stays empty.
        d.cmdTextPlus_Click();
        d.TextGrid1->setRow(0);
        d.TextGrid1_Click();
        d.TextText1->setPlainText(QStringLiteral("first"));
        d.TextCommand2_Click();
    });
    frmScriptWizard::showModalAndUnload();
    // The row removed took its text with it.
    EXPECT_EQ(s.text(), generateRandomText({{"first", ""}}));
}

TEST(frmScriptWizard, LinkBoxCellsFollowTheEditBox)
{
    Session s;
    s.document(QString());
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        // There are two columns, and the expected rows show column 0 as the link text and column 1
        // as its address.
        EXPECT_EQ(d.LBGrid1->Cols(), 2);
        EXPECT_EQ(d.LBGrid1->ColWidth(0), 2750);
        d.LBText1->setText(QStringLiteral("Go"));
        d.LBtxtCaption->setText(QStringLiteral("Pick one"));
        // The click makes the cell at row 0, column 0 current, so Home typed into the box lands
        // there.
        d.LBGrid1_Click();
        d.LBText3->setPlainText(QStringLiteral("Home"));
        d.LBGrid1->setCol(1);  // a new current cell brings its text into the box
        EXPECT_EQ(d.LBText3->toPlainText(), QString());
        d.LBText3->setPlainText(QStringLiteral("index.htm"));
        // With only one row, Minus leaves the grid unchanged.
        d.cmdLBMinus_Click();  // never below one row
        EXPECT_EQ(d.LBGrid1->Rows(), 1);
        d.cmdLBPlus_Click();
        d.LBGrid1->setRow(1);
        d.LBGrid1->setCol(0);
        d.LBText3->setPlainText(QStringLiteral("News"));
        d.LBGrid1->setCol(1);
        d.LBText3->setPlainText(QStringLiteral("news.htm"));
        // Going back to row 0 while column 1 is current brings index.htm back into the box, which
        // proves the box text was stored in the cell.
        d.LBGrid1->setRow(0);
        EXPECT_EQ(d.LBText3->toPlainText(), QStringLiteral("index.htm"));
        d.LBCommand1_Click();
    });
    frmScriptWizard::showModalAndUnload();
    LinkBoxFields expected;
    expected.name = QStringLiteral("Go");
    expected.caption = QStringLiteral("Pick one");
    expected.rows = {{"Home", "index.htm"}, {"News", "news.htm"}};
    // The rows reach the generator as column 0 and column 1 pairs, in grid order.
    EXPECT_EQ(s.text(), generateLinkBox(expected));
}

TEST(frmScriptWizard, PopupImageFindMeasuresThePicture)
{
    Session s;
    s.document(QString());
    const QString picture = testsupport::dataPath(QStringLiteral("images/photo.gif"));
    // This file has a .gif name but holds plain text.
    const QString notAPicture = testsupport::writeFile(s.site + QStringLiteral("/notes.gif"), "text");
    s.onShow<frmScriptWizard>([&](frmScriptWizard& d) {
        platform::ScriptedDialogs answers;
        // There are three answers: the text file, a cancel, and then the real picture.
        answers.openResults << QStringList{notAPicture} << QStringList{} << QStringList{picture};
        d.Command5_Click();  // not a picture: the name is kept, the width is not touched
        EXPECT_EQ(d.popupTxtImage->text(), QStringLiteral("notes.gif"));
        EXPECT_EQ(d.popupTxtEnd->text(), QString());
        d.Command5_Click();  // cancelled
        EXPECT_EQ(d.popupTxtImage->text(), QStringLiteral("notes.gif"));
        d.Command5_Click();
        ASSERT_EQ(answers.fileRequests.size(), 3);
        EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("Image Files (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp"));
        EXPECT_EQ(answers.fileRequests[0].folder, s.site);
        EXPECT_EQ(d.popupTxtImage->text(), QStringLiteral("photo.gif"));
        // The end width is filled in from the measured picture, 30 for this one.
        EXPECT_EQ(d.popupTxtEnd->text(), QStringLiteral("30"));
        d.Command1_Click();
    });
    frmScriptWizard::showModalAndUnload();
    // The ID Popup1 and the start value 2 are the page's defaults.
    EXPECT_EQ(s.text(), generatePopupImage({"Popup1", "photo.gif", "2", "30"}));
}

TEST(frmScriptWizard, RefusedInputKeepsTheWizardOpen)
{
    struct Case {
        const char* name;
        // fill prepares the fields, ok presses the page's OK, and message is the single text the
        // refusal must show.
        std::function<void(frmScriptWizard&)> fill;
        std::function<void(frmScriptWizard&)> ok;
        const char* message;
    };
    const char* popupMessage = "Please make sure all text boxes have a value.";
    // This message is shared by the four steps cases: zero, negative, non-numeric and empty values
    // are all refused with it.
    const char* stepsMessage = "The Steps box must be filled with a numberic value above 0.";
    const Case cases[] = {
        {"popup without an ending width", [](frmScriptWizard& d) { d.popupTxtImage->setText(QStringLiteral("a.gif")); },
         [](frmScriptWizard& d) { d.Command1_Click(); }, popupMessage},
        {"popup without an id", [](frmScriptWizard& d) {
             // Clearing the default ID while the image and end width are filled means the missing
             // ID is the only gap.
             d.popupTxtID->clear();
             d.popupTxtImage->setText(QStringLiteral("a.gif"));
             d.popupTxtEnd->setText(QStringLiteral("9"));
         },
         [](frmScriptWizard& d) { d.Command1_Click(); }, popupMessage},
        {"steps 0", [](frmScriptWizard& d) { d.txtCBSteps->setText(QStringLiteral("0")); },
         [](frmScriptWizard& d) { d.Command7_Click(); }, stepsMessage},
        {"steps -3", [](frmScriptWizard& d) { d.txtCBSteps->setText(QStringLiteral("-3")); },
         [](frmScriptWizard& d) { d.Command7_Click(); }, stepsMessage},
        {"steps abc", [](frmScriptWizard& d) { d.txtCBSteps->setText(QStringLiteral("abc")); },
         [](frmScriptWizard& d) { d.Command7_Click(); }, stepsMessage},
        {"steps empty", [](frmScriptWizard& d) { d.txtCBSteps->clear(); },
         [](frmScriptWizard& d) { d.Command7_Click(); }, stepsMessage},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("keep"), QStringLiteral("keep"));
        QStringList messages;
        bool open = false;
        s.onShow<frmScriptWizard>([&](frmScriptWizard& d) {
            // The dialog is shown so that isVisible afterwards tells whether the refused OK left
            // it open.
            d.show();
            platform::ScriptedDialogs answers;
            c.fill(d);
            c.ok(d);
            // The messages are read before answers goes out of scope at the end of the callback.
            messages = answers.messages();
            open = d.isVisible();
            // Cancelling closes the dialog so that showModalAndUnload returns.
            d.Command6_Click();
        });
        frmScriptWizard::showModalAndUnload();
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_TRUE(open) << c.name;
        EXPECT_EQ(s.text(), QStringLiteral("keep")) << c.name;
    }
}

TEST(frmScriptWizard, ChangingBackgroundColoursFromTheLabels)
{
    Session s;
    s.document(QString());
    QColor shown;
    s.onShow<frmScriptWizard>([&](frmScriptWizard& d) {
        platform::ScriptedDialogs answers;
        // The first label gets white, and the second chooser is cancelled.
        answers.colors << std::optional<quint32>(0xFFFFFF) << std::nullopt;
        d.lblCBColor1_Click();
        d.lblCBColor2_Click();  // cancelled: white stays
        shown = d.lblCBColor1->palette().color(QPalette::Window);
        d.txtCBSteps->setText(QStringLiteral("2"));
        d.Command7_Click();
    });
    frmScriptWizard::showModalAndUnload();
    EXPECT_EQ(shown, QColor(255, 255, 255));
    // Both colours are white: the first was chosen, and the second kept its starting white.
    EXPECT_EQ(s.text(), generateChangingBackground({0xFFFFFF, 0xFFFFFF, QStringLiteral("2")}));
}

TEST(frmScriptWizard, ScrollingMessageAndRollover)
{
    Session s;
    s.document(QString());
    s.onShow<frmScriptWizard>([](frmScriptWizard& d) {
        d.txtMessage->setText(QStringLiteral("Hi"));
        d.cmdScrollOK_Click();
    });
    frmScriptWizard::showModalAndUnload();
    EXPECT_EQ(s.text(), generateScrollingMessage({QStringLiteral("Hi")}));

    // The same session takes a fresh empty document for the second wizard run.
    s.document(QString());
    s.onShow<frmScriptWizard>([&](frmScriptWizard& d) {
        platform::ScriptedDialogs answers;
        // The main image comes from a pics subfolder; the rollover chooser is cancelled once and
        // then given on.gif.
        answers.openResults << QStringList{s.site + QStringLiteral("/pics/off.gif")} << QStringList{}
                            << QStringList{s.site + QStringLiteral("/on.gif")};
        d.Command2_Click();
        d.Command3_Click();  // cancelled
        EXPECT_EQ(d.txtRollImage->text(), QString());
        d.Command3_Click();
        // Only the first request's filter is checked.
        EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("All Files|*.*"));
        // Both boxes hold bare file names, without their folders.
        EXPECT_EQ(d.txtMainImage->text(), QStringLiteral("off.gif"));
        EXPECT_EQ(d.txtRollImage->text(), QStringLiteral("on.gif"));
        d.txtRollURL->setText(QStringLiteral("next.htm"));
        d.Command4_Click();
    });
    frmScriptWizard::showModalAndUnload();
    // The rollover image's name is imgroll followed by digits that cannot be known in advance, so
    // it is read from the output and fed back to the generator, which lets everything else be
    // compared exactly.
    const QRegularExpression name(QStringLiteral("name=\"(imgroll\\d+)\""));
    const QRegularExpressionMatch m = name.match(s.text());
    ASSERT_TRUE(m.hasMatch()) << s.text().toStdString();
    EXPECT_EQ(s.text(), generateImageRollover({m.captured(1), "off.gif", "on.gif", "next.htm"}));
}
