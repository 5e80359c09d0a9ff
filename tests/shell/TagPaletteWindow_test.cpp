// The tag palette on the main window: tabs dropping their popups, items
// writing through the insertion service, windows opened, tabs cleared.
#include "dialogs/DialogShow.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/SoundDialog.h"
#include "dialogs/TagPalette.h"
#include "document/DocumentWindow.h"
#include "platform/PopupMenu.h"
#include "platform/RichEditor.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Fixture that opens a fresh main window for each test and puts the hooks back afterwards. Tabs
// are numbered from 1 and popup items from 0 throughout.
class TagPaletteWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The main window is shown without the preview pane, over its own temporary folder.
        w = testsupport::showMainWindow(false, testsupport::makeTempFolder());
    }
    void TearDown() override
    {
        // Both hooks are set through free functions rather than on the window, so they outlive it.
        // Each is reset here, or a later test's popups would reach lambdas holding this test's
        // captured locals.
        platform::setPopupHook({});
        dialogs::setShowHook([](QDialog&) {});  // back to the test run's own: no modal loop
        // Settings are cleared only after the window is destroyed, so nothing it wrote carries
        // into the next test.
        w.reset();
        testsupport::clearSettings();
    }

    // A new document holding `text`, saved, `length` characters from `start` selected.
    platform::RichEditor& openDocument(const QString& text, qsizetype start = 0, qsizetype length = 0)
    {
        // Each call opens another document window, and the helper works on whichever one becomes
        // active.
        EXPECT_TRUE(w->openDocumentWindow());
        DocumentWindow* form = w->activeDocumentWindow();
        form->sourceEditor->setText(text);
        // Marked saved after the text is set, so any later unsaved state can only come from the
        // palette.
        form->markSaved();
        form->sourceEditor->select(start, length);
        // The reference belongs to the document window and is valid only while that window stays
        // open.
        return *form->sourceEditor;
    }

    // Clicks tab `tab` and picks item `index` of the popup it drops (-1: dismisses it).
    // Returns the caption of the item picked.
    QString choose(int tab, int index)
    {
        // Stays empty if the popup is dismissed or never dropped.
        QString caption;
        // Runs inside the tab click below in place of the person. It picks item `index`, or
        // returns no action for an out-of-range index, which counts as dismissing the popup.
        platform::setPopupHook([&](QMenu& menu) -> QAction* {
            const QList<QAction*> items = menu.actions();
            if (index < 0 || index >= items.size())
                return nullptr;
            caption = items[index]->text();
            return items[index];
        });
        // Calls the same slot a tab click reaches, with the tab numbered from 1.
        w->onTagPaletteTabClicked(tab);
        return caption;
    }

    // Once a popup closes, the palette is expected to leave no tab selected, whatever happened
    // inside it.
    bool anyTabChecked() const
    {
        for (QToolButton* tab : w->tagPaletteTabs)
            if (tab->isChecked())
                return true;
        return false;
    }

    // Owned by the fixture and reset in TearDown.
    std::unique_ptr<MainWindow> w;
};

} // namespace

TEST_F(TagPaletteWindow, WrapAndBlockItemsAroundASelectionAndAtTheCaret)
{
    struct Case {
        int tab, index;
        const char* caption;
        const char* aroundHello;  // what replaces a selected "Hello"
        const char* atCaret;      // what goes in at a caret with nothing selected
    };
    // Each row holds the tab, the item, the caption expected on that item, the text expected in
    // place of a selected "Hello", and the text expected at a bare caret. Items that write a fixed
    // block or a single tag give the same text either way and drop the selection. The "<noframe>"
    // item writes "noframes" tags.
    const Case cases[] = {
        {2, 2, "<b>", "<b>Hello</b>", "<b></b>"},
        {2, 3, "<i>", "<i>Hello</i>", "<i></i>"},
        {2, 4, "<u>", "<u>Hello</u>", "<u></u>"},
        {2, 5, "<big>", "<big>Hello</big>", "<big></big>"},
        {2, 6, "<small>", "<small>Hello</small>", "<small></small>"},
        {2, 7, "<h1>", "<h1>Hello</h1>", "<h1></h1>"},
        {2, 8, "<h2>", "<h2>Hello</h2>", "<h2></h2>"},
        {2, 9, "<h3>", "<h3>Hello</h3>", "<h3></h3>"},
        {3, 4, "<form>", "<form>\r\n\r\n\r\n</form>", "<form>\r\n\r\n\r\n</form>"},
        {3, 5, "<input />", "<input />", "<input />"},
        {4, 2, "<frameset>", "<frameset></frameset>", "<frameset></frameset>"},
        {4, 3, "<frame />", "<frame />", "<frame />"},
        {4, 4, "<noframe>", "<noframes>Hello</noframes>", "<noframes></noframes>"},
        {4, 5, "<iframe>", "<iframe></iframe>", "<iframe></iframe>"},
        {5, 6, "<map>", "<map name=\"\">\r\n\r\n</map>", "<map name=\"\">\r\n\r\n</map>"},
        {6, 1, "<dir>", "<dir>\r\n\r\n</dir>", "<dir>\r\n\r\n</dir>"},
        {6, 2, "<dl>", "<dl>\r\n\r\n</dl>", "<dl>\r\n\r\n</dl>"},
        {6, 3, "<menu>", "<menu>\r\n\r\n</menu>", "<menu>\r\n\r\n</menu>"},
        {6, 4, "<ol>", "<ol>\r\n\r\n</ol>", "<ol>\r\n\r\n</ol>"},
        {6, 5, "<ul>", "<ul>\r\n\r\n</ul>", "<ul>\r\n\r\n</ul>"},
        {6, 6, "<li>", "<li>Hello</li>", "<li></li>"},
        {6, 7, "<dt> && <dd>", "<dt></dt>\r\n<dd></dd>", "<dt></dt>\r\n<dd></dd>"},
        {7, 1, "<table>", "<table>\r\n\r\n</table>", "<table>\r\n\r\n</table>"},
        {7, 2, "<tr>", "<tr>\r\n\r\n</tr>", "<tr>\r\n\r\n</tr>"},
        {7, 3, "<td>", "<td>Hello</td>", "<td></td>"},
        {7, 4, "<th>", "<th>Hello</th>", "<th></th>"},
        {7, 5, "<thead>", "<thead>\r\n\r\n</thead>", "<thead>\r\n\r\n</thead>"},
        {7, 6, "<tfoot>", "<tfoot>\r\n\r\n</tfoot>", "<tfoot>\r\n\r\n</tfoot>"},
        {7, 7, "<tbody>", "<tbody>\r\n\r\n</tbody>", "<tbody>\r\n\r\n</tbody>"},
    };
    const QString page = QStringLiteral("<p>Hello</p>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        for (const bool selected : {true, false}) {
            SCOPED_TRACE(selected ? "around a selection" : "at the caret");
            // "<p>" is three characters, so start 3 with length 5 selects exactly "Hello". Length
            // 0 leaves the caret before it, which is why the remaining text then still begins with
            // "Hello".
            platform::RichEditor& editor = openDocument(page, 3, selected ? 5 : 0);
            EXPECT_EQ(choose(c.tab, c.index), QString::fromUtf8(c.caption));
            const QString written = QString::fromUtf8(selected ? c.aroundHello : c.atCaret);
            const QString rest = selected ? QStringLiteral("</p>") : QStringLiteral("Hello</p>");
            EXPECT_EQ(editor.Text(), QStringLiteral("<p>") + written + rest);
            EXPECT_FALSE(anyTabChecked());
            // One insertion: one undo step brings the page back whole.
            DocumentWindow* form = w->activeDocumentWindow();
            // The document was marked saved, so an unsaved state here shows that the insertion
            // made it dirty.
            EXPECT_TRUE(form->hasUnsavedChanges());
            // One undo restores the page whole, so each item makes exactly one undoable edit,
            // multi-line blocks included.
            form->undoStep();
            EXPECT_EQ(editor.Text(), page);
        }
    }
}

TEST_F(TagPaletteWindow, BlockLinesTakeTheIndentationOfTheCaretLine)
{
    // Caret 10 sits after "<body>" (6), CRLF (2) and two Tabs (2), so the caret line is indented
    // by two Tabs.
    platform::RichEditor& editor = openDocument(QStringLiteral("<body>\r\n\t\t\r\n</body>"), 10);
    choose(7, 1);
    // The first line keeps the Tabs already before the caret. Every later line, including the
    // empty middle one, gets the same two Tabs.
    EXPECT_EQ(editor.Text(), QStringLiteral("<body>\r\n\t\t<table>\r\n\t\t\r\n\t\t</table>\r\n</body>"));
}

TEST_F(TagPaletteWindow, EachTabDropsItsOwnPopupAndIsClearedWhenItCloses)
{
    // Titles in tab order, matching the popup menus listed next.
    const char* titles[] = {"Non Coding Tools", "Fonts", "Forms",  "Frames",      "Graphics and Sound",
                            "Lists",            "Tables", "Scripting", "Style Sheets"};
    const QList<QMenu*> popups{w->popNonCodingTools, w->popFont,  w->popForms,     w->popFrames, w->popGraphicsSound,
                               w->popLists,          w->popTables, w->popScripting, w->popStyle};
    ASSERT_EQ(w->tagPaletteTabs.size(), 9);
    platform::RichEditor& editor = openDocument(QStringLiteral("<p>Hello</p>"), 3, 5);
    // The popups live in the hidden popToolBar, not in the menu bar.
    EXPECT_EQ(w->popToolBar->actions().size(), 9);
    for (int t = 1; t <= 9; ++t) {
        SCOPED_TRACE(titles[t - 1]);
        QMenu* dropped = nullptr;
        QList<bool> checkedWhileDown;
        // Records the popup and the checked state of every tab while the popup is up, then
        // dismisses it.
        platform::setPopupHook([&](QMenu& menu) -> QAction* {
            dropped = &menu;
            for (QToolButton* tab : w->tagPaletteTabs)
                checkedWhileDown << tab->isChecked();
            return nullptr;
        });
        // Through the tab a person clicks.
        w->tagPaletteTabs[t - 1]->click();
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(dropped, popups[t - 1]);
        EXPECT_EQ(dropped->title(), QString::fromUtf8(titles[t - 1]));
        // Each popup is also the menu of the hidden toolbar action at the same position.
        EXPECT_EQ(w->popToolBar->actions()[t - 1]->menu(), dropped);
        // While the popup is down, only the tab that was clicked is checked.
        for (int k = 0; k < checkedWhileDown.size(); ++k)
            EXPECT_EQ(checkedWhileDown[k], k == t - 1) << k;
        // Dismissed: nothing inserted, no tab left selected.
        EXPECT_FALSE(anyTabChecked());
        EXPECT_EQ(editor.Text(), QStringLiteral("<p>Hello</p>"));
        EXPECT_FALSE(w->activeDocumentWindow()->hasUnsavedChanges());
    }
}

TEST_F(TagPaletteWindow, AFailingItemStillClearsTheTabs)
{
    platform::RichEditor& editor = openDocument(QStringLiteral("<p>Hello</p>"));
    // The popup itself throws. The slot is expected to contain the failure and still uncheck the
    // tabs.
    platform::setPopupHook([](QMenu&) -> QAction* { throw std::runtime_error("menu failed"); });
    EXPECT_NO_THROW(w->onTagPaletteTabClicked(2));
    EXPECT_FALSE(anyTabChecked());
    EXPECT_EQ(editor.Text(), QStringLiteral("<p>Hello</p>"));
}

TEST_F(TagPaletteWindow, IndicesOutsideThePopupsDoNothing)
{
    platform::RichEditor& editor = openDocument(QStringLiteral("<p>Hello</p>"), 3, 5);
    bool dropped = false;
    platform::setPopupHook([&](QMenu&) -> QAction* {
        dropped = true;
        return nullptr;
    });
    // Tabs outside 1 to 9 drop no popup.
    w->onTagPaletteTabClicked(0);
    w->onTagPaletteTabClicked(10);
    EXPECT_FALSE(dropped);
    // Item slots given indexes outside their popups leave the text and the saved state untouched.
    w->onFontMenuItemTriggered(10);
    w->onFontMenuItemTriggered(-1);
    w->onStyleMenuItemTriggered(3);
    w->onTablesMenuItemTriggered(8);
    EXPECT_EQ(editor.Text(), QStringLiteral("<p>Hello</p>"));
    EXPECT_FALSE(w->activeDocumentWindow()->hasUnsavedChanges());
    EXPECT_FALSE(anyTabChecked());
}

TEST_F(TagPaletteWindow, ThePaletteWorksOnlyWhileADocumentIsOpen)
{
    EXPECT_EQ(w->openDocumentCount(), 0);
    // With no document open, the strip of tabs is disabled.
    EXPECT_FALSE(w->tagPaletteTabStrip->isEnabled());
    // Reached anyway, the items find no document and write nowhere.
    w->onFontMenuItemTriggered(2);
    w->onTablesMenuItemTriggered(1);
    w->onFramesMenuItemTriggered(2);

    openDocument(QStringLiteral("<p>Hello</p>"));
    EXPECT_TRUE(w->tagPaletteTabStrip->isEnabled());
    w->MDIArea->currentSubWindow()->close();
    // Delivers pending deferred deletions, so a subwindow freed through deleteLater on close is
    // gone before the count and the strip are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->openDocumentCount(), 0);
    EXPECT_FALSE(w->tagPaletteTabStrip->isEnabled());
}

TEST_F(TagPaletteWindow, ImageAndSoundItemsOpenTheirDialogsFromEveryPopup)
{
    struct Case { int tab, index; const char* title; };
    // The graphics items on tabs 1 and 5 open the same "Graphics" dialog; the sound item opens
    // "Background Sounds".
    const Case cases[] = {
        {1, 3, "Graphics"},
        {5, 0, "Graphics"},
        {5, 2, "Background Sounds"},
    };
    platform::RichEditor& editor = openDocument(QStringLiteral("<p>Hello</p>"), 3, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QStringList shown;
        // Records the title and checks that the tab stays down while its dialog is showing. It
        // runs no modal loop, so the dialog ends without inserting anything.
        dialogs::setShowHook([&](QDialog& dialog) {
            shown << dialog.windowTitle();
            EXPECT_TRUE(w->tagPaletteTabs[c.tab - 1]->isChecked());
        });
        choose(c.tab, c.index);
        // Exactly one dialog per item.
        EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.title)});
        EXPECT_FALSE(anyTabChecked());
        EXPECT_EQ(editor.Text(), QStringLiteral("<p>Hello</p>"));
    }
}

TEST_F(TagPaletteWindow, DialogItemsLeaveTheDocumentAloneUntilTheirWindowInserts)
{
    platform::RichEditor& editor = openDocument(QStringLiteral("<p>Hello</p>"), 3, 5);
    dialogs::setShowHook([](QDialog&) {});
    // Walks every item marked as a dialog action in the palette's own table, so new dialog items
    // are covered without changing this test.
    const auto& categories = TagPalette::categories();
    for (int t = 0; t < categories.size(); ++t)
        for (int i = 0; i < categories[t].items.size(); ++i)
            if (categories[t].items[i].action == TagPalette::Action::Dialog) {
                // Categories are numbered from 0, but tabs from 1.
                choose(t + 1, i);
                EXPECT_EQ(editor.Text(), QStringLiteral("<p>Hello</p>")) << t + 1 << "," << i;
                EXPECT_FALSE(anyTabChecked());
            }
}
