#pragma once
// Helpers shared by the test programs.
#include <QString>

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

} // namespace testsupport
