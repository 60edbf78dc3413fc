/*
 * Scales interleaved stereo in place by one gain for both sides, kept between calls so consecutive
 * blocks join smoothly.
 */
#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace cc {

void MixLimiter::process(float* samples, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        float& left = samples[2 * i];
        float& right = samples[2 * i + 1];
        const float peak = std::max(std::abs(left), std::abs(right)) * kHeadroom;
        // A sample of 2 gives a peak of 1.4 and a needed gain of 0.636, which brings it to 0.89.
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        gain_ = needed < gain_ ? needed : gain_ + (1 - gain_) * kReleasePerFrame;
        // A release step can climb past what this frame allows, so it is capped.
        gain_ = std::min(gain_, needed);
        left *= kHeadroom * gain_;
        right *= kHeadroom * gain_;
    }
}

}  // namespace cc
