#pragma once
// The colour bar's palette: 77 swatches edge to edge on floating toolbar 1,
// in twips relative to the toolbar. A click is answered from the swatch
// index, never from a pixel read back from the screen, so a scaled display,
// a theme or a half-painted bar cannot change the inserted colour.
#include "shell/PanelLayout.h"

#include <QtGlobal>
#include <optional>

namespace ColorBar {

inline constexpr int SwatchCount = 77;
inline constexpr double SwatchWidth = 105;
inline constexpr double SwatchTop = 30;
inline constexpr double SwatchBottom = 240;
inline constexpr double ChooserLeft = 8400;   // the "Other!" tab strip

// Swatch k's colour as 0x00BBGGRR (red in the low byte); k outside 0..76 gives 0.
quint32 swatchColor(int k);

// Swatch k's rectangle: X (k + 2) × 105 to (k + 3) × 105, Y 30 to 240.
shell::Box swatchBox(int k);

// The swatch under the point, edges included; a shared edge belongs to the
// swatch on its right, which is painted last.
std::optional<int> swatchAt(double x, double y);

} // namespace ColorBar
