#include "game/hazards/EffectTNT.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/audio/SoundScript.h"
#include "game/core/MaybeMissing.h"

namespace {
constexpr float kGrowthPerStep = 0.1f;
constexpr float kLifetime = 5.0f;  // seconds of real time from the bang to the object's removal
}  // namespace

void EffectTNT::describe(cc::TypeInfo<EffectTNT>& t) {
    t.field("parS", &EffectTNT::parS)
        .field("ads", &EffectTNT::ads)
        .field("circleCollider2D", &EffectTNT::circleCollider2D)
        .field("maxRadius", &EffectTNT::maxRadius)
        .field("push", &EffectTNT::push)
        .handler("Play", &EffectTNT::Play);
}

// Room for the systems of a burst, so that a bang in play does not allocate.
void EffectTNT::created() { parts_.reserve(16); }

void EffectTNT::Play() {
    // The burst plays with the systems under it (smoke, sparks).
    if (cc::ParticleSystem* p = parS.get()) {
        p->gameObject().getBehavioursInChildren(parts_);
        for (cc::ParticleSystem* part : parts_) {
            part->clear();
            part->play();
        }
    }
    // Crates and meteors are made after the scene's switches were applied: the bang asks itself.
    bool effectsMuted = false;
    withManager(SoundScript::Instance, [&](const SoundScript& sound) { effectsMuted = sound.muteSound; });
    if (cc::SoundPlayer* s = ads.get(); s && !effectsMuted) s->play();
    playing = true;
    if (cc::CircleCollider* blast = circleCollider2D.get()) blast->setEnabled(true);
    startRoutine(removeAfter(kLifetime));
}

void EffectTNT::fixedUpdate() {
    cc::CircleCollider* blast = circleCollider2D.get();
    if (!blast) return;
    if (playing) {
        if (blast->radius() < maxRadius) {
            blast->setRadius(blast->radius() + kGrowthPerStep);
        } else {
            blast->setEnabled(false);
            playing = false;
        }
    } else if (blast->enabled()) {
        blast->setEnabled(false);
    }
}

void EffectTNT::onCollisionEnter(const cc::Collision& collision) {
    cc::CircleCollider* blast = circleCollider2D.get();
    cc::Rigidbody* body = collision.rigidbody;
    if (!playing || !blast || !body || collision.otherCollider != blast) return;
    cc::Vec2 away = body->worldCenterOfMass() - transform().position();
    const float distance = away.length();
    away = distance > 1e-4f ? away * (1.0f / distance) : cc::Vec2{0, 1};
    const float reach = maxRadius > 0 ? std::min(distance / maxRadius, 1.0f) : 1.0f;
    body->setVelocity(body->velocity() + away * (push * (1.0f - 0.5f * reach)));
}

cc::Routine EffectTNT::removeAfter(float realSeconds) {
    co_await cc::waitRealSeconds(realSeconds);
    engine().destroy(&gameObject());
}
