/*
 * Builds the pieces of one FTP upload step: the next selected file index, the remote folder
 * prefix, the SEND command line and the failure message.
 */
#include "tools/UploadPlan.h"

#include "platform/FtpTransfer.h"

namespace upload {

qsizetype nextSelected(qsizetype index, const QList<bool>& selected)
{
    // An index below -1 counts as -1, so the scan starts at 0; with {false, true} and -1, the
    // result is 1.
    qsizetype i = index < -1 ? -1 : index;
    do
        ++i;
    while (i < selected.size() && !selected[i]);
    // An index already at or past the end, such as 5 with size 2, gives size rather than 6.
    return i < selected.size() ? i : selected.size();
}

QString remoteFolder(const QString& directory)
{
    if (directory.isEmpty() || directory.endsWith(QLatin1Char('/')))
        return directory;
    return directory + QLatin1Char('/');
}

QString sendCommand(const QString& stagingPath, const QString& folder, const QString& fileName)
{
    // The folder and the name are joined before quoting, so they are quoted as one path.
    return QLatin1String("SEND ") + platform::quoteFtpArgument(stagingPath) + QLatin1Char(' ')
        + platform::quoteFtpArgument(folder + fileName);
}

QString failureMessage(int error)
{
    return error == platform::FtpTransfer::CannotConnect ? QStringLiteral("Cannot connect to host.")
                                                         : QStringLiteral("Error sending files");
}

} // namespace upload
