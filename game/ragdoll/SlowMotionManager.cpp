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

cc::Routine SlowMotionManager::delay_SlowOnHit(float time) {
    co_await cc::waitRealSeconds(time);
    if (countSlowOnHitLate_ == countSlowOnHit_) {  // a whole window without a request
        slowOnHit_ = false;
        countSlowOnHit_ = 0;
        countSlowOnHitLate_ = 0;
    } else {
        countSlowOnHitLate_ = countSlowOnHit_;
        startRoutine(delay_SlowOnHit(realtimeCDOnHit));
    }
}

void SlowMotionManager::update() {
    if (BadLogic::pause) return;
    cc::Time& time = engine().time();
    time.timeScale = slowOnHit_ ? timeSacleOnHit : timeScale;
    time.setFixedDeltaTime(time.timeScale * kFixedStepAtScaleOne);
}
