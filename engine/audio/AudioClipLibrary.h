#pragma once
// Every sound the game has, by name, each synthesised by our own code (no recorded audio ships):
//   hit_1..hit_3        body thumps           bone_1..bone_3    bone cracks
//   break_1, break_2    vehicle parts giving  explosion         the intro's blast
//   firework            whistle and crackle   success           a rising chime
//   coin                coin pick-up          click             button tap
//   whoosh              panel swish           camera            shutter
//   unlock              map unlocked          animate, animate_end  panel in and out
//   music               the background loop
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cc {

class AudioClipLibrary {
public:
    AudioClipLibrary();
    /// The clip of that name, or nullptr.
    const AudioClip* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    /// A one-shot: its first millisecond fades in and its last three fade out, so it starts and
    /// stops at silence (no click) however its synthesis begins and ends.
    void add(const std::string& name, float seconds, AudioClip::Generator g);
    /// A loop: left as generated, its end joins its start.
    void addLoop(const std::string& name, float seconds, AudioClip::Generator g);
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
};

/// Fills a loop of `out.size()` samples with the background music (see MusicLoop.cpp).
void generateMusicLoop(std::vector<float>& out);
/// Seconds of the music loop: eight bars of four beats.
float musicLoopSeconds();

}  // namespace cc
