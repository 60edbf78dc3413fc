/*
 * Each fixed step moves this object part of the way towards a goal object, along an arc round the
 * origin. The fraction is clamped, so even a large step lands on the goal and does not pass it.
 */
#include "game/effects/bgAutomove.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

cc::Vec2 bgAutomove::slerp(cc::Vec2 from, cc::Vec2 to, float t) {
    t = cc::clamp01(t);
    float lengthFrom = from.length(), lengthTo = to.length();
    if (lengthFrom < 1e-6f || lengthTo < 1e-6f) return cc::Vec2::lerp(from, to, t);  // no direction to turn
    // Signed angle, so the turn takes the shorter way round: from (1, 0) to (0, 2) at t = 0.5 the
    // direction turns 45 degrees and the length is 1.5.
    float angle = std::atan2(cc::Vec2::cross(from, to), cc::Vec2::dot(from, to));
    float length = lengthFrom + (lengthTo - lengthFrom) * t;
    cc::Vec2 direction = from / lengthFrom;
    float turn = angle * t;
    float c = std::cos(turn), s = std::sin(turn);
    return cc::Vec2{direction.x * c - direction.y * s, direction.x * s + direction.y * c} * length;
}

cc::GameObject* bgAutomove::followed() const {
    if (target) return target.get();
    cc::Camera* camera = cc::Camera::main(engine());
    return camera ? &camera->gameObject() : nullptr;
}

void bgAutomove::fixedUpdate() {
    cc::GameObject* goal = followed();
    if (!goal) return;
    // A rate of 5 and a step of 0.02 s cover a tenth of the way.
    float t = smoother * engine().time().deltaTime;
    transform().setPosition(slerp(transform().position(), goal->transform().position(), t));
}
