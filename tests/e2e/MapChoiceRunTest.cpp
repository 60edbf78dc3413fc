// Choosing the map through the real binary: from a fresh install's home screen through the map
// panel into a round on map 0 and back home with the round's coins; --map outside the maps of the
// build is refused before anything is played.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

bool anyLineHas(const BinaryOutput& run, const std::string& text) {
    for (const std::string& line : run.lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> eventLines(const BinaryOutput& run) {
    std::vector<std::string> events;
    for (const std::string& line : run.lines)
        if (line.rfind("{\"event\":", 0) == 0) events.push_back(line);
    return events;
}

TEST(MapChoiceRun, FreshHomeScreenToARoundOnMapZeroAndBack) {
    ScratchDir data;
    BinaryOutput run = runBinary("--headless --ads close --data-dir '" + data.path().string() + "' --script '" +
                                 CRASHCOURSE_TEST_DIR "/e2e/scripts/home_to_round_and_back.txt' 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> events = eventLines(run);
    ASSERT_EQ(events.size(), 10u) << ::testing::PrintToString(events);
    EXPECT_EQ(events[0], R"({"event":"text","path":"Canvas/CoinHUD/Coins","text":"2000"})");
    EXPECT_EQ(events[1], R"({"event":"active","path":"Canvas/MapSelection/MapPanel","active":true})");
    EXPECT_EQ(events[2], R"({"event":"store","key":"后院unlocked","value":1})");
    // The round scene comes half a second of real time after the choice, not before.
    EXPECT_EQ(events[3], R"({"event":"scene","name":"Home"})");
    EXPECT_EQ(events[4], R"({"event":"scene","name":"Home"})");
    EXPECT_EQ(events[5], R"({"event":"scene","name":"Main"})");
    ASSERT_EQ(events[6].rfind(R"({"event":"round_end")", 0), 0u) << events[6];
    long coins = std::strtol(events[6].c_str() + events[6].find("\"coins\":") + 8, nullptr, 10);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(events[7], R"({"event":"scene","name":"Home"})");
    EXPECT_EQ(events[8], R"({"event":"text","path":"Canvas/CoinHUD/Coins","text":")" + std::to_string(2000 + coins) + "\"}");
    EXPECT_EQ(events[9], R"({"event":"store","key":"COIN","value":)" + std::to_string(2000 + coins) + "}");
}

// --launch on the home screen waits for the round scene the player picks: its press reaches a HUD
// that has started, and the round ends with its report, every field in place.
TEST(MapChoiceRun, LaunchFromTheHomeScreenPlaysTheMapChosenThere) {
    ScratchDir data;
    BinaryOutput run = runBinary("--headless --scene Home --launch 1 --seed 1 --data-dir '" + data.path().string() +
                                 "' --script '" CRASHCOURSE_TEST_DIR "/e2e/scripts/home_pick_map0_launch.txt' 2>&1");
    ASSERT_EQ(run.status, 0) << ::testing::PrintToString(run.lines);
    std::vector<std::string> events = eventLines(run);
    ASSERT_EQ(events.size(), 1u) << ::testing::PrintToString(run.lines);
    EXPECT_THAT(events[0],
                testing::MatchesRegex(
                    R"(\{"event":"round_end","damage":[0-9]+,"airTime":[0-9.]+,"bones":[0-9]+,)"
                    R"("flips":[0-9]+,"vehicleBreaks":0,"firstHit":[0-9.]+,"total":[0-9]+,)"
                    R"("coins":[0-9]+,"rows":\[("[^"]*",){5}"[^"]*"\],)"
                    R"("parts":\{("[a-zA-Z]+":\{"damage":[0-9]+,"bones":[0-9]+,"broken":(true|false)\},?){12}\},)"
                    R"("best":\{"time":[0-9.]+,"size":[0-9]+,"hits":[0-9]+\},"state":"[0-9a-f]{16}"\})"));
}

TEST(MapChoiceRun, AMapNumberWithNoMapIsRefusedNamingTheRange) {
    ScratchDir data;
    for (const char* map : {"999", "-1"}) {
        BinaryOutput run = runBinary(std::string("--headless --launch 1 --map ") + map + " --data-dir '" +
                                     data.path().string() + "' 2>&1");
        EXPECT_EQ(run.status, 2) << map;
        EXPECT_TRUE(anyLineHas(run, std::string("--map needs a value from 0 to "))) << map;
        EXPECT_TRUE(anyLineHas(run, std::string("got ") + map)) << map;
        EXPECT_FALSE(anyLineHas(run, "round_end")) << map;
    }
}

}  // namespace
}  // namespace cc::test
