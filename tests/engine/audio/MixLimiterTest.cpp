// The mix's last stage: however many full-scale voices add up, nothing leaves at full scale; a quiet
// mix is only turned down by the headroom, and after a loud hit the gain comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/MixLimiter.h"

namespace cc {
namespace {

constexpr size_t kRate = 44100;

/// `seconds` of interleaved stereo: `voices` sines of the given amplitude summed.
std::vector<float> sines(int voices, float amplitude, float seconds) {
    std::vector<float> out(size_t(seconds * kRate) * 2);
    for (size_t i = 0; i < out.size() / 2; ++i) {
        float sum = 0;
        for (int v = 0; v < voices; ++v) sum += amplitude * std::sin(float(i) * 0.03f * float(v + 1));
        out[2 * i] = out[2 * i + 1] = sum;
    }
    return out;
}

float peak(const std::vector<float>& samples, size_t from = 0) {
    float most = 0;
    for (size_t i = from; i < samples.size(); ++i) most = std::max(most, std::abs(samples[i]));
    return most;
}

TEST(MixLimiter, NoPileUpOfVoicesReachesFullScale) {
    for (int voices : {1, 2, 8, 32}) {
        SCOPED_TRACE(std::to_string(voices) + " full-scale voices");
        std::vector<float> mix = sines(voices, 1.0f, 0.5f);
        MixLimiter limiter;
        limiter.process(mix.data(), mix.size() / 2);
        EXPECT_LE(peak(mix), MixLimiter::kCeiling + 1e-6f);
        EXPECT_GT(peak(mix), 0.5f) << "turned down to nothing";
    }
}

TEST(MixLimiter, AQuietMixOnlyLosesTheHeadroomAndTheGainComesBackAfterAHit) {
    std::vector<float> quiet = sines(1, 0.4f, 0.2f);
    const std::vector<float> before = quiet;
    MixLimiter limiter;
    limiter.process(quiet.data(), quiet.size() / 2);
    for (size_t i = 0; i < quiet.size(); i += 97) EXPECT_FLOAT_EQ(quiet[i], before[i] * MixLimiter::kHeadroom);

    std::vector<float> hit = sines(16, 1.0f, 0.1f);
    limiter.process(hit.data(), hit.size() / 2);
    std::vector<float> after = sines(1, 0.4f, 1.0f);
    limiter.process(after.data(), after.size() / 2);
    EXPECT_NEAR(peak(after, after.size() / 2), 0.4f * MixLimiter::kHeadroom, 0.01f) << "the gain stayed down";
}

}  // namespace
}  // namespace cc
