/*
 * Activates the overlay and re-enables its animator before setting the trigger, since DisableAnim
 * may have switched the animator off.
 */
#include "game/menus/FadeScript.h"

void FadeScript::showFade() { play("show"); }
void FadeScript::hideFade() { play("hide"); }

void FadeScript::play(const char* trigger) {
    gameObject().setActive(true);
    if (!anim) return;
    anim->setEnabled(true);
    anim->setTrigger(trigger);
}

void FadeScript::DisableAnim() {
    if (anim) anim->setEnabled(false);
}
