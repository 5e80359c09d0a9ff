// Indentation, typing runs as undo steps, the shortcuts and the popup keys.
#include "tests/reference/KeystrokeFixture.h"

#include <QClipboard>
#include <QGuiApplication>

class KeystrokeEditing : public KeystrokeFixture {};

// Enter copies the Tabs that begin the caret's line, but only those before the caret. At caret 5,
// the end of "\t\tabc", it adds "\r\n\t\t", so 5+2+2 = 9. At caret 1, between the two Tabs, only
// one Tab follows the break and the caret lands at 1+2+1 = 4. At position 0 nothing is copied, so
// the caret is at 2.
TEST_F(KeystrokeEditing, EnterKeepsTheIndentation)
{
    struct Case {
        const char* name;
        QString before;
        qsizetype caret;
        QString autoTab;
        QString after;
        qsizetype caretAfter;
    };
    const Case cases[] = {
        {"after two Tabs", "\t\tabc", 5, "1", "\t\tabc\r\n\t\t", 9},
        {"Tabs after the caret not counted", "\t\tabc", 1, "1", "\t\r\n\t\tabc", 4},
        {"second line", "x\r\n\ty", 5, "1", "x\r\n\ty\r\n\t", 8},
        {"at position 0", "\tabc", 0, "1", "\r\n\tabc", 2},
        {"AutoTab off", "\t\tabc", 5, "0", "\t\tabc\r\n", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set per case, because the last case turns AutoTab off; with it off, Enter adds only the
        // line break.
        settings::write(settings::prefs::AutoTab, c.autoTab);
        load(c.before, c.caret);
        key(Qt::Key_Return);
        EXPECT_EQ(ed().Text(), c.after);
        EXPECT_EQ(ed().SelStart(), c.caretAfter);
    }
}

// Tab and Shift+Tab act on whole lines when the selection crosses a line break; a selection within
// one line is replaced by a Tab.
TEST_F(KeystrokeEditing, TabIndentsAndShiftTabOutdentsABlock)
{
    struct Case {
        const char* name;
        QString before;
        qsizetype selStart, selLength;
        bool shift;
        QString after;
        qsizetype selStartAfter, selLengthAfter;
    };
    // The new selection runs from the first line's start to the old end shifted by the Tabs added
    // or removed. In "three lines", 1..12 ends inside "three", so three Tabs are added and the end
    // becomes 15. Ending at 10, the start of "three", changes two lines. In "outdent three lines",
    // 2..16 loses three Tabs, so the end is 13. Outdenting at caret 6 removes one Tab and selects
    // 3..5, from the line start to the shifted caret. A line without a Tab still gets 3..4.
    const Case cases[] = {
        {"three lines", "one\r\ntwo\r\nthree\r\nfour", 1, 11, false,
         "\tone\r\n\ttwo\r\n\tthree\r\nfour", 0, 15},
        {"selection ending after a line break leaves the next line alone", "one\r\ntwo\r\nthree", 0, 10, false,
         "\tone\r\n\ttwo\r\nthree", 0, 12},
        {"selection inside one line is replaced", "abc", 1, 1, false, "a\tc", 2, 0},
        {"outdent three lines", "\tone\r\n\ttwo\r\n\tthree\r\n\tfour", 2, 14, true,
         "one\r\ntwo\r\nthree\r\n\tfour", 0, 13},
        {"outdent leaves the line after the selection alone", "\tone\r\n\ttwo\r\n\tthree", 0, 12, true,
         "one\r\ntwo\r\n\tthree", 0, 10},
        {"outdent of the caret's line", "x\r\n\t\tabc", 6, 0, true, "x\r\n\tabc", 3, 2},
        {"outdent of a line without Tab", "x\r\nabc", 4, 0, true, "x\r\nabc", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.before);
        ed().select(c.selStart, c.selLength);
        key(Qt::Key_Tab, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(ed().Text(), c.after);
        EXPECT_EQ(ed().SelStart(), c.selStartAfter);
        EXPECT_EQ(ed().SelLength(), c.selLengthAfter);
    }

    // The Back-Tab key some keyboards send for Shift+Tab outdents too.
    load(QStringLiteral("\tabc"), 2);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ed().Text(), "abc");

    // With AutoTab off the block handling is gone: Tab replaces the selection "one\r\ntw" with one
    // Tab, and Back-Tab inserts a Tab at the caret.
    settings::write(settings::prefs::AutoTab, QStringLiteral("0"));
    load(QStringLiteral("one\r\ntwo"));
    ed().select(0, 7);
    key(Qt::Key_Tab);
    EXPECT_EQ(ed().Text(), "\to");
    load(QStringLiteral("abc"), 1);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ed().Text(), "a\tbc");
}

// The colours move with the text: each "<" shifts by one per Tab before it, to 1 and 12, and "a"
// at 4 stays plain.
TEST_F(KeystrokeEditing, BlockIndentKeepsTheColours)
{
    load(QStringLiteral("<p>a</p>\r\n<p>b</p>\r\n"));
    ed().select(0, 18);
    key(Qt::Key_Tab);
    ASSERT_EQ(ed().Text(), "\t<p>a</p>\r\n\t<p>b</p>\r\n");
    EXPECT_EQ(colorAt(1), main->typing.colors.otherTags);
    EXPECT_EQ(colorAt(4), 0u);
    EXPECT_EQ(colorAt(12), main->typing.colors.otherTags);
}

// A run of typed characters is one undo step, and a caret move such as Home ends it. Ctrl+Z and
// Alt+Backspace each undo one run; Ctrl+R and Alt+Insert each redo one.
TEST_F(KeystrokeEditing, TypingRunsAreUndoSteps)
{
    load(QString());
    type(QStringLiteral("abc"));
    key(Qt::Key_Home);
    type(QStringLiteral("d"));
    ASSERT_EQ(ed().Text(), "dabc");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), "abc");
    key(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(ed().Text(), "");
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), "abc");
    key(Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(ed().Text(), "dabc");

    // Left and Right inside a run take no step.
    load(QString());
    // Left inside a run keeps it open, so one Ctrl+Z removes all of "axb".
    type(QStringLiteral("ab"));
    key(Qt::Key_Left);
    type(QStringLiteral("x"));
    ASSERT_EQ(ed().Text(), "axb");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), "");

    // Ctrl+Shift+Z is no undo key here, and takes no step.
    load(QStringLiteral("abc"));
    // Ctrl+Shift+Z leaves the text as it was and usingKeys false.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ed().Text(), "abc");
    EXPECT_FALSE(form->usingKeys);
}

// usingKeys tells whether a typing run is open. Each case seeds it, presses one key at caret 2 and
// checks the result. Shift alone opens a run, Ctrl alone ends one and Alt alone keeps the state.
// Left opens a run, while Page Down and Shift+F10 end one.
TEST_F(KeystrokeEditing, RunStates)
{
    struct Case {
        const char* name;
        bool before;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool after;
    };
    const Case cases[] = {
        {"Shift alone opens a run", false, Qt::Key_Shift, Qt::ShiftModifier, true},
        {"Ctrl alone ends one", true, Qt::Key_Control, Qt::ControlModifier, false},
        {"Alt alone changes nothing", true, Qt::Key_Alt, Qt::AltModifier, true},
        {"Alt alone changes nothing outside a run", false, Qt::Key_Alt, Qt::AltModifier, false},
        {"Shift+F10 ends a run", true, Qt::Key_F10, Qt::ShiftModifier, false},
        {"Left outside a run opens one", false, Qt::Key_Left, Qt::NoModifier, true},
        {"Page Down ends a run", true, Qt::Key_PageDown, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(QStringLiteral("abc\r\ndef"), 2);
        form->usingKeys = c.before;
        key(c.key, c.mods);
        EXPECT_EQ(form->usingKeys, c.after);
    }
}

// With "hello" selected and "pasted" on the clipboard, each paste key must give "pasted world"; a
// paste done twice would give "pastedpasted world".
TEST_F(KeystrokeEditing, ClipboardKeysActOnce)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString after;
        QString clipboardAfter;
    };
    const Case cases[] = {
        {"Ctrl+C copies", Qt::Key_C, Qt::ControlModifier, "hello world", "hello"},
        {"Ctrl+Insert copies", Qt::Key_Insert, Qt::ControlModifier, "hello world", "hello"},
        {"Ctrl+X cuts", Qt::Key_X, Qt::ControlModifier, " world", "hello"},
        {"Shift+Delete cuts", Qt::Key_Delete, Qt::ShiftModifier, " world", "hello"},
        {"Ctrl+V pastes once", Qt::Key_V, Qt::ControlModifier, "pasted world", "pasted"},
        {"Shift+Insert pastes once", Qt::Key_Insert, Qt::ShiftModifier, "pasted world", "pasted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clipboard->setText(QStringLiteral("pasted"));
        load(QStringLiteral("hello world"));
        ed().select(0, 5);
        key(c.key, c.mods);
        EXPECT_EQ(ed().Text(), c.after);
        EXPECT_EQ(clipboard->text(), c.clipboardAfter);
    }

    // A cut is an undo step of its own.
    load(QStringLiteral("hello world"));
    // 0..6 takes "hello " with its blank, and one Ctrl+Z brings the whole text back.
    ed().select(0, 6);
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed().Text(), "hello world");

    // Insert alone and Delete alone are ordinary keys.
    load(QStringLiteral("hello"), 0);
    // Delete without a modifier removes the "h" at 0 and opens a typing run.
    key(Qt::Key_Delete);
    EXPECT_EQ(ed().Text(), "ello");
    EXPECT_TRUE(form->usingKeys);
}

TEST_F(KeystrokeEditing, UpAndDownInAnOpenPopup)
{
    // Fills the attribute list with three entries, shows it in place of the tag list and chooses
    // the given row.
    const auto openList = [this](int row) {
        form->attributesList->clear();
        form->attributesList->addItems({QStringLiteral("a="), QStringLiteral("b="), QStringLiteral("c=")});
        form->tagsList->hide();
        form->attributesList->show();
        form->completionPopup->show();
        form->attributesList->setCurrentRow(row);
    };
    // A list that takes the focus gets the key's release, as it would on screen.
    const auto press = [this](Qt::Key k) {
        QTest::keyPress(form->sourceEditor, k);
        QWidget* focused = form->window()->focusWidget();
        QTest::keyRelease(focused == form->attributesList ? focused : form->sourceEditor, k);
    };
    load(QStringLiteral("first\r\n<a x"), 10);
    openList(0);
    // A partial attribute word makes Up and Down move through the list: the row goes to 1, the
    // caret stays at 10 and the run stays open.
    form->strAtt = QStringLiteral("x");
    press(Qt::Key_Down);
    EXPECT_EQ(form->attributesList->currentRow(), 1);
    EXPECT_EQ(ed().SelStart(), 10);
    EXPECT_TRUE(form->usingKeys);
    press(Qt::Key_Up);
    EXPECT_EQ(form->attributesList->currentRow(), 0);

    // At the first entry Up reaches the editor and ends the run.
    form->sourceEditor->setFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(ed().GetLineFromChar(ed().SelStart()), 0);
    EXPECT_FALSE(form->usingKeys);

    // Without a partial word the keys move the caret.
    load(QStringLiteral("<a x\r\nsecond"), 4);
    openList(0);
    form->strAtt.clear();
    press(Qt::Key_Down);
    EXPECT_EQ(ed().GetLineFromChar(ed().SelStart()), 1);
}

TEST_F(KeystrokeEditing, AmpersandOpensTheEntityList)
{
    // An "&" outside a tag fills the attribute list with the entities, tagged "Character Sets":
    // more than 200 of them, each starting with "&", with the first one chosen.
    load(QStringLiteral("a "));
    type(QStringLiteral("&"));
    ASSERT_TRUE(shown(form->completionPopup));
    EXPECT_TRUE(shown(form->attributesList));
    EXPECT_FALSE(shown(form->tagsList));
    EXPECT_EQ(form->attributesList->property("Tag").toString(), "Character Sets");
    ASSERT_GT(form->attributesList->count(), 200);
    EXPECT_EQ(form->attributesList->currentRow(), 0);
    for (int i = 0; i < form->attributesList->count(); ++i)
        ASSERT_TRUE(form->attributesList->item(i)->text().startsWith(u'&'));

    // The word follows the ampersand: strAtt becomes "&n" and the chosen entry starts with it.
    type(QStringLiteral("n"));
    EXPECT_EQ(form->strAtt, "&n");
    ASSERT_GE(form->attributesList->currentRow(), 0);
    EXPECT_TRUE(form->attributesList->currentItem()->text().startsWith(QLatin1String("&n")));

    type(QStringLiteral("Q"));  // exact case: no entity begins "&nQ"
    EXPECT_EQ(form->attributesList->currentRow(), -1);
    // Backspace is a terminator outside tags: the list goes away.
    key(Qt::Key_Backspace);
    EXPECT_FALSE(shown(form->completionPopup));

    // After the first Backspace took "Q", two more take "n" and "&", leaving "a "; typing "&nbsp"
    // then opens the list again on "&nbsp;".
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    type(QStringLiteral("&nbsp"));
    ASSERT_NE(form->attributesList->currentItem(), nullptr);
    EXPECT_TRUE(form->attributesList->currentItem()->text().startsWith(QLatin1String("&nbsp;")));

    // Enter takes the chosen entity.
    key(Qt::Key_Return);
    EXPECT_EQ(ed().Text(), "a &nbsp;");

    // Inside a tag "&" opens nothing.
    form->completionPopup->hide();
    // Hidden, with its tag cleared, so the check below only passes if "&" inside a tag leaves the
    // list alone.
    form->attributesList->setProperty("Tag", QString());
    load(QStringLiteral("<a title=\"\">"), 10);
    type(QStringLiteral("&"));
    EXPECT_NE(form->attributesList->property("Tag").toString(), "Character Sets");
}

TEST_F(KeystrokeEditing, KeyUpShowsTheLineNumber)
{
    load(QStringLiteral("a\r\nb\r\nc"), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(main->mainStatusBar->panelText(6), "3");
}
