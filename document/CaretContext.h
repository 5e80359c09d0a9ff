#pragma once
// Where a position of the document text stands: plain text, a tag, a comment,
// a script or style body, or a server-script block. Plain functions on the
// CR LF text, so the typing assistance, the insertion service and the popup
// share one answer and tests need no window.
#include "seams/CaretContextValue.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace CaretContext {

// "%" for ASP, "?" for every other server language (also while none is set).
QChar serverSymbol(const QString& serverLanguage);

// True when the character at 1-based `intPosition` lies inside a server block
// opened by "<" + symbol and closed by symbol + ">". With `intStart` >= 1 only
// the text from that position on is examined, and the character just before
// `intPosition` is the one judged.
bool isInServer(QStringView Mainstring, qsizetype intPosition, QChar Symbol, qsizetype intStart = 0);

// The caret context for 1-based `position` (the character just after the
// caret). Past character 40,000 only a window of the text is examined.
Context caretContextAt(QStringView text, qsizetype position, const QString& serverLanguage);

// The stretch of a text of `textLength` characters that caretContextAt examines
// for `position`, and caretContextAt given only that stretch (read from
// `windowStart`): an editor hands it over without reading the whole text.
struct Window {
    qsizetype start = 0;
    qsizetype length = 0;
};
Window contextWindow(qsizetype textLength, qsizetype position);
Context caretContextInWindow(QStringView window, qsizetype windowStart, qsizetype position,
                             const QString& serverLanguage);

// What one query found in its window that the next query on the same text
// takes over where the text has not changed since: the stretches holding no
// comment, script or style opener, and the server marks. Typing changes the
// text at the caret, and without it each key searched the 40,000 characters
// before the caret again. Positions are the text's own, 0-based.
struct ScanMemo {
    bool valid = false;
    QChar symbol;
    qsizetype windowStart = 0;
    qsizetype windowEnd = 0;
    // For "<!--", "<script" and "<style": no whole one lies in [from, to).
    qsizetype absentFrom[3] = {0, 0, 0};
    qsizetype absentTo[3] = {0, 0, 0};
    QList<qsizetype> openerMarks;  // the symbol just after a "<"
    QList<qsizetype> closerMarks;  // the symbol just before a ">"
};
// caretContextInWindow, taking over from `memo` what lies before
// `unchangedBefore` (the first place where the text may differ from the one
// the memo was made from; -1 when that is not known) and leaving in it what
// this query found. The answer is always that of the plain search.
Context caretContextInWindow(QStringView window, qsizetype windowStart, qsizetype position,
                             const QString& serverLanguage, ScanMemo& memo, qsizetype unchangedBefore);

// Script, style-sheet and plain-text documents are left uncoloured: true when
// the window caption (a path, or "New n") ends in .js, .txt, .css or .vbs.
bool isScriptCaption(const QString& caption);

} // namespace CaretContext
