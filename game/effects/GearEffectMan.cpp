/*
 * Hands a position to the pool in Ob, doing nothing when that reference is unset.
 */
#include "game/effects/GearEffectMan.h"

#include "game/effects/CreateObjectPooling.h"

void GearEffectMan::describe(cc::TypeInfo<GearEffectMan>& t) { t.field("Ob", &GearEffectMan::Ob); }

void GearEffectMan::play(cc::Vec2 pos) {
    if (CreateObjectPooling* pool = Ob.get()) pool->_ChooseEffect(pos);
}
