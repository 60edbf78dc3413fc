#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
#ifdef CRASHCOURSE_HAVE_ALSA
    snd_lib_error_set_handler(quietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no sound: cannot start SDL audio (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    // No format changes allowed: SDL converts for us, so the clips are converted once, to this.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        logWarning(std::string("no sound: cannot open an audio device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunkFor(const AudioClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) return it->second.chunk;
    Converted& c = chunks_[&clip];
    const std::vector<float>& mono = clip.samples();
    c.frames.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        auto s = int16_t(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
        c.frames[2 * i] = c.frames[2 * i + 1] = s;
    }
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.frames.data()), Uint32(c.frames.size() * sizeof(int16_t)));
    return c.chunk;
}

int SdlAudioBackend::start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    int voice = nextVoice_++;
    voiceOnChannel_[channel] = voice;
    return voice;
}

int SdlAudioBackend::channelOf(int voice) const {
    if (voice == 0) return -1;
    auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
    return it == voiceOnChannel_.end() ? -1 : int(it - voiceOnChannel_.begin());
}

void SdlAudioBackend::setVolume(int voice, float volume) {
    int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::stop(int voice) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    voiceOnChannel_[channel] = 0;
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::pauseAll(bool paused) {
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

bool SdlAudioBackend::sounding(int voice) const {
    int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace cc
