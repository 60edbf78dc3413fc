#include "game/bridge/AdsType.h"

#include <iterator>

namespace {

struct AdsTypeEntry {
    const char* name;
    const char* hostMethod;
};

// Indexed by the enumeration's value.
const AdsTypeEntry kAdsTypes[] = {
    {"Null", nullptr},
    {"ShowBanner", "showBanner"},
    {"CloseBanner", "closeBanner"},
    {"ShowNativeBanner", "showNativeBanner"},
    {"CloseNativeBanner", "closeNativeBanner"},
    {"ShowInterstitialAd", "showInterstitialAd"},
    {"ShowReward", "showRewardVideo"},
    {"ShowFullScreenVideo", "showFullVideo"},
    {"ShowNativeInterstitialAd", "showNativeInterstitialAd"},
    {"ShowSplashAd", "showSplashAd"},
    {"ShowMultipleNativeInterstitialAd", "showMultipleNativeInterstitialAd"},
    {"ShowNativePatch", "showNativePatch"},
    {"CloseNativePatch", "closeNativePatch"},
    {"ShowWaterFallBanner", "showWaterFallBannerAd"},
    {"CloseWaterFallBanner", "closeWaterFallBannerAd"},
    {"ShowWaterFallInterstitialAd", "showWaterFallInterstitialAd"},
    {"ShowWaterFallReward", "showWaterFallRewardAd"},
    {"ShowWaterFallPatch", "showWaterFallPatchAd"},
    {"CloseWaterFallPatch", "closeWaterFallPatchAd"},
    {"ShowWaterFallFloatIconAd", "showWaterFallFloatIconAd"},
    {"CloseWaterFallFloatIconAd", "closeWaterFallFloatIconAd"},
};

const AdsTypeEntry* entryOf(AdsType type) {
    auto v = static_cast<int32_t>(type);
    if (v < 0 || v >= int32_t(std::size(kAdsTypes))) return nullptr;
    return &kAdsTypes[v];
}

}  // namespace

const char* adsTypeName(AdsType type) {
    const AdsTypeEntry* e = entryOf(type);
    return e ? e->name : nullptr;
}

const char* adsTypeHostMethod(AdsType type) {
    const AdsTypeEntry* e = entryOf(type);
    return e ? e->hostMethod : nullptr;
}
