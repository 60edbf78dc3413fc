#pragma once
// Reading a screenshot: colours within a tolerance, and how many pixels of a region pass a test.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/platform/sdl/PngImage.h"

namespace cc::test {

inline bool sameColour(Rgba8 p, Rgba8 want, int tolerance) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance && std::abs(p.b - want.b) <= tolerance;
}

inline std::string describe(Rgba8 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

/// Pixels of the region [x0, x1) x [y0, y1), clipped to the image, for which `test` holds.
inline int countPixels(const RgbaImage& img, int x0, int y0, int x1, int y1, const std::function<bool(Rgba8)>& test) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) n += test(img.at(x, y)) ? 1 : 0;
    return n;
}

}  // namespace cc::test
