// The main of every test program: a QApplication on the offscreen platform,
// private config, cache and runtime folders, and dialogs and a desktop shell
// that answer without a person (a test that expects a dialog installs its own
// script), so that no test can hang on a modal window or open a browser.
#include "dialogs/DialogShow.h"
#include "platform/StandardDialogs.h"
#include "platform/DesktopLauncher.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made through the helper so that a death test's child, which runs this
    // main again, removes it as well when it ends.
    const QString root = testsupport::makeTempFolder();
    for (const char* sub : {"config", "cache", "data", "runtime", "lorvane-config"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(root + QLatin1String("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (root + QLatin1String("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QLatin1String("/cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QLatin1String("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + QLatin1String("/runtime")).toLocal8Bit());
    qputenv("LORVANE_CONFIG_DIR", (root + QLatin1String("/lorvane-config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("LORVANE_DATA_DIR"))
        qputenv("LORVANE_DATA_DIR", LORVANE_BUILD_DATA_DIR);

    QApplication app(argc, argv);
    // A modal window closes at once, as if dismissed (the tips dialog comes
    // up whenever a main window starts on an empty document).
    dialogs::setShowHook([](QDialog&) {});
    platform::ScriptedDialogs dialogs;
    platform::RecordingLauncher shell;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
