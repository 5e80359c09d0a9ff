#include "document/EditorWindow.h"
#include "platform/StandardDialogs.h"
#include "platform/Paths.h"
#include "platform/RichEditor.h"
#include "platform/SettingsStore.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "shell/ShutdownState.h"
#include "tests/support/MainWindowSession.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStorageInfo>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

struct Session : testsupport::MainWindowSession {
    // Counts how many times the program-end hook ran; each close that completes the quit adds one.
    int ended = 0;

    // The hook captures this, so the destructor resets it. Otherwise a later call of the hook
    // would reach a destroyed Session.
    Session() : MainWindowSession(false) { MainWindow::setProgramEnd([this] { ++ended; }); }
    ~Session() { MainWindow::setProgramEnd({}); }

    // A document window with unsaved text; its caption names it.
    DocumentWindow* dirty(const QString& text)
    {
        // Relies on the window just opened becoming the active one. setText replaces the editor
        // text, which gives the prompts unsaved changes to ask about.
        EXPECT_TRUE(w->openDocumentWindow());
        DocumentWindow* doc = w->activeDocumentWindow();
        doc->sourceEditor->setText(text);
        return doc;
    }
    QStringList openCaptions() const
    {
        QStringList out;
        // Hidden sub-windows are skipped, so only documents still on screen count. The cast
        // assumes every sub-window holds a DocumentWindow.
        for (QMdiSubWindow* sub : w->MDIArea->subWindowList())
            if (!sub->isHidden())
                out << qobject_cast<DocumentWindow*>(sub->widget())->caption();
        return out;
    }
    // Delivers pending deferred deletions, so sub-windows whose deletion was deferred are gone
    // before any count is taken.
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

QString previous(const QString& key)
{
    // The window and layout keys that quitting writes are read back from this section.
    return readSetting(settings::StateApp, settings::PreviousSection, key, QStringLiteral("<none>"));
}

QString direct(const QString& key)
{
    return readSetting(settings::PreferencesApp, settings::DirectSection, key, QStringLiteral("<none>"));
}

QString recent(int i)
{
    // Recent-file slots are keyed by their index written as text, starting at "0".
    return readSetting(settings::StateApp, settings::RecentFilesSection, QString::number(i), QStringLiteral("<none>"));
}

QStringList questionsOf(const platform::ScriptedDialogs& d)
{
    QStringList out;
    for (const auto& shown : d.shown)
        out << shown.kind;
    return out;
}

} // namespace

TEST(Quit, NoThenCancelClosesTheFirstKeepsTheSecondStoresNothing)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    s.dirty(QStringLiteral("one"));
    DocumentWindow* second = s.dirty(QStringLiteral("two"));
    const QString secondCaption = second->caption();
    // The first answer goes to the active document, "two", and No closes it without saving. Cancel
    // on "one" then stops the quit, so nothing is stored and the hook never runs.
    dialogs.answers << platform::Answer::No << platform::Answer::Cancel;

    EXPECT_FALSE(s.w->close());
    s.settle();
    EXPECT_EQ(questionsOf(dialogs), (QStringList{"yesNoCancel", "yesNoCancel"}));
    ASSERT_EQ(s.openCaptions().size(), 1);
    EXPECT_NE(s.openCaptions()[0], secondCaption);  // the active one was asked first and closed
    EXPECT_EQ(s.w->openDocumentCount(), 1);
    EXPECT_TRUE(s.w->isVisible());
    // Canceler is left set, recording that the user stopped the quit.
    EXPECT_TRUE(s.w->Canceler);
    EXPECT_EQ(s.ended, 0);
    EXPECT_EQ(previous(QStringLiteral("Picture11")), QLatin1String("<none>"));
    EXPECT_EQ(previous(QStringLiteral("WindowState")), QLatin1String("<none>"));
    EXPECT_EQ(recent(0), QLatin1String("<none>"));
}

TEST(Quit, WithoutDocumentsStoresEveryKeyAndEnds)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    s.w->showNormal();
    s.w->move(40, 30);
    s.w->resize(700, 500);
    // The layout as a first run restores it, then changed by the user.
    s.w->Layout.restore(shell::StoredLayout{});
    s.w->Layout.panelVisible = false;
    s.w->Layout.picTools[1].visible = false;
    s.w->Layout.picTools[2].box.left = 345;
    s.w->Layout.folderList.width = 3100;
    // Empty slots are stored as empty strings rather than skipped, and the ampersand is kept as
    // written.
    s.w->RecentFiles = QStringList{QStringLiteral("/x/a.htm"), QStringLiteral("/x/b & c.htm"), QString(), QString()};

    EXPECT_TRUE(s.w->close());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(s.ended, 1);
    EXPECT_FALSE(s.w->isVisible());

    // Sizes are stored at 15 per pixel: the 700 by 500 window gives 10500 and 7500. Left and Top
    // use the window's actual x() and y() times 15, in case placement moved it away from 40, 30.
    const struct {
        const char* key;
        QString value;
    } expect[] = {
        {"Picture11", "False"}, {"Pic11Align", "4"},
        {"DirHeight", "1500"},  {"DirWidth", "3100"},
        {"FileHeight", "2300"}, {"FileWidth", "2300"},
        {"Toolbar0Vis", "True"}, {"Toolbar0Left", "0"}, {"Toolbar0Top", "30"},
        {"Toolbar1Vis", "False"}, {"Toolbar1Top", "405"},
        {"Toolbar2Left", "345"}, {"Toolbar2Top", "780"},
        {"Toolbar3Vis", "True"}, {"Toolbar3Top", "1155"},
        {"Left", QString::number(s.w->x() * 15)}, {"Top", QString::number(s.w->y() * 15)},
        {"Width", "10500"}, {"Height", "7500"},
        {"WindowState", "0"},
    };
    for (const auto& e : expect)
        EXPECT_EQ(previous(QLatin1String(e.key)), e.value) << e.key;
    // The panel sizes are compared as numbers, since twipsText can give fractional text for them.
    EXPECT_EQ(previous(QStringLiteral("Pic11Height")).toDouble(), s.w->Layout.panelHeight);
    EXPECT_EQ(previous(QStringLiteral("Pic11Width")).toDouble(), s.w->Layout.panelWidth);
    EXPECT_EQ(direct(QStringLiteral("FilePath")), s.site);
    EXPECT_EQ(direct(QStringLiteral("Director")), s.site);
    EXPECT_EQ(direct(QStringLiteral("Drive")), QStorageInfo(s.site).rootPath());
    EXPECT_EQ(recent(0), QLatin1String("/x/a.htm"));
    EXPECT_EQ(recent(1), QLatin1String("/x/b & c.htm"));
    EXPECT_EQ(recent(2), QString());
    EXPECT_EQ(recent(3), QString());
}

TEST(Quit, WindowStateAndPanelDockAsStored)
{
    Session s;
    s.w->addDockWidget(Qt::BottomDockWidgetArea, s.w->websitePanel);
    // Docked at the bottom, the panel stores Pic11Align 2, where the default layout gives 4. A
    // minimized window stores WindowState 1, a maximized one 2, and a normal one 0, as in the test
    // above.
    s.w->showMinimized();
    EXPECT_TRUE(s.w->close());
    EXPECT_EQ(previous(QStringLiteral("WindowState")), QLatin1String("1"));
    EXPECT_EQ(previous(QStringLiteral("Pic11Align")), QLatin1String("2"));
    EXPECT_EQ(previous(QStringLiteral("Picture11")), QLatin1String("True"));

    Session t;
    t.w->showMaximized();
    EXPECT_TRUE(t.w->close());
    EXPECT_EQ(previous(QStringLiteral("WindowState")), QLatin1String("2"));
}

TEST(Quit, PrunesOldColourCacheFilesAndStoresDespiteABrokenCache)
{
    const QString cache = platform::joinPath(platform::cacheFolder(), QStringLiteral("Color-Caching"));
    QDir(cache).removeRecursively();
    {
        Session s;
        const QString old = testsupport::writeFile(cache + QStringLiteral("/$old.htm"), "{\\rtf1 }");
        const QString fresh = testsupport::writeFile(cache + QStringLiteral("/$fresh.htm"), "{\\rtf1 }");
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Setting the time twenty days back puts $old.htm past the age at which quitting prunes
        // cache files. $fresh.htm keeps the current time and must survive.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-20), QFileDevice::FileModificationTime));
        f.close();
        EXPECT_TRUE(s.w->close());
        EXPECT_FALSE(QFile::exists(old));
        EXPECT_TRUE(QFile::exists(fresh));
    }
    QDir(cache).removeRecursively();
    {
        // The cache folder cannot be read as one: every key is stored still.
        Session s;
        // A regular file where the cache folder should be makes the pruning fail. The close must
        // still succeed and store each checked key.
        testsupport::writeFile(cache, "not a folder");
        EXPECT_TRUE(s.w->close());
        EXPECT_EQ(s.ended, 1);
        EXPECT_EQ(previous(QStringLiteral("Picture11")), QLatin1String("True"));
        EXPECT_EQ(previous(QStringLiteral("Toolbar0Vis")), QLatin1String("True"));
        EXPECT_EQ(direct(QStringLiteral("FilePath")), s.site);
        EXPECT_EQ(recent(3), QString());
        // The file is removed so later tests find the cache path free.
        QFile::remove(cache);
    }
}

TEST(Quit, ShutdownStepsRunPastAFailure)
{
    QStringList ran;
    // A step that throws and a step that returns false both count as failures, which gives 2.
    // Neither one stops the steps after it from running.
    const int failed = Shutdown::runEach({
        [&] { ran << "a"; return true; },
        [&]() -> bool { ran << "b"; throw std::runtime_error("cache"); },
        [&] { ran << "c"; return false; },
        [&] { ran << "d"; return true; },
    });
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ran, (QStringList{"a", "b", "c", "d"}));
}

TEST(Quit, TwipsAsTheLayoutKeysHoldThem)
{
    const struct {
        double twips;
        const char* text;
    } cases[] = {
        {2600, "2600"}, {0, "0"}, {-48000, "-48000"}, {2612.5, "2612.5"}, {0.25, "0.25"},
        {123456.78, "123456.8"},
    };
    // Whole values print with no decimal point. 123456.78 comes back as 123456.8, while shorter
    // fractions such as 2612.5 and 0.25 come back whole.
    for (const auto& c : cases)
        EXPECT_EQ(Shutdown::twipsText(c.twips), QLatin1String(c.text)) << c.twips;
}

// Yes to the prompt with a save that fails keeps the document and the program.
TEST(Quit, FailedSaveInThePromptKeepsTheProgramOpen)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    s.dirty(QStringLiteral("text"));
    // A regular file named "file" makes file/page.htm impossible to create, so the save chosen
    // after Yes fails. The close then returns false before any key is written.
    const QString blocked = testsupport::writeFile(s.site + QStringLiteral("/file"), "x");
    dialogs.answers << platform::Answer::Yes;
    dialogs.saveResults << blocked + QStringLiteral("/page.htm");

    EXPECT_FALSE(s.w->close());
    EXPECT_EQ(s.openCaptions().size(), 1);
    EXPECT_EQ(s.ended, 0);
    EXPECT_EQ(previous(QStringLiteral("WindowState")), QLatin1String("<none>"));
}

// The loops follow the windows, whatever the counter says.
TEST(Quit, CounterOutOfStepNeitherSkipsNorHangs)
{
    for (const qint64 counter : {0, 7}) {
        SCOPED_TRACE(counter);
        Session s;
        platform::ScriptedDialogs dialogs;
        s.dirty(QStringLiteral("text"));
        // One document is open in both runs, while the counter claims none or seven. Close must
        // still ask exactly once, close the document and end the program.
        s.w->setOpenDocumentCount(counter);
        dialogs.answers << platform::Answer::No;

        EXPECT_TRUE(s.w->close());
        EXPECT_EQ(questionsOf(dialogs), QStringList{"yesNoCancel"});
        EXPECT_TRUE(s.openCaptions().isEmpty());
        EXPECT_EQ(s.ended, 1);
    }
}

TEST(Quit, CloseAndCloseAll)
{
    Session s;
    platform::ScriptedDialogs dialogs;
    s.w->onCloseTriggered();  // nothing open: nothing happens
    EXPECT_TRUE(dialogs.shown.isEmpty());

    s.dirty(QStringLiteral("one"));
    s.dirty(QStringLiteral("two"));
    s.dirty(QStringLiteral("three"));
    // Close asks only about the active document, and Cancel leaves all three open.
    dialogs.answers << platform::Answer::Cancel;
    s.w->onCloseTriggered();
    EXPECT_EQ(s.openCaptions().size(), 3);

    // In Close All, No closes one document and Cancel stops the rest, so the call returns false
    // with two documents left.
    dialogs.answers << platform::Answer::No << platform::Answer::Cancel;
    EXPECT_FALSE(s.w->onCloseAllTriggered());
    s.settle();
    EXPECT_EQ(s.openCaptions().size(), 2);
    EXPECT_EQ(s.w->openDocumentCount(), 2);
    EXPECT_TRUE(s.w->isVisible());

    // No to both remaining prompts closes everything and returns true. With no document left,
    // Close and Save are disabled.
    dialogs.answers << platform::Answer::No << platform::Answer::No;
    EXPECT_TRUE(s.w->onCloseAllTriggered());
    s.settle();
    EXPECT_TRUE(s.openCaptions().isEmpty());
    EXPECT_EQ(s.w->openDocumentCount(), 0);
    EXPECT_FALSE(s.w->closeAction->isEnabled());
    EXPECT_FALSE(s.w->saveAction->isEnabled());
    EXPECT_EQ(s.ended, 0);  // closing documents is not quitting
}

TEST(Quit, SessionEndAsksLikeQuit)
{
    {
        // Not allowed to ask: unsaved work keeps the session from ending.
        Session s;
        platform::ScriptedDialogs dialogs;
        s.dirty(QStringLiteral("text"));
        EXPECT_FALSE(s.w->SessionEnding(false));
        EXPECT_TRUE(dialogs.shown.isEmpty());
        EXPECT_EQ(s.openCaptions().size(), 1);
        EXPECT_EQ(previous(QStringLiteral("WindowState")), QLatin1String("<none>"));
    }
    {
        Session s;
        platform::ScriptedDialogs dialogs;
        s.dirty(QStringLiteral("text"));
        // When asking is allowed, Cancel refuses the session end and keeps the document. A later
        // No accepts it, ends the program once and stores WindowState.
        dialogs.answers << platform::Answer::Cancel;
        EXPECT_FALSE(s.w->SessionEnding(true));
        EXPECT_EQ(s.openCaptions().size(), 1);

        dialogs.answers << platform::Answer::No;
        EXPECT_TRUE(s.w->SessionEnding(true));
        EXPECT_EQ(s.ended, 1);
        EXPECT_EQ(previous(QStringLiteral("WindowState")), QLatin1String("0"));
        // The window's own close afterwards asks nothing more.
        EXPECT_TRUE(s.w->close());
        EXPECT_EQ(s.ended, 1);
    }
    {
        Session s;
        EXPECT_TRUE(s.w->SessionEnding(false));  // nothing unsaved
        EXPECT_EQ(s.ended, 1);
    }
}
