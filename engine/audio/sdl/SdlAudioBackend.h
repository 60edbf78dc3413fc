#pragma once
// Plays voices on SDL2_mixer channels. Each clip is converted once to the device format (16-bit
// stereo at 44.1 kHz) and kept while the backend lives.
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace cc {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    /// Opens the device; nullptr when it cannot (the reason is logged).
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

    int start(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(int voice, float volume) override;
    void stop(int voice) override;
    void pauseAll(bool paused) override;
    const char* name() const override { return "sdl-mixer"; }
    /// Whether the channel of this voice is still sounding it.
    bool sounding(int voice) const;

private:
    SdlAudioBackend() = default;
    struct Converted {
        std::vector<int16_t> frames;  // interleaved left, right
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int channelOf(int voice) const;

    std::map<const AudioClip*, Converted> chunks_;
    std::vector<int> voiceOnChannel_ = std::vector<int>(kChannels, 0);
    int nextVoice_ = 1;
};

}  // namespace cc
