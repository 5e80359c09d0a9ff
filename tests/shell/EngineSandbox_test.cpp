/*
 * Tests shell::decideEngineSandbox, which takes a user id and a process environment and decides
 * whether the web engine's sandbox must be turned off, together with the notice to show. The cases
 * check that only uid 0 with the sandbox still on gives disable. The sandbox counts as already off
 * when QTWEBENGINE_DISABLE_SANDBOX holds a value other than empty or "0", or when
 * QTWEBENGINE_CHROMIUM_FLAGS contains --no-sandbox as a whole flag.
 */
#include "shell/EngineSandbox.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// HOME is /root in every case, even for uid 1000, so the decision has to come from the uid and not
// from HOME.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> vars)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), QStringLiteral("/root"));
    for (const auto& [name, value] : vars)
        env.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return env;
}

} // namespace

TEST(EngineSandbox, OnlyRootWithTheSandboxStillOnTurnsItOff)
{
    const struct {
        const char* name;
        unsigned uid;
        QProcessEnvironment env;
        bool disable;
    } cases[] = {
        {"root, nothing set", 0, environment({}), true},
        {"ordinary user", 1000, environment({}), false},
        {"ordinary user with the variable", 1000, environment({{"QTWEBENGINE_DISABLE_SANDBOX", "1"}}), false},
        {"root, already off", 0, environment({{"QTWEBENGINE_DISABLE_SANDBOX", "1"}}), false},
        {"root, off by flag", 0, environment({{"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox"}}), false},
        {"root, other flags only", 0, environment({{"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu"}}), true},
        {"root, a flag that only looks alike", 0,
         environment({{"QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox-and-more"}}), true},
        // Empty or "0" does not turn the sandbox off; Chromium would still refuse.
        {"root, variable empty", 0, environment({{"QTWEBENGINE_DISABLE_SANDBOX", ""}}), true},
        {"root, variable 0", 0, environment({{"QTWEBENGINE_DISABLE_SANDBOX", "0"}}), true},
    };
    for (const auto& c : cases) {
        // The decision is a pure function of its two arguments, so each case runs without any
        // window or global state.
        const shell::EngineSandboxDecision d = shell::decideEngineSandbox(c.uid, c.env);
        EXPECT_EQ(d.disable, c.disable) << c.name;
        // The person is told exactly when the program changed something.
        EXPECT_EQ(d.notice.isEmpty(), !c.disable) << c.name;
        if (c.disable) {
            EXPECT_TRUE(d.notice.contains(QStringLiteral("root"))) << c.name;
            EXPECT_TRUE(d.notice.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1"))) << c.name;
            EXPECT_FALSE(d.notice.contains(QLatin1Char('\n'))) << c.name << ": one line";
        }
    }
}
