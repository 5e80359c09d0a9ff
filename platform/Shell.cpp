/*
 * Shell::current() hands out the shell that opens files or addresses and starts programs: the last
 * RecordingShell still alive, or else a static DesktopShell. A RecordingShell installs itself when
 * built and puts back the previous one when destroyed, so nested ones must end in reverse order.
 * It records each call and answers with `succeed`.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {
Shell* g_shell = nullptr;
}

QString Shell::findProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

Shell& Shell::current()
{
    static DesktopShell real;
    return g_shell ? *g_shell : real;
}

void Shell::setCurrent(Shell* shell) { g_shell = shell; }

bool DesktopShell::open(const QString& pathOrAddress)
{
    // A path that exists opens as a local file; anything else goes through QUrl::fromUserInput.
    const QUrl url = QFileInfo::exists(pathOrAddress) ? QUrl::fromLocalFile(pathOrAddress)
                                                      : QUrl::fromUserInput(pathOrAddress);
    return QDesktopServices::openUrl(url);
}

bool DesktopShell::start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

RecordingShell::RecordingShell() : previous_(g_shell) { g_shell = this; }
RecordingShell::~RecordingShell() { g_shell = previous_; }

bool RecordingShell::open(const QString& pathOrAddress)
{
    // Recorded with an empty program and the path as its only argument, so a test can tell an open
    // from a start.
    calls.push_back({QString(), {pathOrAddress}});
    return succeed;
}

bool RecordingShell::start(const QString& program, const QStringList& arguments)
{
    calls.push_back({program, arguments});
    return succeed;
}

QString RecordingShell::findProgram(const QString& name)
{
    // Matches on the file name alone and returns the first listed full path that has it.
    for (const QString& p : programsOnPath)
        if (QFileInfo(p).fileName() == name)
            return p;
    return {};
}

} // namespace platform
