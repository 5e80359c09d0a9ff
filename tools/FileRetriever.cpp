#include "tools/FileRetriever.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace retriever {

namespace {

bool sameFile(const QFileInfo& a, const QFileInfo& b)
{
    const QString ca = a.canonicalFilePath();
    return !ca.isEmpty() && ca == b.canonicalFilePath();
}

// A file replaced keeps its mode, owner and group, as a saved page does: a
// script at 0755 came back 0644 and no longer ran.
bool copyWhole(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return platform::replaceFileAtomically(destination, [&in](QSaveFile& out) {
        // Chunks keep a large picture or archive from being held in memory twice.
        QByteArray chunk;
        while (!in.atEnd()) {
            chunk = in.read(1 << 20);
            if (in.error() != QFileDevice::NoError || out.write(chunk) != chunk.size())
                return false;
        }
        return in.error() == QFileDevice::NoError;
    });
}

} // namespace

CopyOutcome copyIntoFolder(const QString& sourceFolder, const QString& name, const QString& targetFolder,
                           const ConfirmReplace& confirmReplace)
{
    if (name.isEmpty() || sourceFolder.isEmpty() || targetFolder.isEmpty())
        return CopyOutcome::Failed;
    const QString source = platform::joinPath(sourceFolder, name);
    const QString destination = platform::joinPath(targetFolder, name);
    const QFileInfo from(source);
    const QFileInfo to(destination);
    if (!from.isFile() || !from.isReadable())
        return CopyOutcome::Failed;
    if (sameFile(from, to))
        return CopyOutcome::Failed;
    if (to.exists() || to.isSymLink()) {
        // A read-only file stays as its owner made it, as a plain copy would.
        if (to.isDir() || !to.isWritable())
            return CopyOutcome::Failed;
        if (!confirmReplace || !confirmReplace(destination))
            return CopyOutcome::Declined;
    }
    return copyWhole(source, destination) ? CopyOutcome::Copied : CopyOutcome::Failed;
}

QString replaceQuestion(const QString& name)
{
    return QLatin1String("The website directory already holds ") + name + QLatin1String(". Replace it?");
}

bool folderReady(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace retriever
