// What a windowed round sounds like, captured by SDL's disk audio driver: however hard the hits
// pile up, no sample of the mix reaches full scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "../e2e/BinaryRun.h"
#include "XvfbDisplay.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

/// Sets an environment variable for as long as it lives (the game binary inherits it).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) { ::setenv(name, value.c_str(), 1); }
    ~ScopedEnv() { ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
};

std::vector<int16_t> readSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> samples;
    for (int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    return samples;
}

TEST(WindowedRoundAudio, ATwelveSecondRoundNeverReachesFullScale) {
    XvfbDisplay xvfb;
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    ScratchDir data;
    const auto capture = data.path() / "mix.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", capture.string());
    runBinary("--windowed --map 0 --launch 1 --seconds 12 --data-dir '" + data.path().string() + "' >/dev/null 2>&1");

    const std::vector<int16_t> samples = readSamples(capture);
    ASSERT_GT(samples.size(), 44100u * 2 * 6) << "less than six seconds of sound were captured";
    int loud = 0, fullScale = 0;
    for (int16_t s : samples) {
        loud += std::abs(int(s)) > 8000 ? 1 : 0;
        fullScale += s >= 32767 || s <= -32767 ? 1 : 0;
    }
    EXPECT_GT(loud, 0) << "the round made no sound to judge";
    EXPECT_EQ(fullScale, 0) << "samples at full scale: the mix clipped";
}

}  // namespace
}  // namespace cc::test
