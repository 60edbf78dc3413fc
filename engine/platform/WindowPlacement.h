#pragma once
// Where the game's window opens: at the largest 16:9 size that fits 90 % of the display's usable
// area (the screen less its panels), centred, or where the player last left it if that still fits
// on one of the displays.
#include <optional>
#include <vector>

namespace cc {

/// A rectangle in the window system's screen coordinates.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(const ScreenRect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
    bool operator==(const ScreenRect&) const = default;
};

/// The window's position (the corner of the frame the window manager puts around it, where a new
/// window is placed) and size (of its inside), and whether it covers its display. A full-screen
/// window keeps the rectangle it returns to.
struct WindowPlacement {
    ScreenRect rect;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

/// The smallest window the player may drag it to.
constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180;

/// The largest 16:9 rectangle within 90 % of `usable`, centred in it.
ScreenRect defaultWindowRect(const ScreenRect& usable);

/// The placement to open with: `remembered` if its rectangle lies wholly inside one of the usable
/// areas, else the default rectangle of the first (primary) area, keeping the remembered full-screen
/// state. With no usable area known, a 1280x720 window at the origin.
WindowPlacement placeWindow(const std::optional<WindowPlacement>& remembered, const std::vector<ScreenRect>& usableAreas);

}  // namespace cc
