#pragma once
// Writes formatted text as RTF that our reader (and other programs) read back.
//
// What the writer guarantees: readRtf(writeRtf(doc)) gives doc's text, runs
// and paragraph formats again, with runs merged where neighbours are equal and
// a CR LF taking the format of its CR (a line end is one unit here).
//
// Font sizes are kept to a twentieth of a point (the precision of the old
// rich-text control's twips). A size that is a whole number of half points is
// written as \fs alone; any other size is written as the nearest \fs, which
// other programs use, followed by our own \lvfsN in twentieths of a point,
// which other programs skip as an unknown control word.
//
// A run with an empty font name or a size of 0 means the document's default;
// the default font is table entry 0 (\deff0) and the default size is written
// as {\*\defchp\fsN}. A run that names the default font explicitly keeps its
// own table entry, so "" and the default's name stay apart.
#include "platform/RichText.h"

#include <QByteArray>

namespace platform {

QByteArray writeRtf(const RichDocument& doc);

// The colour cache's form: one font and size, colour and bold per run, left
// aligned paragraphs. Characters that no run covers are written black, not
// bold; runs are taken in order and clipped to the text. A stamp (letters,
// digits, "-" and "." only; anything else is dropped) is kept in a
// destination of our own that other programs skip; readColorRtf gives it
// back.
QByteArray writeColorRtf(const QString& text, const ColorRuns& runs, const QString& fontName, double fontSize,
                         const QByteArray& stamp = {});

} // namespace platform
