/*
 * Keeps each voice's clip and position here and passes the audible side to the audio system's
 * backend. play and playOneShot start voices; advance then moves their positions on, resends
 * changed volumes and ends those that have reached their clip's length. The positions decide when
 * a sound is over, so a voice whose backend number is 0 still runs its course, silently.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc {

void SoundPlayer::describe(TypeInfo<SoundPlayer>& t) {
    t.field("clip", &SoundPlayer::clip)
        .field("playOnAwake", &SoundPlayer::playOnAwake)
        .field("loop", &SoundPlayer::loop)
        .field("mute", &SoundPlayer::mute)
        .field("volume", &SoundPlayer::volume)
        .handler("play", &SoundPlayer::play)
        .handler("stop", &SoundPlayer::stop)
        .handler("playOneShot", &SoundPlayer::playOneShotNamed);
}

// playOneShot makes room before it pushes, so the list stays within this reserve and does not
// reallocate while playing.
void SoundPlayer::created() { oneShots_.reserve(kMaxOneShots); }

void SoundPlayer::onEnable() {
    AudioSystem::of(engine()).add(*this);
    if (playOnAwake) play();
}

void SoundPlayer::onDisable() {
    stop();
    if (auto* audio = engine().system<AudioSystem>()) audio->remove(*this);
}

bool SoundPlayer::isMusic() const { return gameObject().compareTag("MUSIC"); }

float SoundPlayer::volumeFor(const Voice& v) const {
    if (mute) return 0.0f;
    const auto* audio = engine().system<AudioSystem>();
    const float group = audio ? std::clamp(audio->groupVolume(isMusic()), 0.0f, 1.0f) : 1.0f;
    // Volume 0.5, scale 0.8 and group 0.5 give 0.2. The scale is not clamped, so the product can
    // pass 1.
    return std::clamp(volume, 0.0f, 1.0f) * v.volumeScale * group;
}

void SoundPlayer::startVoice(Voice& v, bool loops) {
    v.backendLoops = loops;
    // Remembered so that syncVolume calls the backend only when the volume has changed since.
    v.sentVolume = volumeFor(v);
    auto* audio = engine().system<AudioSystem>();
    v.backendVoice = audio ? audio->backend().start(*v.clip, v.sentVolume, loops) : 0;
}

void SoundPlayer::endVoice(Voice& v) {
    if (v.backendVoice)
        if (auto* audio = engine().system<AudioSystem>()) audio->backend().stop(v.backendVoice);
    // Clearing the clip is what marks the slot silent for isPlaying and advance.
    v = Voice{};
}

void SoundPlayer::syncVolume(Voice& v) {
    float now = volumeFor(v);
    if (now == v.sentVolume) return;
    v.sentVolume = now;
    if (v.backendVoice)
        if (auto* audio = engine().system<AudioSystem>()) audio->backend().setVolume(v.backendVoice, now);
}

bool SoundPlayer::canPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    logWarning("sound player on " + gameObject().path() + " is not active; " + what + " ignored");
    return false;
}

void SoundPlayer::play() {
    if (!canPlay("play")) return;
    // Comes before the clip check, so play without a clip still ends what was playing.
    endVoice(main_);
    if (!clip) {
        logWarning("sound player on " + gameObject().path() + " has no clip to play");
        return;
    }
    main_.clip = clip.clip;
    startVoice(main_, loop);
}

void SoundPlayer::stop() {
    endVoice(main_);
    for (auto& v : oneShots_) endVoice(v);
    oneShots_.clear();
}

void SoundPlayer::playOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !canPlay("one-shot")) return;
    if (oneShots_.size() >= size_t(kMaxOneShots)) {
        // New voices are pushed at the back, so the front one is the oldest.
        endVoice(oneShots_.front());
        oneShots_.erase(oneShots_.begin());
    }
    Voice v;
    v.clip = oneShot;
    v.volumeScale = volumeScale;
    startVoice(v, false);
    oneShots_.push_back(v);
}

void SoundPlayer::playOneShotNamed(const std::string& clipName) {
    const AudioClip* c = AudioSystem::of(engine()).clips().find(clipName);
    if (!c) logWarning("sound player on " + gameObject().path() + ": no sound clip \"" + clipName + "\"");
    // An unknown name arrives as null, on which playOneShot returns at once.
    playOneShot(c);
}

void SoundPlayer::advance(double seconds) {
    if (main_.clip) {
        syncVolume(main_);
        main_.position += seconds;
        double length = main_.clip->duration();
        if (main_.position >= length) {
            if (!loop) {
                endVoice(main_);  // also ends a voice started looping whose loop was switched off
            } else {
                // Keeps the overshoot: a 2 s clip at 1.9 s moved on by 0.3 s continues at 0.2 s.
                main_.position = std::fmod(main_.position, length);
                // A clip started once and set to loop while playing goes round from here on.
                if (!main_.backendLoops) {
                    // Stopped directly, not through endVoice, which would also wipe the clip and
                    // position that startVoice and the next advance need.
                    if (main_.backendVoice)
                        if (auto* audio = engine().system<AudioSystem>()) audio->backend().stop(main_.backendVoice);
                    startVoice(main_, true);
                }
            }
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        Voice& v = oneShots_[i];
        syncVolume(v);
        v.position += seconds;
        if (v.position >= v.clip->duration()) {
            endVoice(v);
            // The next voice slides into slot i, so the index stays put.
            oneShots_.erase(oneShots_.begin() + long(i));
            continue;
        }
        ++i;
    }
}

}  // namespace cc
