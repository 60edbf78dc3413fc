/*
 * Turns an ad request's number into text in two independent ways: the value's own name comes from
 * the table here, its host method from the engine's numbered list. The table is positional, so a
 * new value needs its entry at the matching index.
 */
#include "game/bridge/AdsType.h"

#include <iterator>

#include "engine/services/host/HostMethods.h"

namespace {

// Indexed by the enumeration's value; the host method of each is the host's own, by number.
const char* const kAdsTypeNames[] = {
    "Null",
    "ShowBanner",
    "CloseBanner",
    "ShowNativeBanner",
    "CloseNativeBanner",
    "ShowInterstitialAd",
    "ShowReward",
    "ShowFullScreenVideo",
    "ShowNativeInterstitialAd",
    "ShowSplashAd",
    "ShowMultipleNativeInterstitialAd",
    "ShowNativePatch",
    "CloseNativePatch",
    "ShowWaterFallBanner",
    "CloseWaterFallBanner",
    "ShowWaterFallInterstitialAd",
    "ShowWaterFallReward",
    "ShowWaterFallPatch",
    "CloseWaterFallPatch",
    "ShowWaterFallFloatIconAd",
    "CloseWaterFallFloatIconAd",
};

}  // namespace

const char* adsTypeName(AdsType type) {
    auto v = static_cast<int32_t>(type);
    // The table has 21 entries, so 0 to 20 pass; 21 or -1 gives nullptr instead of a read outside
    // it.
    if (v < 0 || v >= int32_t(std::size(kAdsTypeNames))) return nullptr;
    return kAdsTypeNames[v];
}

const char* adsTypeHostMethod(AdsType type) {
    const cc::HostAdMethod* method = cc::hostAdMethodNumbered(static_cast<int32_t>(type));
    return method ? method->name : nullptr;
}
