#include "shell/CommandLine.h"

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
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString commandLine() { return stored(); }
void setCommandLine(const QString& line) { stored() = line; }

} // namespace shell
