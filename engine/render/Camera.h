#pragma once
// The orthographic camera of the world view. Its object's position is the centre of the view;
// `viewSize` is half the visible height in world units (the width follows from the 16:9 view).
// The first active, enabled camera in scene order is the one that draws.
//
// Camera effects (framing, a zoom cue, a shake) draw the view closer or shifted without touching
// the position or `viewSize` that the follow camera and the course overview own: each effect keeps
// its own term, and the view is drawn with the product of their zooms and the sum of their shifts.
#include <array>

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

    enum EffectSlot { kFramingEffect, kCueEffect, kShakeEffect, kEffectSlots };
    struct Effect {
        float zoom = 1;  // above 1 draws closer
        Vec2 shift;      // world units the view's centre moves
    };
    /// Sets one effect's term; an effect that stops sets {1, (0, 0)} again.
    void setEffect(EffectSlot slot, Effect effect) { effects_[slot] = effect; }
    const Effect& effect(EffectSlot slot) const { return effects_[slot]; }
    /// Half the visible height as drawn: `viewSize` over the effects' zoom.
    float drawnHalfHeight() const;
    /// The centre of the view as drawn: the position plus the effects' shifts.
    Vec2 drawnCentre() const;
    /// Draws the view from this centre at this half height whatever the position, size and effects
    /// say (a replay showing the view the player had), until unpinned.
    void pinView(Vec2 centre, float halfHeight) {
        pinned_ = true;
        pinnedCentre_ = centre;
        pinnedHalfHeight_ = halfHeight;
    }
    void unpinView() { pinned_ = false; }
    bool viewPinned() const { return pinned_; }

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

    std::array<Effect, kEffectSlots> effects_{};
    bool pinned_ = false;
    Vec2 pinnedCentre_;
    float pinnedHalfHeight_ = 1;
};

}  // namespace cc
