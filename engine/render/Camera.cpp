#include "engine/render/Camera.h"

#include "engine/scene/Engine.h"

namespace cc {

Camera* Camera::main(const Engine& engine) {
    static std::vector<Camera*> cameras;  // asked every frame: the list keeps its memory
    cameras.clear();
    engine.collectAll(cameras);
    for (Camera* c : cameras)
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Affine2 Camera::worldToCanvasMap() const {
    float size = viewSize > 1e-4f ? viewSize : 1e-4f;
    float ppu = kCanvasHeight / (2.0f * size);
    // Canvas y runs down, world y up; the camera's own rotation turns the view.
    Affine2 toCanvas{ppu, 0, 0, -ppu, kCanvasWidth / 2, kCanvasHeight / 2};
    Affine2 view = Affine2::rotationDeg(-transform().rotation()) * Affine2::translation(-transform().position());
    return toCanvas * view;
}

Vec2 Camera::worldToCanvas(Vec2 world) const { return worldToCanvasMap().apply(world); }
Vec2 Camera::canvasToWorld(Vec2 canvas) const { return worldToCanvasMap().inverse().apply(canvas); }

Affine2 Camera::worldToPixels(const Letterbox& view) const {
    float s = view.scale();
    return Affine2{s, 0, 0, s, float(view.x), float(view.y)} * worldToCanvasMap();
}

}  // namespace cc
