/*
 * Until startSlow is called, update holds the time scale at 1; afterwards it holds it at
 * kFrozenTimeScale while the shake routine moves the camera. While BadLogic::pause is set neither
 * value is written, so a time scale set elsewhere for the pause stays.
 */
#include "game/menus/SlowMotionIntro.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/core/BadLogic.h"

void SlowMotionIntro::update() {
    if (BadLogic::pause) return;
    cc::Time& time = engine().time();
    if (locked) {
        time.timeScale = kFrozenTimeScale;
        time.setFixedDeltaTime(time.deltaTime * 0.02f);
    } else {
        time.timeScale = 1;
    }
}

void SlowMotionIntro::startSlow() {
    // Nothing clears locked again, so a second call cannot start another shake on top of the
    // first.
    if (locked) return;
    locked = true;
    startRoutine(shake());
    if (anim) anim->show();
}

cc::Routine SlowMotionIntro::shake() {
    cc::Camera* camera = cc::Camera::main(engine());
    if (!camera) co_return;
    cc::Ref<cc::GameObject> cameraObject = &camera->gameObject();
    cc::Vec2 recorded = cameraObject->transform().localPosition();
    float elapsed = 0;
    // A duration of 0 skips the loop, so the division below never meets it.
    while (elapsed < duration) {
        elapsed += engine().time().deltaTime;
        float p = elapsed / duration;
        // Full strength for the first three quarters, then a linear fall to 0: p = 0.875 gives 1 -
        // 0.5, half the magnitude.
        float damper = 1 - std::clamp(4 * p - 3, 0.0f, 1.0f);
        float x = (2 * engine().random().value() - 1) * magnitude * damper;
        float y = (2 * engine().random().value() - 1) * magnitude * damper;
        if (!cameraObject) co_return;
        // The offsets are places of their own around the camera's parent (the rig that frames the
        // intro), not added to where the camera was.
        cameraObject->transform().setLocalPosition({x, y});
        co_await cc::nextFrame();
    }
    if (cameraObject) cameraObject->transform().setLocalPosition(recorded);
}
