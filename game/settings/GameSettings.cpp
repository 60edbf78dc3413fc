/*
 * Reads and writes the player's settings directly in the key-value store and keeps no copy of its
 * own. Getters turn missing or odd values into usable ones, while setters only store. A new
 * loudness or language therefore takes effect in the engine only after applyVolumes or
 * applyLanguage, and those read the stored value, so the write has to come first.
 */
#include "game/settings/GameSettings.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/TextLanguage.h"
#include "game/storage/StoredKeys.h"

namespace {

constexpr int kFullVolume = 100;

int readInt(const char* key, int fallback) {
    const cc::SettingsStore* store = StoredKeys::store();
    return store ? store->getInt(key, fallback) : fallback;
}

// Only a stored 1 means on; a missing key and any other number read as off.
bool readSwitch(const char* key) { return readInt(key, 0) == 1; }

void write(const char* key, int value) {
    if (cc::SettingsStore* store = StoredKeys::store()) {
        store->setInt(key, value);
        store->save();
    }
}

// A missing key reads as 100, a stored 250 as 100 and a stored -5 as 0.
int readPercent(const char* key) { return std::clamp(readInt(key, kFullVolume), 0, kFullVolume); }

}  // namespace

namespace GameSettings {

int musicVolume() { return readPercent(StoredKeys::MusicVolume); }
int soundVolume() { return readPercent(StoredKeys::SoundVolume); }
// Clamping here lets callers step past the ends: 100 plus a step of 10 is stored as 100.
void setMusicVolume(int percent) { write(StoredKeys::MusicVolume, std::clamp(percent, 0, kFullVolume)); }
void setSoundVolume(int percent) { write(StoredKeys::SoundVolume, std::clamp(percent, 0, kFullVolume)); }

bool english() {
    const cc::SettingsStore* store = StoredKeys::store();
    // Only the exact text "en" counts, so a missing key reads as not English.
    return store && store->getString(StoredKeys::Language) == "en";
}

void setEnglish(bool on) {
    if (cc::SettingsStore* store = StoredKeys::store()) {
        store->setString(StoredKeys::Language, on ? "en" : "zh");
        store->save();
    }
}

bool tapToCharge() { return readSwitch(StoredKeys::ChargeMode); }
void setTapToCharge(bool on) { write(StoredKeys::ChargeMode, on ? 1 : 0); }

bool reduceMotion() { return readSwitch(StoredKeys::ReduceMotion); }
void setReduceMotion(bool on) { write(StoredKeys::ReduceMotion, on ? 1 : 0); }

bool fullScreen(bool fallback) {
    // -1 stands for no choice made; 0 could not, because it is a real choice of windowed mode.
    const int stored = readInt(StoredKeys::FullScreen, -1);
    return stored == 0 || stored == 1 ? stored == 1 : fallback;
}

void setFullScreen(bool on) { write(StoredKeys::FullScreen, on ? 1 : 0); }

void applyVolumes(cc::Engine& engine) {
    cc::AudioSystem* audio = engine.system<cc::AudioSystem>();
    if (!audio) return;
    // The cast makes 70 percent 0.7; integer division would turn everything below 100 into
    // silence.
    audio->setMusicVolume(float(musicVolume()) / kFullVolume);
    audio->setEffectsVolume(float(soundVolume()) / kFullVolume);
}

void applyLanguage(cc::Engine& engine) { cc::TextLanguage::of(engine).applyStored(english()); }

}  // namespace GameSettings
