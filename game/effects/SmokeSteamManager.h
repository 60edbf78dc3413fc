#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/WheelJoint.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Smoke of one vehicle wheel. While the wheel is on the ground and turns forward faster than
/// 10 degrees a second its smoke plays; a wheel on the ground without its joint (it broke off)
/// stops smoking. The first time the wheel leaves the ground its smoke is let go where it is,
/// fades for a second of real time and is gone for the rest of the round; a vehicle that goes
/// sooner (a quick reset) takes its let-go smoke with it.
class SmokeSteamManager : public cc::Behaviour {
public:
    static constexpr float kProbeLength = 0.25f;
    static constexpr float kSmokingSpin = 10.0f;  // degrees per second, turning forward

    // Configuration (scene data).
    cc::Ref<cc::WheelJoint> wheel2D;       // may be absent
    cc::Ref<cc::ParticleSystem> parS;      // under the vehicle, moving with the wheel until released
    cc::Ref<cc::GameObject> transCheck;    // where the ground probe starts

    // State.
    cc::LayerMask maskGround = 0;
    bool enablePars = false;

    static void describe(cc::TypeInfo<SmokeSteamManager>& t);

protected:
    void created() override;
    void update() override;
    void onDestroy() override;

private:
    /// Whether the probe below the wheel finds ground; cast at most once per physics step.
    bool onGround();
    void release();
    long probedAtStep_ = -1;  // the physics step count when the probe was last cast
    bool probeHit_ = false;
    cc::Ref<cc::Collider> groundFound_;  // the ground the probe found last time
    cc::Routine switchOffAfter(float realSeconds);
};
