#pragma once
// The one-line command language: "table 3 4", "ol 5", "dl 2", "script j" and
// the like expand into empty markup skeletons at the caret of the active
// document. The expansion is plain text work; only RunCommandLine touches the
// main window.
#include <QString>

namespace CommandLanguage {

// A count typed by the user yields at most this many generated lines, so a
// stray "ol 1e9" cannot exhaust memory or freeze the editor.
inline constexpr qint64 MaxGeneratedLines = 100000;

// Every run of blanks (the blank character only, not tabs) made one blank.
QString collapseBlanks(const QString& line);

// The markup a line with collapsed blanks stands for; "" for a line that is
// no command (wrong word count, unknown or mis-cased keyword, refused table
// row count).
QString expand(const QString& line);

// Collapses `line` in place; a line left empty does nothing, any other hands
// its expansion (even an empty one, which still removes the selection as an
// undo step) to the insertion service of the active document.
void RunCommandLine(QString& line);

} // namespace CommandLanguage
