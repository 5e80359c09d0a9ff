#pragma once
// What File > Save and Save As write: the editor's text in the encoding and
// line ends the document's file was read with, ending in one line end.
#include "platform/TextFile.h"

#include <QString>

namespace DocumentFile {

// The editor's text (CR LF line ends) as it goes into the file: followed by
// CR LF unless it already ends with a line end, so that opening and saving a
// file again and again does not grow it by a line each time.
QString textToSave(const QString& editorText);

// Writes textToSave(editorText) at `path`, atomically: false when the file
// could not be written, and the old file, if any, is then left whole.
bool write(const QString& path, const QString& editorText, platform::TextEncoding encoding,
           platform::LineEnds lineEnds, const QByteArray& charset = {});

// Shown when writing the file failed.
inline constexpr const char* CannotSave = "Cannot save file.  It may be locked or read-only.";

} // namespace DocumentFile
