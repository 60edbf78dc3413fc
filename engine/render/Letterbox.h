#pragma once
// The game is laid out for a 16:9 view (the UI canvas is 1280x720 reference pixels). On any other
// window shape that view is centred and scaled to fit, with bars on the two free sides.
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene/Math.h"

namespace cc {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

/// The game's view inside the drawable area, in whole pixels.
struct Letterbox {
    int x = 0, y = 0, width = 1280, height = 720;
    /// Pixels per canvas reference pixel.
    float scale() const { return float(width) / kCanvasWidth; }
    PixelRect rect() const { return {float(x), float(y), float(width), float(height)}; }
    bool operator==(const Letterbox&) const = default;
};

/// The largest 16:9 view centred in an output of the given pixel size.
Letterbox fitLetterbox(int outputWidth, int outputHeight);

/// Maps a pointer position as the window system reports it (window coordinates, which on a
/// high-DPI screen are smaller than pixels) to the canvas (1280x720, origin top-left), or nothing
/// when it lies on a bar. `windowSize` is in the same coordinates as the pointer; `outputSize` is
/// the drawable size in pixels.
std::optional<Vec2> pointerToCanvas(Vec2 pointer, Vec2 windowSize, Vec2 outputSize);

/// The same mapping for a pointer that must land somewhere (a drag that left the view): the
/// result is clamped to the canvas.
Vec2 pointerToCanvasClamped(Vec2 pointer, Vec2 windowSize, Vec2 outputSize);

}  // namespace cc
