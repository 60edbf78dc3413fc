/*
 * Requests placement 10001 on enable and closes that same placement on disable; without a manager,
 * enabling only logs that no patch was requested.
 */
#include "game/bridge/ShowNativePatch.h"

#include "engine/scene/Log.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/MaybeMissing.h"

void ShowNativePatch::onEnable() {
    if (AdsMgr* a = AdsMgr::ins.get())
        a->RequestWaterFallPatchAd(AdsMgr::m_PatchAdParam1);
    else
        cc::logDebug("ShowNativePatch: no AdsMgr; no patch asked for");
}

void ShowNativePatch::onDisable() {
    withManager(AdsMgr::ins, [&](AdsMgr& ads) { ads.ClosePatchAd(AdsMgr::m_PatchAdParam1); });
}
