#pragma once
// Small synthesis tools the game's clips are built from: a seeded noise source, a one-pole filter,
// envelopes and voices that add themselves into a buffer. Everything is deterministic, so a clip
// sounds the same on every run.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cc::synth {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = float(AudioClip::kSampleRate);

/// White noise in -1..1 from a xorshift generator.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ & 0xffffff) / float(0x800000) - 1.0f;
    }

private:
    uint32_t state_;
};

/// One-pole low-pass; `cutoff` in Hz may change every sample.
class LowPass {
public:
    float process(float in, float cutoff) {
        float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
        y_ += a * (in - y_);
        return y_;
    }

private:
    float y_ = 0;
};

/// Exponential decay that falls to about 1/1000 after `seconds`.
inline float decay(float t, float seconds) { return std::exp(-6.9f * t / seconds); }
/// Rises linearly over `attack` seconds, then decays over `release` seconds.
inline float attackDecay(float t, float attack, float release) {
    return t < attack ? t / attack : decay(t - attack, release);
}
inline float noteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

/// Adds a sine whose pitch glides exponentially from `from` to `to` Hz over `glide` seconds,
/// shaped by `envelope(t)`, starting at `start` seconds. Samples past the buffer's end wrap to its
/// start when `wrap` is set (for loops whose last notes ring into the first bar).
template <class Envelope>
void addSweep(std::vector<float>& out, float start, float seconds, float from, float to, float glide, float gain,
              Envelope envelope, bool wrap = false) {
    size_t first = size_t(start * kRate), count = size_t(seconds * kRate);
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        float t = float(i) / kRate;
        float hz = glide > 0 ? from * std::pow(to / from, std::min(t / glide, 1.0f)) : from;
        phase += kTwoPi * hz / kRate;
        out[at] += gain * envelope(t) * std::sin(phase);
    }
}

/// Adds filtered noise shaped by `envelope(t)`; `cutoff(t)` in Hz.
template <class Envelope, class Cutoff>
void addNoise(std::vector<float>& out, float start, float seconds, uint32_t seed, float gain, Envelope envelope, Cutoff cutoff,
              bool wrap = false) {
    Noise noise(seed);
    LowPass lp;
    size_t first = size_t(start * kRate), count = size_t(seconds * kRate);
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        float t = float(i) / kRate;
        out[at] += gain * envelope(t) * lp.process(noise.next(), cutoff(t));
    }
}

/// Adds a plucked tone with a few harmonics (a soft saw), decaying over `release` seconds.
void addPluck(std::vector<float>& out, float start, float hz, float release, float gain, int harmonics, bool wrap = false);
/// Adds a bell: inharmonic partials ringing out over `release` seconds.
void addBell(std::vector<float>& out, float start, float hz, float release, float gain);

}  // namespace cc::synth
