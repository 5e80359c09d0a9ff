// The visual editor over a surface that records its commands: what it
// refuses, the hand-over file, the timers, the buttons and font boxes, and
// what each answer at closing does to which document.
#include "platform/HtmlEditSurface.h"
#include "platform/TextFile.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/VisualEditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using platform::FakeHtmlEditSurface;
using platform::HtmlEditSurface;

// The question the editor asks when it is closed. Tests compare it with the last dialog shown, to
// tell it from the document's own save prompt.
const QString kSaveQuestion = QStringLiteral("Save changes to document");

// Frameset is found in any letter case, even inside an HTML comment. "<%", "<?php", "<?=" and a
// bare "<?" after an XML declaration count as server scripts. The declaration itself and an
// xml-stylesheet instruction in either case are accepted, and so are stray "<", ">" and "%" in
// prose.
TEST(VisualEditRules, WhatTheEditorRefuses)
{
    struct Case {
        const char* text;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"<html><body>plain</body></html>", nullptr},
        {"<FRAMESET cols=\"50%,50%\"></FRAMESET>", "Cannot load Frameset documents"},
        {"<frameset rows=\"*\">", "Cannot load Frameset documents"},
        {"<!-- old layout: <FrameSet> -->", "Cannot load Frameset documents"},
        {"<p><% Response.Write(\"x\") %></p>", "Cannot load documents with server scripts"},
        {"<p><?php echo 1; ?></p>", "Cannot load documents with server scripts"},
        {"<p><?= $x ?></p>", "Cannot load documents with server scripts"},
        {"<?xml version=\"1.0\"?>\r\n<html></html>", nullptr},
        {"<?XML version=\"1.0\"?><?xml-stylesheet href=\"a.css\"?><html></html>", nullptr},
        {"<?xml version=\"1.0\"?><p><? echo 1 ?></p>", "Cannot load documents with server scripts"},
        {"a < b and b > c, 5% off", nullptr},
    };
    for (const Case& c : cases) {
        // refusal gives the message to show, or nothing when the text may be loaded. value_or
        // turns a missing refusal into a readable mismatch rather than a crash.
        const auto why = visualedit::refusal(QString::fromUtf8(c.text));
        if (c.message)
            EXPECT_EQ(why.value_or("<accepted>"), QString::fromUtf8(c.message)) << c.text;
        else
            EXPECT_FALSE(why) << c.text;
    }
}

TEST(VisualEditRules, SurfaceSizeFollowsTheWindow)
{
    // The surface is the window less a fixed border: 9600 by 7200 gives 9600 − 100 = 9500 wide and
    // 7200 − 760 = 6440 high.
    const auto size = visualedit::surfaceSize(9600, 7200);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 9500);
    EXPECT_EQ(size->height, 6440);
    // At a height of exactly 760, or a width of exactly 100, one side would be zero, and no size
    // is returned.
    EXPECT_FALSE(visualedit::surfaceSize(9600, 760));
    EXPECT_FALSE(visualedit::surfaceSize(100, 7200));
}

class VisualEditWindow : public ToolsFixture {
protected:
    // The cast is unchecked. It relies on the window's surface being the recording
    // FakeHtmlEditSurface, whose loads, commands, markup and failure switches the tests read and
    // set.
    static FakeHtmlEditSurface& fake(VisualEditorWindow* w)
    {
        return *static_cast<FakeHtmlEditSurface*>(w->editSurface);
    }

    // Opened from the Tools menu on the active document, with its page loaded.
    VisualEditorWindow* openLoaded()
    {
        main->mnuVisualItem_Click();
        VisualEditorWindow* w = VisualEditorWindow::instance();
        EXPECT_NE(w, nullptr);
        // Returning null lets callers stop at their ASSERT_NE, since a failed EXPECT here does not
        // stop the test.
        if (!w)
            return nullptr;
        // The load timer's first tick is run by hand rather than waited for. completeLoad then
        // reports the page as shown, so commands and edits reach it.
        w->onLoadTimeout();
        fake(w).completeLoad();
        return w;
    }

    // Closes the window with the given answer and lets it go.
    void closeWith(VisualEditorWindow* w, platform::Answer answer)
    {
        // The QPointer turns null once the window is deleted. It shows the close really released
        // the window rather than only hiding it.
        QPointer<VisualEditorWindow> gone(w);
        // The answer is queued before close, because closing asks the save question at once from
        // the scripted dialogs.
        dialogs.answers = {answer};
        w->close();
        // The closed window is deleted on a deferred delete; this runs it now.
        flushDeletes();
        EXPECT_TRUE(gone.isNull());
    }

    static QList<int> ids(const FakeHtmlEditSurface& s)
    {
        QList<int> out;
        for (const auto& c : s.commands)
            out << c.id;
        return out;
    }
};

TEST_F(VisualEditWindow, TheToolsMenuWritesTheHandOverFileAndTheFirstTickLoadsIt)
{
    const QString text = QStringLiteral("<html><body><p>caf\u00E9</p></body></html>");
    open(text);
    main->mnuVisualItem_Click();
    VisualEditorWindow* w = VisualEditorWindow::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Visual QV");
    EXPECT_TRUE(w->isVisible());
    // Opened from the menu, the editor is modeless, and the show hook never ran.
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(modalShows, 0);
    // UTF-8 marked as such, so the engine reads the "é" as it was written.
    EXPECT_EQ(testsupport::readFile(handOver()), "\xEF\xBB\xBF" + text.toUtf8());

    // Nothing is loaded when the menu returns. The load waits for the timer's tick, which qWaitFor
    // lets run for up to three seconds.
    EXPECT_TRUE(fake(w).loads.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake(w).loads.isEmpty(); }, 3000));
    EXPECT_EQ(fake(w).loads, QStringList{handOver()});
    // A successful load stops the timer, so the page is not loaded again.
    EXPECT_FALSE(w->loadTimer->isActive());

    // The name box lists the main window's screen fonts with none chosen. The size box lists 1 to
    // 7.
    EXPECT_EQ(w->fontNameCombo->count(), main->screenFontList.size());
    EXPECT_EQ(w->fontNameCombo->currentIndex(), -1);
    QStringList sizes;
    for (int i = 0; i < w->fontSizeCombo->count(); ++i)
        sizes << w->fontSizeCombo->itemText(i);
    EXPECT_EQ(sizes, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(VisualEditWindow, RefusedDocumentsWriteNothingFromEitherOpener)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<html><!-- <frameset> --></html>", "Cannot load Frameset documents"},
        {"<p><?php echo 1; ?></p>", "Cannot load documents with server scripts"},
    };
    PreviewDocumentWindow* form = open(QString());
    for (const Case& c : cases) {
        // Each refused text is tried from the Tools menu and from preview tab 3. Each must show
        // its message once, create no editor, write no hand-over file and leave MyPath empty.
        for (const bool menu : {true, false}) {
            // Cleared each round, so messages() holds only this opener's message.
            dialogs.shown.clear();
            form->sourceEditor->setText(QString::fromUtf8(c.text));
            if (menu)
                main->mnuVisualItem_Click();
            else
                form->onPreviewTabClicked(3);
            EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.message)}) << c.text;
            EXPECT_EQ(VisualEditorWindow::instance(), nullptr) << c.text;
            EXPECT_FALSE(QFile::exists(handOver())) << c.text;
            EXPECT_TRUE(form->MyPath.isEmpty());
        }
    }
    EXPECT_EQ(modalShows, 0);
}

TEST_F(VisualEditWindow, AHandOverFileThatCannotBeWrittenOpensNothing)
{
    open(QStringLiteral("<p>x</p>"));
    // The hand-over file goes into the file list's folder. Pointing that at a missing folder makes
    // the write fail, so the save message is shown and no editor exists.
    main->fileList.Path = site + QStringLiteral("/no such folder");
    main->mnuVisualItem_Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Cannot save file.  It may be locked or read-only."});
    EXPECT_EQ(VisualEditorWindow::instance(), nullptr);
}

TEST_F(VisualEditWindow, AFailedLoadIsTriedAgainAtTheNextTick)
{
    open(QStringLiteral("<p>x</p>"));
    main->mnuVisualItem_Click();
    VisualEditorWindow* w = VisualEditorWindow::instance();
    ASSERT_NE(w, nullptr);
    // With failLoads set, the tick's load fails and the timer stays on to try again. A load that
    // starts stops it.
    fake(w).failLoads = true;
    w->onLoadTimeout();
    EXPECT_TRUE(w->loadTimer->isActive());
    fake(w).failLoads = false;
    w->onLoadTimeout();
    EXPECT_FALSE(w->loadTimer->isActive());
    // The engine could not show it after all.
    fake(w).completeLoad(false);
    // A load the engine reports as not completed restarts the timer, and a completed one stops it.
    // Three ticks ran but two loads are recorded, so the tick whose load failed is not among them.
    EXPECT_TRUE(w->loadTimer->isActive());
    w->onLoadTimeout();
    fake(w).completeLoad(true);
    EXPECT_FALSE(w->loadTimer->isActive());
    EXPECT_EQ(fake(w).loads.size(), 2);
}

TEST_F(VisualEditWindow, ButtonsAndMenuItemsRunTheirCommands)
{
    open(QStringLiteral("<p>x</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* name;
        std::function<void()> click;
        int id;
        int option;
    };
    // Each row clicks one control and expects exactly one command with that id and option, and no
    // argument. Format button 8 is left out: it is the colour button, tested next.
    const Case cases[] = {
        {"bold", [&] { w->formatButtons[0]->click(); }, 5000, 2},
        {"italic", [&] { w->formatButtons[1]->click(); }, 5023, 2},
        {"underline", [&] { w->formatButtons[2]->click(); }, 5048, 2},
        {"left", [&] { w->formatButtons[3]->click(); }, 5025, 2},
        {"centre", [&] { w->formatButtons[4]->click(); }, 5024, 2},
        {"right", [&] { w->formatButtons[5]->click(); }, 5026, 2},
        {"ordered list", [&] { w->formatButtons[6]->click(); }, 5030, 2},
        {"bulleted list", [&] { w->formatButtons[7]->click(); }, 5051, 2},
        {"picture", [&] { w->formatButtons[9]->click(); }, 5017, 1},
        {"hyperlink", [&] { w->hyperlinkButton->click(); }, 5016, 0},
        {"cut", [&] { w->popupActions[0]->trigger(); }, 5003, 0},
        {"copy", [&] { w->popupActions[1]->trigger(); }, 5002, 0},
        {"paste", [&] { w->popupActions[2]->trigger(); }, 5032, 0},
        {"delete", [&] { w->popupActions[3]->trigger(); }, 5004, 0},
    };
    for (const Case& c : cases) {
        fake(w).commands.clear();
        c.click();
        // ASSERT, so a missing command stops the test before commands[0] is read.
        ASSERT_EQ(fake(w).commands.size(), 1) << c.name;
        EXPECT_EQ(fake(w).commands[0].id, c.id) << c.name;
        EXPECT_EQ(fake(w).commands[0].option, c.option) << c.name;
        EXPECT_FALSE(fake(w).commands[0].arg.isValid()) << c.name;
    }
    EXPECT_EQ(w->formatButtons[0]->toolTip(), "Bolds Text");
    EXPECT_EQ(w->formatButtons[6]->text(), "1,2,3");
    EXPECT_EQ(w->hyperlinkButton->toolTip(), "Inserts a Hyperlink");
    QStringList captions;
    for (QAction* a : w->popupActions)
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{"&Cut", "Cop&y", "&Paste", "&Delete"}));
}

TEST_F(VisualEditWindow, TheColourButtonSendsTheChosenColourAndNothingWhenCancelled)
{
    open(QStringLiteral("<p>x</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    // The scripted colour dialog answers first with a colour, then with nothing, which is how a
    // cancelled dialog arrives.
    dialogs.colors = {quint32(0x0080FF), std::nullopt};
    w->onFormatButtonClicked(8);
    ASSERT_EQ(fake(w).commands.size(), 1);
    EXPECT_EQ(fake(w).commands[0].id, 5046);
    EXPECT_EQ(fake(w).commands[0].option, 2);
    // The colour is sent with its bytes in reverse order: 00 80 FF becomes "#FF8000".
    EXPECT_EQ(fake(w).commands[0].arg.toString(), "#FF8000");
    w->onFormatButtonClicked(8);
    // The cancelled second click adds no command.
    EXPECT_EQ(fake(w).commands.size(), 1);
}

TEST_F(VisualEditWindow, FontBoxesRunTheirCommandAndAreClearedTwoSecondsLater)
{
    // Two fonts, so the name box's last entry differs from its first.
    main->screenFontList = {QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans")};
    open(QStringLiteral("<p>x</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->fontNameCombo->count(), 2);

    // The size sent is the box index plus one, as a 32-bit integer: index 0 sends 1 and index 6
    // sends 7.
    for (const auto& [index, size] : {std::pair{0, 1}, std::pair{6, 7}}) {
        fake(w).commands.clear();
        w->fontSizeCombo->setCurrentIndex(index);
        w->onFontSizeComboActivated();
        ASSERT_EQ(fake(w).commands.size(), 1);
        EXPECT_EQ(fake(w).commands[0].id, 5045);
        EXPECT_EQ(fake(w).commands[0].option, 2);
        EXPECT_EQ(fake(w).commands[0].arg, QVariant(qint32(size)));
    }
    fake(w).commands.clear();
    w->fontNameCombo->setCurrentIndex(w->fontNameCombo->count() - 1);
    w->onFontNameComboActivated();
    ASSERT_EQ(fake(w).commands.size(), 1);
    EXPECT_EQ(fake(w).commands[0].id, 5044);
    EXPECT_EQ(fake(w).commands[0].arg.toString(), main->screenFontList.back());
    // Choosing from a box starts the 2000 ms clear timer.
    EXPECT_TRUE(w->fontBoxClearTimer->isActive());
    EXPECT_EQ(w->fontBoxClearTimer->interval(), 2000);

    // Its timeout empties both boxes and sends no command.
    w->onFontBoxClearTimeout();
    EXPECT_EQ(w->fontNameCombo->currentIndex(), -1);
    EXPECT_EQ(w->fontSizeCombo->currentIndex(), -1);
    EXPECT_EQ(fake(w).commands.size(), 1);

    // A click with nothing selected leaves the timer off and runs nothing.
    w->onFontSizeComboActivated();
    EXPECT_FALSE(w->fontBoxClearTimer->isActive());
    EXPECT_EQ(fake(w).commands.size(), 1);
}

TEST_F(VisualEditWindow, TheSurfacesContextMenuPopsUpTheEditMenu)
{
    open(QStringLiteral("<p>x</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    // The surface asks for its menu by a signal carrying a global position, and the window shows
    // popupMenu there. The menu is hidden again so it does not outlast the test.
    emit w->editSurface->showContextMenu(w->mapToGlobal(QPoint(20, 60)));
    EXPECT_TRUE(w->popupMenu->isVisible());
    w->popupMenu->hide();
}

TEST_F(VisualEditWindow, NoLeavesTheDocumentAsItWas)
{
    const QString text = QStringLiteral("<p>keep</p>");
    PreviewDocumentWindow* form = open(text);
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    // The page now differs from the document, so only the No answer keeps the document as it was.
    fake(w).markup = QStringLiteral("<p>changed</p>");
    // The main window is disabled by hand; closing the editor must enable it again.
    main->setEnabled(false);
    closeWith(w, platform::Answer::No);
    EXPECT_EQ(dialogs.shown.back().text, kSaveQuestion);
    EXPECT_EQ(form->sourceEditor->Text(), text);
    EXPECT_FALSE(form->hasUnsavedChanges());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(VisualEditorWindow::instance(), nullptr);
}

TEST_F(VisualEditWindow, YesWithNothingEditedLeavesTheDocumentAsItWas)
{
    const QString text = QStringLiteral("<P>old &euro;</P>");
    PreviewDocumentWindow* form = open(QStringLiteral("<P>older</P>"));
    // One step the user took before: Undo still reaches it afterwards.
    form->recordUndoStep();
    form->sourceEditor->setText(text);
    form->markSaved();
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    fake(w).markup = QStringLiteral("<html><head></head><body><p>old \u20AC</p></body></html>");
    // The page differs from the document's text in entity, tag case and wrapping, but equals what
    // was loaded. Yes therefore finds nothing edited and writes nothing back: no unsaved mark and
    // no new undo step.
    fake(w).loadedMarkup = fake(w).markup;
    closeWith(w, platform::Answer::Yes);
    EXPECT_EQ(form->sourceEditor->Text(), text);
    EXPECT_FALSE(form->hasUnsavedChanges());
    main->onUndoTriggered();
    EXPECT_EQ(form->sourceEditor->Text(), QStringLiteral("<P>older</P>"));
}

TEST_F(VisualEditWindow, YesTakesThePageBackAsOneUndoStep)
{
    const QString text = QStringLiteral("<p>old</p>");
    PreviewDocumentWindow* form = open(text);
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    fake(w).markup = QStringLiteral("<html>\n<body><p><b>new</b> caf\u00E9</p></body>\n</html>");
    closeWith(w, platform::Answer::Yes);
    // Line feeds in the page become CR LF in the document. The whole replacement is one step, so a
    // single Undo restores the old text.
    EXPECT_EQ(form->sourceEditor->Text(), "<html>\r\n<body><p><b>new</b> caf\u00E9</p></body>\r\n</html>");
    EXPECT_TRUE(form->hasUnsavedChanges());
    main->onUndoTriggered();
    EXPECT_EQ(form->sourceEditor->Text(), text);
}

// The page handed back replaces the text the completion popup was
// following: an Enter after Yes took the popup's choice and cut into the page.
TEST_F(VisualEditWindow, YesClosesTheCompletionPopup)
{
    // AddTags fills the tag list the completion popup offers. Typing "<ta" after "x " then opens
    // the popup.
    main->AddTags();
    PreviewDocumentWindow* form = open(QStringLiteral("x "));
    form->sourceEditor->setSelStart(2);
    form->sourceEditor->setFocus();
    QTest::keyClicks(form->sourceEditor, QStringLiteral("<ta"));
    ASSERT_FALSE(form->completionPopup->isHidden());
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    fake(w).markup = QStringLiteral("<p>new</p>");
    closeWith(w, platform::Answer::Yes);
    EXPECT_TRUE(form->completionPopup->isHidden());
    QString expected = form->sourceEditor->Text();
    ASSERT_TRUE(expected.contains(QLatin1String("<p>new</p>")));
    // The expected text is the handed-back page with a line break at the caret, which Enter must
    // produce once the popup is gone.
    expected.insert(form->sourceEditor->SelStart(), QLatin1String("\r\n"));
    form->sourceEditor->setFocus();
    QTest::keyClick(form->sourceEditor, Qt::Key_Return);
    EXPECT_EQ(form->sourceEditor->Text(), expected);
}

TEST_F(VisualEditWindow, YesBeforeThePageHasLoadedChangesNothingAndSaysWhy)
{
    const QString text = QStringLiteral("<p>keep</p>");
    PreviewDocumentWindow* form = open(text);
    main->mnuVisualItem_Click();
    VisualEditorWindow* w = VisualEditorWindow::instance();
    ASSERT_NE(w, nullptr);
    w->onLoadTimeout();  // loading, not yet shown
    // Yes is answered though completeLoad never came.
    closeWith(w, platform::Answer::Yes);
    EXPECT_EQ(form->sourceEditor->Text(), text);
    EXPECT_FALSE(form->hasUnsavedChanges());
    EXPECT_EQ(dialogs.messages().back(), "The page has not loaded yet: the document is left as it was.");
}

TEST_F(VisualEditWindow, YesWritesIntoTheDocumentItWasOpenedOn)
{
    PreviewDocumentWindow* first = open(QStringLiteral("<p>first</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    PreviewDocumentWindow* second = open(QStringLiteral("<p>second</p>"));
    // The second document is now active, but the editor keeps the document it was opened on.
    ASSERT_EQ(main->activeDocumentWindow(), second);
    fake(w).markup = QStringLiteral("<p>edited</p>");
    closeWith(w, platform::Answer::Yes);
    EXPECT_EQ(first->sourceEditor->Text(), "<p>edited</p>");
    EXPECT_EQ(second->sourceEditor->Text(), "<p>second</p>");
    EXPECT_FALSE(second->hasUnsavedChanges());
    // Yes writes into that first document and makes it active again.
    EXPECT_EQ(main->activeDocumentWindow(), first);
}

TEST_F(VisualEditWindow, YesAfterTheDocumentWasClosedPutsThePageIntoANewDocument)
{
    PreviewDocumentWindow* first = open(QStringLiteral("<p>first</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    PreviewDocumentWindow* second = open(QStringLiteral("<p>second</p>"));
    // Deleting the MDI subwindow removes the editor's document while the editor stays open.
    delete first->parentWidget();
    fake(w).markup = QStringLiteral("<p>edited</p>");
    closeWith(w, platform::Answer::Yes);
    EXPECT_EQ(second->sourceEditor->Text(), "<p>second</p>");
    EXPECT_FALSE(second->hasUnsavedChanges());
    DocumentWindow* fresh = main->activeDocumentWindow();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, second);
    // With its document gone, Yes puts the page into a new untitled document, which is left
    // unsaved.
    EXPECT_EQ(fresh->sourceEditor->Text(), "<p>edited</p>");
    EXPECT_TRUE(fresh->hasUnsavedChanges());
    EXPECT_TRUE(fresh->caption().startsWith("New "));
}

TEST_F(VisualEditWindow, AFailedSaveIsReportedAndTheDocumentKept)
{
    const QString text = QStringLiteral("<p>keep</p>");
    PreviewDocumentWindow* form = open(text);
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    fake(w).markup = QStringLiteral("<p>edited</p>");
    // The fake's save fails, so the page cannot be taken back.
    fake(w).failSaves = true;
    closeWith(w, platform::Answer::Yes);
    EXPECT_EQ(dialogs.messages().back(), "Cannot save file.  It may be locked or read-only.");
    EXPECT_EQ(form->sourceEditor->Text(), text);
    EXPECT_FALSE(form->hasUnsavedChanges());
}

TEST_F(VisualEditWindow, TheMenuAgainRewritesTheFileButKeepsTheShownPage)
{
    PreviewDocumentWindow* form = open(QStringLiteral("<p>one</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    form->sourceEditor->setText(QStringLiteral("<p>two</p>"));
    // A second menu click with the editor open reuses the same window and rewrites the hand-over
    // file with the new text.
    main->mnuVisualItem_Click();
    EXPECT_EQ(VisualEditorWindow::instance(), w);
    EXPECT_TRUE(testsupport::readFile(handOver()).contains("<p>two</p>"));
    QTest::qWait(500);
    // Within half a second no second load follows, so the shown page stays as it was.
    EXPECT_EQ(fake(w).loads.size(), 1);
}

TEST_F(VisualEditWindow, TheVisualTabOpensTheEditorModallyAndRemembersTheFile)
{
    PreviewDocumentWindow* form = open(QStringLiteral("<p>tab</p>"));
    bool sawEditor = false;
    // The tab opens the editor through the show hook. This lambda runs where the modal loop would:
    // it loads the page, edits it and rejects it with Yes queued.
    onModal = [&](QDialog& d) {
        auto* w = qobject_cast<VisualEditorWindow*>(&d);
        ASSERT_NE(w, nullptr);
        sawEditor = true;
        EXPECT_TRUE(w->isModal());
        // While the tab's editor is open, MyPath holds the hand-over file.
        EXPECT_EQ(form->MyPath, handOver());
        w->onLoadTimeout();
        fake(w).completeLoad();
        fake(w).markup = QStringLiteral("<p>from the tab</p>");
        dialogs.answers = {platform::Answer::Yes};
        w->reject();
    };
    // Tab 3 is the visual tab. The call returns only after the hook has run and the editor has
    // been rejected.
    form->onPreviewTabClicked(3);
    flushDeletes();
    EXPECT_TRUE(sawEditor);
    EXPECT_EQ(dialogs.shown.back().text, kSaveQuestion);
    EXPECT_EQ(form->sourceEditor->Text(), "<p>from the tab</p>");
    EXPECT_EQ(VisualEditorWindow::instance(), nullptr);
}

} // namespace

// Every way out of the program asks about the editor's page before anything
// else, with Cancel; Yes puts the page into its document first, so that the
// document's own prompt then saves the edits to disk.
class VisualEditQuit : public VisualEditWindow {
protected:
    void SetUp() override
    {
        VisualEditWindow::SetUp();
        // The program's end is replaced by a counter, so a finished quit shows as ended == 1 while
        // the test run goes on.
        MainWindow::setProgramEnd([this] { ++ended; });
    }
    void TearDown() override
    {
        // Reset before the base teardown, which destroys the main window.
        MainWindow::setProgramEnd({});
        VisualEditWindow::TearDown();
    }

    // A main window as the fixture makes it, for the next way out.
    void restart()
    {
        // The old main window is destroyed before the new one is made. The new one gets the
        // fixture's preview pane, site folder and visibility, and the end count goes back to zero.
        main.reset();
        main = std::make_unique<MainWindow>();
        main->hasPreviewPane = true;
        main->fileList.Path = site;
        main->show();
        ended = 0;
    }

    // Each question or dialog shown, as "kind: text".
    QStringList shown() const
    {
        QStringList out;
        for (const auto& s : dialogs.shown)
            out << s.kind + QStringLiteral(": ") + s.text;
        return out;
    }

    // QCoreApplication::quit() as the desktop or another program asks for it,
    // inside a running event loop; a quit that was cancelled leaves the loop
    // running until the guard ends it.
    static void quitTheApplication()
    {
        // If the quit is cancelled, the loop would keep running, so the guard exits it after one
        // second. The zero-delay quit runs only once exec has started the loop.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(0); });
        guard.start(1000);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
    }

    int ended = 0;
};

TEST_F(VisualEditQuit, EveryWayOutAsksAboutThePageAndCancelKeepsTheProgram)
{
    struct Way {
        const char* name;
        std::function<void()> quit;
    };
    // The four ways out run in turn, each on a fresh main window.
    const Way ways[] = {
        {"File > Exit", [&] { main->onExitTriggered(); }},
        {"the main window's close box", [&] { main->close(); }},
        {"the desktop session's end", [&] { main->SessionEnding(true); }},
        {"the application's quit", [] { quitTheApplication(); }},
    };
    const QString saved = site + QStringLiteral("/saved.htm");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        restart();
        PreviewDocumentWindow* form = open(QStringLiteral("<p>old</p>"));
        VisualEditorWindow* w = openLoaded();
        ASSERT_NE(w, nullptr);
        fake(w).markup = QStringLiteral("<p>edited</p>");

        dialogs.shown.clear();
        // Cancel at the editor's question: only that question is asked. The program does not end,
        // the editor stays open and the document is untouched.
        dialogs.answers = {platform::Answer::Cancel};
        way.quit();
        flushDeletes();
        EXPECT_EQ(shown(), QStringList{"yesNoCancel: Save changes to document"});
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(VisualEditorWindow::instance(), w);
        EXPECT_EQ(form->sourceEditor->Text(), "<p>old</p>");

        dialogs.shown.clear();
        // Yes puts the page into its document. Yes to the document's prompt then leads to the save
        // dialog, whose scripted result is the path the edited page is written to.
        dialogs.answers = {platform::Answer::Yes, platform::Answer::Yes};
        dialogs.saveResults = {saved};
        way.quit();
        flushDeletes();
        EXPECT_EQ(shown(), (QStringList{"yesNoCancel: Save changes to document",
                                        "yesNoCancel: Do you want to save your document",
                                        "save: "}));
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(VisualEditorWindow::instance(), nullptr);
        EXPECT_EQ(testsupport::readFile(saved), "<p>edited</p>");
        // Removed, so the next way starts without the file.
        QFile::remove(saved);
    }
}

TEST_F(VisualEditQuit, YesAtQuitAfterItsDocumentClosedKeepsThePageInANewDocument)
{
    PreviewDocumentWindow* form = open(QStringLiteral("<p>old</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    fake(w).markup = QStringLiteral("<p>edited</p>");
    // The editor's document is closed first, leaving no document window.
    form->parentWidget()->close();
    flushDeletes();
    ASSERT_EQ(main->activeDocumentWindow(), nullptr);

    const QString saved = site + QStringLiteral("/kept.htm");
    dialogs.answers = {platform::Answer::Yes, platform::Answer::Yes};
    dialogs.saveResults = {saved};
    EXPECT_TRUE(main->close());
    // Yes at quit puts the page into a new document. That document's own prompt and save dialog
    // then write it to disk.
    EXPECT_EQ(shown(), (QStringList{"yesNoCancel: Save changes to document",
                                    "yesNoCancel: Do you want to save your document", "save: "}));
    EXPECT_EQ(testsupport::readFile(saved), "<p>edited</p>");
    EXPECT_EQ(ended, 1);
}

TEST_F(VisualEditQuit, ASessionEndThatMayNotAskIsRefusedWhileTheEditorIsOpen)
{
    PreviewDocumentWindow* form = open(QStringLiteral("<p>old</p>"));
    VisualEditorWindow* w = openLoaded();
    ASSERT_NE(w, nullptr);
    // Without leave to ask, SessionEnding refuses the end at once. It shows no dialog, keeps the
    // editor open and leaves the document as it was.
    EXPECT_FALSE(main->SessionEnding(false));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(VisualEditorWindow::instance(), w);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(form->sourceEditor->Text(), "<p>old</p>");
}
