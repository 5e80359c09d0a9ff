#pragma once
// Geometry is kept in twips, as the stored layout and generated markup expect:
// 15 twips to a pixel.
#include <cmath>

namespace platform {

constexpr int TwipsPerPixel = 15;

constexpr double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
inline int twipsToPixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

} // namespace platform
