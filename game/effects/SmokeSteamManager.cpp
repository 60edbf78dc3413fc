#include "game/effects/SmokeSteamManager.h"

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
    probeHit_ = cc::Physics::raycast(from, {0, -1}, kProbeLength, maskGround).has_value();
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

cc::Routine SmokeSteamManager::switchOffAfter(float realSeconds) {
    co_await cc::waitRealSeconds(realSeconds);
    // Gone rather than kept switched off: every round brings a new vehicle with its own smoke.
    if (cc::ParticleSystem* smoke = parS.get()) engine().destroy(&smoke->gameObject());
}
