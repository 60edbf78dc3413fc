#pragma once
// The last stage of the mix: the sum of every voice is turned down by a fixed headroom, and a peak
// limiter turns it down further, at once, wherever that is not enough, letting go again over a few
// tens of milliseconds. However many loud voices overlap, no sample reaches full scale.
#include <cstddef>

namespace cc {

class MixLimiter {
public:
    static constexpr float kHeadroom = 0.7f;          // gain on the sum of the voices
    static constexpr float kCeiling = 0.89f;          // the loudest sample let out (about -1 dBFS)
    static constexpr float kReleasePerFrame = 2e-4f;  // share of the way back to full gain per frame

    /// Limits interleaved stereo samples (any size) in place; `frames` left-right pairs.
    void process(float* samples, size_t frames);

private:
    float gain_ = 1;
};

}  // namespace cc
