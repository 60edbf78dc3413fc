#pragma once
// Names of the keys the game keeps in the settings store, and the store of the running engine.
// Composed keys are plain concatenations without a separator.
#include <string>

namespace cc {
class SettingsStore;
}

namespace StoredKeys {

inline constexpr const char* COIN = "COIN";
inline constexpr const char* FreeAdsNumber = "FreeAdsNumber";
inline constexpr const char* CheckForAds = "CheckForAds";
inline constexpr const char* IntAds = "IntAds";
inline constexpr const char* Mis = "Mis";
inline constexpr const char* Mapsown = "Mapsown";
inline constexpr const char* Vehicleown = "Vehicleown";
inline constexpr const char* x2Coin = "x2Coin";
/// 0 (or absent) until the first home screen of an install has granted the starting coins.
inline constexpr const char* FIRSTTIME = "FIRSTTIME";
/// The sound switches: 1 = muted, 0 or missing = on.
inline constexpr const char* MUSIC = "MUSIC";
inline constexpr const char* SOUND = "SOUND";
/// The settings panel: loudness of the music and the effects in percent (0..100, missing = 100),
/// under the switches above; "en" or "zh" (missing = "zh"); 1 = tap to start the power bar and tap
/// again to launch (missing = hold); 1 = reduce motion; 1 = full screen, 0 = windowed (missing:
/// the window opens as it was left).
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* SoundVolume = "SoundVolume";
inline constexpr const char* Language = "Language";
inline constexpr const char* ChargeMode = "ChargeMode";
inline constexpr const char* ReduceMotion = "ReduceMotion";
inline constexpr const char* FullScreen = "FullScreen";

/// The keys above that hold numbers (all but Language).
inline constexpr const char* numberKeys[] = {COIN,   FreeAdsNumber, CheckForAds, IntAds,      Mis,
                                             Mapsown, Vehicleown,    x2Coin,      FIRSTTIME,   MUSIC,
                                             SOUND,   MusicVolume,   SoundVolume, ChargeMode,  ReduceMotion,
                                             FullScreen};

/// The best-score key of a map: its 0-based index in decimal followed by "BESTSCORE" ("0BESTSCORE").
std::string bestScoreKey(int mapIndex);
/// A map's records beside its best score: the biggest single hit in points ("0BESTHIT"), the
/// longest air time in hundredths of a second ("0BESTAIRTIME"), the most bones broken in one round
/// ("0MOSTBONES"), and the best total ridden on one vehicle, named as the roster names it, or on
/// foot ("0BESTSCORE吉普SUV", "0BESTSCORE步行").
std::string bestHitKey(int mapIndex);
std::string bestAirTimeKey(int mapIndex);
std::string mostBonesKey(int mapIndex);
std::string vehicleBestScoreKey(int mapIndex, const std::string& vehicle);
/// The unlock flag of a map: its name followed by "unlocked" (maps of the same name share it).
std::string mapUnlockedKey(const std::string& mapName);

/// The settings store of the running engine, or nullptr when there is no engine or the app gave
/// it no store (some tests). Readers then see every key as absent and writes go nowhere.
cc::SettingsStore* store();

}  // namespace StoredKeys
