#pragma once
#include <string>

#include "engine/camera/FollowCamera.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Keeps the ground in the picture, on the camera object beside the follow camera. The follow
/// camera centres on the figure; after it has moved, this looks at the ground under the figure
/// and widens and shifts the view (through the camera's framing term) so that:
/// - a strip of ground (`groundShown`) stays at the bottom of the view while the figure flies,
///   the view widening up to `maxZoomOut` of its size to keep both in, and beyond that the
///   figure rising into the headroom, up to `leastHeadroom` from the top edge, and moving
///   towards the left side (`highLeft`) as it climbs, clear of the top bar's middle;
/// - no more than `dirtShown` of the ground's depth is in view, so a resting figure sits well
///   above the bottom edge instead of among the dirt and the launch controls.
/// The framing widens within `catchUp` and settles back over `smoothness` seconds of game time; it lets go while the
/// follow camera is off and no round is under way (the course overview has the camera then).
class FlightFraming : public cc::Behaviour {
public:
    std::string groundLayer = "GROUND";
    float groundShown = 0.6f;   // world units of ground below its surface kept in view
    float dirtShown = 2.4f;     // at most this much
    float headroom = 0.33f;     // share of the view's height kept above the figure, clear of the top bar
    float leastHeadroom = 0.1f; // at the widest view the figure may climb this close to the top edge
    float highLeft = 0.2f;      // share of the view's width left of a figure high in the headroom
    float maxZoomOut = 0.55f;   // the view widens to at most viewSize / maxZoomOut
    float smoothness = 0.4f;    // seconds of game time to settle back
    float catchUp = 0.06f;      // seconds of game time to widen when the figure rises

    static void describe(cc::TypeInfo<FlightFraming>& t);

protected:
    void start() override;
    void lateUpdate() override;

private:
    // Found once: the framing looks for the ground every frame of a flight.
    cc::Ref<cc::Camera> camera_;
    cc::Ref<cc::FollowCamera> follow_;
    cc::LayerMask groundMask_ = 0;
    float zoom_ = 1;
    cc::Vec2 shift_;
};
