/*
 * Opening the panel plays its animation and closes one banner; disableAnim later switches the
 * animator off and shows the coin display, so show has to enable the animator again.
 */
#include "game/menus/PanelSelectAnim.h"

#include "game/bridge/AdsMgr.h"
#include "game/core/MaybeMissing.h"
#include "game/menus/StartManager.h"

void PanelSelectAnim::onEnable() {
    show();
    withManager(AdsMgr::ins, [&](AdsMgr& ads) { ads.CloseBanner(kBannerPlacement); });
}

void PanelSelectAnim::show() {
    if (!anim) return;
    anim->setEnabled(true);
    anim->setTrigger("show");
}

void PanelSelectAnim::disableAnim() {
    if (anim) anim->setEnabled(false);
    withManager(StartManager::Instance, [](StartManager& home) { setActive(home.coinHUD, true); });
}
