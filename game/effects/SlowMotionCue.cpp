#include "game/effects/SlowMotionCue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PresentationOrder.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "game/settings/GameSettings.h"

void SlowMotionCue::describe(cc::TypeInfo<SlowMotionCue>& t) {
    t.field("vignette", &SlowMotionCue::vignette)
        .field("zoom", &SlowMotionCue::zoom)
        .field("easeTime", &SlowMotionCue::easeTime)
        .field("vignetteAlpha", &SlowMotionCue::vignetteAlpha)
        .executionOrder(cc::kPresentationOrder + 1);
}

void SlowMotionCue::lateUpdate() {
    bool slowMotion = false;
    withManager(SlowMotionManager::Instance, [&](const SlowMotionManager& slow) { slowMotion = slow.slowOnHit(); });
    // A halted game (end panel, pause) runs no slow motion, whatever the last hits left behind.
    // With reduce motion on, slow motion keeps its timing but the screen stays still.
    const float target = slowMotion && !BadLogic::pause && !GameSettings::reduceMotion() ? 1.0f : 0.0f;
    const float step = easeTime > 0 ? engine().time().unscaledDeltaTime / easeTime : 1.0f;
    weight_ = target > weight_ ? std::min(target, weight_ + step) : std::max(target, weight_ - step);
    // Smoothstep, so the cue starts and settles softly.
    const float eased = weight_ * weight_ * (3 - 2 * weight_);

    if (cc::Camera* camera = gameObject().getBehaviour<cc::Camera>())
        camera->setEffect(cc::Camera::kCueEffect, {1 + (zoom - 1) * eased, {}});
    if (cc::Image* v = vignette.get()) {
        v->color.a = vignetteAlpha * eased;
        v->setEnabled(eased > 0);
    }
}
