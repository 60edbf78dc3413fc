#pragma once
// Where sound comes out. The players keep their own state (what plays, since when, muted or not)
// and only tell the backend to start, change or stop a voice, so a run with the null backend
// behaves exactly as one with a sound card.
#include <memory>

namespace cc {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a clip at a volume of 0..1, looping or once. Returns the voice's id, or 0 when it
    /// cannot be heard (no free channel); a voice that cannot be heard is still kept by its player.
    virtual int start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    /// Stops the voice if it is still sounding; ids of voices that ended are ignored.
    virtual void stop(int voice) = 0;
    /// Holds or resumes every voice (the window was minimised or came back).
    virtual void pauseAll(bool paused) {}
    virtual const char* name() const = 0;
};

/// Makes no sound and needs no device: the headless backend, and the fallback without a sound card.
class NullAudioBackend : public AudioBackend {
public:
    int start(const AudioClip&, float, bool) override { return 0; }
    void setVolume(int, float) override {}
    void stop(int) override {}
    const char* name() const override { return "null"; }
};

/// The SDL backend on the default audio device, or nullptr (and one log line) when no
/// device can be opened.
std::unique_ptr<AudioBackend> openSdlAudioBackend();

}  // namespace cc
