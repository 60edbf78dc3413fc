#pragma once
// A sound player on an object: one main clip (play, stop, loop) and any number of overlapping
// one-shots on top of it. Its state (what plays and how far it has got) is kept here, on the real
// clock, and is the same with or without a sound card. A muted player goes on playing silently.
// Deactivating its object or disabling it stops everything it plays.
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class SoundPlayer : public Behaviour {
public:
    AudioClipRef clip;
    bool playOnAwake = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;  // 0..1; changes, and mute, reach sounding voices within the frame

    /// Starts the main clip from its beginning (restarting it if it plays). One-shots go on. Like
    /// playOneShot, it is refused (with a log line) while the player is not active and enabled.
    void play();
    /// Stops the main clip and every one-shot.
    void stop();
    /// Plays a clip once over whatever plays already; `volumeScale` multiplies `volume`.
    void playOneShot(const AudioClip* oneShot, float volumeScale = 1);
    void playOneShot(const AudioClipRef& oneShot, float volumeScale = 1) { playOneShot(oneShot.clip, volumeScale); }
    /// The named clip of the library as a one-shot (what content wires to a button).
    void playOneShotNamed(const std::string& clipName);

    /// The main clip or any one-shot is sounding.
    bool isPlaying() const { return main_.clip || !oneShots_.empty(); }
    /// Seconds into the main clip (0 when it is not playing).
    double time() const { return main_.clip ? main_.position : 0; }
    int oneShotsPlaying() const { return int(oneShots_.size()); }
    /// Players on objects tagged "MUSIC" are the music; all others are effects.
    bool isMusic() const;

    /// Moves every voice on by `seconds` of real time (the audio system does this each frame).
    void advance(double seconds);

    static constexpr int kMaxOneShots = 8;  // a ninth one-shot cuts the oldest
    static void describe(TypeInfo<SoundPlayer>& t);

protected:
    void created() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Voice {
        const AudioClip* clip = nullptr;  // nullptr: silent slot
        double position = 0;
        float volumeScale = 1;
        int backendVoice = 0;
        bool backendLoops = false;
        float sentVolume = -1;
    };
    bool canPlay(const char* what) const;
    float volumeFor(const Voice& v) const;
    void startVoice(Voice& v, bool loops);
    void endVoice(Voice& v);
    void syncVolume(Voice& v);

    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace cc
