#pragma once
// Draws frames with an SDL renderer: every run of fills as one SDL_RenderGeometry call, labels
// through SDL2_ttf, clips as the renderer's clip rectangle.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;

namespace cc {

class SdlTextRenderer;

class SdlRenderBackend : public RenderBackend {
public:
    /// The renderer stays owned by the window; `fontPath` as for SdlTextRenderer.
    SdlRenderBackend(SDL_Renderer* renderer, const std::string& fontPath);
    ~SdlRenderBackend() override;

    int outputWidth() const override;
    int outputHeight() const override;
    bool draws() const override { return true; }
    void submit(const DrawList& frame) override;

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlTextRenderer> text_;
};

}  // namespace cc
