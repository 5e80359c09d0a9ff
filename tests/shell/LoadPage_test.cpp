// The main window's page display: the Help menu's pages and the online
// references, in the preview pane or outside the program.
#include "document/Form16.h"
#include "platform/BrowserView.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/Shell.h"
#include "shell/Documentation.h"
#include "shell/MDIform1.h"
#include "platform/SettingsKeys.h"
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

class LoadPage : public ::testing::Test {
protected:
    void start(bool useIE)
    {
        testsupport::clearSettings();
        main = std::make_unique<MDIform1>();
        main->UseIE = useIE;
        main->File2.Path = site;
        main->show();
    }
    Form16* active() const { return qobject_cast<Form16*>(main->ActiveForm()); }
    static platform::FakeBrowserView& pane(Form16* form)
    {
        return *static_cast<platform::FakeBrowserView*>(form->WebBrowser1);
    }
    QString handOverFile() const { return site + "/caching.htm"; }

    platform::ScriptedDialogs dialogs;
    platform::RecordingShell shell;
    QString site = testsupport::makeTempFolder();
    QString program = platform::programFolder();
    std::unique_ptr<MDIform1> main;
};

TEST_F(LoadPage, TheManualWithNoDocumentOpensANewOneShowingIt)
{
    start(true);
    main->mnuManualItem->trigger();
    EXPECT_EQ(main->Text5->text(), "1");
    Form16* form = active();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->caption(), "New 1");
    EXPECT_EQ(form->Text1->length(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane(form).navigations.isEmpty(); }, 3000));
    EXPECT_EQ(pane(form).navigations, QStringList{Documentation::manualPath(program)});
    EXPECT_FALSE(QFileInfo::exists(handOverFile()));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(LoadPage, WithADocumentOpenItsPaneShowsThePage)
{
    start(true);
    ASSERT_TRUE(main->NewForm());
    Form16* form = active();
    form->Timer1->stop();

    main->mnuBugReportItem->trigger();
    EXPECT_EQ(main->Text5->text(), "1");
    EXPECT_EQ(pane(form).navigations, QStringList{handOverFile()});
    EXPECT_TRUE(form->WebBrowser1->isVisibleTo(form));
    EXPECT_EQ(testsupport::readFile(handOverFile()), (Documentation::contactPageText() + "\r\n").toUtf8());

    main->mnuLessonItem[2]->trigger();
    EXPECT_EQ(pane(form).navigations.value(1), Documentation::lessonPath(program, 3));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(LoadPage, OutsideTheProgramEachMenuItemOpensItsPage)
{
    struct Case {
        const char* name;
        std::function<void(MDIform1&)> click;
        QString page;
    };
    const QString site = this->site;
    const Case cases[] = {
        {"manual", [](MDIform1& w) { w.mnuManualItem->trigger(); }, Documentation::manualPath(program)},
        {"lesson 1", [](MDIform1& w) { w.mnuLessonItem[0]->trigger(); }, Documentation::lessonPath(program, 1)},
        {"lesson 6", [](MDIform1& w) { w.mnuLessonItem[5]->trigger(); }, Documentation::lessonPath(program, 6)},
        {"online reference", [](MDIform1& w) { w.mnuOnlineRefItem[0]->trigger(); },
         "https://www.w3.org/TR/xhtml1/"},
        // Its menu item is disabled while no document is open.
        {"contact page", [](MDIform1& w) { w.mnuBugReportItem_Click(); }, site + "/caching.htm"},
    };
    start(false);
    for (const Case& c : cases) {
        shell.calls.clear();
        c.click(*main);
        ASSERT_EQ(shell.calls.size(), 1) << c.name;
        EXPECT_EQ(shell.calls[0].program, "") << c.name;
        EXPECT_EQ(shell.calls[0].arguments, QStringList{c.page}) << c.name;
    }
    EXPECT_EQ(main->Text5->text(), "0");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(LoadPage, TheConfiguredBrowserGetsThePage)
{
    start(false);
    settings::write(settings::prefs::Browser1, "/opt/My Browser/browse");
    main->mnuLessonItem[3]->trigger();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].program, "/opt/My Browser/browse");
    EXPECT_EQ(shell.calls[0].arguments, QStringList{Documentation::lessonPath(program, 4)});

    shell.succeed = false;
    main->mnuManualItem->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{"Unable to load browser specified in Settings."});
}

TEST_F(LoadPage, LessonsBeyondTheSixDoNothing)
{
    start(false);
    main->mnuLessonItem_Click(-1);
    main->mnuLessonItem_Click(6);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(LoadPage, AHandOverFileThatCannotBeWrittenShowsNothing)
{
    start(true);
    main->File2.Path = site + "/gone";
    main->LoadPage("<p>comment</p>");
    EXPECT_EQ(dialogs.messages(), QStringList{"Unable to cache web page."});
    EXPECT_EQ(main->Text5->text(), "0");
    EXPECT_TRUE(main->MDIArea->subWindowList().isEmpty());
}

} // namespace
