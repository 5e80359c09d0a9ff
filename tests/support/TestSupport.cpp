/*
 * Implements the shared test helpers: fixture and build paths taken from compile-time macros,
 * temporary folders, settings reset, plain file reads and writes, and a watchdog thread. The
 * folders from makeTempFolder live in one static list until the program ends. exitChild removes
 * them by hand because std::_Exit skips the destructors that would otherwise remove them.
 */
#include "tests/support/TestSupport.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace testsupport {
namespace {
std::vector<std::unique_ptr<QTemporaryDir>>& temps()
{
    // A function-local static keeps the folders alive until the program exits, when their
    // destructors remove them.
    static std::vector<std::unique_ptr<QTemporaryDir>> t;
    return t;
}
} // namespace

QString dataPath(const QString& relative)
{
    // LORVANE_TEST_DATA_DIR is a compile-time string macro.
    return QStringLiteral(LORVANE_TEST_DATA_DIR) + QLatin1Char('/') + relative;
}

QString programFolder() { return QStringLiteral(LORVANE_BUILD_DATA_DIR); }

QString makeTempFolder()
{
    temps().push_back(std::make_unique<QTemporaryDir>());
    return temps().back()->path();
}

void exitChild(int code)
{
    for (const auto& folder : temps())
        folder->remove();
    // std::_Exit runs no destructors or atexit handlers, which is why the folders are removed just
    // above.
    std::_Exit(code);
}

void clearSettings()
{
    QDir dir(platform::SettingsStore::folder());
    dir.removeRecursively();
    platform::SettingsStore::reset();
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A file that cannot be opened is left unwritten, and the path is still returned.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Watchdog::Watchdog(const char* what, int seconds)
    : thread_([this, what, seconds] {
          std::unique_lock lock(mutex_);
          // The predicate form of wait_for returns true as soon as the destructor sets finished_,
          // and it rechecks the flag after spurious wakeups. Only a real timeout falls through to
          // the failure.
          if (done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; }))
              return;
          std::fprintf(stderr, "FAILED: %s did not finish within %d s\n", what, seconds);
          std::fflush(stderr);
          exitChild(1);
      })
{
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(mutex_);
        // Sets the flag under the lock so that the thread cannot check it and then miss the
        // notify.
        finished_ = true;
    }
    done_.notify_one();
    // Joins the thread so that it never outlives the mutex and condition it uses.
    thread_.join();
}

} // namespace testsupport
