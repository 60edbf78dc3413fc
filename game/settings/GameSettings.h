#pragma once
// The player's settings as the game reads them: each one a stored key (game/storage/StoredKeys.h)
// with its default when the key is missing or out of range. Writing one saves the store at once.
// Without a store every setting reads as its default and writes go nowhere.
namespace cc {
class Engine;
}

namespace GameSettings {

/// Loudness in percent, 0..100, in steps the panel moves by.
inline constexpr int kVolumeStep = 10;
int musicVolume();
int soundVolume();
void setMusicVolume(int percent);
void setSoundVolume(int percent);

bool english();
void setEnglish(bool on);

/// Tap to start the power bar and tap again to launch, instead of holding the play button.
bool tapToCharge();
void setTapToCharge(bool on);

/// No camera shake, no slow-motion vignette or zoom, a steady outline instead of the x-ray flash.
bool reduceMotion();
void setReduceMotion(bool on);

/// The stored window mode; `fallback` when the player never chose one.
bool fullScreen(bool fallback);
void setFullScreen(bool on);

/// Puts the stored loudness into the engine's sound.
void applyVolumes(cc::Engine& engine);
/// Draws the labels in the stored language, unless the run chose its own (--lang).
void applyLanguage(cc::Engine& engine);

}  // namespace GameSettings
