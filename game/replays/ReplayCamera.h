#pragma once
// The replay viewer's camera: the scene's main camera drawing the view the round drew (or, for a
// record without one, following the figure as in play, in real time, since the viewer holds the
// round's time still), or free: dragged to pan and zoomed with the wheel around the pointer, until
// it is sent back to following.
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"

namespace cc {
class Engine;
}

class ReplayCamera {
public:
    /// Each wheel notch draws the view this much closer; it goes at most kMostZoom times closer or
    /// farther than the view it follows with.
    static constexpr float kZoomPerNotch = 1.2f;
    static constexpr float kMostZoom = 4.0f;

    /// Takes the scene's main camera (and the follow camera beside it), following, even when the
    /// round's end had stopped it.
    void take(cc::Engine& engine);
    /// Gives the follow camera back its own clock and the camera its place and size: stopped or
    /// following as it was.
    void giveBack();
    bool free() const { return free_; }

    /// Moves the view so that the world point under canvas point `from` comes under `to`.
    void pan(cc::Vec2 from, cc::Vec2 to);
    /// Draws the view closer (positive notches) or farther, keeping the world point under
    /// `around` where it is.
    void zoom(float notches, cc::Vec2 around);
    /// Back to following the figure at the view's size before it went free.
    void follow();

private:
    void letGo();
    void moveBy(cc::Vec2 world);

    cc::Ref<cc::Camera> camera_;
    cc::Ref<cc::FollowCamera> follow_;
    float followViewSize_ = 0;
    cc::Vec2 positionBefore_;
    bool enabledBefore_ = false;
    bool unscaledBefore_ = false;
    bool free_ = false;
};
