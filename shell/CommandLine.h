#pragma once
// The command line the run was started with, taken whole as one file name:
// the arguments after the program name joined by blanks, so that a path with
// blanks passed unquoted by the desktop still names one file.
#include <QString>
#include <QStringList>

namespace shell {

// `arguments` as QCoreApplication::arguments() gives them (program first).
QString joinCommandLine(const QStringList& arguments);

// What main() recorded; "" when the run has no command line.
QString commandLine();
void setCommandLine(const QString& line);

} // namespace shell
