/*
 * Draws frames into a surface in memory through SDL's software renderer. The window owns both; the
 * backend it creates borrows the renderer, and the pixel reader copies the surface out as tightly
 * packed opaque bytes, which a screenshot passes on to the PNG writer.
 */
#include "engine/platform/sdl/OffscreenWindow.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

#include "engine/platform/sdl/PngImage.h"
#include "engine/render/sdl/FontLocator.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene/Log.h"

namespace cc {

namespace {

std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

/// The SDL backend, drawing only while its window says so.
class OffscreenRenderBackend : public SdlRenderBackend {
public:
    OffscreenRenderBackend(SDL_Renderer* renderer, const std::string& font, const bool& drawing)
        : SdlRenderBackend(renderer, font), drawing_(drawing) {}
    bool draws() const override { return drawing_; }

private:
    // Refers to the window's own flag, so switching it reaches a backend already made; the window
    // must outlive that backend.
    const bool& drawing_;
};

}  // namespace

OffscreenWindow::OffscreenWindow(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw sdlError("an off-screen picture of " + std::to_string(width) + "x" + std::to_string(height));
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when the constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw sdlError("the software renderer");
    }
}

OffscreenWindow::~OffscreenWindow() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

const std::vector<uint8_t>& OffscreenWindow::pixels() {
    const size_t row = size_t(width_) * 4;
    pixels_.resize(row * size_t(height_));
    SDL_LockSurface(surface_);
    // Rows are copied one at a time because SDL may pad them: the pitch can be larger than width *
    // 4.
    for (int y = 0; y < height_; ++y)
        std::memcpy(pixels_.data() + size_t(y) * row,
                    static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch, row);
    SDL_UnlockSurface(surface_);
    // Alpha is the fourth byte of a pixel: indexes 3, 7, 11 and so on.
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    return pixels_;
}

void OffscreenWindow::screenshot(const std::string& path) {
    const std::vector<uint8_t>& bytes = pixels();
    RgbaImage img;
    img.width = width_;
    img.height = height_;
    // One Rgba8 is four bytes, so this holds exactly the bytes copied below.
    img.pixels.resize(size_t(width_) * size_t(height_));
    std::memcpy(img.pixels.data(), bytes.data(), bytes.size());
    writePng(path, img);
}

std::unique_ptr<RenderBackend> OffscreenWindow::createRenderBackend(const std::string& fontPath) {
    std::string font = locateCjkFont(fontPath);
    if (font.empty())
        logError("no Chinese font found (install fonts-wqy-microhei or set CRASHCOURSE_FONT): labels are not drawn");
    return std::make_unique<OffscreenRenderBackend>(renderer_, font, drawing_);
}

}  // namespace cc
