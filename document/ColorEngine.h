#pragma once
// The colour and weight of every character of a page's source text, computed
// in one forward sweep as plain data. The document window applies the result
// to its editor; nothing here touches a widget.
#include "platform/RichText.h"
#include "seams/ColorRange.h"
#include "seams/TagColors.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace ColorEngine {

struct ColorSettings {
    TagColors colors;
    quint32 ForeColor = 0;  // text between tags
    bool OnOff = false;     // true: colour coding switched off
    bool aspBold = true;    // server blocks bold
    QString ServerLanguage = QStringLiteral("ASP");
    // Partial mode when the range is not the whole document: only the tags
    // and server blocks inside it are coloured.
    ColorRange range;

    // ForeColor, OnOff and ASP-Bold as stored under Colors; the tag colours,
    // the server language and the range stay as given.
    void readStoredColors();
};

struct ColorResult {
    // Whole mode: runs covering the whole text. Partial mode: runs covering
    // [range.start, end of the last character coloured), empty when the range
    // held nothing to colour. Adjacent runs of equal colour and weight merged.
    platform::ColorRuns runs;
    // Partial mode: the 0-based caret the editor is left with. -1 in whole
    // mode, where the caller restores the caret it had.
    qsizetype caret = -1;
};

// Computes the colours of `text` (CR LF line ends). `current` is the
// document's present colouring (runs in order); characters the rules leave
// alone keep it, and characters it does not cover count as ForeColor, not
// bold.
//
// What the editor does with the result (the widget's part of colouring):
// - skip the call altogether for a script document (isScript): caret,
//   selection and view stay as they are;
// - apply only the runs that differ from the editor's, with painting paused;
// - whole mode: put the caret back where it was and keep the first visible
//   line as it was (set the scroll position once; never loop on it);
//   show "Color Coding" in status panel 4 while working and clear it after;
// - partial mode: put the caret at `caret`;
// - in both modes set the selection length to 0 and give the editor the
//   focus.
ColorResult computeColors(QStringView text, const ColorSettings& settings,
                          const platform::ColorRuns& current = {});

// The document's present colouring read as it is needed: given a position,
// runs in order from the one holding it on (as many as is cheap; none past
// the end). A partial colouring reads only around its range, so an editor
// hands out its colours near the caret instead of the whole page's.
using PresentColors = std::function<platform::ColorRuns(qsizetype from)>;
ColorResult computeColorsWith(QStringView text, const ColorSettings& settings, const PresentColors& current);

} // namespace ColorEngine
