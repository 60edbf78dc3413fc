#include "game/effects/SmokeSteamManager.h"

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"

void SmokeSteamManager::describe(cc::TypeInfo<SmokeSteamManager>& t) {
    t.field("wheel2D", &SmokeSteamManager::wheel2D)
        .field("parS", &SmokeSteamManager::parS)
        .field("transCheck", &SmokeSteamManager::transCheck);
}

void SmokeSteamManager::created() {
    maskGround = cc::Layers::maskOf({"GROUND"});
    if (cc::ParticleSystem* p = parS.get()) p->stop();
}

bool SmokeSteamManager::onGround() {
    // Wheel and ground move only in physics steps: between two, the probe would find what it found last time.
    const long step = engine().time().fixedStepCount;
    if (step == probedAtStep_) return probeHit_;
    probedAtStep_ = step;
    const cc::GameObject* probe = transCheck.get();
    const cc::Vec2 from = probe ? probe->transform().position() : transform().position();
    // While the ground found last time is still under the probe, that one piece is tested instead
    // of casting through the whole course.
    if (cc::Collider* ground = groundFound_.get(); ground && ground->crossedBy(from, from + cc::Vec2{0, -kProbeLength}, maskGround)) {
        probeHit_ = true;
        return true;
    }
    std::optional<cc::RaycastHit> hit = cc::Physics::raycast(from, {0, -1}, kProbeLength, maskGround);
    groundFound_ = hit ? hit->collider : nullptr;
    probeHit_ = hit.has_value();
    return probeHit_;
}

void SmokeSteamManager::update() {
    if (enablePars) return;
    cc::ParticleSystem* smoke = parS.get();
    if (!smoke) return;
    if (!onGround()) {
        release();
        return;
    }
    if (cc::WheelJoint* wheel = wheel2D.get()) {
        // Forward is clockwise, a negative joint speed, for every vehicle of the roster.
        if (-wheel->jointSpeed() > kSmokingSpin && !smoke->isPlaying()) {
            smoke->clear();
            smoke->play();
        }
    } else if (smoke->isPlaying()) {
        smoke->stop();
    }
}

void SmokeSteamManager::release() {
    enablePars = true;
    parS->gameObject().setParent(nullptr);
    startRoutine(switchOffAfter(1.0f));
}

void SmokeSteamManager::onDestroy() {
    // Let go, the smoke is no longer under the vehicle: without this it would outlive the
    // routine that was to switch it off, and play on at the scene's root.
    if (!enablePars) return;
    if (cc::ParticleSystem* smoke = parS.get()) engine().destroy(&smoke->gameObject());
}

cc::Routine SmokeSteamManager::switchOffAfter(float realSeconds) {
    co_await cc::waitRealSeconds(realSeconds);
    // Gone rather than kept switched off: every round brings a new vehicle with its own smoke.
    if (cc::ParticleSystem* smoke = parS.get()) engine().destroy(&smoke->gameObject());
}
