/*
 * Makes sure editor text ends in one line end before saving, then writes it through the platform
 * text file writer.
 */
#include "shell/DocumentFile.h"

namespace DocumentFile {

QString textToSave(const QString& editorText)
{
    // A trailing CR or LF counts, so nothing is added after it; "abc" becomes "abc\r\n" and ""
    // becomes "\r\n".
    if (editorText.endsWith(u'\n') || editorText.endsWith(u'\r'))
        return editorText;
    return editorText + QLatin1String("\r\n");
}

bool write(const QString& path, const QString& editorText, platform::TextEncoding encoding,
           platform::LineEnds lineEnds, const QByteArray& charset)
{
    // An empty path fails without calling the writer.
    if (path.isEmpty())
        return false;
    return platform::TextFile::write(path, textToSave(editorText), encoding, lineEnds, charset);
}

} // namespace DocumentFile
