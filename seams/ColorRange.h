#pragma once
// The stretch of a document a colouring covers: from `start` (0-based, CR LF
// counted as two) for `length` characters. A length of 0 is the whole document.
#include <QtGlobal>

struct ColorRange {
    qsizetype start = 0;
    qsizetype length = 0;

    bool isWholeDocument() const { return length == 0; }
};
