/*
 * Weighs the drawn positions of the targets into one centre per axis and eases the object's
 * position towards it. The late update runs follow(), which drops targets whose object is gone,
 * advances the blends, asks goal() for the destination and moves part of the way there. Adding or
 * removing a target first stores the current position as the anchor, which goal() leans on while
 * the pulls sum to less than 1.
 */
#include "engine/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawnPose.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PresentationOrder.h"

namespace cc {

void FollowCamera::describe(TypeInfo<FollowCamera>& t) {
    t.field("targets", &FollowCamera::targets)
        .field("followHorizontal", &FollowCamera::followHorizontal)
        .field("followVertical", &FollowCamera::followVertical)
        .field("smoothness", &FollowCamera::smoothness)
        .field("offset", &FollowCamera::offset)
        .field("unscaledTime", &FollowCamera::unscaledTime)
        .handler("removeAllCameraTargets", &FollowCamera::removeAllCameraTargets)
        .executionOrder(kPresentationOrder);
}

void FollowCamera::start() { anchorHere(); }

// The offset is taken off because goal() adds it back: with hardly any pull, the goal is then
// where the camera already stands.
void FollowCamera::anchorHere() { anchor_ = transform().position() - offset; }

void FollowCamera::addCameraTarget(GameObject& target, float influenceH, float influenceV, float duration, Vec2 targetOffset) {
    anchorHere();
    CameraTarget t;
    t.target = &target;
    t.influenceH = influenceH;
    t.influenceV = influenceV;
    t.duration = std::max(duration, 0.0f);
    t.offset = targetOffset;
    t.blend = t.duration > 0 ? 0 : 1;
    targets.push_back(t);
}

void FollowCamera::removeCameraTarget(const GameObject& target) {
    anchorHere();
    targets.erase(std::remove_if(targets.begin(), targets.end(), [&](const CameraTarget& t) { return t.target.get() == &target; }),
                  targets.end());
}

void FollowCamera::removeAllCameraTargets() {
    anchorHere();
    targets.clear();
}

Vec2 FollowCamera::goal() const {
    float wx = 0, wy = 0, sx = 0, sy = 0;
    for (const CameraTarget& t : targets) {
        GameObject* o = t.target.get();
        if (!o) continue;
        Vec2 p = drawnWorldTransform(*o).apply({0, 0}) + t.offset;
        float h = t.influenceH * t.blend, v = t.influenceV * t.blend;
        wx += h, sx += h * p.x;
        wy += v, sy += v * p.y;
    }
    Vec2 here = transform().position();
    auto axis = [](float weight, float sum, float anchor, float current, float shift) {
        if (weight <= 0) return current;
        // A pull of 0.25 towards 100 with the anchor at 20 gives 25 + 15 = 40; two full pulls
        // towards 0 and 100 give 100 / 2 = 50.
        float centre = weight < 1 ? sum + (1 - weight) * anchor : sum / weight;
        return centre + shift;
    };
    return {axis(wx, sx, anchor_.x, here.x, offset.x), axis(wy, sy, anchor_.y, here.y, offset.y)};
}

void FollowCamera::follow(float dt) {
    if (dt <= 0) return;
    targets.erase(std::remove_if(targets.begin(), targets.end(), [](const CameraTarget& t) { return !t.target; }), targets.end());
    for (CameraTarget& t : targets) t.blend = t.duration > 0 ? std::min(1.0f, t.blend + dt / t.duration) : 1;
    Vec2 here = transform().position();
    Vec2 to = goal();
    // The exponential keeps the lag independent of the frame rate: with smoothness 0.15, one step
    // of 0.15 s covers about 63% of the way, and so do two steps of 0.075 s towards a resting
    // goal.
    float k = smoothness > 0 ? 1 - std::exp(-dt / smoothness) : 1;
    Vec2 next = here;
    if (followHorizontal) next.x = here.x + (to.x - here.x) * k;
    if (followVertical) next.y = here.y + (to.y - here.y) * k;
    if (next != here) transform().setPosition(next);
}

void FollowCamera::lateUpdate() { follow(unscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime); }

}  // namespace cc
