/*
 * Keeps the start-up arguments in one process-wide store and turns them into files to open. Each
 * setter replaces the store whole. startupFiles first tries all arguments joined by blanks as a
 * single path, and only when that fails checks each argument alone.
 */
#include "shell/CommandLine.h"

#include <QFile>
#include <QFileInfo>

namespace shell {
namespace {
struct Arguments {
    QStringList names;
    // Parallel to names: entry i of one belongs to entry i of the other.
    QList<bool> exact;  // whether each name reads back as the bytes given
};

Arguments& stored()
{
    // A function-local static, created on first use and shared by every function here.
    static Arguments arguments;
    return arguments;
}
} // namespace

QString commandLine() { return stored().names.join(QLatin1Char(' ')); }

void setCommandLine(const QString& line)
{
    // An empty line stores no arguments at all, so startupFiles returns nothing instead of one
    // empty name.
    stored() = line.isEmpty() ? Arguments{} : Arguments{{line}, {true}};
}

void setCommandLineBytes(const QList<QByteArray>& arguments)
{
    Arguments a;
    for (const QByteArray& bytes : arguments) {
        a.names << QFile::decodeName(bytes);
        // Exact when encoding the decoded text again gives back the very bytes that were passed.
        a.exact << (QFile::encodeName(a.names.last()) == bytes);
    }
    stored() = a;
}

QList<StartupFile> startupFiles()
{
    const Arguments& a = stored();
    if (a.names.isEmpty())
        return {};
    // Relative names resolve against the current directory; the arguments "My" and "Page.htm" are
    // tried together as "My Page.htm".
    const QString whole = QFileInfo(commandLine()).absoluteFilePath();
    // The joined path is tried only when every argument round-tripped exactly.
    if (!a.exact.contains(false) && QFileInfo::exists(whole))
        return {{whole, QString()}};
    QList<StartupFile> files;
    for (qsizetype i = 0; i < a.names.size(); ++i) {
        const QString path = QFileInfo(a.names[i]).absoluteFilePath();
        if (!a.exact[i])
            // Qt reads file names as UTF-8: this one has no form a file
            // could be opened or saved by.
            files.push_back({QString(), QStringLiteral("Cannot open ") + a.names[i]
                                            + QStringLiteral(":\nits name is not valid UTF-8. Rename the file "
                                                             "with a UTF-8 name and open it again.")});
        else if (!QFileInfo::exists(path))
            files.push_back({QString(), QStringLiteral("File Does Not Exist.\n") + path});
        else
            files.push_back({path, QString()});
    }
    return files;
}

} // namespace shell
