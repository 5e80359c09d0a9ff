/*
 * Routes the opening of files or addresses and the starting of programs through one replaceable
 * Launcher. current() returns the launcher installed with setCurrent, or else a static
 * DesktopLauncher that calls the desktop services and starts detached processes. A
 * RecordingLauncher installs itself when constructed and restores the previous launcher when
 * destroyed, so recorders nest and must end in reverse order of creation.
 */
#include "platform/DesktopLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {
Launcher* g_current = nullptr;
}

QString Launcher::findProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

Launcher& Launcher::current()
{
    static DesktopLauncher real;
    return g_current ? *g_current : real;
}

void Launcher::setCurrent(Launcher* launcher) { g_current = launcher; }

bool DesktopLauncher::open(const QString& pathOrAddress)
{
    // A path that exists on disk becomes a file URL; any other text is parsed as a typed address.
    const QUrl url = QFileInfo::exists(pathOrAddress) ? QUrl::fromLocalFile(pathOrAddress)
                                                      : QUrl::fromUserInput(pathOrAddress);
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

RecordingLauncher::RecordingLauncher() : previous_(g_current) { g_current = this; }
RecordingLauncher::~RecordingLauncher() { g_current = previous_; }

bool RecordingLauncher::open(const QString& pathOrAddress)
{
    calls.push_back({QString(), {pathOrAddress}});
    return succeed;
}

bool RecordingLauncher::start(const QString& program, const QStringList& arguments)
{
    calls.push_back({program, arguments});
    return succeed;
}

QString RecordingLauncher::findProgram(const QString& name)
{
    for (const QString& p : programsOnPath)
        if (QFileInfo(p).fileName() == name)
            return p;
    return {};
}

} // namespace platform
