/*
 * Drives the main window's toolbar, custom bar, colour chooser and launcher menus through a
 * dialogtest::Session, which is a main window holding one document. Most tests also build a
 * ScriptedDialogs and a RecordingLauncher, so message boxes and program starts are recorded rather
 * than shown, and the assertions read those records. onMainToolBarButtonClicked takes 1-based
 * button numbers, in which 8 is the separator and 0 and 17 fall outside the bar.
 * mainToolBarButtons and customBarTabs are indexed from 0.
 */
#include "platform/StandardDialogs.h"
#include "platform/DriveListBox.h"
#include "platform/DesktopLauncher.h"
#include "seams/SettingsKeys.h"
#include "shell/SettingsDialog.h"
#include "tests/support/DialogSession.h"
#include "wizards/NewDocumentDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

using dialogtest::Session;

namespace {

// Returns the first action whose text matches the caption exactly, or nullptr when none does; the
// Find File test dereferences the result directly, so the caption must match the menu's text.
QAction* menuItem(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

} // namespace

TEST(Toolbar, ButtonsCarryTheirTooltipsAndNeedADocumentWhereTheyActOnOne)
{
    Session s;
    const QStringList tips = {
        "Create a new document", "Open an existing document", "Save the document",
        "Save the document with a new filename", "Close the document", "Print the document",
        "Color code the document", "", "Retrieve files from other directories",
        "Transfer files to a server (FTP)", "Manage your appointments and contacts",
        "View all the fonts installed on the system", "Open the thumbnail browser",
        "Preview your document in external browser 1", "Preview your document in external browser 2",
        "Preview your document in external browser 3"};
    // The bar holds 16 entries; tips[7] is empty because entry 8 is the separator, which has no
    // tooltip.
    ASSERT_EQ(s.w->mainToolBarButtons.size(), 16);
    for (int i = 0; i < 16; ++i) {
        // Only the eighth entry, at index 7, is a separator; the streamed value reports the
        // 1-based position of a failing entry.
        EXPECT_EQ(s.w->mainToolBarButtons[i]->isSeparator(), i + 1 == 8) << i + 1;
        EXPECT_EQ(s.w->mainToolBarButtons[i]->toolTip(), tips[i]) << i + 1;
    }

    // 1-based numbers of the buttons that act on a document, so they are expected to go disabled
    // once no document is open.
    const QList<int> needDocument = {3, 4, 5, 6, 7, 14, 15, 16};
    auto enabledButtons = [&] {
        QList<int> on;
        // Skips 8 because the separator is never counted as a button, whatever its enabled state.
        for (int i = 1; i <= 16; ++i)
            if (i != 8 && s.w->mainToolBarButtons[i - 1]->isEnabled())
                on << i;
        return on;
    };
    // With the Session's document open, all 15 buttons other than the separator are enabled.
    EXPECT_EQ(enabledButtons().size(), 15);
    EXPECT_TRUE(s.w->customBarTabStrip->isEnabled());

    // Marks the document saved first so that closing it does not stop on an unsaved-changes
    // prompt.
    s.w->activeDocumentWindow()->markSaved();
    s.w->onCloseTriggered();
    ASSERT_EQ(s.w->openDocumentCount(), 0);
    for (int i : needDocument)
        EXPECT_FALSE(enabledButtons().contains(i)) << i;
    // The 7 buttons left enabled are the 15 minus the 8 in needDocument.
    EXPECT_EQ(enabledButtons(), (QList<int>{1, 2, 9, 10, 11, 12, 13}));
    EXPECT_FALSE(s.w->customBarTabStrip->isEnabled());
}

TEST(Toolbar, NewButtonAndFileNewOpenTheNewDocumentLauncher)
{
    Session s;
    int opened = 0;
    // The hook runs on each NewDocumentDialog shown, so each entry point adds one to the count.
    s.onShow<NewDocumentDialog>([&](NewDocumentDialog& d) {
        ++opened;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("New..."));
    });
    // Index 0 is toolbar button 1, the New button.
    s.w->mainToolBarButtons[0]->trigger();
    s.w->newAction->trigger();
    EXPECT_EQ(opened, 2);
}

TEST(Toolbar, ColourCodeButtonColoursTheWholeDocument)
{
    Session s;
    s.document(QStringLiteral("<table>x</table>"));
    s.editor().select(0, s.text().size());
    // Clears the colour of the whole text to 0, so any colour found afterwards comes from the
    // button.
    s.editor().setSelColor(0);
    s.w->onMainToolBarButtonClicked(7);
    // Positions 1 to 5 cover the tag name "table" inside "<table>", which should take the
    // table-tag colour.
    s.editor().select(1, 5);
    EXPECT_EQ(s.editor().SelColor(), std::optional<quint32>(s.w->typing.colors.tableTags));
}

TEST(Toolbar, BrowserPreviewWritesItsCopyBesideTheDocument)
{
    struct Case {
        const char* name;
        const char* folder;   // below the site folder; "" = the site folder
        const char* caption;  // file name; "" = untitled
        const char* copy;
    };
    // The copy keeps the page's ".html" extension and uses ".htm" otherwise. When that name would
    // be the document's own file, a 1 is appended, so a page named "caching.htm" gets the copy
    // "caching1.htm".
    const Case cases[] = {
        {"html page", "pages", "page.html", "caching.html"},
        {"htm page", "pages", "page.htm", "caching.htm"},
        {"no extension", "pages", "readme", "caching.htm"},
        // Only the folder has a dot: still the page's own (missing) extension.
        {"dotted folder", "v1.2", "readme", "caching.htm"},
        // Never the document's own file.
        {"named like its copy", "pages", "caching.htm", "caching1.htm"},
        {"untitled", "", "", "caching.htm"},
    };
    for (const Case& c : cases) {
        Session s;
        platform::ScriptedDialogs script;
        platform::RecordingLauncher shell;
        // Browser 2 is the program for button 15. Its path holds a space and must reach the
        // launcher as one program, not be split into arguments.
        settings::write(settings::prefs::Browser2, QStringLiteral("/opt/my browser/run"));
        // An empty folder field means the site folder itself.
        const QString folder = QString::fromUtf8(c.folder).isEmpty()
            ? s.site : s.site + QLatin1Char('/') + QString::fromUtf8(c.folder);
        QDir().mkpath(folder);
        // With an empty caption the document stays untitled, and its copy is expected in the
        // website manager's folder.
        if (*c.caption)
            s.w->activeDocumentWindow()->setCaption(folder + QLatin1Char('/') + QString::fromUtf8(c.caption));
        // The CR LF pairs check that the copy holds the document's bytes unchanged.
        s.document(QStringLiteral("<p>one</p>\r\n<p>two</p>"));

        s.w->onMainToolBarButtonClicked(15);

        const QString copy = folder + QLatin1Char('/') + QString::fromUtf8(c.copy);
        EXPECT_EQ(testsupport::readFile(copy), QByteArray("<p>one</p>\r\n<p>two</p>")) << c.name;
        ASSERT_EQ(shell.calls.size(), 1) << c.name;
        EXPECT_EQ(shell.calls[0].program, QStringLiteral("/opt/my browser/run")) << c.name;
        EXPECT_EQ(shell.calls[0].arguments, QStringList{copy}) << c.name;
        // A successful preview shows no message box at all.
        EXPECT_TRUE(script.messages().isEmpty()) << c.name;
    }
}

TEST(Toolbar, BrowserPreviewOutcomes)
{
    Session s;
    platform::ScriptedDialogs script;
    platform::RecordingLauncher shell;
    const QString copy = s.site + QStringLiteral("/caching.htm");

    // Nothing to show: no file, no browser.
    s.document(QString());
    s.w->onMainToolBarButtonClicked(14);
    EXPECT_EQ(script.messages(), QStringList{"There is nothing to show!"});
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(shell.calls.isEmpty());

    // No browser stored: the default handler, after saying so.
    script.shown.clear();
    s.document(QStringLiteral("x"));
    s.w->onMainToolBarButtonClicked(14);
    EXPECT_EQ(script.messages(),
              QStringList{"No specific browser specified in settings dialog box. Using default browser."});
    ASSERT_EQ(shell.calls.size(), 1);
    // An empty program means the desktop's default handler, which still receives the copy as its
    // single argument.
    EXPECT_EQ(shell.calls[0].program, QString());
    EXPECT_EQ(shell.calls[0].arguments, QStringList{copy});

    // A browser that will not start.
    script.shown.clear();
    shell.calls.clear();
    // The launcher now reports failure, and Browser 3 is the program for button 16.
    shell.succeed = false;
    settings::write(settings::prefs::Browser3, QStringLiteral("nobrowser"));
    s.w->onMainToolBarButtonClicked(16);
    EXPECT_EQ(script.messages(), QStringList{"Unable to start browser."});
}

TEST(Toolbar, BrowserPreviewReportsACopyItCannotWrite)
{
    Session s;
    platform::ScriptedDialogs script;
    platform::RecordingLauncher shell;
    // An untitled document's copy goes under fileList.Path. Pointing that at a folder that does
    // not exist makes the write fail before any launch.
    s.w->fileList.Path = s.site + QStringLiteral("/missing/folder");
    s.document(QStringLiteral("x"));
    s.w->onMainToolBarButtonClicked(14);
    EXPECT_EQ(script.messages(), QStringList{"Cannot save file.  It may be locked or read-only."});
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST(Toolbar, TheSeparatorAndIndexesOutsideTheBarDoNothing)
{
    Session s;
    platform::ScriptedDialogs script;
    platform::RecordingLauncher shell;
    s.document(QStringLiteral("x"));
    // 0 and 17 fall outside the 16 buttons, and 8 is the separator.
    for (int index : {0, 8, 17})
        s.w->onMainToolBarButtonClicked(index);
    EXPECT_EQ(s.text(), QStringLiteral("x"));
    EXPECT_TRUE(script.shown.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST(CustomBar, TabsInsertTheirStoredTexts)
{
    struct Case {
        const char* name;
        int tab;
        const char* key;
        const char* stored;  // nullptr = key missing
        const char* expect;
    };
    // Tab n reads key n + 8 in the custom section: tab 2 reads "10" and tab 7 reads "15".
    const Case cases[] = {
        {"tab 2 reads key 10", 2, "10", "<b>", "\tx<b>|"},
        {"tab 7 reads key 15", 7, "15", "<i>", "\tx<i>|"},
        // The insertion service indents the following lines as the caret's line.
        {"several lines", 4, "12", "<ul>\r\n</ul>", "\tx<ul>\r\n\t</ul>|"},
        {"empty text", 3, "11", "", "\tx|"},
        {"missing key", 5, "13", nullptr, "\tx|"},
    };
    for (const Case& c : cases) {
        Session s;
        if (c.stored)
            writeSetting(settings::PreferencesApp, settings::CustomSection, QString::fromUtf8(c.key),
                        QString::fromUtf8(c.stored));
        // Selects the "|" so that the editor holds a known selection before the caret is placed.
        s.document(QStringLiteral("\tx|"), QStringLiteral("|"));
        // Puts the caret at position 2, between "x" and "|", with nothing selected, so the
        // inserted text lands before the "|".
        s.editor().select(2, 0);
        s.w->customBarTabs[c.tab - 1]->click();
        EXPECT_EQ(s.text(), QString::fromUtf8(c.expect)) << c.name;
        // Nothing inserted: the document stays unchanged and saved.
        EXPECT_EQ(s.w->activeDocumentWindow()->hasUnsavedChanges(), c.stored && *c.stored) << c.name;
        // Tabs behave as plain buttons: none is left checked after a click.
        for (QToolButton* tab : s.w->customBarTabs)
            EXPECT_FALSE(tab->isChecked()) << c.name;
    }
}

TEST(CustomBar, CustomizeOpensTheSettingsDialog)
{
    Session s;
    EXPECT_EQ(s.w->customBarTabs[0]->text(), QStringLiteral("Customize"));
    EXPECT_EQ(s.w->customBarTabs[0]->toolTip(), QStringLiteral("Opens the Lorvane Settings Dialog Box"));
    // The hook has no steps. It only sets s.shown when a SettingsDialog is shown.
    s.onShow<SettingsDialog>([](SettingsDialog&) {});
    s.w->customBarTabs[0]->click();
    EXPECT_TRUE(s.shown);
    for (QToolButton* tab : s.w->customBarTabs)
        EXPECT_FALSE(tab->isChecked());
}

TEST(ColorChooserButton, OtherAsksForAColour)
{
    Session s;
    platform::ScriptedDialogs script;
    // A colour value keeps red in its low byte, so 0x0000FF is inserted as "#FF0000" after the
    // existing "a".
    script.colors << std::optional<quint32>(0x0000FF);
    s.document(QStringLiteral("a"));
    s.w->clrbutton->click();
    EXPECT_EQ(s.text(), QStringLiteral("a#FF0000"));
}

TEST(Launchers, SystemToolsStartTheHostsEquivalentOrSayItIsMissing)
{
    Session s;
    platform::ScriptedDialogs script;
    platform::RecordingLauncher shell;
    // Programs the recording launcher lists as present on the path, so the first two menu entries
    // find their tools and the third does not.
    shell.programsOnPath = {QStringLiteral("/usr/bin/kcalc"), QStringLiteral("/usr/bin/gucharmap")};
    const QList<QAction*> apps = s.w->msAppsMenu->actions();
    ASSERT_EQ(apps.size(), 3);
    apps[0]->trigger();
    apps[1]->trigger();
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_EQ(shell.calls[0].program, QStringLiteral("/usr/bin/kcalc"));
    EXPECT_EQ(shell.calls[1].program, QStringLiteral("/usr/bin/gucharmap"));
    EXPECT_TRUE(script.shown.isEmpty());

    // The third tool is not on the path, which gives a message instead of a launch.
    apps[2]->trigger();
    EXPECT_EQ(script.messages(), QStringList{"This Windows Application is not installed on your computer"});
    shell.succeed = false;
    // A failed start of a tool that is present adds a second message.
    apps[0]->trigger();
    EXPECT_EQ(script.messages().size(), 2);
}

TEST(Launchers, FindFileSearchesTheWebsiteManagersDrive)
{
    Session s;
    platform::RecordingLauncher shell;
    // The drive is read from the drive list, and every search launch receives it as its single
    // argument.
    const QString drive = s.w->driveList->Drive();
    // Before any search tool is on the path, the default handler gets the drive; once one is
    // listed, that program is started instead.
    menuItem(s.w->fileMenu, QStringLiteral("Find File..."))->trigger();
    shell.programsOnPath = {QStringLiteral("/usr/bin/catfish")};
    menuItem(s.w->fileMenu, QStringLiteral("Find File..."))->trigger();
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_EQ(shell.calls[0].program, QString());
    EXPECT_EQ(shell.calls[0].arguments, QStringList{drive});
    EXPECT_EQ(shell.calls[1].program, QStringLiteral("/usr/bin/catfish"));
    EXPECT_EQ(shell.calls[1].arguments, QStringList{drive});
}
