// What the home screen sounds like, heard through SDL's disk audio driver in a real window: with the
// music switched off, a free-coins video watched to the end is followed by the coin chime, and a
// video closed early by silence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../e2e/BinaryRun.h"
#include "XvfbDisplay.h"
#include "engine/audio/AudioClip.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

/// A stretch of sound in a capture: from where it starts to where it falls silent, in seconds.
struct Burst {
    double start = 0, end = 0;
    double peak = 0;  // the loudest quarter second's root mean square, of 32767
};

constexpr double kWindowSeconds = 0.25;
constexpr double kSilence = 200;   // a quarter second quieter than this is silent
constexpr double kGapSeconds = 1;  // silence this long parts two bursts

/// The bursts of a capture of 16-bit stereo samples at the game's rate.
std::vector<Burst> burstsOf(const std::vector<int16_t>& samples) {
    const size_t window = size_t(AudioClip::kSampleRate * kWindowSeconds) * 2;
    std::vector<Burst> bursts;
    for (size_t at = 0; at < samples.size(); at += window) {
        double sum = 0;
        const size_t end = std::min(samples.size(), at + window);
        for (size_t i = at; i < end; ++i) sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / double(end - at));
        if (rms < kSilence) continue;
        const double t = double(at) / double(window) * kWindowSeconds;
        if (bursts.empty() || t - bursts.back().end > kGapSeconds) bursts.push_back({t, t, 0});
        bursts.back().end = t + kWindowSeconds;
        bursts.back().peak = std::max(bursts.back().peak, rms);
    }
    return bursts;
}

class HomeSound : public testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << xvfb.error();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        // SDL's software renderer without a GL driver in the process, as the other window tests.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The sound of a home screen on a fresh install where the player switches the music off, lets
    /// the intro crash and settle, and asks for free coins; the host answers the video with `ads`.
    std::vector<Burst> hear(const std::string& ads) {
        ScratchDir data;
        const std::filesystem::path capture = work.path() / (ads + ".raw");
        setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
        std::ofstream(work.path() / "script.txt") << "await Canvas/CoinHUD/Coins 180\n"
                                                     "click @SoundMusicManager.MuteMusic\n"
                                                     "wait 8\n"
                                                     "click @StartManager.FreeCoinWatchAds\n"
                                                     "wait 3\n";
        BinaryOutput run = runBinary("--windowed --ads " + ads + " --script '" + (work.path() / "script.txt").string() +
                                     "' --data-dir '" + data.path().string() + "' 2>/dev/null");
        EXPECT_EQ(run.status, 0);
        std::ifstream in(capture, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return burstsOf(samples);
    }

    XvfbDisplay xvfb{"1280x800x24"};
    ScratchDir work;
};

TEST_F(HomeSound, WithTheMusicOffAWatchedFreeCoinsVideoIsFollowedByTheCoinChime) {
    const std::vector<Burst> closed = hear("close");
    const std::vector<Burst> watched = hear("complete");
    ASSERT_FALSE(closed.empty()) << "the intro's crash was silent";
    ASSERT_GE(watched.size(), 2u) << "the intro's crash and the chime, apart";
    const Burst& chime = watched.back();
    EXPECT_GT(chime.start, watched.front().end) << "the chime comes after the intro has fallen silent";
    EXPECT_GE(chime.end - chime.start, 0.5) << "a chime, not a click";
    EXPECT_GT(chime.peak, 3000);
    // Where the chime rings after a watched video, a closed one leaves at most the button's tap.
    for (const Burst& b : closed) {
        if (b.end > chime.start - kGapSeconds) {
            EXPECT_LT(b.peak, chime.peak / 2) << "a closed video was followed by a sound as loud as the chime at " << b.start;
        }
    }
}

}  // namespace
}  // namespace cc::test
