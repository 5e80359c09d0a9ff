// The main window's page display: the Help menu's pages and the online
// references, in the preview pane or outside the program.
#include "document/PreviewDocumentWindow.h"
#include "platform/BrowserView.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/DesktopLauncher.h"
#include "shell/Documentation.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The dialogs and launcher members are declared before main. They are built before the window and
// destroyed after it.
class LoadPage : public ::testing::Test {
protected:
    void start(bool withPreviewPane)
    {
        main = testsupport::showMainWindow(withPreviewPane, site);
    }
    PreviewDocumentWindow* active() const { return qobject_cast<PreviewDocumentWindow*>(main->activeDocumentWindow()); }
    static platform::FakeBrowserView& pane(PreviewDocumentWindow* form)
    {
        // The static_cast relies on the test build giving each preview window a FakeBrowserView.
        return *static_cast<platform::FakeBrowserView*>(form->previewBrowser);
    }
    // The page LoadPage writes into the site folder before the pane or browser is pointed at it.
    QString handOverFile() const { return site + "/caching.htm"; }

    platform::ScriptedDialogs dialogs;
    platform::RecordingLauncher shell;
    QString site = testsupport::makeTempFolder();
    QString program = platform::programFolder();
    std::unique_ptr<MainWindow> main;
};

TEST_F(LoadPage, TheManualWithNoDocumentOpensANewOneShowingIt)
{
    start(true);
    main->onlineManualAction->trigger();
    EXPECT_EQ(main->openDocumentCount(), 1);
    PreviewDocumentWindow* form = active();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->caption(), "New 1");
    EXPECT_EQ(form->sourceEditor->length(), 0);
    // Waits up to 3000 ms, because the navigation is recorded after the trigger returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane(form).navigations.isEmpty(); }, 3000));
    EXPECT_EQ(pane(form).navigations, QStringList{Documentation::manualPath(program)});
    // The manual is navigated to directly, so no hand-over file is written.
    EXPECT_FALSE(QFileInfo::exists(handOverFile()));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(LoadPage, WithADocumentOpenItsPaneShowsThePage)
{
    start(true);
    ASSERT_TRUE(main->openDocumentWindow());
    PreviewDocumentWindow* form = active();
    // Stopping the timer keeps the navigation list to the ones the menu items cause, which the
    // exact comparison below relies on.
    form->firstPageTimer->stop();

    main->bugReportAction->trigger();
    EXPECT_EQ(main->openDocumentCount(), 1);
    EXPECT_EQ(pane(form).navigations, QStringList{handOverFile()});
    EXPECT_TRUE(form->previewBrowser->isVisibleTo(form));
    // The file holds the contact page text in UTF-8, ending with CRLF.
    EXPECT_EQ(testsupport::readFile(handOverFile()), (Documentation::contactPageText() + "\r\n").toUtf8());

    main->lessonActions[2]->trigger();
    // The lesson actions are indexed from 0, so index 2 shows lesson 3.
    EXPECT_EQ(pane(form).navigations.value(1), Documentation::lessonPath(program, 3));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(LoadPage, OutsideTheProgramEachMenuItemOpensItsPage)
{
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> click;
        QString page;
    };
    const QString site = this->site;
    const Case cases[] = {
        {"manual", [](MainWindow& w) { w.onlineManualAction->trigger(); }, Documentation::manualPath(program)},
        {"lesson 1", [](MainWindow& w) { w.lessonActions[0]->trigger(); }, Documentation::lessonPath(program, 1)},
        {"lesson 6", [](MainWindow& w) { w.lessonActions[5]->trigger(); }, Documentation::lessonPath(program, 6)},
        {"online reference", [](MainWindow& w) { w.onlineReferenceActions[0]->trigger(); },
         "https://www.w3.org/TR/xhtml1/"},
        // Its menu item is disabled while no document is open.
        {"contact page", [](MainWindow& w) { w.onBugReportTriggered(); }, site + "/caching.htm"},
    };
    // With no preview pane, each page goes to the launcher instead of a document.
    start(false);
    for (const Case& c : cases) {
        shell.calls.clear();
        c.click(*main);
        ASSERT_EQ(shell.calls.size(), 1) << c.name;
        // An empty program name is what the tests expect when no browser is set.
        EXPECT_EQ(shell.calls[0].program, "") << c.name;
        EXPECT_EQ(shell.calls[0].arguments, QStringList{c.page}) << c.name;
    }
    EXPECT_EQ(main->openDocumentCount(), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(LoadPage, TheConfiguredBrowserGetsThePage)
{
    start(false);
    // The configured path is passed as one program name, even though it contains a space.
    settings::write(settings::prefs::Browser1, "/opt/My Browser/browse");
    main->lessonActions[3]->trigger();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, "/opt/My Browser/browse");
    EXPECT_EQ(shell.calls[0].arguments, QStringList{Documentation::lessonPath(program, 4)});

    // A failed launch gives the message about the configured browser.
    shell.succeed = false;
    main->onlineManualAction->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{"Unable to load browser specified in Settings."});
}

TEST_F(LoadPage, LessonsBeyondTheSixDoNothing)
{
    start(false);
    // The index is 0-based, so -1 and 6 fall outside the six lessons.
    main->onLessonTriggered(-1);
    main->onLessonTriggered(6);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(LoadPage, AHandOverFileThatCannotBeWrittenShowsNothing)
{
    start(true);
    // Pointing the site at a missing folder makes the hand-over file impossible to write.
    main->fileList.Path = site + "/gone";
    main->LoadPage("<p>comment</p>");
    EXPECT_EQ(dialogs.messages(), QStringList{"Unable to cache web page."});
    EXPECT_EQ(main->openDocumentCount(), 0);
    EXPECT_TRUE(main->MDIArea->subWindowList().isEmpty());
}

} // namespace
