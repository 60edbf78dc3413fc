/*
 * Sets off a crate's explosion when a contact is hard enough. Once detached at start, the effect
 * no longer moves with the crate, so it is brought to the crate's current position just before it
 * plays.
 */
#include "game/hazards/TNTScript.h"

#include "engine/physics/Collision.h"
#include "game/core/MaybeMissing.h"
#include "game/core/ReplayMarks.h"
#include "game/hazards/EffectTNT.h"
#include "game/ragdoll/SlowMotionManager.h"

void TNTScript::describe(cc::TypeInfo<TNTScript>& t) {
    t.field("effect", &TNTScript::effect).field("breakForce", &TNTScript::breakForce);
}

void TNTScript::start() {
    // The explosion stays in the map when the crate is switched off.
    if (EffectTNT* e = effect.get()) e->gameObject().setParent(nullptr);
}

void TNTScript::onCollisionEnter(const cc::Collision& collision) {
    // Strictly greater: with a `breakForce` of 4, a contact at exactly 4 leaves the crate whole.
    if (collision.relativeVelocity.length() > breakForce) explode();
}

void TNTScript::explode() {
    markReplay(engine(), cc::ReplayMarkKind::Explosion);
    withManager(SlowMotionManager::Instance, [&](SlowMotionManager& slowMotion) { slowMotion._SlowOnHit(); });
    if (EffectTNT* e = effect.get()) {
        e->transform().setPosition(transform().position());
        e->Play();
    }
    gameObject().setActive(false);
}
