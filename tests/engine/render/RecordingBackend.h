#pragma once
// A backend that keeps a copy of the last frame it was given, so tests can check what would
// have been drawn without a window.
#include "engine/render/RenderBackend.h"

namespace cc::test {

class RecordingBackend : public RenderBackend {
public:
    RecordingBackend(int w = 1280, int h = 720) : w_(w), h_(h) {}
    int outputWidth() const override { return w_; }
    int outputHeight() const override { return h_; }
    bool draws() const override { return true; }
    void submit(const DrawList& frame) override { last = frame; }
    DrawList last;

private:
    int w_, h_;
};

/// The pixel bounds of all vertices of fills drawn in exactly `color` (8-bit compare).
inline bool boundsOfColor(const DrawList& list, Color color, PixelRect& out) {
    auto byte = [](float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); };
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool any = false;
    for (const DrawVertex& v : list.vertices()) {
        if (v.r != byte(color.r) || v.g != byte(color.g) || v.b != byte(color.b) || v.a != byte(color.a)) continue;
        any = true;
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

}  // namespace cc::test
