// The end panel's video buttons through the real binary, headless, with the desktop host answering
// every ad at once: a full-power round ends on the end panel, a script taps one of the two video
// buttons and prints what the store holds. A watched double-coin video leaves three times the
// round's coins (the round's own plus the doubled bonus); a closed or failed one pays nothing, and
// either way the button is gone for the rest of the round.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

// Frame-clock seconds from the launch until the end panel has settled; the round itself is over in
// about ten.
constexpr const char* kWaitForEndPanel = "wait 16\n";

struct ScriptedRun : BinaryOutput {
    std::string errors;  // stderr
    std::string savedX2Coin;  // the payout counter in settings.json after the run ("null": not there)

    /// The lines that carry this event, in order.
    std::vector<std::string> events(const std::string& name) const {
        const std::string tag = "{\"event\":\"" + name + "\"";
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(tag, 0) == 0) out.push_back(l);
        return out;
    }
    /// What `print store KEY` printed as the value: the raw JSON text, "" when it was not printed.
    std::string stored(const std::string& key) const {
        const std::string head = "{\"event\":\"store\",\"key\":\"" + key + "\",\"value\":";
        for (const auto& l : lines)
            if (l.rfind(head, 0) == 0) return l.substr(head.size(), l.size() - head.size() - 1);
        return "";
    }
};

/// Launches at full power with `script` alongside, the desktop host answering ads as `ads` says.
ScriptedRun runScript(const std::string& script, const std::string& ads) {
    ScratchDir data, work;
    std::ofstream(work / "script.txt") << script;
    ScriptedRun run{runBinary("--headless --launch 1 --seed 1 --ads " + ads + " --script '" +
                              (work / "script.txt").string() + "' --data-dir '" + data.path().string() + "' 2>'" +
                              (work / "stderr.txt").string() + "'"),
                    {}, {}};
    run.errors = readText(work / "stderr.txt");
    SettingsStore saved(data.path());
    run.savedX2Coin = saved.hasKey("x2Coin") ? std::to_string(saved.getInt("x2Coin")) : "null";
    return run;
}

/// The round's coins from its round_end line; fails the test when there is no such line.
long roundCoins(const ScriptedRun& run) {
    std::vector<std::string> rounds = run.events("round_end");
    if (rounds.size() != 1) {
        ADD_FAILURE() << "expected one round_end line, got " << rounds.size();
        return -1;
    }
    size_t at = rounds[0].find("\"coins\":");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no coins in " << rounds[0];
        return -1;
    }
    return std::strtol(rounds[0].c_str() + at + 8, nullptr, 10);
}

struct VideoCase {
    const char* ads;
    const char* button;  // the handler the end panel's button is bound to
    int roundCoinsTimes;  // COIN afterwards, in round's coins
    int bonus;            // plus these coins
    const char* x2Coin;   // the stored payout counter as printed ("null": never stored)
};

class CoinVideoRun : public testing::TestWithParam<VideoCase> {};

TEST_P(CoinVideoRun, PaysOnlyAWatchedVideo) {
    const VideoCase& c = GetParam();
    std::string script = std::string(kWaitForEndPanel) + "click @ScoreEndGame." + c.button +
                         "\n"
                         "wait 0.5\n"
                         "print store COIN\n"
                         "print store x2Coin\n";
    ScriptedRun run = runScript(script, c.ads);
    ASSERT_EQ(run.status, 0) << run.errors;
    long coins = roundCoins(run);
    ASSERT_GT(coins, 0) << "the round earned nothing to double";
    EXPECT_EQ(run.stored("COIN"), std::to_string(c.roundCoinsTimes * coins + c.bonus));
    EXPECT_EQ(run.stored("x2Coin"), c.x2Coin);
    // The counter is written after the coins' own save; the game keeps it when it quits.
    EXPECT_EQ(run.savedX2Coin, c.x2Coin);
}

INSTANTIATE_TEST_SUITE_P(EndPanel, CoinVideoRun,
                         testing::Values(VideoCase{"complete", "DoubleCoinCall", 3, 0, "1"},
                                         VideoCase{"close", "DoubleCoinCall", 1, 0, "null"},
                                         VideoCase{"fail", "DoubleCoinCall", 1, 0, "null"},
                                         VideoCase{"complete", "CoinCall", 1, 1000, "1"},
                                         VideoCase{"close", "CoinCall", 1, 0, "null"}),
                         [](const testing::TestParamInfo<VideoCase>& row) { return std::string(row.param.button) + "_" + row.param.ads; });

// One doubling per round: the first tap takes the button away whatever the video does, and it
// stays away after the mission banner's time has run out, so a second tap finds nothing to press.
TEST(CoinVideoRunOnce, TheDoubleCoinButtonIsGoneForTheRestOfTheRound) {
    for (const char* ads : {"complete", "close"}) {
        SCOPED_TRACE(ads);
        std::string script = std::string(kWaitForEndPanel) +
                             "click @ScoreEndGame.DoubleCoinCall\n"
                             "wait 4\n"
                             "print store COIN\n"
                             "click @ScoreEndGame.DoubleCoinCall\n"
                             "print store x2Coin\n";
        ScriptedRun run = runScript(script, ads);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("script.txt:5: no active button is bound to ScoreEndGame.DoubleCoinCall"),
                  std::string::npos)
            << run.errors;
        long coins = roundCoins(run);
        EXPECT_EQ(run.stored("COIN"), std::to_string((std::string(ads) == "complete" ? 3 : 1) * coins));
        EXPECT_EQ(run.stored("x2Coin"), "") << "the script went on past the failed tap";
    }
}

// A script can wait for what it needs instead of guessing a time, and says what never came.
TEST(ScriptAwait, WaitsForTheEndPanelAndNamesWhatNeverBecameActive) {
    std::string script = "await Canvas/EndPanel/Card/Retry 120\n"
                         "print store COIN\n"
                         "await Canvas/NoSuchPanel 0.5\n"
                         "print store x2Coin\n";
    ScriptedRun run = runScript(script, "complete");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.stored("COIN"), std::to_string(roundCoins(run))) << "the end panel was waited for";
    EXPECT_NE(run.errors.find("script.txt:3: Canvas/NoSuchPanel did not become active within 0.5 s"), std::string::npos)
        << run.errors;
    EXPECT_EQ(run.stored("x2Coin"), "");
}

}  // namespace
}  // namespace cc::test
