/*
 * Synthesises a clip's samples once, on demand, and scales them so that the loudest lands at 0.85.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace cc {

// A clip asked to last 0 seconds still gets 44 samples (0.001 × 44100, rounded).
AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : name_(std::move(name)), sampleCount_(size_t(std::lround(std::max(seconds, 0.001f) * kSampleRate))), generator_(std::move(generator)) {}

const std::vector<float>& AudioClip::samples() const {
    if (made_) return samples_;
    made_ = true;
    samples_.assign(sampleCount_, 0.0f);
    if (generator_) generator_(samples_);
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    // A silent clip stays as it is, since dividing by its zero peak would fill it with invalid
    // numbers.
    if (peak > 1e-6f)
        for (float& s : samples_) s *= 0.85f / peak;
    return samples_;
}

}  // namespace cc
