#pragma once
// Reads RTF written by us or by other programs into plain formatted text.
//
// The reader never fails: truncated or malformed input gives the text read up
// to the fault, unknown control words and destinations are skipped, and group
// nesting is bounded so hostile input cannot exhaust the stack or memory.
//
// The result keeps the RichDocument invariants: CR LF line ends (\par, \line,
// \page and \row each end a line, \sect only a line with text in it), runs
// that cover the text in order without gaps and with unequal neighbours, and
// one paragraph format per line. A table row's cells are split by Tabs; a
// numbered list item keeps its label ("1.", a Tab) before its text, while a
// bulleted item gets the paragraph's bullet instead of its label; a footnote
// mark reads as the footnote's number.
// The default font is the \deff entry's name (the struct's own default when
// the input has no font table); the default size comes from {\*\defchp \fsN},
// else RTF's own 12 points. Runs in the default font or size carry "" and 0.
#include "platform/RichText.h"

#include <QByteArray>

namespace platform {

RichDocument readRtf(const QByteArray& rtf);

// The colour cache's view of a document: text, colour and bold runs (merged,
// covering the text), the default font name and size, and the stamp that
// writeColorRtf was given ("" when there is none or the file is not in the
// form that writeColorRtf writes).
struct ColorDocument {
    QString text;
    ColorRuns runs;
    QString fontName;
    double fontSize = 0;
    QByteArray stamp;
};

ColorDocument readColorRtf(const QByteArray& rtf);

} // namespace platform
