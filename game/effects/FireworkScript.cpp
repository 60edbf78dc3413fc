/*
 * Switches a picture and a set of particle systems on together, with a sound, and off again. Unset
 * references are skipped, so a partly filled scene still plays the rest.
 */
#include "game/effects/FireworkScript.h"

#include "game/audio/SoundScript.h"
#include "game/core/MaybeMissing.h"

void FireworkScript::describe(cc::TypeInfo<FireworkScript>& t) {
    t.field("spr", &FireworkScript::spr)
        .field("rockets", &FireworkScript::rockets)
        .handler("_Play", &FireworkScript::_Play)
        .handler("resetGO", &FireworkScript::resetGO);
}

void FireworkScript::_Play() {
    if (cc::Image* s = spr.get()) s->setEnabled(true);
    for (auto& rocket : rockets)
        if (cc::ParticleSystem* p = rocket.get()) {
            // Clearing first lets a repeated _Play start afresh instead of adding to what an
            // earlier burst left.
            p->clear();
            p->play();
        }
    withManager(SoundScript::Instance, [&](SoundScript& sound) { sound.playClip_fireWork(); });
}

void FireworkScript::resetGO() {
    if (cc::Image* s = spr.get()) s->setEnabled(false);
    for (auto& rocket : rockets)
        if (cc::ParticleSystem* p = rocket.get()) {
            p->stop();
            p->clear();
        }
}
