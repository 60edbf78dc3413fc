/*
 * Turns a meteor's first contact into one explosion. The effect is taken out from under the meteor
 * before it plays, because destroying the meteor would take its children along.
 */
#include "game/hazards/MeteoChil.h"

#include "engine/scene/Engine.h"
#include "game/core/ReplayMarks.h"
#include "game/hazards/EffectTNT.h"

void MeteoChil::describe(cc::TypeInfo<MeteoChil>& t) { t.field("tnt", &MeteoChil::tnt); }

void MeteoChil::onCollisionEnter(const cc::Collision&) {
    if (exploded_) return;
    exploded_ = true;
    markReplay(engine(), cc::ReplayMarkKind::Explosion);
    if (EffectTNT* e = tnt.get()) {
        e->gameObject().setParent(nullptr);
        e->transform().setRotation(0);
        e->Play();
    }
    engine().destroy(&gameObject());
}
