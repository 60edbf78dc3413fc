/*
 * Keeps a strength and a countdown that shake sets and lateUpdate runs down, turning them each
 * frame into an offset on the camera's shake effect.
 */
#include "game/effects/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PresentationOrder.h"
#include "game/settings/GameSettings.h"

void CameraShake::describe(cc::TypeInfo<CameraShake>& t) {
    t.field("amplitude", &CameraShake::amplitude)
        .field("duration", &CameraShake::duration)
        .field("frequency", &CameraShake::frequency)
        .executionOrder(cc::kPresentationOrder + 1);
}

void CameraShake::shake(float strength) {
    if (GameSettings::reduceMotion()) return;
    strength = std::clamp(strength, 0.0f, 1.0f);
    // A full shake with 0.15 of its 0.3 seconds left counts as 0.5: a new 0.4 is ignored, a 0.6
    // restarts the countdown. With a zero duration shaking() is false, so nothing is divided by
    // it.
    float now = shaking() ? strength_ * left_ / duration : 0;  // what the running shake has left
    if (strength < now) return;
    strength_ = strength;
    left_ = duration;
}

void CameraShake::lateUpdate() {
    cc::Camera* camera = gameObject().getBehaviour<cc::Camera>();
    if (!camera) return;
    float dt = engine().time().unscaledDeltaTime;
    left_ = std::max(0.0f, left_ - dt);
    phase_ += dt * frequency * 6.2831853f;
    // Two swings a little out of step, fading out linearly: a jolt, not a wobble.
    float fade = duration > 0 ? strength_ * left_ / duration : 0;
    cc::Vec2 shift{std::sin(phase_) * amplitude * fade, std::sin(phase_ * 1.37f + 1.1f) * amplitude * 0.7f * fade};
    // Set on idle frames too: the zero shift is what brings the view back to rest.
    camera->setEffect(cc::Camera::kShakeEffect, {1, shift});
}
