/*
 * Drives the FindDialog singleton against a document opened through DocumentFixture. The tests
 * call its button handlers directly, then read the editor, the undo history and the message boxes
 * that ScriptedDialogs collects. Each test first calls openWithDialog, which marks one document
 * open and shows the dialog the way Edit > Find does. The tests then fill the search and
 * replacement boxes and click Find Next, Replace or Replace All. Table-driven tests call
 * main.reset() between rounds so each round starts from a fresh main window.
 */
#include "dialogs/FindDialog.h"
#include "platform/StandardDialogs.h"
#include "tests/document/DocumentFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Every helper reaches the dialog through FindDialog::instance() rather than keeping a pointer;
// the Done test shows that the dialog itself can be destroyed.
class SearchDialog : public DocumentFixture {
protected:
    // A document open and counted, and the dialog shown as Edit > "&Find..." does.
    FindDialog& openWithDialog(const QString& text)
    {
        open(text);
        // With a count of zero, each button only reports "No Documents Open", as the last test
        // shows.
        main->setOpenDocumentCount(1);
        // The dialog is shown before instance() is read, so the reference returned is the dialog
        // as Edit > Find leaves it.
        FindDialog::showFind();
        return FindDialog::instance();
    }
    FindDialog& dialog() { return FindDialog::instance(); }
    // Sets the match-case tick on every call, so a call without matchCase clears a tick left by an
    // earlier search.
    void search(const QString& needle, bool matchCase = false)
    {
        dialog().searchTextEdit->setText(needle);
        dialog().matchCaseCheck->setChecked(matchCase);
    }

    // Collects the message boxes the dialog raises; tests compare boxes.messages() and clear
    // boxes.shown between rounds.
    platform::ScriptedDialogs boxes;
};

} // namespace

// With the tick off, the replacement box, Replace and Replace All are disabled and the box is
// painted grey (192,192,192). Ticking enables all three and repaints the box white, and unticking
// disables them again.
TEST_F(SearchDialog, ReplaceControlsFollowTheReplaceTick)
{
    openWithDialog(QStringLiteral("x"));
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Find"));
    EXPECT_FALSE(dialog().replaceWithCheck->isChecked());
    EXPECT_FALSE(dialog().replacementEdit->isEnabled());
    EXPECT_FALSE(dialog().replaceButton->isEnabled());
    EXPECT_FALSE(dialog().replaceAllButton->isEnabled());
    EXPECT_EQ(dialog().replacementEdit->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));

    dialog().replaceWithCheck->setChecked(true);
    EXPECT_TRUE(dialog().replacementEdit->isEnabled());
    EXPECT_TRUE(dialog().replaceButton->isEnabled());
    EXPECT_TRUE(dialog().replaceAllButton->isEnabled());
    EXPECT_EQ(dialog().replacementEdit->palette().color(QPalette::Base), QColor(Qt::white));

    dialog().replaceWithCheck->setChecked(false);
    EXPECT_FALSE(dialog().replaceAllButton->isEnabled());
}

// Edit > Replace reuses the open dialog and ticks Replace. Edit > Find afterwards clears neither
// that tick nor the search text or the case box. Done then destroys the dialog and leaves the main
// window enabled.
TEST_F(SearchDialog, FindAndReplaceShowOneDialogThatKeepsItsTexts)
{
    openWithDialog(QStringLiteral("x"));
    FindDialog* first = &dialog();
    search(QStringLiteral("abc"), true);
    main->replaceAction->trigger();
    EXPECT_EQ(&dialog(), first);
    EXPECT_TRUE(dialog().replaceWithCheck->isChecked());
    EXPECT_TRUE(dialog().replaceAllButton->isEnabled());
    main->findAction->trigger();
    EXPECT_EQ(dialog().searchTextEdit->text(), QStringLiteral("abc"));
    EXPECT_TRUE(dialog().matchCaseCheck->isChecked());
    EXPECT_TRUE(dialog().replaceWithCheck->isChecked());

    dialog().onDoneClicked();
    // Flushes pending deferred deletions, so a dialog released with deleteLater is gone before
    // existing() is asked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindDialog::existing(), nullptr);
    EXPECT_TRUE(main->isEnabled());
}

// The search starts one past the selection start and ignores case unless ticked. From 0 it skips
// the "<p>" at 0 and finds "<P>" at 12, after the 10 characters of "<p>one</p>" and the CRLF; the
// next search from 13 wraps back to 0.
TEST_F(SearchDialog, FindNextSelectsTheNextMatchAndWraps)
{
    openWithDialog(QStringLiteral("<p>one</p>\r\n<P>two</P>"));
    search(QStringLiteral("<p>"));
    dialog().onFindNextClicked();
    EXPECT_EQ(ed().SelStart(), 12);
    EXPECT_EQ(ed().SelText(), QStringLiteral("<P>"));
    dialog().onFindNextClicked();
    EXPECT_EQ(ed().SelStart(), 0);
    EXPECT_EQ(ed().SelLength(), 3);

    search(QStringLiteral("two"));
    // From 0, "two" is found at 15; the second click starts at 16, wraps and lands on the same
    // match, without any message.
    dialog().onFindNextClicked();
    dialog().onFindNextClicked();
    EXPECT_EQ(ed().SelStart(), 15);
    EXPECT_TRUE(boxes.messages().isEmpty());

    search(QStringLiteral("TWO"), true);
    // With case matched, "TWO" is absent: one "Text Not Found" box appears and the selection stays
    // on 15.
    dialog().onFindNextClicked();
    EXPECT_EQ(boxes.messages(), QStringList{QStringLiteral("Text Not Found")});
    EXPECT_EQ(ed().SelStart(), 15);

    // An empty search text does nothing at all.
    search(QString());
    dialog().onFindNextClicked();
    EXPECT_EQ(boxes.messages().size(), 1);
}

// Replace overwrites the selection only when it is a match under the current case rule; otherwise
// it finds the next match and replaces that one in the same click. In "Cat cat dog" with case
// matched, a selected "Cat" is passed over and the "cat" at 4 becomes X.
TEST_F(SearchDialog, ReplaceOverwritesOnlyAMatch)
{
    struct Case {
        const char* name;
        qsizetype selStart;
        qsizetype selLength;
        QString needle;
        bool matchCase;
        QString expected;
        QStringList messages;
    };
    const QString text = QStringLiteral("Cat cat dog");
    const Case cases[] = {
        {"nothing selected: finds, then replaces", 0, 0, QStringLiteral("cat"), true, QStringLiteral("Cat X dog"), {}},
        {"a match in another case, case ignored", 0, 3, QStringLiteral("cat"), false, QStringLiteral("X cat dog"), {}},
        {"a match in another case, case matched: moves on", 0, 3, QStringLiteral("cat"), true,
         QStringLiteral("Cat X dog"), {}},
        {"search text absent: the selection stays", 8, 3, QStringLiteral("bird"), false, text,
         {QStringLiteral("Text Not Found")}},
        {"empty search text", 8, 3, QString(), false, text, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWithDialog(text);
        // Clears the messages left by the previous round, since boxes lives as long as the fixture
        // does.
        boxes.shown.clear();
        search(c.needle, c.matchCase);
        dialog().replacementEdit->setText(QStringLiteral("X"));
        ed().select(c.selStart, c.selLength);
        dialog().onReplaceClicked();
        EXPECT_EQ(ed().Text(), c.expected);
        EXPECT_EQ(boxes.messages(), c.messages);
        // The document counts as changed exactly when its text changed.
        EXPECT_EQ(form->hasUnsavedChanges(), c.expected != text);
        // Releases this round's main window before the next case opens a new one.
        main.reset();
    }
}

TEST_F(SearchDialog, ReplaceMovesOnToTheNextMatchAfterEachReplacement)
{
    openWithDialog(QStringLiteral("<b>a</b> <b>b</b>"));
    search(QStringLiteral("<b>"));
    dialog().replacementEdit->setText(QStringLiteral("<strong>"));
    // Nothing is selected and the caret is at 0. The first click skips the "<b>" at 0 and replaces
    // the one at 9; the second click wraps round to 0.
    dialog().onReplaceClicked();
    dialog().onReplaceClicked();
    EXPECT_EQ(ed().Text(), QStringLiteral("<strong>a</b> <strong>b</b>"));
    // The search starts one past the caret, so the match at the very start
    // came second. Each replacement is its own step.
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<b>a</b> <strong>b</b>"));
}

// Replace All works on the selection when there is one, else on the whole document. It leaves the
// selection start where it was, and a single undoStep reverses it.
TEST_F(SearchDialog, ReplaceAllInTheSelectionOrTheWholeDocumentIsOneStep)
{
    struct Case {
        const char* name;
        qsizetype selStart;
        qsizetype selLength;
        bool matchCase;
        QString expected;
    };
    const QString text = QStringLiteral("<FONT>a</font>\r\n<font>b</font>");
    // A caret at 3 with no length means the whole document; 0 plus 14 covers exactly
    // "<FONT>a</font>", the first line before the CRLF.
    const Case cases[] = {
        {"whole document, case ignored", 3, 0, false, QStringLiteral("<span>a</span>\r\n<span>b</span>")},
        {"whole document, case matched", 3, 0, true, QStringLiteral("<FONT>a</span>\r\n<span>b</span>")},
        {"inside the selection only", 0, 14, false, QStringLiteral("<span>a</span>\r\n<font>b</font>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWithDialog(text);
        // Shows the dialog with Replace ticked, as Edit > Replace does.
        main->replaceAction->trigger();
        search(QStringLiteral("font"), c.matchCase);
        dialog().replacementEdit->setText(QStringLiteral("span"));
        ed().select(c.selStart, c.selLength);
        dialog().onReplaceAllClicked();
        EXPECT_EQ(ed().Text(), c.expected);
        EXPECT_EQ(ed().SelStart(), c.selStart);
        EXPECT_TRUE(form->hasUnsavedChanges());
        // Recoloured: the new tags carry the tag colour.
        EXPECT_EQ(colorAt(c.expected.indexOf(QLatin1String("span"))), main->typing.colors.otherTags);
        // One undo brings back the original text, so all the replacements of one click form a
        // single step.
        form->undoStep();
        EXPECT_EQ(ed().Text(), text);
        main.reset();
    }
}

// An empty search text changes no character, yet Replace All still marks the document changed and
// records an undo step.
TEST_F(SearchDialog, ReplaceAllWithAnEmptySearchTextStillTakesItsStep)
{
    openWithDialog(QStringLiteral("<p>a</p>"));
    search(QString());
    dialog().replacementEdit->setText(QStringLiteral("x"));
    dialog().onReplaceAllClicked();
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>a</p>"));
    EXPECT_TRUE(form->hasUnsavedChanges());
    ed().setText(QStringLiteral("changed"));
    // Undo goes back to "<p>a</p>", the text held when Replace All took its step, not to
    // "changed".
    form->undoStep();
    EXPECT_EQ(ed().Text(), QStringLiteral("<p>a</p>"));
}

// With the count at zero, each handler shows one message and touches nothing; only the Replace
// message ends in a full stop.
TEST_F(SearchDialog, WithNoDocumentOpenEachButtonOnlySaysSo)
{
    openWithDialog(QStringLiteral("cat"));
    // The count drops after the dialog is shown, so only the handlers' own check can stop them.
    main->setOpenDocumentCount(0);
    search(QStringLiteral("cat"));
    dialog().replacementEdit->setText(QStringLiteral("dog"));
    dialog().onFindNextClicked();
    dialog().onReplaceClicked();
    dialog().onReplaceAllClicked();
    EXPECT_EQ(boxes.messages(), (QStringList{QStringLiteral("No Documents Open"), QStringLiteral("No Documents Open."),
                                             QStringLiteral("No Documents Open")}));
    EXPECT_EQ(ed().Text(), QStringLiteral("cat"));
    EXPECT_EQ(ed().SelLength(), 0);
    EXPECT_FALSE(form->hasUnsavedChanges());
}
