#pragma once
// Helpers shared by the test programs.
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace testsupport {

// A fixture file under tests/data/.
QString dataPath(const QString& relative);

// The program folder the tests run with (the build tree's data/).
QString programFolder();

// A fresh empty folder, removed when the test program ends.
QString makeTempFolder();

// Ends a child process (a death test's) at once, removing the folders
// makeTempFolder made in it first: its destructors never run.
[[noreturn]] void exitChild(int code);

// Empties the settings store the tests use.
void clearSettings();

// Writes bytes to a file, creating its folder; returns the path.
QString writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Ends the test program with a failure when it is still alive `seconds`
// after being made: a call that blocks for ever (open() on a FIFO) or reads
// without end (/dev/zero) then fails the suite instead of stalling it.
class Watchdog {
public:
    Watchdog(const char* what, int seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

} // namespace testsupport
