#pragma once
// The command line the run was started with, taken whole as one file name:
// the arguments after the program name joined by blanks, so that a path with
// blanks passed unquoted by the desktop still names one file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// What main() recorded; "" when the run has no command line.
QString commandLine();
void setCommandLine(const QString& line);
// The arguments after the program name as the system passed them: a name
// that is not valid UTF-8 has no form in which a file could be opened by it.
void setCommandLineBytes(const QList<QByteArray>& arguments);

// A file named on the command line: the path to open, or why it is not
// opened (the message for the user).
struct StartupFile {
    QString path;
    QString problem;
};

// The files the command line names, relative names taken from the folder
// the program was started in: the whole line when it names a file, else
// each argument on its own; a name that is missing or cannot be read as a
// file name comes with its message. Empty for an empty command line.
QList<StartupFile> startupFiles();

} // namespace shell
