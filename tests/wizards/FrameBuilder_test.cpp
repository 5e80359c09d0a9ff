/*
 * Tests the two-window frame builder. FrameBuilderDialog chooses rows or columns first, then opens
 * a RowsFirstFrameWizard or a ColumnsFirstFrameWizard. In step 1 that editor takes a group count
 * from 1 to 4; in step 2 it adds, removes and edits frames per group, and Finish inserts a
 * frameset. A single show hook routes each window to its own lambda, so one test can script both
 * windows in turn. Along the way the tests check that the main window is disabled while the editor
 * is open, and that Cancel from either window or either step inserts nothing.
 */
#include "platform/StandardDialogs.h"
#include "platform/FlexGrid.h"
#include "tests/support/DialogSession.h"
#include "wizards/ColumnsFirstFrameWizard.h"
#include "wizards/FrameBuilderDialog.h"
#include "wizards/RowsFirstFrameWizard.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Tail of every frame tag left at its defaults: no border, no scrolling, not resizable.
const QString Plain = QStringLiteral("frameborder=\"0\" scrolling=\"no\" noresize=\"noresize\">");

// Runs `first` on the first window and `editor` on whichever editor opens.
void onFrameBuilder(std::function<void(FrameBuilderDialog&)> first, std::function<void(FrameWizard&)> editor)
{
    // One hook serves both windows: the cast chooses the lambda by the type of dialog shown, and a
    // dialog of neither type runs neither lambda.
    dialogs::setShowHook([first, editor](QDialog& d) {
        if (auto* w = qobject_cast<FrameBuilderDialog*>(&d))
            first(*w);
        else if (auto* e = qobject_cast<FrameWizard*>(&d))
            editor(*e);
    });
}

// A press on frame `pos` of group `group`, as the grid reports it.
void pressFrame(FrameWizard& e, int group, int pos)
{
    // A rows-first group is laid out along its grid's columns and a columns-first group along its
    // rows, so the position sets the matching coordinate before the mouse-down handler reads the
    // current cell.
    platform::FlexGrid& grid = *e.groupGrids[group];
    if (e.layout.rowsFirst())
        grid.setCol(pos);
    else
        grid.setRow(pos);
    e.onGroupGridMouseDown(group);
}

} // namespace

TEST(FrameBuilder, ColumnsFirstFromTheToolsMenu)
{
    Session s;
    // The "\r\n" between the body tags is the part replaced, so the frameset lands inside the
    // body.
    s.document(QStringLiteral("<body>\r\n</body>"), QStringLiteral("\r\n"));
    QString firstCaption, editorCaption;
    bool mainEnabledWhileOpen = true;
    onFrameBuilder(
        [&](FrameBuilderDialog& f) {
            firstCaption = f.windowTitle();
            // Rows first is the default, so the test switches to columns before pressing Next.
            EXPECT_TRUE(f.startWithRowsRadio->isChecked());
            f.startWithColumnsRadio->setChecked(true);
            f.onNextClicked();
        },
        [&](FrameWizard& e) {
            editorCaption = e.windowTitle();
            ASSERT_NE(qobject_cast<ColumnsFirstFrameWizard*>(&e), nullptr);
            auto& w = static_cast<ColumnsFirstFrameWizard&>(e);
            mainEnabledWhileOpen = s.w->isEnabled();
            EXPECT_EQ(w.groupCountLabel->text(), QStringLiteral("Number Of Columns (1 - 4)"));
            EXPECT_EQ(w.nextButton->text(), QStringLiteral("Next"));
            EXPECT_FALSE(w.groupGrids[0]->isVisibleTo(&w));
            // A count of 2 moves the editor to step 2: the button becomes Finish, grids 0 and 1
            // show while grid 2 stays hidden, and the properties panel stays hidden until a frame
            // is pressed.
            w.groupCountEdit->setText(QStringLiteral("2"));
            w.onNextClicked();
            EXPECT_EQ(w.nextButton->text(), QStringLiteral("Finish"));
            EXPECT_FALSE(w.stepPages[0]->isVisibleTo(&w));
            EXPECT_TRUE(w.stepPages[1]->isVisibleTo(&w));
            EXPECT_TRUE(w.groupGrids[1]->isVisibleTo(&w));
            EXPECT_FALSE(w.groupGrids[2]->isVisibleTo(&w));
            EXPECT_EQ(w.groupLabels[1]->text(), QStringLiteral("Column 2"));
            EXPECT_FALSE(w.framePropertiesPanel->isVisibleTo(&w));
            // Adding a frame to column 1 gives its grid 2 rows, so the output nests a rows
            // frameset inside that column.
            w.onPlusClicked(0);
            EXPECT_EQ(w.groupGrids[0]->Rows(), 2);
            w.onNextClicked();
        });
    s.toolsItem(QStringLiteral("&Frame Builder..."))->trigger();

    EXPECT_EQ(firstCaption, QStringLiteral("Frame Builder"));
    EXPECT_EQ(editorCaption, QStringLiteral("Frame Wizard"));
    // The main window is disabled while the editor is open and enabled again once it closes.
    EXPECT_FALSE(mainEnabledWhileOpen);
    EXPECT_TRUE(s.w->isEnabled());
    // Two columns share 100% as 50% each; column 1 has two frames, so they become a nested rows
    // frameset of 50% each, while column 2 has one frame and no nested frameset; frames are named
    // ColNRowM.
    EXPECT_EQ(s.text(), QStringLiteral("<body>"
                                       "<frameset cols=\"50%,50%\">\r\n"
                                       "<frameset rows=\"50%,50%\">\r\n"
                                       "<frame src=\"\" name=\"Col1Row1\" ") + Plain +
                            QStringLiteral("\r\n<frame src=\"\" name=\"Col1Row2\" ") + Plain +
                            QStringLiteral("\r\n</frameset>\r\n<frame src=\"\" name=\"Col2Row1\" ") + Plain +
                            QStringLiteral("\r\n</frameset></body>"));
    EXPECT_TRUE(s.w->activeDocumentWindow()->hasUnsavedChanges());
}

TEST(FrameBuilder, InvalidCountStaysOnStepOne)
{
    Session s;
    // Records each message box, so the four rejected counts can be counted below.
    platform::ScriptedDialogs answers;
    s.document(QStringLiteral("keep"));
    onFrameBuilder([](FrameBuilderDialog& f) { f.onNextClicked(); },
                   [&](FrameWizard& e) {
                       // Empty, 0, 5 and a non-number each show "Invalid Value", keep step 1, and
                       // leave the typed text in the box.
                       for (const char* typed : {"", "0", "5", "x"}) {
                           e.groupCountEdit->setText(QString::fromUtf8(typed));
                           e.onNextClicked();
                           EXPECT_FALSE(e.inLayoutStep()) << typed;
                           EXPECT_EQ(e.groupCountEdit->text(), QString::fromUtf8(typed));
                       }
                       e.groupCountEdit->setText(QStringLiteral("1"));
                       e.onNextClicked();
                       EXPECT_TRUE(e.inLayoutStep());
                       // One row holding one frame gives a single frame tag with no frameset
                       // around it, inserted after "keep".
                       e.onNextClicked();
                   });
    FrameBuilderDialog::showModalAndUnload();
    EXPECT_EQ(answers.messages(), QStringList(4, QStringLiteral("Invalid Value")));
    // The message box takes the application's title.
    EXPECT_EQ(answers.shown.first().title, platform::StandardDialogs::appTitle());
    EXPECT_EQ(s.text(), QStringLiteral("keep<frame src=\"\" name=\"Row1Col1\" ") + Plain + QStringLiteral("\r\n"));
}

TEST(FrameBuilder, PropertiesEditTheSelectedFrame)
{
    Session s;
    platform::ScriptedDialogs answers;
    // The first Find returns a file in the site's pages folder, and the second returns nothing, as
    // if cancelled.
    answers.openResults = {{s.site + QStringLiteral("/pages/menu.htm")}, {}};
    s.document(QString());
    onFrameBuilder(
        [](FrameBuilderDialog& f) {
            f.startWithColumnsRadio->setChecked(true);
            f.onNextClicked();
        },
        [&](FrameWizard& e) {
            e.groupCountEdit->setText(QStringLiteral("2"));
            e.onNextClicked();
            // Column 2 gets a second frame, so pressing position 1 in group 1 selects "Col2Row2".
            e.onPlusClicked(1);
            pressFrame(e, 1, 1);
            EXPECT_TRUE(e.framePropertiesPanel->isVisibleTo(&e));
            EXPECT_EQ(e.frameNameEdit->text(), QStringLiteral("Col2Row2"));
            // Width and height show each frame's share, here 50% of the two columns and 50% of the
            // two rows.
            EXPECT_EQ(e.frameWidthEdit->text(), QStringLiteral("50%"));
            EXPECT_EQ(e.frameHeightEdit->text(), QStringLiteral("50%"));
            // With the name cleared, the output tag for this frame has no name attribute.
            e.frameNameEdit->clear();
            e.frameHeightEdit->setText(QStringLiteral("*"));
            e.frameWidthEdit->setText(QStringLiteral("300"));  // the whole column
            // Scrollbars give scrolling="yes", and Resizable drops noresize from the tag.
            e.scrollbarsCheck->setChecked(true);
            e.onScrollbarsCheckClicked();
            e.resizableCheck->setChecked(true);
            e.onResizableCheckClicked();
            e.onFindClicked();
            // Only the file name is kept, without the pages folder.
            EXPECT_EQ(e.frameSourceEdit->text(), QStringLiteral("menu.htm"));
            e.onFindClicked();  // cancelled: nothing changes
            EXPECT_EQ(e.frameSourceEdit->text(), QStringLiteral("menu.htm"));

            // Another frame of the column: selecting it writes nothing back,
            // so the column keeps the width typed above.
            pressFrame(e, 1, 0);
            EXPECT_EQ(e.frameNameEdit->text(), QStringLiteral("Col2Row1"));
            EXPECT_EQ(e.frameWidthEdit->text(), QStringLiteral("300"));
            EXPECT_EQ(e.frameSourceEdit->text(), QString());
            EXPECT_FALSE(e.scrollbarsCheck->isChecked());
            e.frameBorderCheck->setChecked(true);
            e.onFrameBorderCheckClicked();
            // Column 1 has a single frame, so Minus removes no frame and only the properties panel
            // hides.
            e.onMinusClicked(0);  // one frame: nothing but the panel goes
            EXPECT_FALSE(e.framePropertiesPanel->isVisibleTo(&e));
            EXPECT_EQ(e.groupGrids[0]->Rows(), 1);
            e.onNextClicked();
        });
    FrameBuilderDialog::showModalAndUnload();
    // The file request opens in the site folder with no filter.
    EXPECT_EQ(answers.fileRequests.first().folder, s.site);
    EXPECT_EQ(answers.fileRequests.first().filter, QString());
    // Column 2 keeps the width 300 and gets the rows "50%,*"; Col2Row1 takes the border and the
    // second frame takes menu.htm and scrolling.
    EXPECT_EQ(s.text(), QStringLiteral("<frameset cols=\"50%,300\">\r\n"
                                       "<frame src=\"\" name=\"Col1Row1\" ") + Plain +
                            QStringLiteral("\r\n<frameset rows=\"50%,*\">\r\n"
                                           "<frame src=\"\" name=\"Col2Row1\" frameborder=\"1\" scrolling=\"no\" noresize=\"noresize\">\r\n"
                                           "<frame src=\"menu.htm\" frameborder=\"0\" scrolling=\"yes\">\r\n"
                                           "</frameset>\r\n</frameset>"));
}

TEST(FrameBuilder, RowsFirstIsTheTranspose)
{
    Session s;
    s.document(QString());
    onFrameBuilder([](FrameBuilderDialog& f) { f.onNextClicked(); },
                   [&](FrameWizard& e) {
                       ASSERT_NE(qobject_cast<RowsFirstFrameWizard*>(&e), nullptr);
                       auto& w = static_cast<RowsFirstFrameWizard&>(e);
                       EXPECT_EQ(w.groupCountLabel->text(), QStringLiteral("Number Of Rows (1 - 4)"));
                       // This editor's captions carry the & mnemonics.
                       EXPECT_EQ(w.nextButton->text(), QStringLiteral("&Next"));
                       EXPECT_EQ(w.cancelButton->text(), QStringLiteral("&Cancel"));
                       // Three rows give 100/3, about 33% each, and the 60% typed below replaces
                       // the first, giving "60%,33%,33%".
                       w.groupCountEdit->setText(QStringLiteral("3"));
                       w.onNextClicked();
                       EXPECT_EQ(w.groupLabels[2]->text(), QStringLiteral("Row 3"));
                       // Adding a frame to row 1 gives its grid 2 columns and 1 row, the transpose
                       // of the columns-first case.
                       w.onPlusClicked(0);
                       EXPECT_EQ(w.groupGrids[0]->Cols(), 2);
                       EXPECT_EQ(w.groupGrids[0]->Rows(), 1);
                       pressFrame(w, 0, 1);
                       EXPECT_EQ(w.frameNameEdit->text(), QStringLiteral("Row1Col2"));
                       w.frameHeightEdit->setText(QStringLiteral("60%"));  // the whole row
                       // The width applies to this frame only, so row 1's cols become "50%,70%".
                       w.frameWidthEdit->setText(QStringLiteral("70%"));   // this frame
                       w.onNextClicked();
                   });
    FrameBuilderDialog::showModalAndUnload();
    EXPECT_EQ(s.text(), QStringLiteral("<frameset rows=\"60%,33%,33%\">\r\n"
                                       "<frameset cols=\"50%,70%\">\r\n"
                                       "<frame src=\"\" name=\"Row1Col1\" ") + Plain +
                            QStringLiteral("\r\n<frame src=\"\" name=\"Row1Col2\" ") + Plain +
                            QStringLiteral("\r\n</frameset>\r\n<frame src=\"\" name=\"Row2Col1\" ") + Plain +
                            QStringLiteral("\r\n<frame src=\"\" name=\"Row3Col1\" ") + Plain +
                            QStringLiteral("\r\n</frameset>"));
}

TEST(FrameBuilder, CancelInsertsNothingAndGivesTheMainWindowBack)
{
    struct Case {
        const char* name;
        bool cancelFirst;  // Cancel on the first window, else in the editor
        bool inLayout;     // the editor's Cancel comes in step 2
    };
    // Cancel is pressed in the first window, in step 1 of the editor, or in step 2 after a count
    // of 2.
    const Case cases[] = {{"first window", true, false}, {"step 1", false, false}, {"step 2", false, true}};
    for (const Case& c : cases) {
        Session s;
        s.document(QStringLiteral("keep"), QStringLiteral("keep"));
        bool editorShown = false;
        onFrameBuilder(
            [&](FrameBuilderDialog& f) {
                if (c.cancelFirst)
                    f.onCancelClicked();
                else
                    f.onNextClicked();
            },
            [&](FrameWizard& e) {
                editorShown = true;
                // The main window stays disabled for as long as the editor is open, in every case.
                EXPECT_FALSE(s.w->isEnabled());
                if (c.inLayout) {
                    e.groupCountEdit->setText(QStringLiteral("2"));
                    e.onNextClicked();
                }
                e.onCancelClicked();
            });
        FrameBuilderDialog::showModalAndUnload();
        EXPECT_EQ(editorShown, !c.cancelFirst) << c.name;
        EXPECT_EQ(s.text(), QStringLiteral("keep")) << c.name;
        // Cancel must leave the document unmarked as well as unchanged.
        EXPECT_FALSE(s.w->activeDocumentWindow()->hasUnsavedChanges()) << c.name;
        EXPECT_TRUE(s.w->isEnabled()) << c.name;
    }
}

TEST(FrameBuilder, ReturnInAFramesBoxKeepsTheWizardOpen)
{
    // Return in the count box goes on to the layout; Return in a box of the
    // chosen frame used to press Finish, which wrote the half-made frameset
    // and closed the wizard.
    Session s;
    s.document(QString());
    bool stayedOpen = false;
    onFrameBuilder([](FrameBuilderDialog& f) { f.onNextClicked(); },
                   [&](FrameWizard& e) {
                       e.show();
                       e.groupCountEdit->setFocus();
                       // Typing "2" and pressing Return in the count box acts as Next.
                       QTest::keyClicks(e.groupCountEdit, QStringLiteral("2"));
                       QTest::keyClick(e.groupCountEdit, Qt::Key_Return);
                       ASSERT_TRUE(e.stepPages[1]->isVisibleTo(&e)) << "Return in the count box is Next";
                       // Selecting frame 0 of group 0 shows its property boxes for the Return
                       // checks.
                       pressFrame(e, 0, 0);
                       // Types each text into its box and presses Return there; the result tells
                       // whether the editor stayed open through all of them.
                       stayedOpen = dialogtest::staysOpenThroughReturns(e, {{e.frameNameEdit, "top"},
                                                                            {e.frameSourceEdit, "top.htm"},
                                                                            {e.frameWidthEdit, "80%"},
                                                                            {e.frameHeightEdit, "20%"}});
                       // Finish runs only if the editor is still open, so the text check confirms
                       // the typed name and source were kept.
                       if (e.isVisible())
                           e.onNextClicked();
                   });
    FrameBuilderDialog::showModalAndUnload();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(s.text().contains(QStringLiteral("<frame src=\"top.htm\" name=\"top\""))) << s.text().toStdString();
}

TEST(FrameBuilder, PaletteItemsOpenIt)
{
    Session s;
    int opened = 0;
    onFrameBuilder([&](FrameBuilderDialog& f) {
        ++opened;
        f.onCancelClicked();
    }, [](FrameWizard&) {});
    // Frames palette entry 0 and non-coding tools entry 2 each open the builder, so it is opened
    // twice.
    s.w->onFramesMenuItemTriggered(0);
    s.w->onNonCodingToolsMenuItemTriggered(2);
    EXPECT_EQ(opened, 2);
}
