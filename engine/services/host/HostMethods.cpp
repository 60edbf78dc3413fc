/*
 * Keeps one table of ad methods and answers three lookups from it: by request number, by name, and
 * by the kind of waterfall ad to close. The number lookup relies on position, so moving a row or
 * inserting one in the middle changes which method a number calls. The other two scan from the
 * top.
 */
#include "engine/services/host/HostMethods.h"

#include <iterator>

namespace cc {

namespace {

constexpr AdMethod shows(AdKind kind, AdFamily family) { return {kind, true, family}; }
constexpr AdMethod closes(AdKind kind, AdFamily family) { return {kind, false, family}; }

using enum AdKind;
using enum AdFamily;

// Indexed by the request number less one.
const HostAdMethod kHostAdMethods[] = {
    {"showBanner", shows(Banner, Plain)},
    {"closeBanner", closes(Banner, Plain)},
    {"showNativeBanner", shows(Banner, Native)},
    {"closeNativeBanner", closes(Banner, Native)},
    {"showInterstitialAd", shows(Interstitial, Plain)},
    {"showRewardVideo", shows(Reward, Plain)},
    {"showFullVideo", shows(Interstitial, Plain)},
    {"showNativeInterstitialAd", shows(Interstitial, Native)},
    {"showSplashAd", shows(Interstitial, Plain)},
    {"showMultipleNativeInterstitialAd", shows(Interstitial, Native)},
    {"showNativePatch", shows(Patch, Native)},
    {"closeNativePatch", closes(Patch, Native)},
    {"showWaterFallBannerAd", shows(Banner, WaterFall)},
    {"closeWaterFallBannerAd", closes(Banner, WaterFall)},
    {"showWaterFallInterstitialAd", shows(Interstitial, WaterFall)},
    {"showWaterFallRewardAd", shows(Reward, WaterFall)},
    {"showWaterFallPatchAd", shows(Patch, WaterFall)},
    {"closeWaterFallPatchAd", closes(Patch, WaterFall)},
    {"showWaterFallFloatIconAd", shows(FloatIcon, WaterFall)},
    {"closeWaterFallFloatIconAd", closes(FloatIcon, WaterFall)},
};

}  // namespace

const HostAdMethod* hostAdMethodNumbered(int32_t number) {
    // The upper bound follows the table's length: request 1 reads row 0, request 20 reads row 19,
    // and 0 or 21 gives nullptr.
    if (number < 1 || number > int32_t(std::size(kHostAdMethods))) return nullptr;
    return &kHostAdMethods[number - 1];
}

AdMethod adMethodOf(std::string_view method) {
    for (const HostAdMethod& m : kHostAdMethods)
        if (method == m.name) return m.ad;
    // A default AdMethod has kind None, which callers test to tell other calls from ad requests.
    return {};
}

const char* waterfallCloserOf(AdKind kind) {
    for (const HostAdMethod& m : kHostAdMethods)
        if (m.ad.kind == kind && !m.ad.shows && m.ad.family == WaterFall) return m.name;
    return nullptr;
}

}  // namespace cc
