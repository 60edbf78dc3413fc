#pragma once
// The game's sounds by name, read from its content (SoundFile.h describes the file). Every clip is
// synthesised by our own code the first time it is heard; no recorded audio ships.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cc {

class AudioClipLibrary {
public:
    /// The clips of the sound file at `path`; none when there is no such file. Throws LoadError
    /// when the file is broken.
    static AudioClipLibrary fromFile(const std::string& path);
    /// Where a content folder keeps its sounds: <contentDir>/sounds/sounds.json.
    static std::string contentFile(const std::string& contentDir);

    /// Adds or replaces a clip. A one-shot's first millisecond fades in and its last three fade
    /// out, so it starts and stops at silence however its synthesis begins and ends; a loop is
    /// left as generated, so its end joins its start.
    void add(const std::string& name, float seconds, bool loop, AudioClip::Generator g);
    /// The clip of that name, or nullptr.
    const AudioClip* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
};

}  // namespace cc
