/*
 * Replays a draw list in order on an SDL renderer. Meshes are index ranges over one shared vertex
 * array, labels go to the text renderer, and a clip item holds for the items after it until the
 * next one. Each frame starts black and unclipped; presenting it is left to the caller.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

#include "engine/render/sdl/SdlTextRenderer.h"

namespace cc {

// submit reinterprets the vertex array as SDL's own type, so a change to either layout must stop
// the build here rather than garble the drawing.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), text_(std::make_unique<SdlTextRenderer>(renderer, fontPath)) {}

SdlRenderBackend::~SdlRenderBackend() = default;

int SdlRenderBackend::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderBackend::submit(const DrawList& frame) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(frame.vertices().data());
    int vertexCount = int(frame.vertices().size());
    for (const DrawList::Item& item : frame.items()) {
        switch (item.kind) {
        case DrawList::Kind::Mesh:
            if (item.indexCount == 0) break;
            // An opaque fill covers what is under it whatever the blending; unblended, the GL
            // driver writes its pixels without reading the ones under them.
            SDL_SetRenderDrawBlendMode(renderer_, item.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // Indices count from the start of the whole vertex array, so every mesh passes all
            // vertices and moves only the index pointer.
            SDL_RenderGeometry(renderer_, nullptr, vertices, vertexCount, frame.indices().data() + item.firstIndex,
                               int(item.indexCount));
            break;
        // Labels blend by their textures' own mode, so the mode left by the last mesh does not
        // touch them.
        case DrawList::Kind::Text: text_->draw(frame.texts()[item.text]); break;
        case DrawList::Kind::Clip:
            if (item.clip) {
                SDL_Rect r{int(std::floor(item.clip->x)), int(std::floor(item.clip->y)), int(std::ceil(item.clip->w)),
                           int(std::ceil(item.clip->h))};
                SDL_RenderSetClipRect(renderer_, &r);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            break;
        }
    }
    // The clip rectangle is renderer state that would otherwise outlast the frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_->endFrame();
}

}  // namespace cc
