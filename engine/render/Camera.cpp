#include "engine/render/Camera.h"

#include "engine/scene/Engine.h"

namespace cc {

Camera* Camera::main(const Engine& engine) {
    for (Camera* c : engine.findAll<Camera>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::drawnHalfHeight() const {
    float zoom = 1;
    for (const Effect& e : effects_) zoom *= e.zoom;
    float size = viewSize / (zoom > 1e-3f ? zoom : 1e-3f);
    return size > 1e-4f ? size : 1e-4f;
}

Vec2 Camera::drawnCentre() const {
    Vec2 centre = transform().position();
    for (const Effect& e : effects_) centre = centre + e.shift;
    return centre;
}

Affine2 Camera::worldToCanvasMap() const {
    float ppu = kCanvasHeight / (2.0f * drawnHalfHeight());
    // Canvas y runs down, world y up; the camera's own rotation turns the view.
    Affine2 toCanvas{ppu, 0, 0, -ppu, kCanvasWidth / 2, kCanvasHeight / 2};
    Affine2 view = Affine2::rotationDeg(-transform().rotation()) * Affine2::translation(-drawnCentre());
    return toCanvas * view;
}

Vec2 Camera::worldToCanvas(Vec2 world) const { return worldToCanvasMap().apply(world); }
Vec2 Camera::canvasToWorld(Vec2 canvas) const { return worldToCanvasMap().inverse().apply(canvas); }

Affine2 Camera::worldToPixels(const Letterbox& view) const {
    float s = view.scale();
    return Affine2{s, 0, 0, s, float(view.x), float(view.y)} * worldToCanvasMap();
}

}  // namespace cc
