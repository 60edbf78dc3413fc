#include "game/ragdoll/SlowMotionManager.h"

#include "engine/scene/Engine.h"
#include "game/core/BadLogic.h"

void SlowMotionManager::start() { Instance = this; }

void SlowMotionManager::_SlowOnHit() {
    ++countSlowOnHit_;
    if (slowOnHit_) return;
    countSlowOnHitLate_ = countSlowOnHit_;
    slowOnHit_ = true;
    startRoutine(delay_SlowOnHit(realtimeCDOnHit));
}

// One routine per stretch of slow motion: each pass of the loop is one window, and the next window
// starts where this one ended (kept in one routine so a long stretch costs no allocation per window).
cc::Routine SlowMotionManager::delay_SlowOnHit(float time) {
    for (;;) {
        co_await cc::waitRealSeconds(time);
        if (countSlowOnHitLate_ == countSlowOnHit_) {  // a whole window without a request
            slowOnHit_ = false;
            countSlowOnHit_ = 0;
            countSlowOnHitLate_ = 0;
            co_return;
        }
        countSlowOnHitLate_ = countSlowOnHit_;
        time = realtimeCDOnHit;
    }
}

void SlowMotionManager::update() {
    if (BadLogic::pause) return;
    cc::Time& time = engine().time();
    time.timeScale = slowOnHit_ ? timeSacleOnHit : timeScale;
    time.setFixedDeltaTime(time.timeScale * kFixedStepAtScaleOne);
}
