/*
 * Ties a particle system to its object's active state: enabling plays it, disabling clears it, and
 * finishing deactivates the object.
 */
#include "game/ragdoll/HitControl.h"

void HitControl::onEnable() {
    if (!pars) pars = gameObject().getBehaviour<cc::ParticleSystem>();
    if (pars) pars->play();
}

void HitControl::onDisable() {
    if (pars) pars->clear();
}

void HitControl::update() {
    if (pars && !pars->isPlaying()) gameObject().setActive(false);
}
