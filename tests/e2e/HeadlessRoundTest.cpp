// Whole rounds through the real binary, headless: a full-power launch crashes, scores, pays and
// stores its coins and the map's best, the same way on every run; a launch with no power tumbles
// into nothing and resets itself; quick resets leave no smoke behind; a broken sprite file is
// refused headless as in a window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "BinaryRun.h"
#include "engine/services/storage/SettingsStore.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

struct GameRun : BinaryOutput {
    /// The last line that carries this event, or "".
    std::string event(const std::string& name) const {
        const std::string tag = "{\"event\":\"" + name + "\"";
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->rfind(tag, 0) == 0) return *it;
        return "";
    }
};

GameRun runGame(const std::string& args, const ScratchDir& data) {
    return {runBinary("--headless " + args + " --data-dir '" + data.path().string() + "' 2>/dev/null")};
}

/// The whole number after "key": in a one-line JSON object; fails the test when it is missing.
long field(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << key << "\" in " << json;
        return -1;
    }
    return std::strtol(json.c_str() + at + key.size() + 3, nullptr, 10);
}

/// The "state" hash of a round_end line, or "" when it has none.
std::string stateOf(const std::string& round) {
    const std::string key = "\"state\":\"";
    size_t at = round.find(key);
    return at == std::string::npos ? "" : round.substr(at + key.size(), round.find('"', at + key.size()) - at - key.size());
}

/// The number after "key": in a one-line JSON object; fails the test when it is missing.
double number(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << key << "\" in " << json;
        return -1;
    }
    return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

TEST(HeadlessRound, FullPowerLaunchScoresPaysAndStoresTheSameRoundAndEndStateEveryTime) {
    ScratchDir first, second;
    GameRun a = runGame("--launch 1 --seed 1", first);
    ASSERT_EQ(a.status, 0);
    std::string round = a.event("round_end");
    ASSERT_FALSE(round.empty()) << "no round_end line";
    EXPECT_GT(field(round, "damage"), 0);
    EXPECT_GE(field(round, "bones"), 1);
    EXPECT_GT(number(round, "firstHit"), 0);
    EXPECT_LE(number(round, "firstHit"), 3);
    EXPECT_NE(round.find("\"rows\":["), std::string::npos);

    long coins = field(round, "coins");
    long total = field(round, "total");
    EXPECT_EQ(coins, total / 100);
    SettingsStore store(first.path());
    EXPECT_EQ(store.getInt("COIN", -1), coins);
    EXPECT_EQ(store.getInt("0BESTSCORE", -1), total);

    GameRun b = runGame("--launch 1 --seed 1", second);
    EXPECT_EQ(b.event("round_end"), round) << "a second run played another round";

    // The same end state has the same hash, which a weaker launch changes.
    const std::string state = stateOf(round);
    EXPECT_THAT(state, testing::MatchesRegex("[0-9a-f]{16}"));
    ScratchDir third;
    const std::string other = stateOf(runGame("--launch 0.95 --seed 1", third).event("round_end"));
    EXPECT_FALSE(other.empty());
    EXPECT_NE(other, state);
}

// A vehicle at full power reaches the crash barrier in well under 3 s and its rider breaks a bone
// (tools/vehicle-sweep runs all eleven). The hoverboard once let its rider slide off unhurt; the
// small car kept its rider safe inside.
TEST(HeadlessRound, FullPowerVehicleCrashesEarlyAndBreaksABone) {
    for (const char* vehicle : {"气垫板", "小客车"}) {
        SCOPED_TRACE(vehicle);
        ScratchDir data;
        GameRun run = runGame(std::string("--launch 1 --seed 1 --vehicle ") + vehicle, data);
        std::string round = run.event("round_end");
        ASSERT_FALSE(round.empty()) << "no round_end line";
        EXPECT_GE(field(round, "bones"), 1) << round;
        EXPECT_GT(number(round, "firstHit"), 0) << round;
        EXPECT_LE(number(round, "firstHit"), 3) << round;
    }
}

// A vehicle reset while its smoke fades takes the smoke with it: quick resets leave behind no
// emitter playing on at the scene's root.
TEST(HeadlessRound, QuickResetsLeaveNoSmokeBehind) {
    ScratchDir data;
    GameRun run =
        runGame("--vehicle 吉普SUV --script '" CRASHCOURSE_TEST_DIR "/e2e/scripts/suv_quick_resets.txt'", data);
    std::vector<std::string> counts;
    for (const std::string& line : run.lines)
        if (line.rfind(R"({"event":"count")", 0) == 0) counts.push_back(line);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(field(counts[1], "all"), field(counts[0], "all")) << counts[0] << " became " << counts[1];
    EXPECT_EQ(field(counts[1], "active"), field(counts[0], "active"));
}

// A headless run checks every sprite file before it starts, as a window does: one the sprite index
// does not describe is read whole, so a wrongly typed picture that no scene uses is refused all the
// same, naming the file, the place and the fault.
TEST(HeadlessRound, ABrokenSpriteFileIsRefusedEvenWhenNoSceneUsesIt) {
    ScratchDir data, content;
    std::filesystem::copy(CRASHCOURSE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    std::ofstream(content.path() / "sprites" / "zz_unused.json")
        << R"({"sprites":{"unused":{"size":[1,1],"shapes":[{"circle":{"center":[0,0],"radius":"big"},"color":"#FFFFFF"}]}}})";
    BinaryOutput run = runBinary("--headless --seconds 0.5 --content-dir '" + content.path().string() +
                                 "' --data-dir '" + data.path().string() + "' 2>&1");
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(),
                testing::HasSubstr("zz_unused.json: /sprites/unused/shapes/0/circle/radius: expected a number"));
}

// The mountain bike at a weak launch on map 6 crashes into a jam that bends its fork's mount past
// half a turn; the mount gives way instead of winding the fork round until its state is no longer
// finite. The round ends as any other, every figure of it finite, and nothing had to be stopped.
TEST(HeadlessRound, ACrashThatTwistsAPartOffEndsAsAnOrdinaryRound) {
    ScratchDir data;
    GameRun run = runGame("--map 6 --vehicle 山地车 --launch 0.127", data);
    EXPECT_EQ(run.status, 0);
    std::string round = run.event("round_end");
    ASSERT_FALSE(round.empty()) << "no round_end line";
    EXPECT_EQ(round.find("nan"), std::string::npos) << round;
    EXPECT_EQ(round.find("inf"), std::string::npos) << round;
    EXPECT_GE(field(round, "vehicleBreaks"), 1) << round;
    EXPECT_EQ(readText(data / "crashcourse.log").find("no longer finite"), std::string::npos);
}

// Every pose dropped with no power topples over by itself: that is no flip and no damage, so
// the round is simply repeated (the dive once scored a flip from a plain fall).
TEST(HeadlessRound, LaunchWithoutPowerResetsItselfInEveryPose) {
    for (int pose : {0, 2}) {
        SCOPED_TRACE("pose " + std::to_string(pose));
        ScratchDir data;
        GameRun run = runGame("--launch 0 --seed 1 --pose " + std::to_string(pose), data);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.event("reset"), "{\"event\":\"reset\"}");
        EXPECT_EQ(run.event("round_end"), "");
        SettingsStore store(data.path());
        EXPECT_FALSE(store.hasKey("0BESTSCORE"));
    }
}

// The profile line says how long the game took from its process's start to its first frame, and
// the most memory it held: both known, and the start no older than the run that started it.
TEST(HeadlessRound, ProfileSaysTheFirstFrameFromTheProcessStartAndThePeakMemory) {
    ScratchDir data;
    auto before = std::chrono::steady_clock::now();
    GameRun run = runGame("--seconds 0.1 --profile", data);
    double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    std::string profile = run.event("profile");
    ASSERT_FALSE(profile.empty()) << "no profile line";
    EXPECT_GT(number(profile, "first_frame_ms"), 0) << profile;
    EXPECT_LT(number(profile, "first_frame_ms"), wallMs) << profile;
    EXPECT_GT(number(profile, "max_rss_mb"), 1) << profile;
}

}  // namespace
}  // namespace cc::test
