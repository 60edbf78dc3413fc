#pragma once
#include <string>
#include <vector>

#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/effects/DrawnBounds.h"
#include "game/effects/GroundColumns.h"

/// Frames the figure, on the camera object beside the follow camera. After the follow camera has
/// moved, this widens and shifts the view (through the camera's framing term) so that:
/// - the figure, and its vehicle while it rides, stays inside the safe area: the part of the
///   canvas no HUD element covers in flight (`safeTopLeft`..`safeBottomRight`, canvas pixels from
///   the top-left) or while any of the launch's HUD (`launchHud`: the launch controls, the mission
///   banner) is up (`launchSafeTopLeft`..`launchSafeBottomRight`), with `leadTime` seconds of its
///   motion ahead of it in view as well;
/// - a strip of ground (`groundShown`) stays at the bottom of the view while the figure flies, the
///   view widening up to `maxZoomOut` of its size to keep both in; no more than `dirtShown` of the
///   ground's depth is in view;
/// - once the ground (with the figure's climb ahead of it) no longer fits, the view follows the
///   figure at `followZoomOut`, closer than the widest so the figure reads well, and the ground
///   marker at the bottom edge tells how many metres below the ground is.
/// The widening takes `catchUp` seconds and the settling back `smoothness` seconds of game time (of
/// real time while the follow camera runs on it, as in a replay);
/// the safe area holds on every frame all the same. It lets go while the follow camera is off and
/// no round is under way (the course overview has the camera then).
class FlightFraming : public cc::Behaviour {
public:
    std::string groundLayer = "GROUND";
    float groundShown = 0.6f;     // world units of ground below its surface kept in view
    float dirtShown = 2.4f;       // at most this much
    float maxZoomOut = 0.55f;     // the view widens to at most viewSize / maxZoomOut
    float followZoomOut = 0.85f;  // the view's width while it follows a figure too high for the ground
    float smoothness = 0.4f;      // seconds of game time to settle back
    float catchUp = 0.2f;         // seconds of game time to widen when the figure rises
    cc::Vec2 safeTopLeft{16, 136};
    cc::Vec2 safeBottomRight{1060, 596};
    cc::Vec2 launchSafeTopLeft{360, 212};
    cc::Vec2 launchSafeBottomRight{1060, 596};
    float leadTime = 0.35f;                          // seconds of the figure's motion kept in view ahead of it
    float shakeRoom = 0.3f;                          // world units around the figure left for the camera shake
    float vehicleReach = 3;                          // vehicle parts farther than this from its body have broken off
    std::vector<cc::Ref<cc::GameObject>> launchHud;  // the HUD shown around the launch
    cc::Ref<cc::GameObject> groundMarker;            // shown while the ground is below the view
    cc::Ref<cc::Text> groundMarkerText;

    /// The box the framing keeps in the safe area this frame: the figure and the vehicle it rides.
    WorldBox framedBox() const;

    static void describe(cc::TypeInfo<FlightFraming>& t);

protected:
    void start() override;
    void lateUpdate() override;

private:
    struct View {
        float halfHeight;
        cc::Vec2 centre;
    };
    cc::GameObject* figure() const;
    bool launchHudShown() const;
    /// The least half height (as drawn) whose safe area holds `box`.
    float halfHeightHolding(const WorldBox& box) const;
    /// The view that keeps `box` (with its lead) in the safe area, nearest to `wanted`.
    View keepInSafeArea(View wanted, const WorldBox& box, float otherZoom) const;
    void showGroundMarker(std::optional<float> metres);

    cc::Ref<cc::Camera> camera_;
    cc::Ref<cc::FollowCamera> follow_;
    GroundColumns ground_;
    bool wasPlaying_ = false;
    int shownMetres_ = -1;  // what the ground marker says, -1 while it is hidden
    float zoom_ = 1;
    cc::Vec2 shift_;
};
