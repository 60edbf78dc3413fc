// The three hazard maps through the real binary, headless, with a full-power launch on foot:
// crates blow up, meteors fall and explode, the arrow volley stops at a hundred; every round ends
// the same way on every run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

struct HazardRun : BinaryOutput {
    /// Every line that carries this event, in order.
    std::vector<std::string> events(const std::string& name) const {
        const std::string tag = "{\"event\":\"" + name + "\"";
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind(tag, 0) == 0) out.push_back(l);
        return out;
    }
    /// "active" or "all" of the i-th count line.
    long count(size_t i, const std::string& key) const {
        auto c = events("count");
        if (i >= c.size()) {
            ADD_FAILURE() << "only " << c.size() << " count lines";
            return -1;
        }
        size_t at = c[i].find("\"" + key + "\":");
        return at == std::string::npos ? -1 : std::strtol(c[i].c_str() + at + key.size() + 3, nullptr, 10);
    }
};

HazardRun play(int map, const std::string& script, const ScratchDir& data) {
    std::string args = "--headless --map " + std::to_string(map) + " --launch 1 --seed 1 --data-dir '" +
                       data.path().string() + "'";
    if (!script.empty()) {
        const auto file = data.path() / "script.txt";
        std::ofstream(file) << script;
        args += " --script '" + file.string() + "'";
    }
    return {runBinary(args + " 2>/dev/null")};
}

TEST(HazardMaps, EveryHazardRoundEndsTheSameWayOnEveryRun) {
    for (int map : {13, 14, 15}) {
        SCOPED_TRACE(map);
        ScratchDir first, second;
        HazardRun a = play(map, "", first);
        ASSERT_EQ(a.status, 0);
        ASSERT_EQ(a.events("round_end").size(), 1u);
        EXPECT_EQ(play(map, "", second).events("round_end"), a.events("round_end"));
    }
}

TEST(HazardMaps, TheLaunchSetsOffCratesAndMeteorsFallAndExplode) {
    ScratchDir yard;
    HazardRun crates = play(13, "print count TNTScript\nwait 8\nprint count TNTScript\n", yard);
    ASSERT_EQ(crates.status, 0);
    EXPECT_LT(crates.count(1, "active"), crates.count(0, "active")) << "crates went off";
    EXPECT_EQ(crates.count(1, "all"), crates.count(0, "all")) << "a crate that went off stays, switched off";

    ScratchDir field;
    HazardRun meteors =
        play(14, "wait 0.1\nprint count MeteoChil\nwait 2.9\nprint count MeteoChil\nwait 5\nprint count MeteoChil\n", field);
    ASSERT_EQ(meteors.status, 0);
    EXPECT_EQ(meteors.count(0, "active"), 0) << "none falls before the launch";
    EXPECT_EQ(meteors.count(0, "all"), 10);
    EXPECT_GT(meteors.count(1, "active"), 0) << "falling";
    EXPECT_LT(meteors.count(2, "all"), 10) << "some hit and exploded";
}

TEST(HazardMaps, TheArrowVolleyStopsAtAHundred) {
    // F9 pushes the figure again each second, so it never comes to rest and the round goes on.
    std::string script;
    for (int s = 0; s < 32; ++s) {
        script += "wait 1\nkey F9\n";
        if (s == 5 || s == 28 || s == 31) script += "print count ArrowScript\n";
    }
    ScratchDir data;
    HazardRun run = play(15, script, data);
    ASSERT_EQ(run.status, 0);
    EXPECT_GT(run.count(0, "active"), 10);
    EXPECT_LT(run.count(0, "active"), 100);
    EXPECT_EQ(run.count(1, "active"), 100);
    EXPECT_EQ(run.count(2, "active"), 100);
    EXPECT_EQ(run.count(2, "all"), 100);
}

}  // namespace
}  // namespace cc::test
