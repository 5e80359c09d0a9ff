#include "tools/PowerReplace.h"

#include "document/SearchReplace.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace powerreplace {

QString filePattern(const QString& docTypes)
{
    QString pattern;
    for (const QString& ext : docTypes.split(QLatin1Char('\t'), Qt::SkipEmptyParts))
        pattern += QLatin1String(";*") + ext;
    if (pattern.isEmpty())
        return QStringLiteral("*.htm;*.html;*.txt");
    return pattern.mid(1);
}

Report replaceInFiles(const Request& request)
{
    Report report;
    if (request.find.isEmpty())
        return report;
    for (const QString& name : request.names) {
        const QString path = platform::joinPath(request.folder, name);
        const platform::TextFileContent content = platform::TextFile::read(path);
        if (!content.ok) {
            report.failures.push_back({name, QStringLiteral("cannot be read")});
            continue;
        }
        const QString text =
            SearchReplace::replaceAll(content.text, request.find, request.replacement, request.matchCase);
        if (text == content.text)
            continue;
        // A Windows-1252 file would get "?" for what it cannot hold: the
        // replacement would corrupt the page instead of changing it.
        if (!platform::TextFile::canEncode(text, content.encoding)) {
            report.failures.push_back({name, QStringLiteral("cannot hold the replacement's characters")});
            continue;
        }
        // An atomic save would replace a read-only file through its folder.
        if (!QFileInfo(path).isWritable() ||
            !platform::TextFile::write(path, text, content.encoding, content.lineEnds)) {
            report.failures.push_back({name, QStringLiteral("cannot be written")});
            continue;
        }
        report.changed << name;
    }
    return report;
}

QString failureMessage(const Report& report)
{
    if (report.failures.isEmpty())
        return {};
    QString message = QStringLiteral("These files were not changed:");
    for (const Failure& f : report.failures)
        message += QLatin1String("\r\n") + f.name + QLatin1String(" (") + f.reason + QLatin1Char(')');
    return message;
}

} // namespace powerreplace
