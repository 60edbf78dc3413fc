#pragma once
// A window that is never shown: the game's SDL render backend drawing with SDL's software renderer
// into a picture in memory of a fixed size. It needs no display (SDL video is never started), so a
// headless run can draw real frames (clips of replays); frames are read from it, not from a screen.
// Frames can be left undrawn, so the game moves on between the frames that are kept.
#include <string>
#include <vector>

#include "engine/platform/Window.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace cc {

class OffscreenWindow : public Window {
public:
    /// Throws std::runtime_error with SDL's reason when the picture or its renderer cannot be made.
    OffscreenWindow(int width, int height);
    ~OffscreenWindow() override;
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    /// The frame drawn last, as rows of opaque RGBA bytes from the top (width * height * 4).
    const std::vector<uint8_t>& pixels();
    /// While off, its render backend draws nothing and the engine's frames only move the game on.
    void setDrawing(bool on) { drawing_ = on; }

    bool pollEvents(Input&) override { return false; }
    void waitForEvent(int) override {}
    void present() override {}
    void screenshot(const std::string& path) override;
    std::unique_ptr<RenderBackend> createRenderBackend(const std::string& fontPath) override;

    void setFullscreen(bool) override {}
    bool fullscreen() const override { return false; }
    void setSize(int, int) override {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    std::vector<ScreenRect> usableDisplayAreas() override { return {{0, 0, width_, height_}}; }
    WindowPlacement placement() const override { return {{0, 0, width_, height_}, false}; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<uint8_t> pixels_;
    bool drawing_ = true;
};

}  // namespace cc
