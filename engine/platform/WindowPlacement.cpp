/*
 * Chooses the rectangle the window opens with: the remembered one if a display still holds it
 * whole, else a 16:9 one computed from the first display.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace cc {

ScreenRect defaultWindowRect(const ScreenRect& usable) {
    // A usable area of 1920x1040 at (0, 40) gives maxima of 1728 and 936, so 104 units: 1664x936
    // at (128, 92).
    int maxW = usable.w * 9 / 10, maxH = usable.h * 9 / 10;
    // Whole multiples of 16x9 keep the view's pixels exactly 16:9, with no bar of a pixel.
    int units = std::max(1, std::min(maxW / 16, maxH / 9));
    ScreenRect r{0, 0, units * 16, units * 9};
    r.x = usable.x + (usable.w - r.w) / 2;
    r.y = usable.y + (usable.h - r.h) / 2;
    return r;
}

WindowPlacement placeWindow(const std::optional<WindowPlacement>& remembered, const std::vector<ScreenRect>& usableAreas) {
    if (usableAreas.empty()) return {{0, 0, 1280, 720}, remembered && remembered->fullscreen};
    if (remembered) {
        for (const ScreenRect& area : usableAreas)
            if (area.contains(remembered->rect)) return *remembered;
        return {defaultWindowRect(usableAreas.front()), remembered->fullscreen};
    }
    return {defaultWindowRect(usableAreas.front()), false};
}

}  // namespace cc
