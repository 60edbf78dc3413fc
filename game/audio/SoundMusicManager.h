#pragma once
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// A scene's sound manager: starts the background music, applies the two switches (music,
/// sound effects) to every sound player of the scene, stores the switches when the player flips
/// them, and plays the interface clips.
///
/// `ads` is the scene's players in slot order: 0 the music (its object tagged "MUSIC"), 1 the
/// animation sound, 2 its end, 3 success, 4 button tap, 5 camera, 6 map unlock, 7 the intro's
/// explosion. Players on objects tagged "MUSIC" follow the music switch, all others the effects
/// switch. The switch buttons (entry 0 music, entry 1 sound effects) show their state through their
/// `_Status(bool)` handler, at the start and after each flip of theirs.
class SoundMusicManager : public cc::Behaviour {
public:
    // Configuration (scene data).
    std::vector<cc::Ref<cc::GameObject>> btns;
    std::vector<cc::Ref<cc::SoundPlayer>> ads;
    cc::AudioClipRef MusicSound;
    cc::AudioClipRef AnimateSound;
    cc::AudioClipRef AnimateSoundEnd;
    cc::AudioClipRef SuccessSound;
    cc::AudioClipRef ClickBtn;
    cc::AudioClipRef Camera;
    cc::AudioClipRef UnlockMap;
    cc::AudioClipRef Bomb;

    // State.
    bool muteMusic = false;
    bool muteSound = false;

    void MuteMusic();
    void MuteSound();
    void ChangeMuteAll();
    void AnimateSoundCall();
    void AnimateSoundCallEnd();
    void SuccessSoundCall();
    void TapIAP();
    void CameraSound();
    void Unlockmap();
    void Explosion();
    /// Stops the explosion's slot whatever the switches say.
    void TurnoffExplosion();

    /// Plays one of the interface sounds (`&SoundMusicManager::CameraSound`, ...) on the scene's
    /// sound manager, when the scene has one.
    static void playInScene(cc::Engine& engine, void (SoundMusicManager::*sound)());

    static void describe(cc::TypeInfo<SoundMusicManager>& t);

protected:
    void start() override;

private:
    cc::SoundPlayer* slot(size_t index) const;
    void playOn(size_t slotIndex, const cc::AudioClipRef& clip);
    void store(const char* key, bool muted);
    void showSwitches();
};
