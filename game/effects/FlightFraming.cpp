#include "game/effects/FlightFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/PresentationOrder.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnPose.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "game/core/BadLogic.h"

namespace {

constexpr float kGroundSearch = 200;  // how far below the figure the ground is looked for

struct Framing {
    float zoom = 1;
    float shiftY = 0;
};

/// The framing that puts the ground at `groundY` and the figure at `figureY` in a view centred at
/// `centreY` that is `halfHeight` tall (half), following the class's rules.
Framing frame(const FlightFraming& f, float centreY, float halfHeight, float figureY, float groundY) {
    const float below = 1 - f.headroom;  // the share of the view from its bottom up to the figure
    float wanted = (figureY - (groundY - f.groundShown)) / (2 * below);
    float half = std::clamp(wanted, halfHeight, halfHeight / f.maxZoomOut);
    float y = centreY;
    y = std::min(y, groundY - f.groundShown + half);  // the ground's strip at the bottom
    y = std::max(y, groundY - f.dirtShown + half);    // not too much dirt
    // Once the view is as wide as it goes, the figure climbs into the headroom; past the least
    // headroom the figure comes before the ground.
    y = std::max(y, figureY - half * (1 - 2 * f.leastHeadroom));
    return {halfHeight / half, y - centreY};
}

}  // namespace

void FlightFraming::describe(cc::TypeInfo<FlightFraming>& t) {
    t.field("groundLayer", &FlightFraming::groundLayer)
        .field("groundShown", &FlightFraming::groundShown)
        .field("dirtShown", &FlightFraming::dirtShown)
        .field("headroom", &FlightFraming::headroom)
        .field("leastHeadroom", &FlightFraming::leastHeadroom)
        .field("maxZoomOut", &FlightFraming::maxZoomOut)
        .field("smoothness", &FlightFraming::smoothness)
        .field("catchUp", &FlightFraming::catchUp)
        .executionOrder(cc::kPresentationOrder + 1);  // after the follow camera has moved
}

void FlightFraming::lateUpdate() {
    cc::Camera* camera = gameObject().getBehaviour<cc::Camera>();
    cc::FollowCamera* follow = gameObject().getBehaviour<cc::FollowCamera>();
    if (!camera || !follow) return;

    Framing want;
    const bool framing = follow->enabled() || BadLogic::playing;
    cc::GameObject* figure = nullptr;
    for (const cc::CameraTarget& t : follow->cameraTargets())
        if ((figure = t.target.get())) break;
    if (framing && figure) {
        cc::Vec2 at = cc::drawnWorldTransform(*figure).apply({0, 0});
        auto ground = cc::Physics::raycast(at, {0, -1}, kGroundSearch, cc::Layers::maskOf({groundLayer.c_str()}));
        if (ground) want = frame(*this, transform().position().y, camera->viewSize, at.y, ground->point.y);
    }

    const float dt = engine().time().deltaTime;
    auto ease = [dt](float seconds) { return seconds > 0 ? 1 - std::exp(-dt / seconds) : 1.0f; };
    const bool widening = want.zoom < zoom_ || want.shiftY > shiftY_;
    const float k = ease(widening ? catchUp : smoothness);
    zoom_ += (want.zoom - zoom_) * k;
    shiftY_ += (want.shiftY - shiftY_) * k;
    camera->setEffect(cc::Camera::kFramingEffect, {zoom_, {0, shiftY_}});
}
