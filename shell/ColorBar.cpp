/*
 * Computes the colour bar's 77 swatch colours from their index, and maps between swatch indices
 * and toolbar coordinates in twips. Colours step by 45 within groups of five per hue, followed by
 * a grey ramp and white; swatchBox and swatchAt share the same offset of two swatch widths from
 * the left.
 */
#include "shell/ColorBar.h"

#include <cmath>

namespace ColorBar {

namespace {

quint32 rgb(double r, double g, double b)
{
    // Halves go to the even neighbour, as the palette was always computed.
    const auto byte = [](double v) { return quint32(std::nearbyint(v)) & 0xFF; };
    // Red goes in the low byte, green next, blue above it: rgb(255, 0, 0) is 0x0000FF.
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

} // namespace

quint32 swatchColor(int k)
{
    if (k < 0 || k >= SwatchCount)
        return 0;
    // 45 × (76 − 70) would be 270, which the & 0xFF mask would wrap to 14, so white is given
    // outright.
    if (k == 76)
        return rgb(255, 255, 255);
    if (k >= 70) {
        const double g = 45.0 * (k - 70);
        return rgb(g, g, g);
    }
    // k 0 to 69 form 14 groups of five; k = 13 gives c = 45 × 4 = 180 in group 2, the green rgb(0,
    // 180, 0).
    const double c = 45.0 * (k % 5 + 1);
    switch (k / 5) {
    case 0: return rgb(c, 0, 0);
    case 1: return rgb(255, c, c);
    case 2: return rgb(0, c, 0);
    case 3: return rgb(c, 255, c);
    case 4: return rgb(0, 0, c);
    case 5: return rgb(c, c, 255);
    case 6: return rgb(c, c, 0);
    case 7: return rgb(255, 255, c);
    case 8: return rgb(c, c * 0.5, 0);
    // With c = 45 the green is 22.5 + 125 = 147.5, which rounds to 148.
    case 9: return rgb(255, c * 0.5 + 125, c);
    case 10: return rgb(c, 0, c);
    case 11: return rgb(255, c, 255);
    case 12: return rgb(0, c, c);
    default: return rgb(c, 255, 255);
    }
}

shell::Box swatchBox(int k)
{
    return shell::Box{(k + 2) * SwatchWidth, SwatchTop, SwatchWidth, SwatchBottom - SwatchTop};
}

std::optional<int> swatchAt(double x, double y)
{
    // The first swatch starts two widths in, at x 210; the last ends at 79 × 105 = 8295.
    const double first = 2 * SwatchWidth;
    const double last = (SwatchCount + 2) * SwatchWidth;
    if (!(y >= SwatchTop && y <= SwatchBottom && x >= first && x <= last))
        return std::nullopt;
    const int k = int(std::floor(x / SwatchWidth)) - 2;
    // At x = 8295, floor gives 77 and min keeps it on swatch 76; at x = 315, the edge between
    // swatches 0 and 1, floor gives 1.
    return std::min(k, SwatchCount - 1);
}

} // namespace ColorBar
