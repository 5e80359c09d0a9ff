#pragma once
// The main toolbar's buttons and the host programs that stand in for the
// system tools the launchers start. Plain data, so the window only copies it.
#include <QLatin1String>
#include <QStringList>
#include <array>

namespace toolbar {

struct Button {
    int index;                // 1-based, as the click handler receives it
    QLatin1String tooltip;    // "" for the separator
    QLatin1String label;      // short text drawn as the icon where the style has none
    bool needsDocument;       // enabled only while a document is open
};

inline constexpr int SeparatorIndex = 8;

// Buttons 1 to 16 in order; index 8 is the separator.
const std::array<Button, 16>& buttons();

// Browser buttons 14 to 16 preview with browser 1 to 3; 0 for other buttons.
int browserNumber(int index);

// Programs of this desktop that do the work of "calc" (0), "charmap" (1)
// and "clipbrd" (2), most common first; empty for any other index.
QStringList systemToolPrograms(int index);

// Programs that open a file search on a folder, most common first.
QStringList fileSearchPrograms();

} // namespace toolbar
