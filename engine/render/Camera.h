#pragma once
// The orthographic camera of the world view. Its object's position is the centre of the view;
// `viewSize` is half the visible height in world units (the width follows from the 16:9 view).
// The first active, enabled camera in scene order is the one that draws.
#include "engine/render/Affine2.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class Camera : public Behaviour {
public:
    float viewSize = 5.0f;
    Color backgroundColor = Color::rgba8(48, 110, 160);

    /// The camera that draws the world, or nullptr when the scene has none.
    static Camera* main(const Engine& engine);

    float aspect() const { return kCanvasWidth / kCanvasHeight; }
    /// Half the visible width in world units.
    float halfWidth() const { return viewSize * aspect(); }
    /// World point → canvas point (1280x720 reference pixels, origin top-left, as the pointer).
    Vec2 worldToCanvas(Vec2 world) const;
    Vec2 canvasToWorld(Vec2 canvas) const;
    /// World → window pixels inside the given view.
    Affine2 worldToPixels(const Letterbox& view) const;

    static void describe(TypeInfo<Camera>& t) {
        t.field("viewSize", &Camera::viewSize).field("backgroundColor", &Camera::backgroundColor);
    }

protected:
    // Enabled cameras are listed as they come and go, so finding the main one is not a search of
    // the whole scene (backgrounds ask for it every step).
    void onEnable() override;
    void onDisable() override;

private:
    Affine2 worldToCanvasMap() const;
};

}  // namespace cc
