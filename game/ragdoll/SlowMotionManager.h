#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Owns the global time scale of the round scene. A broken bone or an exploding crate asks for slow
/// motion, which lasts whole windows of real time until one window passes without a request. Every
/// frame the current scale is applied and the fixed physics step is scaled with it, so the physics
/// keeps stepping 50 times per real second — except while the game is halted, when the scale belongs
/// to whoever halted it.
class SlowMotionManager : public cc::Behaviour {
public:
    /// The round scene's manager; set at its first frame, replacing any earlier one.
    static inline cc::InstanceSlot<SlowMotionManager> Instance;

    float timeScale = 1.0f;        // global time scale outside slow motion
    float timeSacleOnHit = 0.3f;   // global time scale during slow motion
    float realtimeCDOnHit = 0.6f;  // length of one slow-motion window, in seconds of real time

    /// Requests slow motion. Counts even while the game is halted (it then only extends the window).
    void _SlowOnHit();

    bool slowOnHit() const { return slowOnHit_; }
    int countSlowOnHit() const { return countSlowOnHit_; }
    int countSlowOnHitLate() const { return countSlowOnHitLate_; }

    static void describe(cc::TypeInfo<SlowMotionManager>& t) {
        t.field("timeScale", &SlowMotionManager::timeScale)
            .field("timeSacleOnHit", &SlowMotionManager::timeSacleOnHit)
            .field("realtimeCDOnHit", &SlowMotionManager::realtimeCDOnHit)
            .handler("_SlowOnHit", &SlowMotionManager::_SlowOnHit);
    }

    /// The round's fixed step at a time scale of 1 (seconds); slow motion shortens it in proportion.
    static constexpr float kFixedStepAtScaleOne = 0.02f;

protected:
    void start() override;
    void update() override;

private:
    cc::Routine delay_SlowOnHit(float time);

    bool slowOnHit_ = false;
    int countSlowOnHit_ = 0;      // requests since slow motion began
    int countSlowOnHitLate_ = 0;  // countSlowOnHit_ when the current window began
};
