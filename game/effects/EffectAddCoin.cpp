/*
 * Writes a coin gain into a label, then activates the panel and sends it the "show" message.
 */
#include "game/effects/EffectAddCoin.h"

#include "engine/scene/Engine.h"

void EffectAddCoin::describe(cc::TypeInfo<EffectAddCoin>& t) {
    t.field("anim", &EffectAddCoin::anim).field("textCoin", &EffectAddCoin::textCoin).handler("showCoin", &EffectAddCoin::showCoin);
}

void EffectAddCoin::created() {
    // The first instance to fill the slot keeps it; later ones leave it alone.
    if (!Instance) Instance = this;
}

void EffectAddCoin::showCoin(int coin) {
    if (cc::Text* t = textCoin.get()) t->text = "+ " + std::to_string(coin);
    cc::GameObject* panel = anim.get();
    if (!panel) return;
    panel->setActive(true);
    engine().sendMessage(*panel, "show");
}
