/*
 * Builds plucked and bell notes as sums of steady sines: each partial is one addSweep call with
 * equal end frequencies and its own attackDecay envelope, added to what the buffer holds.
 */
#include "engine/audio/Synth.h"

namespace cc::synth {

void addPluck(std::vector<float>& out, float start, float hz, float release, float gain, int harmonics, bool wrap) {
    for (int h = 1; h <= harmonics; ++h) {
        // Higher partials die sooner: with release 1.7, the third gets 1.7 / 1.7 = 1 second.
        float partialRelease = release / (1.0f + 0.35f * float(h - 1));
        addSweep(out, start, release * 1.2f, hz * float(h), hz * float(h), 0, gain / float(h),
                 [=](float t) { return attackDecay(t, 0.004f, partialRelease); }, wrap);
    }
}

void addBell(std::vector<float>& out, float start, float hz, float release, float gain) {
    const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    const float gains[] = {1.0f, 0.45f, 0.25f, 0.12f};
    for (int i = 0; i < 4; ++i) {
        // The fourth partial rings for a quarter of the release.
        float r = release / (1.0f + float(i));
        addSweep(out, start, release, hz * ratios[i], hz * ratios[i], 0, gain * gains[i],
                 [=](float t) { return attackDecay(t, 0.002f, r); });
    }
}

}  // namespace cc::synth
