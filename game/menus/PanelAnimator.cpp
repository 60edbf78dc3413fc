/*
 * Each play method enables the animator before firing its trigger, because disableAnimator may
 * have switched it off after an earlier clip; with no animator set they do nothing.
 */
#include "game/menus/PanelAnimator.h"

void PanelAnimator::showStart() {
    if (!anim) return;
    anim->setEnabled(true);
    anim->reset();
    anim->setTrigger("start");
}

void PanelAnimator::show() {
    if (!anim) return;
    anim->setEnabled(true);
    anim->setTrigger("show");
}

void PanelAnimator::hide() {
    if (!anim) return;
    anim->setEnabled(true);
    anim->reset();
    anim->setTrigger("hide");
}

void PanelAnimator::disableGO() { gameObject().setActive(false); }

void PanelAnimator::disableAnimator() {
    if (anim) anim->setEnabled(false);
}
