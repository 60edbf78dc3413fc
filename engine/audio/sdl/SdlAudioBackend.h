#pragma once
// Plays voices on the default audio device through SDL's own audio: 32 channels mixed in SDL's
// audio thread, with headroom and a limiter (MixLimiter). Each clip is converted once to the
// device format (16-bit stereo at 44.1 kHz) and kept while the backend lives.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixLimiter.h"

namespace cc {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    /// Opens the device; nullptr when it cannot (the reason is logged).
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int start(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(int voice, float volume) override;
    void stop(int voice) override;
    void pauseAll(bool paused) override;
    const char* name() const override { return "sdl"; }
    /// Whether the channel of this voice is still sounding it.
    bool sounding(int voice) const;

private:
    struct Channel {
        const std::vector<int16_t>* frames = nullptr;  // interleaved left, right; nullptr while free
        size_t playedBytes = 0;
        int volume = 0;     // 0..128, SDL's mixing scale
        bool loop = false;
        bool held = false;  // paused with every other voice
        int voice = 0;      // the voice it plays or last played
    };
    SdlAudioBackend() = default;
    const std::vector<int16_t>& framesFor(const AudioClip& clip);
    int channelOf(int voice) const;
    /// SDL's audio thread asks for `bytes` more of the mix.
    static void fill(void* backend, uint8_t* stream, int bytes);
    void mixInto(uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    std::map<const AudioClip*, std::vector<int16_t>> converted_;
    std::array<Channel, kChannels> channels_{};  // read by the audio thread under the device lock
    std::vector<float> mix_;                     // the audio thread's sum of the voices
    MixLimiter limiter_;
    int nextVoice_ = 1;
};

}  // namespace cc
