#include "game/effects/FlightFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/DrawnPose.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/PresentationOrder.h"
#include "game/core/BadLogic.h"

namespace {

constexpr float kGroundSearch = 200;  // how far below the figure the ground is looked for
constexpr float kClimbToLeft = 0.05f; // share of the view's height over which a climbing figure moves left

struct Framing {
    float zoom = 1;
    cc::Vec2 shift;
};

/// The framing that puts the ground at `groundY` and the figure at `figure` in a view centred at
/// `centre` that is `halfHeight` tall (half) and `aspect` times as wide, following the class's
/// rules.
Framing frame(const FlightFraming& f, cc::Vec2 centre, float halfHeight, float aspect, cc::Vec2 figure, float groundY) {
    const float below = 1 - f.headroom;  // the share of the view from its bottom up to the figure
    float wanted = (figure.y - (groundY - f.groundShown)) / (2 * below);
    float half = std::clamp(wanted, halfHeight, halfHeight / f.maxZoomOut);
    float y = centre.y;
    y = std::min(y, groundY - f.groundShown + half);  // the ground's strip at the bottom
    y = std::max(y, groundY - f.dirtShown + half);    // not too much dirt
    // Once the view is as wide as it goes, the figure climbs into the headroom; past the least
    // headroom the figure comes before the ground.
    y = std::max(y, figure.y - half * (1 - 2 * f.leastHeadroom));

    // A figure that climbs into the headroom moves to the view's left side, clear of the top
    // bar's middle, within the first twentieth of the view's height it climbs.
    float x = centre.x;
    const float up = (figure.y - (y - half)) / (2 * half);
    if (up > below) {
        const float climbed = std::min(1.0f, (up - below) / kClimbToLeft);
        const float leftX = figure.x + half * aspect * (1 - 2 * f.highLeft);
        x = std::max(x, centre.x + (leftX - centre.x) * climbed);
    }
    return {halfHeight / half, {x - centre.x, y - centre.y}};
}

}  // namespace

void FlightFraming::describe(cc::TypeInfo<FlightFraming>& t) {
    t.field("groundLayer", &FlightFraming::groundLayer)
        .field("groundShown", &FlightFraming::groundShown)
        .field("dirtShown", &FlightFraming::dirtShown)
        .field("headroom", &FlightFraming::headroom)
        .field("leastHeadroom", &FlightFraming::leastHeadroom)
        .field("highLeft", &FlightFraming::highLeft)
        .field("maxZoomOut", &FlightFraming::maxZoomOut)
        .field("smoothness", &FlightFraming::smoothness)
        .field("catchUp", &FlightFraming::catchUp)
        .executionOrder(cc::kPresentationOrder + 1);  // after the follow camera has moved
}

void FlightFraming::start() {
    camera_ = gameObject().getBehaviour<cc::Camera>();
    follow_ = gameObject().getBehaviour<cc::FollowCamera>();
    groundMask_ = cc::Layers::maskOf({groundLayer.c_str()});
}

void FlightFraming::lateUpdate() {
    cc::Camera* camera = camera_.get();
    cc::FollowCamera* follow = follow_.get();
    if (!camera || !follow) return;

    Framing want;
    const bool framing = follow->enabled() || BadLogic::playing;
    cc::GameObject* figure = nullptr;
    for (const cc::CameraTarget& t : follow->cameraTargets())
        if ((figure = t.target.get())) break;
    if (framing && figure) {
        cc::Vec2 at = cc::drawnWorldTransform(*figure).apply({0, 0});
        auto ground = cc::Physics::raycast(at, {0, -1}, kGroundSearch, groundMask_);
        if (ground) want = frame(*this, transform().position(), camera->viewSize, camera->aspect(), at, ground->point.y);
    }

    const float dt = engine().time().deltaTime;
    auto ease = [dt](float seconds) { return seconds > 0 ? 1 - std::exp(-dt / seconds) : 1.0f; };
    const bool widening = want.zoom < zoom_ || want.shift.y > shift_.y || want.shift.x > shift_.x;
    const float k = ease(widening ? catchUp : smoothness);
    zoom_ += (want.zoom - zoom_) * k;
    shift_ = shift_ + (want.shift - shift_) * k;
    camera->setEffect(cc::Camera::kFramingEffect, {zoom_, shift_});
}
