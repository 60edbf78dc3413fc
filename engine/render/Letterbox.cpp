/*
 * Fits the 16:9 view into an output of another shape and maps pointer positions back onto the
 * canvas. Both pointer functions compute the box afresh and share one unclamped mapping, differing
 * only in how they treat a point outside the canvas.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace cc {

Letterbox fitLetterbox(int outputWidth, int outputHeight) {
    Letterbox box;
    // The default box is 1280 wide, so scale() stays above 0 for the divisions below.
    if (outputWidth <= 0 || outputHeight <= 0) return box;
    // Compare W·9 with H·16 in integers so an exact 16:9 output never gets a one-pixel bar.
    if (int64_t(outputWidth) * 9 <= int64_t(outputHeight) * 16) {
        // A 1000x1000 output has 9000 <= 16000, so width is 1000, height rounds 562.5 to 563 and y
        // is 437 / 2 = 218.
        box.width = outputWidth;
        box.height = std::max(1, int(std::lround(double(outputWidth) * 9.0 / 16.0)));
    } else {
        box.height = outputHeight;
        box.width = std::max(1, int(std::lround(double(outputHeight) * 16.0 / 9.0)));
    }
    box.x = (outputWidth - box.width) / 2;
    box.y = (outputHeight - box.height) / 2;
    return box;
}

namespace {

Vec2 toCanvasUnclamped(Vec2 pointer, Vec2 windowSize, Vec2 outputSize, const Letterbox& box) {
    float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1.0f;
    float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1.0f;
    Vec2 pixel{pointer.x * sx, pointer.y * sy};
    return {(pixel.x - float(box.x)) / box.scale(), (pixel.y - float(box.y)) / box.scale()};
}

}  // namespace

std::optional<Vec2> pointerToCanvas(Vec2 pointer, Vec2 windowSize, Vec2 outputSize) {
    Letterbox box = fitLetterbox(int(outputSize.x), int(outputSize.y));
    Vec2 c = toCanvasUnclamped(pointer, windowSize, outputSize, box);
    // The right and bottom edges lie outside here, while the clamped version can return exactly
    // 1280 or 720.
    if (c.x < 0 || c.y < 0 || c.x >= kCanvasWidth || c.y >= kCanvasHeight) return std::nullopt;
    return c;
}

Vec2 pointerToCanvasClamped(Vec2 pointer, Vec2 windowSize, Vec2 outputSize) {
    Letterbox box = fitLetterbox(int(outputSize.x), int(outputSize.y));
    Vec2 c = toCanvasUnclamped(pointer, windowSize, outputSize, box);
    return {std::clamp(c.x, 0.0f, kCanvasWidth), std::clamp(c.y, 0.0f, kCanvasHeight)};
}

}  // namespace cc
