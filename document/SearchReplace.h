#pragma once
// The find dialog's searching and replacing as plain text work: the dialog
// reads the editor, asks here where to go or what to write, and applies it.
#include <QString>
#include <QStringView>

namespace SearchReplace {

// Where "Find Next" lands: the first match that starts after `selStart`, else
// (wrapping once) the first match in the text. -1 when the text holds none or
// `needle` is empty. With the only match selected it finds that match again.
qsizetype findNext(QStringView text, const QString& needle, qsizetype selStart, bool matchCase);

// Whether the editor's selection is the search text under the dialog's case
// rule, so that "Replace" may overwrite it. An empty selection never is.
bool selectionIsMatch(const QString& selected, const QString& needle, bool matchCase);

// Every occurrence of `needle`, left to right without overlap, replaced. An
// empty `needle` changes nothing.
QString replaceAll(const QString& text, const QString& needle, const QString& replacement, bool matchCase);

} // namespace SearchReplace
