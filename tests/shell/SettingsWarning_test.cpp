/*
 * Checks that a settings store which cannot be read or saved is reported once, with one fixed
 * message naming the settings folder, while the main window still starts, shows and closes. Each
 * case spoils the store either before start-up or before closing. It then starts a fresh
 * MainWindow with an empty command line, closes it with a no-op program end, restores the file
 * modes and counts the message. Cases that rely on file permissions are skipped for users whom
 * those permissions do not stop.
 */
#include "platform/StandardDialogs.h"
#include "platform/SettingsStore.h"
#include "shell/CommandLine.h"
#include "shell/MainWindow.h"
#include "seams/SettingsKeys.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

QString folder() { return platform::SettingsStore::folder(); }

QString notKept()
{
    // The whole text is compared, so any wording change fails the count.
    return QStringLiteral("The settings in \"") + folder()
        + QStringLiteral("\" cannot be read or saved. Lorvane goes on, but settings will not be kept.");
}

// Whether this user is held back by file modes at all (root is not).
bool modesHoldBack()
{
    // A probe file with every permission cleared; if it still opens, the mode-based cases cannot
    // fail for this user.
    const QString probe = testsupport::makeTempFolder() + "/probe";
    testsupport::writeFile(probe, "x");
    QFile::setPermissions(probe, {});
    QFile f(probe);
    return !f.open(QIODevice::ReadOnly);
}

// Gives the owner full access to the folder and read-write access to its files, so the next case
// and the final cleanup can remove them.
void restoreModes()
{
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(folder(), all);
    for (const QString& name : QDir(folder()).entryList(QDir::Files))
        QFile::setPermissions(folder() + "/" + name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

TEST(SettingsWarning, SettingsThatCannotBeKeptAreSaidOnceAndTheRunGoesOn)
{
    const struct {
        const char* name;
        std::function<void()> spoilBeforeStart;
        std::function<void()> spoilBeforeQuit;
        bool needsModes;   // only a user held back by file modes meets it
        bool told;
    } cases[] = {
        {"settings as they should be", [] {}, [] {}, false, false},
        {"a folder where the file should be", [] { QDir().mkpath(folder() + "/lorvane11.ini"); }, [] {}, false, true},
        {"a FIFO where the file should be",
         [] {
             // A named pipe takes the place of the state file, which is then not a regular file.
             QDir().mkpath(folder());
             ::mkfifo(QFile::encodeName(folder() + "/q11.ini").constData(), 0600);
         },
         [] {}, false, true},
        {"a file where the folder should be", [] { testsupport::writeFile(folder(), "not a folder"); }, [] {}, false,
         true},
        {"the folder becomes unwritable while running", [] {},
         [] {
             // Runs after start-up, so only the save at close meets the file that stands in the
             // folder's place.
             QDir(folder()).removeRecursively();
             testsupport::writeFile(folder(), "not a folder");
         },
         false, true},
        {"an unreadable file",
         [] {
             writeSetting(settings::StateApp, settings::PreviousSection, "Top", "100");
             QFile::setPermissions(folder() + "/q11.ini", {});
         },
         [] {}, true, true},
        {"a read-only folder",
         [] {
             writeSetting(settings::StateApp, settings::PreviousSection, "Top", "100");
             QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [] {}, true, true},
    };
    // Probed once before the loop; cases marked needsModes are skipped when it is false.
    const bool modes = modesHoldBack();
    for (const auto& c : cases) {
        if (c.needsModes && !modes)
            continue;
        testsupport::clearSettings();
        // Removes a plain file left at the folder path by an earlier case; QFile::remove does not
        // remove directories.
        QFile::remove(folder());
        platform::ScriptedDialogs answers;
        c.spoilBeforeStart();
        platform::SettingsStore::reset();
        shell::setCommandLine(QString());
        auto w = std::make_unique<MainWindow>();
        w->loadInitialState();
        EXPECT_TRUE(w->isVisible()) << c.name;
        c.spoilBeforeQuit();
        // A no-op program end for this close() only; it is cleared again straight after, so later
        // tests start without it.
        MainWindow::setProgramEnd([] {});
        EXPECT_TRUE(w->close()) << c.name;
        MainWindow::setProgramEnd({});
        w.reset();
        // Modes are restored before the checks, so that a failed expectation still leaves the
        // folder removable.
        restoreModes();
        // Once for each bad store and never for the good one, so the save at close must not repeat
        // the warning.
        EXPECT_EQ(answers.messages().count(notKept()), c.told ? 1 : 0) << c.name;
        // Any other message must not mention settings, so a second, differently worded warning
        // also fails.
        for (const QString& m : answers.messages())
            EXPECT_TRUE(m == notKept() || !m.contains("settings")) << c.name << ": " << m.toStdString();
    }
    QFile::remove(folder());
    testsupport::clearSettings();
}
