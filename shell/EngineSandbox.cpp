/*
 * Decides whether a root process must turn off the web engine's sandbox, then applies that by
 * setting an environment variable and printing a notice. The decision depends only on the user id
 * and environment passed in, so it can be checked on its own. disableEngineSandboxForRoot feeds it
 * this process's ids and environment, and must run before the engine starts.
 */
#include "shell/EngineSandbox.h"

#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace shell {

namespace {

bool sandboxAlreadyOff(const QProcessEnvironment& env)
{
    const QString disable = env.value(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    // Any non-empty value but "0" counts as already off: "1", "true" or even "no".
    if (!disable.isEmpty() && disable != QLatin1String("0"))
        return true;
    const QStringList flags =
        env.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Flags are split on blanks, and "--no-sandbox" must match one whole token exactly.
    return flags.contains(QStringLiteral("--no-sandbox"));
}

} // namespace

EngineSandboxDecision decideEngineSandbox(unsigned uid, const QProcessEnvironment& env)
{
    // The default decision: disable false and an empty notice.
    if (uid != 0 || sandboxAlreadyOff(env))
        return {};
    return {true, QStringLiteral("lorvane: running as root, so the web engine's sandbox is turned off "
                                 "(QTWEBENGINE_DISABLE_SANDBOX=1); start it as an ordinary user to keep it.")};
}

void disableEngineSandboxForRoot()
{
    // Either id being root is enough for Chromium to refuse.
    const unsigned uid = (getuid() == 0 || geteuid() == 0) ? 0u : unsigned(geteuid());
    const EngineSandboxDecision decision = decideEngineSandbox(uid, QProcessEnvironment::systemEnvironment());
    if (!decision.disable)
        return;
    // Set in this process's environment before the notice is printed.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::fprintf(stderr, "%s\n", decision.notice.toLocal8Bit().constData());
}

} // namespace shell
