/*
 * Ties a panel's enabling and disabling to ad requests, and freezes the game around an
 * interstitial. The pause and resume functions are static, so the callbacks given to the manager
 * hold no panel pointer and outlive the panel. They share one saved state, which the first pause
 * fills and the resume releases.
 */
#include "game/bridge/Patch.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/BadLogic.h"

namespace {

AdsMgr* ads(const char* from) {
    AdsMgr* a = AdsMgr::ins.get();
    if (!a) cc::logDebug(std::string(from) + ": no AdsMgr; no ad asked for");
    return a;
}

}  // namespace

void Patch::pauseForInterstitial() {
    if (!cc::Engine::exists()) return;
    cc::Time& time = cc::Engine::current().time();
    // Only the first of several pauses saves. From a time scale of 1, a second save would record
    // 0, and resuming would leave the game frozen.
    if (!held) {
        held = true;
        heldTimeScale = time.timeScale;
        heldPause = BadLogic::pause;
    }
    // The pause flag too: without it slow motion would set the time scale back the next frame.
    BadLogic::pause = true;
    time.timeScale = 0;
}

void Patch::resumeAfterInterstitial() {
    if (!held || !cc::Engine::exists()) return;
    held = false;
    cc::Engine::current().time().timeScale = heldTimeScale;
    BadLogic::pause = heldPause;
}

void Patch::onEnable() {
    AdsMgr* a = ads("Patch");
    if (!a) return;
    if (isShowInsert) a->RequestNativeInterstitialAd(&Patch::pauseForInterstitial, &Patch::resumeAfterInterstitial);
    a->RequestWaterFallPatchAd(AdsMgr::m_PatchAdParam1);
}

void Patch::onDisable() {
    if (AdsMgr* a = ads("Patch")) a->ClosePatchAd(AdsMgr::m_PatchAdParam1);
}

void Patch::ShowPri(int type) {
    if (AdsMgr* a = ads("Patch.ShowPri")) a->ShowPrivacyDialog(type);
}
