#pragma once
// The kinds of low-level ad request, as the host numbers them. Each value but Null is the number of
// one host method (engine/services/host/HostMethods.h lists them); the game's own features use only
// the waterfall values (13 to 20).
#include <cstdint>

enum class AdsType : int32_t {
    Null = 0,
    ShowBanner = 1,
    CloseBanner = 2,
    ShowNativeBanner = 3,
    CloseNativeBanner = 4,
    ShowInterstitialAd = 5,
    ShowReward = 6,
    ShowFullScreenVideo = 7,
    ShowNativeInterstitialAd = 8,
    ShowSplashAd = 9,
    ShowMultipleNativeInterstitialAd = 10,
    ShowNativePatch = 11,
    CloseNativePatch = 12,
    ShowWaterFallBanner = 13,
    CloseWaterFallBanner = 14,
    ShowWaterFallInterstitialAd = 15,
    ShowWaterFallReward = 16,
    ShowWaterFallPatch = 17,
    CloseWaterFallPatch = 18,
    ShowWaterFallFloatIconAd = 19,
    CloseWaterFallFloatIconAd = 20,
};

/// The value's name ("ShowWaterFallReward"), or nullptr for a number outside the enumeration.
const char* adsTypeName(AdsType type);

/// The host method the value calls, or nullptr for Null and numbers outside 1 to 20.
const char* adsTypeHostMethod(AdsType type);
