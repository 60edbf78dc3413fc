/*
 * Switches the celebration object on before resetting its animator; an empty reference does
 * nothing.
 */
#include "game/menus/Celebration.h"

#include "engine/scene/GameObject.h"

void playCelebration(const cc::Ref<cc::Animator>& celebrate) {
    cc::Animator* a = celebrate.get();
    if (!a) return;
    a->gameObject().setActive(true);
    a->reset();
}
