#include "game/effects/FlightFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DrawnPose.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/PresentationOrder.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace {

/// The range of view centres (on one axis) that keeps [low, high] between the safe area's edges,
/// which lie at the shares `from` and `to` of a view `half` wide either way of its centre. A span
/// wider than the safe area is centred in it.
std::pair<float, float> centresKeeping(float low, float high, float half, float from, float to) {
    const float least = high + half - 2 * half * to;
    const float most = low + half - 2 * half * from;
    if (least > most) return {(least + most) / 2, (least + most) / 2};
    return {least, most};
}

/// The lead along one axis, no longer than the room the box leaves in a safe span `room` long.
float cappedLead(float lead, float boxSize, float room) {
    const float most = std::max(0.0f, room - boxSize);
    return std::clamp(lead, -most, most);
}

/// The product of the zooms of the camera's other effect terms (the slow-motion cue, the shake).
float otherZoom(const cc::Camera& camera) {
    return camera.effect(cc::Camera::kCueEffect).zoom * camera.effect(cc::Camera::kShakeEffect).zoom;
}

cc::Vec2 velocityOf(const cc::GameObject& figure) {
    const cc::Rigidbody* body = figure.getBehaviour<cc::Rigidbody>();
    return body ? body->velocity() : cc::Vec2{};
}

}  // namespace

void FlightFraming::describe(cc::TypeInfo<FlightFraming>& t) {
    t.field("groundLayer", &FlightFraming::groundLayer)
        .field("groundShown", &FlightFraming::groundShown)
        .field("dirtShown", &FlightFraming::dirtShown)
        .field("maxZoomOut", &FlightFraming::maxZoomOut)
        .field("followZoomOut", &FlightFraming::followZoomOut)
        .field("smoothness", &FlightFraming::smoothness)
        .field("catchUp", &FlightFraming::catchUp)
        .field("safeTopLeft", &FlightFraming::safeTopLeft)
        .field("safeBottomRight", &FlightFraming::safeBottomRight)
        .field("launchSafeTopLeft", &FlightFraming::launchSafeTopLeft)
        .field("launchSafeBottomRight", &FlightFraming::launchSafeBottomRight)
        .field("leadTime", &FlightFraming::leadTime)
        .field("shakeRoom", &FlightFraming::shakeRoom)
        .field("vehicleReach", &FlightFraming::vehicleReach)
        .field("launchHud", &FlightFraming::launchHud)
        .field("groundMarker", &FlightFraming::groundMarker)
        .field("groundMarkerText", &FlightFraming::groundMarkerText)
        .executionOrder(cc::kPresentationOrder + 1);  // after the follow camera has moved
}

void FlightFraming::start() {
    camera_ = gameObject().getBehaviour<cc::Camera>();
    follow_ = gameObject().getBehaviour<cc::FollowCamera>();
    ground_.setMask(cc::Layers::maskOf({groundLayer.c_str()}));
    showGroundMarker(std::nullopt);
}

bool FlightFraming::launchHudShown() const {
    for (const cc::Ref<cc::GameObject>& shown : launchHud)
        if (shown && shown->activeInHierarchy()) return true;
    return false;
}

float FlightFraming::halfHeightHolding(const WorldBox& box) const {
    const bool launch = launchHudShown();
    const cc::Vec2 span =
        (launch ? launchSafeBottomRight : safeBottomRight) - (launch ? launchSafeTopLeft : safeTopLeft);
    const cc::Vec2 size = box.size();
    const float byHeight = size.y * cc::kCanvasHeight / span.y / 2;
    const float byWidth = size.x * cc::kCanvasWidth / span.x / 2 / camera_->aspect();
    return std::max(byHeight, byWidth);
}

cc::GameObject* FlightFraming::figure() const {
    const cc::FollowCamera* follow = follow_.get();
    if (!follow) return nullptr;
    for (const cc::CameraTarget& t : follow->cameraTargets())
        if (cc::GameObject* target = t.target.get()) return target;
    return nullptr;
}

WorldBox FlightFraming::framedBox() const {
    WorldBox box;
    const cc::GameObject* target = figure();
    if (!target) return box;
    box = drawnBounds(*target);
    withManager(PlayerControlManager::Instance, [&](PlayerControlManager& control) {
        const VehiclesMovement* vehicle = control.vehiclesMovement.get();
        if (vehicle && !vehicle->playerExit) box.add(drawnBounds(vehicle->gameObject(), vehicleReach));
    });
    if (box.empty()) box.add(cc::drawnWorldTransform(*target).apply({0, 0}));
    return box;
}

FlightFraming::View FlightFraming::keepInSafeArea(View wanted, const WorldBox& box, float zoomOfOthers) const {
    const bool launch = launchHudShown();
    const cc::Vec2 topLeft = launch ? launchSafeTopLeft : safeTopLeft;
    const cc::Vec2 bottomRight = launch ? launchSafeBottomRight : safeBottomRight;
    const float left = topLeft.x / cc::kCanvasWidth, right = bottomRight.x / cc::kCanvasWidth;
    const float bottom = 1 - bottomRight.y / cc::kCanvasHeight, top = 1 - topLeft.y / cc::kCanvasHeight;

    const float halfHeight = wanted.halfHeight / zoomOfOthers;  // as drawn
    const float halfWidth = halfHeight * camera_->aspect();
    const cc::Vec2 size = box.size();
    const cc::Vec2 lead = velocityOf(*figure()) * (launch ? 0.0f : leadTime);
    const cc::Vec2 capped{cappedLead(lead.x, size.x, 2 * halfWidth * (right - left)),
                          cappedLead(lead.y, size.y, 2 * halfHeight * (top - bottom))};
    WorldBox ahead = box;
    ahead.add(box.min + capped);
    ahead.add(box.max + capped);

    auto [leastX, mostX] = centresKeeping(ahead.min.x, ahead.max.x, halfWidth, left, right);
    auto [leastY, mostY] = centresKeeping(ahead.min.y, ahead.max.y, halfHeight, bottom, top);
    return {wanted.halfHeight,
            {std::clamp(wanted.centre.x, leastX, mostX), std::clamp(wanted.centre.y, leastY, mostY)}};
}

void FlightFraming::lateUpdate() {
    cc::Camera* camera = camera_.get();
    cc::FollowCamera* follow = follow_.get();
    if (!camera || !follow) return;
    if (BadLogic::playing && !wasPlaying_) ground_.clear();  // a new flight over a course that may have changed
    wasPlaying_ = BadLogic::playing;

    // On the follow camera's clock: game time in play, real time while a replay holds the game still.
    const float dt = follow->unscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime;
    auto ease = [dt](float seconds) { return seconds > 0 ? 1 - std::exp(-dt / seconds) : 1.0f; };
    cc::GameObject* target = figure();
    if (!(follow->enabled() || BadLogic::playing) || !target) {
        const float k = ease(smoothness);
        zoom_ += (1 - zoom_) * k;
        shift_ = shift_ + (cc::Vec2{} - shift_) * k;
        camera->setEffect(cc::Camera::kFramingEffect, {zoom_, shift_});
        showGroundMarker(std::nullopt);
        return;
    }

    const float viewSize = camera->viewSize;
    const float widest = viewSize / maxZoomOut;
    const cc::Vec2 position = transform().position();
    const WorldBox box = framedBox().grown(shakeRoom);
    const std::optional<float> ground = ground_.groundBelow({(box.min.x + box.max.x) / 2, box.min.y});
    // Rounds replay the same only while what waits in the physics world (a meteor let go, a part
    // that broke off) is built at this point of the frame, as it was when every frame cast a ray here.
    cc::PhysicsWorld::of(engine()).flushPending();

    // The ground's strip at the bottom and the figure below the safe area's top, while both fit.
    View wanted{viewSize / followZoomOut, position};
    if (ground) {
        const float top = 1 - (launchHudShown() ? launchSafeTopLeft.y : safeTopLeft.y) / cc::kCanvasHeight;
        const float rise = launchHudShown() ? 0.0f : std::max(0.0f, velocityOf(*target).y * leadTime);
        const float needed = (box.max.y + rise - (*ground - groundShown)) / (2 * top);
        if (needed <= widest) {
            wanted.halfHeight = std::max(viewSize, needed);
            wanted.centre.y = std::clamp(position.y, *ground - dirtShown + wanted.halfHeight,
                                         *ground - groundShown + wanted.halfHeight);
        }
    }

    const float wantZoom = viewSize / wanted.halfHeight;
    const cc::Vec2 wantShift = wanted.centre - position;
    const float k = ease(wantZoom < zoom_ ? catchUp : smoothness);
    zoom_ += (wantZoom - zoom_) * k;
    shift_ = shift_ + (wantShift - shift_) * ease(smoothness);

    // However the view eases, the figure stays in the safe area: a box that suddenly grew (a
    // vehicle coming apart under its rider) widens the view at once.
    zoom_ = std::min(zoom_, viewSize / (otherZoom(*camera) * halfHeightHolding(box)));
    const View held = keepInSafeArea({viewSize / zoom_, position + shift_}, box, otherZoom(*camera));
    shift_ = held.centre - position;
    camera->setEffect(cc::Camera::kFramingEffect, {zoom_, shift_});

    const float viewBottom = held.centre.y - held.halfHeight / otherZoom(*camera);
    if (BadLogic::playing && ground && viewBottom > *ground)
        showGroundMarker(box.min.y + shakeRoom - *ground);
    else
        showGroundMarker(std::nullopt);
}

void FlightFraming::showGroundMarker(std::optional<float> metres) {
    setActive(groundMarker, metres.has_value());
    const int shown = metres ? std::max(0, int(std::lround(*metres))) : -1;
    if (shown == shownMetres_) return;
    shownMetres_ = shown;
    if (metres) setText(groundMarkerText, "离地 " + std::to_string(shown) + " 米");
}
