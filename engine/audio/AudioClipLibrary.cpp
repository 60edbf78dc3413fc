/*
 * Loads the named clips of a content folder's sound file and owns them; users get plain pointers
 * through find.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/scene/LoadContext.h"

namespace cc {

AudioClipLibrary AudioClipLibrary::fromFile(const std::string& path) {
    AudioClipLibrary lib;
    // No file means no sounds, which is allowed; a file that exists but cannot be opened stops the
    // load instead.
    if (!std::filesystem::exists(path)) return lib;
    std::ifstream in(path);
    if (!in) throw LoadError(path + ": /: expected a readable sound file, got nothing (unreadable)");
    std::stringstream text;
    text << in.rdbuf();
    readSoundFile(path, text.str(), lib);
    return lib;
}

std::string AudioClipLibrary::contentFile(const std::string& contentDir) { return contentDir + "/sounds/sounds.json"; }

void AudioClipLibrary::add(const std::string& name, float seconds, bool loop, AudioClip::Generator g) {
    // The wrapper softens the edges as part of the synthesis, so it costs nothing until the
    // samples are first needed and runs before AudioClip scales the peak.
    if (!loop)
        g = [made = std::move(g)](std::vector<float>& out) {
            made(out);
            softenEdges(out);
        };
    // Replacing a name destroys its old clip, so pointers that find returned for it end here.
    clips_[name] = std::make_unique<AudioClip>(name, seconds, std::move(g));
}

const AudioClip* AudioClipLibrary::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AudioClipLibrary::names() const {
    std::vector<std::string> n;
    for (auto& [name, clip] : clips_) n.push_back(name);
    return n;
}

}  // namespace cc
