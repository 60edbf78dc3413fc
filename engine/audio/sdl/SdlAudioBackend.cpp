#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#ifdef CRASHCOURSE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/scene/Log.h"

namespace cc {

std::unique_ptr<AudioBackend> openSdlAudioBackend() { return SdlAudioBackend::open(); }

namespace {

#ifdef CRASHCOURSE_HAVE_ALSA
// ALSA writes why it cannot open a device straight to stderr; SDL reports the same failure to us,
// and it goes to the game's log with the rest.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

int mixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME)); }

/// Holds SDL's audio thread off the channels for as long as it lives.
class DeviceLock {
public:
    explicit DeviceLock(uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    uint32_t device_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
#ifdef CRASHCOURSE_HAVE_ALSA
    snd_lib_error_set_handler(quietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no sound: cannot start SDL audio (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = fill;
    want.userdata = backend.get();
    // No format changes allowed: SDL converts for us, so the clips are converted once, to this.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (backend->device_ == 0) {
        logWarning(std::string("no sound: cannot open an audio device (") + SDL_GetError() + "); playing silently");
        // SDL audio stays up until the process ends: stopping it waits for SDL's device watcher
        // thread to wake from its tenth-of-a-second nap, and that wait would fall on the start.
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // the audio thread is done once this returns
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::fill(void* backend, uint8_t* stream, int bytes) {
    static_cast<SdlAudioBackend*>(backend)->mixInto(stream, bytes);
}

void SdlAudioBackend::mixInto(uint8_t* stream, int bytes) {
    // The voices are summed with room to spare and limited once, at the end, so that a pile-up of
    // loud hits is turned down instead of clipped.
    const size_t samples = size_t(bytes) / sizeof(int16_t);
    mix_.assign(samples, 0.0f);
    for (Channel& c : channels_) {
        size_t written = 0;
        const float gain = float(c.volume) / float(SDL_MIX_MAXVOLUME) / 32768.0f;
        while (c.frames && !c.held && written < samples) {
            const size_t size = c.frames->size();
            const size_t played = c.playedBytes / sizeof(int16_t);
            const size_t n = std::min(size - played, samples - written);
            for (size_t i = 0; i < n; ++i) mix_[written + i] += float((*c.frames)[played + i]) * gain;
            written += n;
            c.playedBytes += n * sizeof(int16_t);
            if (c.playedBytes < size * sizeof(int16_t)) continue;
            c.playedBytes = 0;
            if (!c.loop) c.frames = nullptr;
        }
    }
    limiter_.process(mix_.data(), samples / 2);
    auto* out = reinterpret_cast<int16_t*>(stream);
    for (size_t i = 0; i < samples; ++i) out[i] = int16_t(std::lround(mix_[i] * 32767.0f));
}

const std::vector<int16_t>& SdlAudioBackend::framesFor(const AudioClip& clip) {
    auto it = converted_.find(&clip);
    if (it != converted_.end()) return it->second;
    std::vector<int16_t>& frames = converted_[&clip];
    const std::vector<float>& mono = clip.samples();
    frames.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        auto s = int16_t(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
        frames[2 * i] = frames[2 * i + 1] = s;
    }
    return frames;
}

int SdlAudioBackend::start(const AudioClip& clip, float volume, bool loop) {
    const std::vector<int16_t>& frames = framesFor(clip);
    if (frames.empty()) return 0;
    DeviceLock lock(device_);
    auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.frames; });
    if (free == channels_.end()) return 0;
    int voice = nextVoice_++;
    *free = Channel{&frames, 0, mixVolume(volume), loop, false, voice};
    return voice;
}

int SdlAudioBackend::channelOf(int voice) const {
    if (voice == 0) return -1;
    auto it = std::find_if(channels_.begin(), channels_.end(), [voice](const Channel& c) { return c.voice == voice; });
    return it == channels_.end() ? -1 : int(it - channels_.begin());
}

void SdlAudioBackend::setVolume(int voice, float volume) {
    DeviceLock lock(device_);
    int channel = channelOf(voice);
    if (channel >= 0) channels_[size_t(channel)].volume = mixVolume(volume);
}

void SdlAudioBackend::stop(int voice) {
    DeviceLock lock(device_);
    int channel = channelOf(voice);
    if (channel < 0) return;
    channels_[size_t(channel)] = Channel{};
}

void SdlAudioBackend::pauseAll(bool paused) {
    DeviceLock lock(device_);
    for (Channel& c : channels_) c.held = paused && c.frames;
}

bool SdlAudioBackend::sounding(int voice) const {
    DeviceLock lock(device_);
    int channel = channelOf(voice);
    return channel >= 0 && channels_[size_t(channel)].frames != nullptr;
}

}  // namespace cc
