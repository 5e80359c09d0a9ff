/*
 * Exercises the Premade Scripts dialog through a Session. Each test queues a handler with onShow
 * and opens the dialog from a menu entry or with showModalAndUnload. The handler fills one page
 * and presses that page's OK or Cancel, and the test compares the document with what the matching
 * ScriptSnippets generate function produces for the same fields. Colour and file choosers are
 * answered by a platform::ScriptedDialogs that takes its queued answers in order, with an empty
 * optional or empty list standing for a cancel, and that records the requests and messages it saw.
 */
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "tests/support/DialogSession.h"
#include "tests/support/TestSupport.h"
#include "wizards/PremadeScriptsDialog.h"
#include "wizards/ScriptSnippets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextCursor>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

void chooseItem(QListWidget* list, const QString& text)
{
    // The match is exact and must give exactly one hit. ASSERT_EQ here only returns from this
    // helper, so the calling handler goes on even when the item is missing.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
}

} // namespace

TEST(PremadeScriptsDialog, ToolsEntryInsertsASnippetAfterClosing)
{
    Session s;
    // The second argument is the selected part of the text, which the inserted snippet replaces;
    // here the snippet takes the place of </body>.
    s.document(QStringLiteral("<body></body>"), QStringLiteral("</body>"));
    bool closed = false;
    s.onShow<PremadeScriptsDialog>([&](PremadeScriptsDialog& d) {
        // Shown explicitly so that isVisible afterwards tells whether the double-click closed the
        // dialog.
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Premade Scripts"));
        chooseItem(d.javaScriptList, QStringLiteral("Frame Buster"));
        d.onJavaScriptListDoubleClicked();
        closed = !d.isVisible();
    });
    s.toolsItem(QStringLiteral("Scripting Tools..."))->trigger();
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(closed);
    EXPECT_EQ(s.text(), QStringLiteral("<body>") +
                            generateScriptSnippet({ScriptSnippetFields::List::JavaScript, QStringLiteral("Frame Buster")}));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(PremadeScriptsDialog, PaletteItemOpensTheWizard)
{
    Session s;
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        chooseItem(d.vbScriptList, QStringLiteral("Current Date Script"));
        d.onVbScriptListDoubleClicked();
    });
    // Index 2 of the scripting menu opens the same dialog, and the handler picks from the VBScript
    // list.
    s.w->onScriptingMenuItemTriggered(2);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.text(), QStringLiteral("<script language=\"VBScript\">\r\n<!--\r\nDocument.write(\"Today is \" & Date)"
                                       "\r\n-->\r\n</script>"));
}

TEST(PremadeScriptsDialog, DoubleClickWithNothingSelectedInsertsEmptyText)
{
    Session s;
    s.document(QStringLiteral("drop me"), QStringLiteral(" me"));
    // No list item is current, so the double-click inserts empty text. That still replaces the
    // selected " me" and marks the document changed.
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) { d.onJavaScriptListDoubleClicked(); });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("drop"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(PremadeScriptsDialog, TabsShowOnePageEach)
{
    Session s;
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        // Pages are listed in tab order, so tab i must show inTabOrder[i] and hide the other
        // seven.
        const QList<QWidget*> inTabOrder = {d.premadeScriptsPage, d.popupImagePage, d.randomBackgroundPage, d.randomTextPage,
                                            d.linkBoxPage, d.scrollingMessagePage, d.rolloverPage, d.changingBackgroundPage};
        ASSERT_EQ(d.pageTabBar->count(), 8);
        EXPECT_EQ(d.pageTabBar->tabText(2), QStringLiteral("Random Background Color IVB Script)"));
        // The visit order jumps forward and back and returns to 0, so a page hidden by an earlier
        // tab must show again.
        for (int tab : {0, 3, 7, 1, 0}) {
            d.pageTabBar->setCurrentIndex(tab);
            for (int p = 0; p < inTabOrder.size(); ++p)
                EXPECT_EQ(inTabOrder[p]->isVisibleTo(&d), p == tab) << "tab " << tab << " page " << p;
        }
        d.onCancelClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_TRUE(s.shown);
}

TEST(PremadeScriptsDialog, CancelInsertsNothing)
{
    Session s;
    // The whole text is selected, yet Cancel leaves it in place and records no unsaved change.
    s.document(QStringLiteral("keep"), QStringLiteral("keep"));
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        chooseItem(d.javaScriptList, QStringLiteral("Autoscroll"));
        d.onCancelClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("keep"));
    EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(PremadeScriptsDialog, EveryOpeningStartsFromThePagesFirstValues)
{
    Session s;
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        // Changes are made on several pages and the dialog is left on tab 4; the second opening
        // must show none of them.
        d.linkBoxNameEdit->setText(QStringLiteral("Other"));
        d.onRandomTextPlusClicked();
        d.backgroundColorsList->addItem(QStringLiteral("#000000"));
        d.stepsEdit->setText(QStringLiteral("5"));
        d.pageTabBar->setCurrentIndex(4);
        d.onCancelClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        EXPECT_EQ(d.pageTabBar->currentIndex(), 0);
        EXPECT_TRUE(d.premadeScriptsPage->isVisibleTo(&d));
        EXPECT_EQ(d.linkBoxNameEdit->text(), QStringLiteral("LinkBox"));
        // The defaults are one link-box row, two random-text rows, no background colours, and
        // black and white as the two changing-background colours.
        EXPECT_EQ(d.linkBoxGrid->Rows(), 1);
        EXPECT_EQ(d.randomTextGrid->Rows(), 2);
        EXPECT_EQ(d.backgroundColorsList->count(), 0);
        EXPECT_EQ(d.popupIdEdit->text(), QStringLiteral("Popup1"));
        EXPECT_EQ(d.popupBeginWidthEdit->text(), QStringLiteral("2"));
        EXPECT_EQ(d.stepsEdit->text(), QStringLiteral("20"));
        EXPECT_EQ(d.firstColor, 0x000000u);
        EXPECT_EQ(d.secondColor, 0xFFFFFFu);
        d.onCancelClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
}

TEST(PremadeScriptsDialog, RandomBackgroundColoursComeFromThePicker)
{
    Session s;
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        platform::ScriptedDialogs answers;
        // Four answers for four presses, the first a cancel. The picker's values come back in
        // blue-green-red order, so 0x0000FF is listed as #FF0000 while 0x00FF00 stays #00FF00.
        answers.colors << std::nullopt << std::optional<quint32>(0x0000FF) << std::optional<quint32>(0x00FF00)
                       << std::optional<quint32>(0x0000FF);
        d.onAddColorClicked();  // cancelled: nothing added
        EXPECT_EQ(d.backgroundColorsList->count(), 0);
        d.onAddColorClicked();
        d.onAddColorClicked();
        d.onAddColorClicked();
        EXPECT_EQ(d.randomBackgroundFields().colors, (QStringList{"#FF0000", "#00FF00", "#FF0000"}));
        d.backgroundColorsList->clearSelection();
        // Remove acts only on a selected row; with none selected, all three colours stay.
        d.onRemoveColorClicked();  // nothing selected: nothing removed
        EXPECT_EQ(d.backgroundColorsList->count(), 3);
        d.backgroundColorsList->setCurrentRow(1);
        // Row 1 is the green entry, so the two reds are left for OK.
        d.onRemoveColorClicked();
        d.onRandomBackgroundOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), generateRandomBackground({{"#FF0000", "#FF0000"}}));
}

TEST(PremadeScriptsDialog, RemoveColorTakesOnlyTheColourThePersonChose)
{
    // A removal leaves no colour selected, so a second press of "Remove
    // Color" cannot take a colour nobody chose.
    Session s;
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        platform::ScriptedDialogs answers;
        // These three answers are listed as #FF0000, #00FF00 and #0000FF, in that order.
        answers.colors << std::optional<quint32>(0x0000FF) << std::optional<quint32>(0x00FF00)
                       << std::optional<quint32>(0xFF0000);
        for (int i = 0; i < 3; ++i)
            d.onAddColorClicked();
        d.backgroundColorsList->setCurrentRow(0);
        d.onRemoveColorClicked();
        // The first press removed row 0 and left nothing selected, so the second press removes
        // nothing and two colours reach the output.
        d.onRemoveColorClicked();
        EXPECT_TRUE(d.backgroundColorsList->selectedItems().isEmpty());
        d.onRandomBackgroundOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), generateRandomBackground({{"#00FF00", "#0000FF"}}));
}

TEST(PremadeScriptsDialog, RandomTextGridKeepsAtLeastOneRow)
{
    Session s;
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        // Tab 3 is the random text page.
        d.pageTabBar->setCurrentIndex(3);
        EXPECT_FALSE(d.randomTextCellEdit->isVisibleTo(&d)) << "the box waits for a click on a cell";
        d.randomTextGrid->setRow(1);
        d.onRandomTextGridClicked();
        EXPECT_TRUE(d.randomTextCellEdit->isVisibleTo(&d));
        d.randomTextCellEdit->setPlainText(QStringLiteral("second"));
        d.onRandomTextPlusClicked();
        // Starting from the two default rows, plus gives three; five minus presses stop at one
        // row.
        EXPECT_EQ(d.randomTextGrid->Rows(), 3);
        for (int i = 0; i < 5; ++i)
            d.onRandomTextMinusClicked();
        EXPECT_EQ(d.randomTextGrid->Rows(), 1);
        // This gives a fresh, empty second row. Only row 0 gets text, so the output is "first" and
        // an empty string; "second" went with its removed row.
        d.onRandomTextPlusClicked();
        d.randomTextGrid->setRow(0);
        d.onRandomTextGridClicked();
        d.randomTextCellEdit->setPlainText(QStringLiteral("first"));
        d.onRandomTextOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    // The row removed took its text with it.
    EXPECT_EQ(s.text(), generateRandomText({{"first", ""}}));
}

TEST(PremadeScriptsDialog, RandomTextMinusTakesTheEditBoxAwayWithItsRow)
{
    // The box stood on where the removed row had been, still showing its
    // text; a click into it and a key then wrote that text over the row
    // that had become current.
    Session s;
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        d.pageTabBar->setCurrentIndex(3);
        d.randomTextGrid->setRow(0);
        d.onRandomTextGridClicked();
        d.randomTextCellEdit->setPlainText(QStringLiteral("First"));
        d.randomTextGrid->setRow(1);
        d.onRandomTextGridClicked();
        d.randomTextCellEdit->setPlainText(QStringLiteral("Second"));
        // Minus removes the current row, row 1, whose text is still showing in the box.
        d.onRandomTextMinusClicked();
        EXPECT_FALSE(d.randomTextCellEdit->isVisibleTo(&d)) << "no box over a row that is gone";
        // Runs only if the box outlived its row; the typed key would then land in row 0 and change
        // the expected output.
        if (d.randomTextCellEdit->isVisibleTo(&d)) {
            d.randomTextCellEdit->moveCursor(QTextCursor::End);
            d.randomTextCellEdit->insertPlainText(QStringLiteral("X"));
        }
        d.onRandomTextOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), generateRandomText({{"First"}}));
}

TEST(PremadeScriptsDialog, LinkBoxCellsFollowTheEditBox)
{
    Session s;
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        // Two columns, the shown text and the address it leads to, as the expected rows below pair
        // them; ColWidth is pinned as the grid reports it.
        EXPECT_EQ(d.linkBoxGrid->Cols(), 2);
        EXPECT_EQ(d.linkBoxGrid->ColWidth(0), 2750);
        d.linkBoxNameEdit->setText(QStringLiteral("Go"));
        d.linkBoxCaptionEdit->setText(QStringLiteral("Pick one"));
        // A click on the grid puts the box on the current cell, row 0 column 0, and text typed
        // into the box goes into that cell.
        d.onLinkBoxGridClicked();
        d.linkBoxCellEdit->setPlainText(QStringLiteral("Home"));
        d.linkBoxGrid->setCol(1);  // a new current cell brings its text into the box
        EXPECT_EQ(d.linkBoxCellEdit->toPlainText(), QString());
        d.linkBoxCellEdit->setPlainText(QStringLiteral("index.htm"));
        d.onLinkBoxMinusClicked();  // never below one row
        EXPECT_EQ(d.linkBoxGrid->Rows(), 1);
        d.onLinkBoxPlusClicked();
        d.linkBoxGrid->setRow(1);
        d.linkBoxGrid->setCol(0);
        d.linkBoxCellEdit->setPlainText(QStringLiteral("News"));
        d.linkBoxGrid->setCol(1);
        d.linkBoxCellEdit->setPlainText(QStringLiteral("news.htm"));
        // Moving back to row 0 while column 1 is current brings index.htm back into the box, so
        // the cell kept what was typed.
        d.linkBoxGrid->setRow(0);
        EXPECT_EQ(d.linkBoxCellEdit->toPlainText(), QStringLiteral("index.htm"));
        d.onLinkBoxOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    LinkBoxFields expected;
    expected.name = QStringLiteral("Go");
    expected.caption = QStringLiteral("Pick one");
    expected.rows = {{"Home", "index.htm"}, {"News", "news.htm"}};
    EXPECT_EQ(s.text(), generateLinkBox(expected));
}

TEST(PremadeScriptsDialog, PopupImageFindMeasuresThePicture)
{
    Session s;
    s.document(QString());
    const QString picture = testsupport::dataPath(QStringLiteral("images/photo.gif"));
    // A file with a .gif name that holds plain text, written into the site folder.
    const QString notAPicture = testsupport::writeFile(s.site + QStringLiteral("/notes.gif"), "text");
    s.onShow<PremadeScriptsDialog>([&](PremadeScriptsDialog& d) {
        platform::ScriptedDialogs answers;
        // Three answers: the text file, a cancel, then the real picture.
        answers.openResults << QStringList{notAPicture} << QStringList{} << QStringList{picture};
        d.onPopupFindClicked();  // not a picture: the name is kept, the width is not touched
        EXPECT_EQ(d.popupImageEdit->text(), QStringLiteral("notes.gif"));
        EXPECT_EQ(d.popupEndWidthEdit->text(), QString());
        d.onPopupFindClicked();  // cancelled
        EXPECT_EQ(d.popupImageEdit->text(), QStringLiteral("notes.gif"));
        d.onPopupFindClicked();
        // Every press asks for a file, cancelled or not. The first request shows the image filter
        // and that the chooser opens on the site folder.
        ASSERT_EQ(answers.fileRequests.size(), 3);
        EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("Image Files (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp"));
        EXPECT_EQ(answers.fileRequests[0].folder, s.site);
        EXPECT_EQ(d.popupImageEdit->text(), QStringLiteral("photo.gif"));
        // The end width is filled from the picture itself, and only the bare file name goes into
        // the box.
        EXPECT_EQ(d.popupEndWidthEdit->text(), QStringLiteral("30"));
        d.onPopupOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    // Fields in order: the id, the image name, the begin width and the measured end width; the id
    // and begin width are still at their defaults.
    EXPECT_EQ(s.text(), generatePopupImage({"Popup1", "photo.gif", "2", "30"}));
}

TEST(PremadeScriptsDialog, RefusedInputKeepsTheWizardOpen)
{
    struct Case {
        const char* name;
        std::function<void(PremadeScriptsDialog&)> fill;
        std::function<void(PremadeScriptsDialog&)> ok;
        const char* message;
    };
    const char* popupMessage = "Please make sure all text boxes have a value.";
    const char* stepsMessage = "The Steps box must be filled with a numberic value above 0.";
    // Popup OK needs every box filled; the second case clears the default id so the id is the only
    // gap. Steps must parse as a number above zero, so zero, a negative, letters and an empty box
    // are all refused.
    const Case cases[] = {
        {"popup without an ending width", [](PremadeScriptsDialog& d) { d.popupImageEdit->setText(QStringLiteral("a.gif")); },
         [](PremadeScriptsDialog& d) { d.onPopupOkClicked(); }, popupMessage},
        {"popup without an id", [](PremadeScriptsDialog& d) {
             d.popupIdEdit->clear();
             d.popupImageEdit->setText(QStringLiteral("a.gif"));
             d.popupEndWidthEdit->setText(QStringLiteral("9"));
         },
         [](PremadeScriptsDialog& d) { d.onPopupOkClicked(); }, popupMessage},
        {"steps 0", [](PremadeScriptsDialog& d) { d.stepsEdit->setText(QStringLiteral("0")); },
         [](PremadeScriptsDialog& d) { d.onChangingBackgroundOkClicked(); }, stepsMessage},
        {"steps -3", [](PremadeScriptsDialog& d) { d.stepsEdit->setText(QStringLiteral("-3")); },
         [](PremadeScriptsDialog& d) { d.onChangingBackgroundOkClicked(); }, stepsMessage},
        {"steps abc", [](PremadeScriptsDialog& d) { d.stepsEdit->setText(QStringLiteral("abc")); },
         [](PremadeScriptsDialog& d) { d.onChangingBackgroundOkClicked(); }, stepsMessage},
        {"steps empty", [](PremadeScriptsDialog& d) { d.stepsEdit->clear(); },
         [](PremadeScriptsDialog& d) { d.onChangingBackgroundOkClicked(); }, stepsMessage},
    };
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("keep"), QStringLiteral("keep"));
        QStringList messages;
        bool open = false;
        // ScriptedDialogs catches the message box, so a refusal shows up as exactly one message
        // while the dialog is still visible; Cancel then closes it without inserting.
        s.onShow<PremadeScriptsDialog>([&](PremadeScriptsDialog& d) {
            d.show();
            platform::ScriptedDialogs answers;
            c.fill(d);
            c.ok(d);
            messages = answers.messages();
            open = d.isVisible();
            d.onCancelClicked();
        });
        PremadeScriptsDialog::showModalAndUnload();
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_TRUE(open) << c.name;
        EXPECT_EQ(s.text(), QStringLiteral("keep")) << c.name;
    }
}

TEST(PremadeScriptsDialog, ChangingBackgroundColoursFromTheLabels)
{
    Session s;
    s.document(QString());
    QColor shown;
    s.onShow<PremadeScriptsDialog>([&](PremadeScriptsDialog& d) {
        platform::ScriptedDialogs answers;
        // The first label's chooser answers white; the second's is cancelled.
        answers.colors << std::optional<quint32>(0xFFFFFF) << std::nullopt;
        d.onFirstColorLabelClicked();
        d.onSecondColorLabelClicked();  // cancelled: white stays
        // The label takes the chosen colour as its background.
        shown = d.firstColorLabel->palette().color(QPalette::Window);
        d.stepsEdit->setText(QStringLiteral("2"));
        d.onChangingBackgroundOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_EQ(shown, QColor(255, 255, 255));
    // Both colours are white: the first from the chooser, the second still its default because the
    // cancel changed nothing.
    EXPECT_EQ(s.text(), generateChangingBackground({0xFFFFFF, 0xFFFFFF, QStringLiteral("2")}));
}

TEST(PremadeScriptsDialog, ScrollingMessageAndRollover)
{
    Session s;
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([](PremadeScriptsDialog& d) {
        d.messageEdit->setText(QStringLiteral("Hi"));
        d.onScrollingMessageOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), generateScrollingMessage({QStringLiteral("Hi")}));

    // The document is emptied again so the rollover output can be compared on its own.
    s.document(QString());
    s.onShow<PremadeScriptsDialog>([&](PremadeScriptsDialog& d) {
        platform::ScriptedDialogs answers;
        // The main image lies in a pics subfolder, yet only its bare name reaches the box.
        answers.openResults << QStringList{s.site + QStringLiteral("/pics/off.gif")} << QStringList{}
                            << QStringList{s.site + QStringLiteral("/on.gif")};
        d.onFindMainImageClicked();
        d.onFindMouseoverImageClicked();  // cancelled
        EXPECT_EQ(d.mouseoverImageEdit->text(), QString());
        d.onFindMouseoverImageClicked();
        // These finders ask with an all-files filter.
        EXPECT_EQ(answers.fileRequests[0].filter, QStringLiteral("All Files|*.*"));
        EXPECT_EQ(d.mainImageEdit->text(), QStringLiteral("off.gif"));
        EXPECT_EQ(d.mouseoverImageEdit->text(), QStringLiteral("on.gif"));
        d.linkUrlEdit->setText(QStringLiteral("next.htm"));
        d.onRolloverOkClicked();
    });
    PremadeScriptsDialog::showModalAndUnload();
    // The rollover name is generated with a number. So it is read back from the output and fed to
    // generateImageRollover, which lets everything else be compared exactly.
    const QRegularExpression name(QStringLiteral("name=\"(imgroll\\d+)\""));
    const QRegularExpressionMatch m = name.match(s.text());
    ASSERT_TRUE(m.hasMatch()) << s.text().toStdString();
    EXPECT_EQ(s.text(), generateImageRollover({m.captured(1), "off.gif", "on.gif", "next.htm"}));
}
