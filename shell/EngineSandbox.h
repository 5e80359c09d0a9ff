#pragma once
// Chromium, under the web engine, refuses to start as root unless its
// sandbox is off, and takes the whole program down with it the moment the
// first browser view is made. A program started as root (a container, a
// fresh machine) turns the sandbox off itself before the engine starts.
#include <QProcessEnvironment>
#include <QString>

namespace shell {

struct EngineSandboxDecision {
    bool disable = false;  // set QTWEBENGINE_DISABLE_SANDBOX=1 before the engine starts
    QString notice;        // the line for standard error when it does; "" otherwise
};

// For a process of user id `uid` (0 is root) whose environment is `env`:
// disable only for root, and only when neither QTWEBENGINE_DISABLE_SANDBOX
// nor a "--no-sandbox" among QTWEBENGINE_CHROMIUM_FLAGS has done so already.
EngineSandboxDecision decideEngineSandbox(unsigned uid, const QProcessEnvironment& env);

// Applies the decision for this process: the variable and the notice, once.
void disableEngineSandboxForRoot();

} // namespace shell
