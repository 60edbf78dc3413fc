#pragma once
// A sound described as data: the layers of synthesis (Synth.h) that are added together to make a
// clip. Content files hold these recipes (SoundFile.h reads them); the engine knows no sound of
// its own.
#include <cstdint>
#include <vector>

namespace cc {

/// How loud a layer is at time t (seconds since the layer began).
struct SoundEnvelope {
    enum class Kind {
        Shaped,  // rises linearly over `attack`, stays at full for `hold`, decays over `decay`
        Fade,    // fades in over `fadeIn` and out over the layer's last `fadeOut` seconds
        Arch,    // a parabola over the layer's length: silent at both ends, full in the middle
    };
    Kind kind = Kind::Shaped;
    float attack = 0, hold = 0, decay = 0;
    float fadeIn = 0, fadeOut = 0;

    /// `seconds` is the layer's length.
    float at(float t, float seconds) const;
};

/// The low-pass cutoff of a noise layer, in Hz, at time t.
struct SoundCutoff {
    enum class Kind {
        Constant,  // `from`
        Slope,     // `from` + `perSecond` × t
        Ramp,      // `from` to `to`, linearly over the layer's length
        Decaying,  // `from` + `plus` × a decay falling to 1/1000 over `decay` seconds
    };
    Kind kind = Kind::Constant;
    float from = 0, to = 0, perSecond = 0, plus = 0, decay = 0;

    float at(float t, float seconds) const;
};

struct SoundLayer {
    enum class Kind {
        Sweep,  // a sine gliding from `from` to `to` Hz over `glide` seconds
        Tone,   // a steady sine on `note`
        Noise,  // seeded noise through a low-pass at `cutoff`
        Pluck,  // a plucked `note` with `harmonics` partials, ringing out over `release`
        Bell,   // a bell on `note`, ringing out over `release`
    };
    Kind kind = Kind::Sweep;
    float start = 0;         // seconds into the clip
    float seconds = 0;       // sweep, tone and noise: how long the layer sounds
    bool toEnd = false;      // sweep, tone and noise: sounds from `start` to the clip's end instead
    float from = 0, to = 0;  // sweep
    float glide = 0;         // sweep
    int note = 0;            // tone, pluck, bell: semitones from A4 (440 Hz)
    float release = 0;       // pluck, bell
    int harmonics = 1;       // pluck
    uint32_t seed = 0;       // noise
    float gain = 1;
    SoundEnvelope envelope;  // sweep, tone, noise
    SoundCutoff cutoff;      // noise
    bool wrap = false;       // samples past the clip's end go on at its start (for loops)
};

/// Adds the layer into `out`, a clip's samples at AudioClip::kSampleRate.
void renderLayer(const SoundLayer& layer, std::vector<float>& out);

/// Raised-cosine fades over the first millisecond and the last three: a one-shot starts and stops
/// at silence (no click) however its layers begin and end.
void softenEdges(std::vector<float>& out);

}  // namespace cc
