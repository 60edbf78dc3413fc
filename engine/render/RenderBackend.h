#pragma once
// Where a frame's drawing goes: an SDL renderer on a window, or nothing at all (headless).
#include "engine/render/DrawList.h"

namespace cc {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Drawable width and height in pixels (on a high-DPI screen, more than the window's size).
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    /// False when nothing would be shown; painters then skip building the frame at all.
    virtual bool draws() const = 0;
    /// Clears the target to black and draws the frame into it; the window shows it when presented.
    virtual void submit(const DrawList& frame) = 0;
};

/// The headless backend: a fixed-size output that is never drawn. Everything that only keeps
/// state (UI positions, fill amounts, texts, button states) works the same as with a window.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}
    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    bool draws() const override { return false; }
    void submit(const DrawList&) override {}
    void resize(int width, int height) { width_ = width, height_ = height; }

private:
    int width_, height_;
};

}  // namespace cc
