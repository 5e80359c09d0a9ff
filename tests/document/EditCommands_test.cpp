/*
 * Covers MainWindow's edit commands, mostly triggered through their menu actions: Goto Line, upper
 * and lower case of tags, cut, copy, paste, delete, the XHTML and context menu items, Select All,
 * word wrap and the colour button. ScriptedDialogs supplies answers to input and colour boxes and
 * records every box shown. The pure helpers that parse a Goto Line answer and convert clipboard
 * line ends are checked directly. Most text-changing commands are expected to leave one undo step
 * and mark the document unsaved.
 */
#include "document/EditCommands.h"
#include "platform/StandardDialogs.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/ShownMessages.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

class EditCommandsFixture : public DocumentFixture {
protected:
    TestDocumentWindow& openCounted(const QString& text)
    {
        TestDocumentWindow& w = open(text);
        // The Edit and XHTML menus and the colour button follow the open document counter, so it
        // is set to 1 for each opened document.
        main->setOpenDocumentCount(1);
        return w;
    }

    // The item of `menu` (or of one of its submenus) with this caption.
    static QAction* item(QMenu* menu, const QString& caption)
    {
        // The search is depth first: a submenu is searched in place of its own action, so a
        // caption on a submenu action never matches, and the first hit in menu order wins.
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                if (QAction* found = item(a->menu(), caption))
                    return found;
            } else if (a->text() == caption) {
                return a;
            }
        }
        return nullptr;
    }

    // The message boxes shown, without the input box's prompt.
    QStringList messageBoxes() const { return testsupport::messagesShown(boxes); }

    // Tests script answers into inputs or colors, which are taken as boxes are shown, and read
    // back in shown what was displayed.
    platform::ScriptedDialogs boxes;
};

using EditCommandsGotoLine = EditCommandsFixture;
using EditCommandsCase = EditCommandsFixture;
using EditCommandsClipboard = EditCommandsFixture;
using EditCommandsMenus = EditCommandsFixture;
using EditCommandsColorTab = EditCommandsFixture;

} // namespace

TEST(EditCommands, GotoLineTakesWholeNumbersAboveZero)
{
    struct Case {
        const char* answer;
        std::optional<qint64> line;
    };
    // Only whole numbers above zero pass. Surrounding spaces are trimmed, 4.0 and 1e3 count as
    // whole, 0.9 and 2.5 do not, trailing letters refuse the answer, and a huge value like 1e300
    // is capped at 1e15.
    const Case cases[] = {
        {"", std::nullopt},   {"abc", std::nullopt}, {"0", std::nullopt},  {"-2", std::nullopt},
        {"2.5", std::nullopt}, {"0.9", std::nullopt}, {"3x", std::nullopt}, {"1", 1},
        {" 12 ", 12},          {"4.0", 4},            {"1e3", 1000},        {"1e300", qint64(1e15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(EditCommands::lineNumberFromAnswer(QString::fromUtf8(c.answer)), c.line);
    }
}

TEST(EditCommands, ClipboardTextUsesTheHostsLineEndsAndComesBackAsCrLf)
{
    EXPECT_EQ(EditCommands::toClipboardText(QStringLiteral("a\r\nb\r\n")), QStringLiteral("a\nb\n"));
    // LF, CR LF and a lone CR each become CR LF; a null string stays null.
    EXPECT_EQ(EditCommands::fromClipboardText(QStringLiteral("a\nb\r\nc\rd")), QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(EditCommands::fromClipboardText(QString()), QString());
}

TEST_F(EditCommandsGotoLine, SelectsTheWholeLineWithoutItsLineEnd)
{
    struct Case {
        const char* name;
        QString text;
        const char* answer;
        qsizetype start;
        qsizetype length;
    };
    const Case cases[] = {
        {"first line", QStringLiteral("one\r\ntwo\r\nthree"), "1", 0, 3},
        {"middle line", QStringLiteral("one\r\ntwo\r\nthree"), "2", 5, 3},
        {"last line", QStringLiteral("one\r\ntwo\r\nthree"), "3", 10, 5},
        {"empty last line after a line end", QStringLiteral("one\r\ntwo\r\n"), "3", 10, 0},
        {"empty line in the middle", QStringLiteral("one\r\n\r\nthree"), "2", 5, 0},
        {"single line", QStringLiteral("only"), "1", 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openCounted(c.text);
        boxes.inputs = QStringList{QString::fromUtf8(c.answer)};
        main->gotoLineAction->trigger();
        EXPECT_EQ(ed().SelStart(), c.start);
        EXPECT_EQ(ed().SelLength(), c.length);
        EXPECT_TRUE(messageBoxes().isEmpty());
        main.reset();
    }
    // boxes.shown is not cleared between rows, so its first entry is the first row's input box,
    // whose prompt is Goto Line...
    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_EQ(boxes.shown.first().kind, QStringLiteral("input"));
    EXPECT_EQ(boxes.shown.first().text, QStringLiteral("Goto Line..."));
}

TEST_F(EditCommandsGotoLine, RefusedAnswersLeaveTheCaretAndOnlyAMissingLineIsReported)
{
    struct Case {
        const char* answer;
        bool reported;
    };
    // Answers that are not whole numbers above zero are dropped silently. Numbers past the third
    // and last line, including one beyond 32 bits, show Line Does Not Exist. The caret stays at 6
    // in every case.
    const Case cases[] = {{"", false}, {"0", false}, {"-1", false}, {"ten", false}, {"1.5", false}, {"4", true},
                          {"99999999999", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        openCounted(QStringLiteral("one\r\ntwo\r\nthree"));
        ed().setSelStart(6);
        boxes.shown.clear();
        boxes.inputs = QStringList{QString::fromUtf8(c.answer)};
        main->onGotoLineTriggered();
        EXPECT_EQ(ed().SelStart(), 6);
        EXPECT_EQ(ed().SelLength(), 0);
        EXPECT_EQ(messageBoxes(), c.reported ? QStringList{QStringLiteral("Line Does Not Exist")} : QStringList{});
        main.reset();
    }
}

TEST_F(EditCommandsCase, BothCaseCommandsKeepCaretServerCodeAndScriptsAndLeaveOneStep)
{
    struct Case {
        const char* name;
        bool upper;
        QString expected;
    };
    const QString text =
        QStringLiteral("<P Class=x>Some Text</P>\r\n<% Response.Write \"<b>\" %>\r\n<script>if (a<b) Go();</script>");
    // Tag names, attribute names and unquoted values change case, and text between tags keeps its
    // own. The server block and the script body are left as they are, even where they hold <
    // characters.
    const Case cases[] = {
        {"upper", true,
         QStringLiteral("<P CLASS=X>Some Text</P>\r\n<% Response.Write \"<b>\" %>\r\n<SCRIPT>if (a<b) Go();</SCRIPT>")},
        {"lower", false,
         QStringLiteral("<p class=x>Some Text</p>\r\n<% Response.Write \"<b>\" %>\r\n<script>if (a<b) Go();</script>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openCounted(text);
        // The caret at 14 survives the change, the text is recoloured so the server block shows
        // the serverScripts colour, and a single undo restores the whole original.
        ed().setSelStart(14);
        (c.upper ? main->upperCaseTagsAction : main->lowerCaseTagsAction)->trigger();
        EXPECT_EQ(ed().Text(), c.expected);
        EXPECT_EQ(ed().SelStart(), 14);
        EXPECT_TRUE(form->hasUnsavedChanges());
        EXPECT_EQ(colorAt(c.expected.indexOf(QLatin1String("Response"))), main->typing.colors.serverScripts);
        form->undoStep();
        EXPECT_EQ(ed().Text(), text);
        main.reset();
    }
}

TEST_F(EditCommandsCase, AnUnchangedTextStillAsksToBeSaved)
{
    openCounted(QStringLiteral("<P>A</P>"));
    // The document is marked changed even though its text was already all upper case.
    main->onUpperCaseTagsTriggered();
    EXPECT_EQ(ed().Text(), QStringLiteral("<P>A</P>"));
    EXPECT_TRUE(form->hasUnsavedChanges());
}

TEST_F(EditCommandsClipboard, CutThenPasteRestoresTheTextAndColoursIt)
{
    openCounted(QStringLiteral("<p>one</p>\r\n<b>two</b>"));
    main->recolour();
    // Offsets 0 to 12 cover <p>one</p> and its CR LF; the clipboard receives an LF in place of the
    // CR LF, and paste turns it back.
    ed().select(0, 12);
    main->cutAction->trigger();
    EXPECT_EQ(ed().Text(), QStringLiteral("<b>two</b>"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("<p>one</p>\n"));
    EXPECT_TRUE(form->hasUnsavedChanges());

    main->pasteAction->trigger();
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>one</p>\r\n<b>two</b>"));
    // Paste colours what it brings in: the opening bracket takes the otherTags colour, and offset
    // 4, inside one, gets the editor's default.
    EXPECT_EQ(colorAt(0), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(4), ed().defaultForeColor());

    // Paste and Cut are a step each.
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<b>two</b>"));
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>one</p>\r\n<b>two</b>"));
}

TEST_F(EditCommandsClipboard, CopyLeavesTheDocumentAlone)
{
    openCounted(QStringLiteral("abc def"));
    ed().select(4, 3);
    // Copy puts the selection on the clipboard, changes no text and records no unsaved change.
    main->mnuCopyItem_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("def"));
    EXPECT_EQ(ed().Text(), QStringLiteral("abc def"));
    EXPECT_FALSE(form->hasUnsavedChanges());
}

TEST_F(EditCommandsClipboard, PasteOfAnEmptyClipboardDeletesTheSelectionAsAStep)
{
    openCounted(QStringLiteral("abc def"));
    QGuiApplication::clipboard()->clear();
    ed().select(3, 4);
    // With nothing on the clipboard, paste still replaces the selection (the space and def) with
    // nothing, as one undoable step.
    main->mnuItemPaste_Click();
    EXPECT_EQ(ed().Text(), QStringLiteral("abc"));
    EXPECT_TRUE(form->hasUnsavedChanges());
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("abc def"));
}

TEST_F(EditCommandsClipboard, BothDeletesAreUndoableAndMarkTheDocumentChanged)
{
    for (const bool fromPopup : {false, true}) {
        SCOPED_TRACE(fromPopup ? "context menu" : "Edit menu");
        openCounted(QStringLiteral("keep this"));
        ed().select(4, 5);
        (fromPopup ? main->contextMenuActions[6] : main->deleteAction)->trigger();
        EXPECT_EQ(ed().Text(), QStringLiteral("keep"));
        EXPECT_TRUE(form->hasUnsavedChanges());
        form->undoStep();
        EXPECT_EQ(ed().Text(), QStringLiteral("keep this"));
        main.reset();
    }
}

TEST_F(EditCommandsMenus, XhtmlItemsWrapOrReplaceTheSelection)
{
    struct Case {
        const char* caption;
        const char* expected;
    };
    // Captions must match exactly, accelerators and spellings included. An item with a closing tag
    // wraps the selected word; br and hr have none and replace the word.
    const Case cases[] = {
        {"&Paragraph <p></p>", "a <p>word</p> z"},
        {"&Line Break <br />", "a <br /> z"},
        {"Horizontal &Rule <hr />", "a <hr /> z"},
        {"&Center <center></center>", "a <center>word</center> z"},
        {"&Bold Text <b></b>", "a <b>word</b> z"},
        {"&Italized <i></i>", "a <i>word</i> z"},
        {"&Underline <u></u>", "a <u>word</u> z"},
        {"Heading &1 <h1></h1>", "a <h1>word</h1> z"},
        {"Heading &3 <h3></h3>", "a <h3>word</h3> z"},
        {"Heading &6 <h6></h6>", "a <h6>word</h6> z"},
        {"&Directory List <dir></dir>", "a <dir>word</dir> z"},
        {"&Itemized List <menu></menu>", "a <menu>word</menu> z"},
        {"&Ordered List <ol></ol>", "a <ol>word</ol> z"},
        {"&Unordered List <ul></ul>", "a <ul>word</ul> z"},
        {"&List Item <li></li>", "a <li>word</li> z"},
        {"Definition List <dl></dl>", "a <dl>word</dl> z"},
        {"Defintion List Term <dt></dt>", "a <dt>word</dt> z"},
        {"Definition List Definition <dd></dd>", "a <dd>word</dd> z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        openCounted(QStringLiteral("a word z"));
        ed().select(2, 4);
        QAction* action = item(main->xhtmlMenu, QString::fromUtf8(c.caption));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(ed().Text(), QString::fromUtf8(c.expected));
        EXPECT_TRUE(form->hasUnsavedChanges());
        main.reset();
    }
}

TEST_F(EditCommandsMenus, ContextMenuItemsActAsTheirEditAndXhtmlCounterparts)
{
    struct Case {
        int index;
        const char* expected;
    };
    // Entries 0 and 1 are Undo and Redo, 3 is Cut and 5 is Paste; 8 to 15 insert markup as the
    // XHTML menu does, with 14 giving strike. The clipboard is emptied first, so the paste row
    // replaces the word with nothing, just as the cut does.
    const Case cases[] = {
        {3, "a  z"},  // cut
        {5, "a  z"},  // paste of what the test put on the clipboard: nothing
        {8, "a <center>word</center> z"},
        {9, "a <br /> z"},
        {10, "a <p>word</p> z"},
        {12, "a <b>word</b> z"},
        {13, "a <i>word</i> z"},
        {14, "a <strike>word</strike> z"},
        {15, "a <u>word</u> z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        openCounted(QStringLiteral("a word z"));
        QGuiApplication::clipboard()->clear();
        ed().select(2, 4);
        main->contextMenuActions[c.index]->trigger();
        EXPECT_EQ(ed().Text(), QString::fromUtf8(c.expected));
        // Undo from the context menu takes the change back, Redo brings it again.
        main->contextMenuActions[0]->trigger();
        EXPECT_EQ(ed().Text(), QStringLiteral("a word z"));
        main->contextMenuActions[1]->trigger();
        EXPECT_EQ(ed().Text(), QString::fromUtf8(c.expected));
        main.reset();
    }
}

TEST_F(EditCommandsMenus, SelectAllAndWordWrap)
{
    openCounted(QStringLiteral("one\r\ntwo"));
    // Select All spans all 8 characters, the CR LF included.
    main->selectAllAction->trigger();
    EXPECT_EQ(ed().SelStart(), 0);
    EXPECT_EQ(ed().SelLength(), 8);

    const bool before = main->mnuWrapItem->isChecked();
    // Triggering the checkable item flips both its check mark and the window's WordWrapper;
    // calling the handler directly flips both back.
    main->mnuWrapItem->trigger();
    EXPECT_EQ(main->mnuWrapItem->isChecked(), !before);
    EXPECT_EQ(form->WordWrapper, !before);
    main->onWordWrapTriggered();
    EXPECT_EQ(main->mnuWrapItem->isChecked(), before);
    EXPECT_EQ(form->WordWrapper, before);
}

TEST_F(EditCommandsMenus, EditAndXhtmlMenusFollowTheOpenDocumentCounter)
{
    openCounted(QStringLiteral("x"));
    EXPECT_TRUE(main->editMenu->menuAction()->isEnabled());
    EXPECT_TRUE(main->xhtmlMenu->menuAction()->isEnabled());
    // Setting the counter to 0 disables both menus at once.
    main->setOpenDocumentCount(0);
    EXPECT_FALSE(main->editMenu->menuAction()->isEnabled());
    EXPECT_FALSE(main->xhtmlMenu->menuAction()->isEnabled());
}

TEST_F(EditCommandsColorTab, AChosenColourIsInsertedAsAnUndoableChange)
{
    openCounted(QStringLiteral("<font color=\"\">"));
    ed().setSelStart(13);
    // The chooser answers 0x0F00FF and the tag receives #FF000F, with the value's bytes written in
    // reverse order. The caret at 13 sits between the empty quotes.
    boxes.colors = {std::optional<quint32>(0x0F00FF)};
    main->clrbutton_Click();
    EXPECT_EQ(ed().Text(), QStringLiteral("<font color=\"#FF000F\">"));
    EXPECT_TRUE(form->hasUnsavedChanges());
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<font color=\"\">"));
}

TEST_F(EditCommandsColorTab, CancelOrNoDocumentInsertsNothing)
{
    openCounted(QStringLiteral("text"));
    // A cancelled chooser, scripted as nullopt, inserts nothing and leaves the document unchanged.
    boxes.colors = {std::nullopt};
    main->clrbutton_Click();
    EXPECT_EQ(ed().Text(), QStringLiteral("text"));
    EXPECT_FALSE(form->hasUnsavedChanges());

    // With no open document the chooser is never shown, so its scripted answer stays in the list.
    main->setOpenDocumentCount(0);
    boxes.colors = {std::optional<quint32>(0)};
    main->clrbutton_Click();
    EXPECT_EQ(ed().Text(), QStringLiteral("text"));
    EXPECT_EQ(boxes.colors.size(), 1);  // the chooser was never shown
}
