/*
 * Chooses the camera that draws and turns its position, rotation, size and effects into maps
 * between world, canvas and window pixels. Cameras enter a shared list when enabled and leave it
 * when disabled, and main() looks through that list only. The maps are worked out afresh on each
 * call from the drawn centre and half height, where a pinned view takes the place of position,
 * size and effects.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Engine.h"

namespace cc {

namespace {

std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

/// The path of sibling positions from the root, for comparing scene order; false if too deep.
size_t scenePath(const GameObject& o, int* path, size_t capacity) {
    size_t n = 0;
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (n == capacity) return 0;
        path[n++] = p->siblingIndex();
    }
    std::reverse(path, path + n);
    return n;
}

bool comesFirst(const GameObject& a, const GameObject& b) {
    constexpr size_t kDepth = 64;
    int pa[kDepth], pb[kDepth];
    size_t na = scenePath(a, pa, kDepth), nb = scenePath(b, pb, kDepth);
    // A prefix sorts first, so a parent precedes its children: {0, 2} comes before {0, 2, 1}, and
    // that before {0, 3}.
    return std::lexicographical_compare(pa, pa + na, pb, pb + nb);
}

}  // namespace

Camera* Camera::main(const Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : enabledCameras()) {
        // The list is shared by every engine in the process.
        if (&c->engine() != &engine || !c->isActiveAndEnabled()) continue;
        if (!first || comesFirst(c->gameObject(), first->gameObject())) first = c;
    }
    return first;
}

void Camera::onEnable() { enabledCameras().push_back(this); }

void Camera::onDisable() { std::erase(enabledCameras(), this); }

float Camera::drawnHalfHeight() const {
    if (pinned_) return pinnedHalfHeight_ > 1e-4f ? pinnedHalfHeight_ : 1e-4f;
    float zoom = 1;
    for (const Effect& e : effects_) zoom *= e.zoom;
    // A viewSize of 5 with zooms 1.25 and 2 draws a half height of 2. The floors keep this
    // division and the one in worldToCanvasMap finite.
    float size = viewSize / (zoom > 1e-3f ? zoom : 1e-3f);
    return size > 1e-4f ? size : 1e-4f;
}

Vec2 Camera::drawnCentre() const {
    if (pinned_) return pinnedCentre_;
    Vec2 centre = transform().position();
    for (const Effect& e : effects_) centre = centre + e.shift;
    return centre;
}

Affine2 Camera::worldToCanvasMap() const {
    float ppu = kCanvasHeight / (2.0f * drawnHalfHeight());
    // Canvas y runs down, world y up; the camera's own rotation turns the view.
    Affine2 toCanvas{ppu, 0, 0, -ppu, kCanvasWidth / 2, kCanvasHeight / 2};
    // The centre moves to the origin before the turn, so the view rotates about its own centre.
    // Pinning does not replace the rotation.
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
