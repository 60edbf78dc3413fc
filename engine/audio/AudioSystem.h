#pragma once
// The engine's sound: the clip library (the content's sounds), the backend and the sound players. Once per frame, before
// anything else runs, every player's voices move on by the frame's real time (sound does not slow
// down with the time scale), so a player knows whether it is still playing even when no device
// exists.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/EngineSystem.h"

namespace cc {

class Engine;
class SoundPlayer;

class AudioSystem : public EngineSystem {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// The engine's audio, added on first use: silent (null backend) when the engine is headless,
    /// else SDL2_mixer on the default device, falling back to silence when there is none. Its clips
    /// are the sounds of the engine's content folder; throws LoadError when that file is broken.
    static AudioSystem& of(Engine& engine);

    const AudioClipLibrary& clips() const { return clips_; }
    AudioBackend& backend() { return *backend_; }
    /// Replaces the backend; every sounding voice goes quiet and stays in its player's state.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    /// Holds every sounding voice while no frames run (the window is minimised or lost focus), so
    /// what is heard stays in step with the players' clocks.
    void setPaused(bool paused);

    /// Mutes or unmutes the music (players on objects tagged "MUSIC") or every other player.
    void setMusicMuted(bool muted);
    void setEffectsMuted(bool muted);
    /// The loudness of the music and of every other player, 0..1, over each player's own volume.
    void setMusicVolume(float volume) { musicVolume_ = volume; }
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }
    float groupVolume(bool music) const { return music ? musicVolume_ : effectsVolume_; }
    const std::vector<SoundPlayer*>& players() const { return players_; }

    void frameBegin() override;

    // Players join while active and enabled.
    void add(SoundPlayer& p);
    void remove(SoundPlayer& p);

private:
    void setMutedWhere(bool music, bool muted);
    Engine& engine_;
    AudioClipLibrary clips_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<SoundPlayer*> players_;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace cc
