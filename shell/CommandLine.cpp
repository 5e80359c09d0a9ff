#include "shell/CommandLine.h"

#include <QFileInfo>

namespace shell {
namespace {
QString& stored()
{
    static QString line;
    return line;
}
} // namespace

QString joinCommandLine(const QStringList& arguments)
{
    const QString line = arguments.mid(1).join(QLatin1Char(' '));
    // A shell passes a file name as typed, relative to the folder it runs in;
    // a document goes by its full path (a caption beginning "New" is an
    // untitled document's, and a preview copy goes into the caption's folder).
    const QFileInfo file(line);
    if (!line.isEmpty() && file.isRelative() && file.exists())
        return file.absoluteFilePath();
    return line;
}

QString commandLine() { return stored(); }
void setCommandLine(const QString& line) { stored() = line; }

} // namespace shell
