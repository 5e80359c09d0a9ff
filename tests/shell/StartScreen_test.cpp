/*
 * Tests the first-run choices and the start screen that leads to the main window.
 * settlePreviewChoice takes a stored "Yes" or "No", or else asks a yes/no question and stores the
 * reply. RegisterShellEdit writes a desktop entry and records RegAdded only when that write
 * succeeds. The start screen runs an animation timer and a hand-over timer, which the tests fire
 * by hand through their timeout slots. The hand-over waits while the animation runs, and then
 * yields a main window whose start-up unloads the start screen.
 */
#include "shell/FirstRun.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "shell/StartScreen.h"
#include "platform/StandardDialogs.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using platform::Answer;

namespace {
// Runs the pending deferred deletes, so an object the main window's start-up unloaded is really
// gone.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Runs the start screen's timers by hand until it hands over (or gives up).
MainWindow* runStartScreen(StartScreen& start, int maxTicks = 60)
{
    // Stops once a main window exists or after maxTicks rounds; each round fires whichever timers
    // are active, animation first.
    for (int i = 0; i < maxTicks && !start.mainWindow(); ++i) {
        if (start.timAnimation.isActive())
            start.onAnimationTimeout();
        if (start.handOverTimer.isActive())
            start.onHandOverTimeout();
    }
    // nullptr if the hand-over did not happen within maxTicks rounds.
    return start.mainWindow();
}
} // namespace

TEST(FirstRun, PreviewChoiceFromStoreOrQuestion)
{
    // Only the exact texts "Yes" and "No" are taken from the store. An absent key, an empty value,
    // lower-case "yes" or any other text asks again. Closing the box gives no preview pane and
    // stores an empty answer, so the next start asks again.
    const struct {
        const char* name;
        const char* stored;  // nullptr: key absent
        QList<Answer> answers;
        bool withPreviewPane;
        bool asked;
        const char* storedAfter;
    } cases[] = {
        {"first start, Yes", nullptr, {Answer::Yes}, true, true, "Yes"},
        {"first start, No", nullptr, {Answer::No}, false, true, "No"},
        {"first start, box closed", nullptr, {Answer::Cancel}, false, true, ""},
        {"stored Yes", "Yes", {}, true, false, "Yes"},
        {"stored No", "No", {}, false, false, "No"},
        {"stored empty", "", {Answer::Yes}, true, true, "Yes"},
        {"other case asks again", "yes", {Answer::No}, false, true, "No"},
        {"garbage asks again", "maybe", {Answer::Yes}, true, true, "Yes"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty store and its own scripted dialogs.
        testsupport::clearSettings();
        if (c.stored)
            settings::write(settings::state::PreviewPane, QString::fromLatin1(c.stored));
        platform::ScriptedDialogs dialogs;
        dialogs.answers = c.answers;
        EXPECT_EQ(firstrun::settlePreviewChoice(), c.withPreviewPane) << c.name;
        // An ASSERT, so shown[0] is never read when no question was asked.
        ASSERT_EQ(dialogs.shown.size(), c.asked ? 1 : 0) << c.name;
        if (c.asked) {
            EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("yesNo"));
            EXPECT_EQ(dialogs.shown[0].text,
                      QStringLiteral("Do you wish to use the built-in browser for internal previewing?"));
            EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Important"));
        }
        EXPECT_EQ(settings::read(settings::state::PreviewPane), QString::fromLatin1(c.storedAfter)) << c.name;
    }
}

TEST(FirstRun, DesktopEntryIsWrittenOnceAndRecordedOnlyAfterwards)
{
    testsupport::clearSettings();
    const QString entry = firstrun::desktopEntryPath();
    // Removed first, so the file found afterwards is the one this call wrote.
    QFile::remove(entry);

    // A path with a space, to check that the Exec line quotes it.
    ASSERT_TRUE(firstrun::RegisterShellEdit(QStringLiteral("/opt/my apps/lorvane")));
    EXPECT_EQ(settings::read(settings::state::RegAdded), QStringLiteral("True"));
    const QString text = QString::fromUtf8(testsupport::readFile(entry));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // The quoted path is followed by %f, the desktop-entry placeholder for a single file.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/my apps/lorvane\" %f\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nMimeType=text/html;application/xhtml+xml;\n")));

    // Recorded: a second start does not write again.
    QFile::remove(entry);
    // RegAdded now reads "True", so this call returns false and does not write the deleted file
    // back.
    EXPECT_FALSE(firstrun::RegisterShellEdit(QStringLiteral("/opt/lorvane")));
    EXPECT_FALSE(QFile::exists(entry));

    // Only the exact text "False" registers.
    settings::write(settings::state::RegAdded, QStringLiteral("false"));
    // Lower-case "false" also counts as already registered: no write and no file.
    EXPECT_FALSE(firstrun::RegisterShellEdit(QStringLiteral("/opt/lorvane")));
    EXPECT_FALSE(QFile::exists(entry));
}

TEST(FirstRun, UnwritableFolderLeavesRegistrationForTheNextStart)
{
    testsupport::clearSettings();
    const QString entry = firstrun::desktopEntryPath();
    // The folder the entry would be written into.
    const QString folder = QFileInfo(entry).absolutePath();
    QDir(folder).removeRecursively();
    // A plain file where the folder should be: unwritable even for root.
    testsupport::writeFile(folder, "not a folder");

    // The write fails and nothing is stored; the read gives the default "False", so the next start
    // tries again.
    EXPECT_FALSE(firstrun::RegisterShellEdit(QStringLiteral("/opt/lorvane")));
    EXPECT_EQ(settings::read(settings::state::RegAdded), QStringLiteral("False"));
    EXPECT_FALSE(platform::SettingsStore::hasKey(settings::StateApp, settings::ExtrasSection,
                                                 QStringLiteral("RegAdded")));

    // With the blocking file gone, the next call writes the entry and records it.
    QFile::remove(folder);
    EXPECT_TRUE(firstrun::RegisterShellEdit(QStringLiteral("/opt/lorvane")));
    EXPECT_EQ(settings::read(settings::state::RegAdded), QStringLiteral("True"));
}

TEST(FirstRun, ExecLineEscapesReservedCharacters)
{
    // A path holding a quote, a dollar sign, a backquote, a backslash and a percent sign.
    const QString text = firstrun::desktopEntryText(QStringLiteral("/opt/a\"b$c`d\\e%f/lorvane"));
    // Quoted-argument escapes, then the string escape of "\" and "%" doubled.
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f/lorvane\" %f\n")))
        << text.toStdString();
    // A newline in the path cannot be written into an Exec line, so the write returns false.
    EXPECT_FALSE(firstrun::writeDesktopEntry(testsupport::makeTempFolder() + QStringLiteral("/x.desktop"),
                                             QStringLiteral("/opt/bad\nname")));
}

TEST(StartScreen, AnimationEndsAfterTwentyNineTicksWithTheShadowBackInPlace)
{
    testsupport::clearSettings();
    auto* start = new StartScreen;
    start->loadInitialState();
    // The shadow's starting position, compared at tick 20 and again at the end.
    const QPoint shadow = start->xShadowLabel->pos();
    std::optional<QPoint> raised;
    int ticks = 0;
    // Ticks until the animation timer stops, capped at 100 so that a timer which never stops fails
    // the count instead of looping.
    while (start->timAnimation.isActive() && ticks < 100) {
        start->onAnimationTimeout();
        ++ticks;
        if (ticks == 20)
            raised = start->xShadowLabel->pos();
    }
    EXPECT_EQ(ticks, 29);
    EXPECT_EQ(start->xLabel->text(), QStringLiteral("XI"));
    EXPECT_EQ(start->xShadowLabel->text(), QStringLiteral("XI"));
    // At tick 20 the shadow sits 5 right of and 5 above where it started; by the last tick it is
    // back in place.
    EXPECT_EQ(*raised, shadow + QPoint(5, -5));
    EXPECT_EQ(start->xShadowLabel->pos(), shadow);
    // Tick 0 registered the entry and started the hand-over.
    EXPECT_TRUE(start->handOverTimer.isActive());
    EXPECT_EQ(settings::read(settings::state::RegAdded), QStringLiteral("True"));
    delete start;
}

TEST(StartScreen, ClickBeforeTheFirstTickStillHandsOver)
{
    testsupport::clearSettings();
    // A stored "No", so the hand-over asks nothing and builds a window without the preview pane.
    settings::write(settings::state::PreviewPane, QStringLiteral("No"));
    auto* start = new StartScreen;
    start->loadInitialState();
    // A click before any tick stops the animation and starts the hand-over at once.
    start->onMessageLabelClicked();
    EXPECT_FALSE(start->timAnimation.isActive());
    EXPECT_TRUE(start->handOverTimer.isActive());

    MainWindow* main = runStartScreen(*start);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->hasPreviewPane);
    EXPECT_TRUE(main->isVisible());
    flushDeletes();
    EXPECT_EQ(StartScreen::instance(), nullptr); // the main window's start-up unloaded it
    delete main;
}

TEST(StartScreen, FirstStartAsksAfterTheAnimationAndLoadsTheMainWindow)
{
    testsupport::clearSettings();
    platform::ScriptedDialogs dialogs;
    dialogs.answers = {Answer::Yes};
    auto* start = new StartScreen;
    start->loadInitialState();
    // While the animation runs the hand-over waits.
    start->onAnimationTimeout();
    start->onHandOverTimeout();
    EXPECT_EQ(start->mainWindow(), nullptr);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Run to the end, the question is asked once, and the Yes answer gives the preview pane and is
    // stored.
    MainWindow* main = runStartScreen(*start);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->hasPreviewPane);
    EXPECT_EQ(settings::read(settings::state::PreviewPane), QStringLiteral("Yes"));
    EXPECT_EQ(dialogs.shown.size(), 1);
    // The start screen unloaded by the main window's start-up is deleted here, before main itself
    // is deleted.
    flushDeletes();
    delete main;
}
