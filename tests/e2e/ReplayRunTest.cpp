// Replays through the real binary: a round saved with --save-replay plays back headless with the
// very round_end line the round printed (score, damage, bones and end state), and plays again on
// this build exactly; a damaged replay is refused with the byte where it breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

struct Round {
    const char* flags;
};

std::string roundEndOf(const BinaryOutput& run) {
    for (const std::string& line : run.lines)
        if (line.rfind("{\"event\":\"round_end\"", 0) == 0) return line;
    return "";
}

BinaryOutput run(const std::string& args, const ScratchDir& data) {
    return runBinary(args + " --data-dir '" + data.path().string() + "' 2>&1");
}

class ReplayRun : public ::testing::TestWithParam<Round> {};

TEST_P(ReplayRun, PlaysBackTheRoundsOwnLineAndPlaysAgainExactly) {
    ScratchDir data;
    const std::string file = (data.path() / "round.ccreplay").string();
    const BinaryOutput live =
        run(std::string("--headless --launch 1 --seed 1 ") + GetParam().flags + " --save-replay '" + file + "'", data);
    ASSERT_EQ(live.status, 0);
    const std::string line = roundEndOf(live);
    ASSERT_NE(line, "");

    const BinaryOutput playback = run("--headless --replay '" + file + "'", data);
    EXPECT_EQ(playback.status, 0);
    EXPECT_EQ(roundEndOf(playback), line);

    const BinaryOutput verify = run("--verify-replay '" + file + "'", data);
    EXPECT_EQ(verify.status, 0);
    ASSERT_FALSE(verify.lines.empty());
    EXPECT_NE(verify.lines.back().find("\"result\":\"exact\""), std::string::npos) << verify.lines.back();
}

INSTANTIATE_TEST_SUITE_P(Maps, ReplayRun,
                         ::testing::Values(Round{"--map 0"}, Round{"--map 13 --vehicle 吉普SUV"},
                                           Round{"--map 14 --vehicle 吉普SUV"}, Round{"--map 15 --vehicle 吉普SUV"}));

TEST(ReplayRunRefusal, ADamagedReplayIsRefusedNamingTheByte) {
    ScratchDir data;
    const std::string file = (data.path() / "round.ccreplay").string();
    ASSERT_EQ(run("--headless --launch 1 --seed 1 --save-replay '" + file + "'", data).status, 0);
    std::filesystem::resize_file(file, 300);
    const BinaryOutput playback = run("--headless --replay '" + file + "'", data);
    EXPECT_EQ(playback.status, 2);
    ASSERT_FALSE(playback.lines.empty());
    EXPECT_NE(playback.lines.back().find("at byte"), std::string::npos) << playback.lines.back();
    EXPECT_NE(playback.lines.back().find("the packed body"), std::string::npos) << playback.lines.back();
}

}  // namespace
}  // namespace cc::test
