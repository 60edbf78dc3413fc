// Whole rounds on foot on map 0, in every pose: the tuning of the figure and the course. A
// full-power launch crashes hard enough to break bones, a weak one only tumbles, and a launch at 0
// scores nothing, so the round resets itself.
//
// A ragdoll crash is chaotic: a hundredth of power more can turn a wall hit into a graze. So the
// strong and weak launches are judged over a few nearby powers, not one by one.
#include <gtest/gtest.h>

#include <sstream>

#include "RoundWorld.h"

namespace cc::test {
namespace {

struct Outcome {
    bool ended = false;  // the end screen came up
    bool reset = false;  // a fresh figure replaced the launched one
    int damage = 0;
    int bones = 0;
};

Outcome playRound(float ratio, int pose) {
    RoundWorld world;
    world.launch(ratio, pose);
    Ref<PlayerMovement> launched = world.figure();
    Outcome out;
    for (int i = 0; i < 50 * 40 && !out.ended && !out.reset; ++i) {
        world.frames(1);
        out.damage = world.score->curScore;
        if (launched) out.bones = launched->countTimeBone;
        out.ended = BadLogic::pause;
        out.reset = world.figure() != launched.get();
    }
    return out;
}

class Map0Round : public ::testing::TestWithParam<int> {
protected:
    /// Plays a round at each power; `table` lists "power: damage/bones" for the failure message.
    std::vector<Outcome> play(std::initializer_list<float> ratios, std::string& table) {
        std::vector<Outcome> all;
        std::ostringstream s;
        for (float r : ratios) {
            all.push_back(playRound(r, GetParam()));
            s << r << ": " << (all.back().reset ? "reset" : std::to_string(all.back().damage) + "/" +
                                                             std::to_string(all.back().bones) + " bones")
              << "  ";
        }
        table = s.str();
        return all;
    }
};

TEST_P(Map0Round, FullPowerLaunchesCrashAndBreakBones) {
    std::string table;
    int breaking = 0, bones = 0;
    for (const Outcome& o : play({0.9f, 0.95f, 1.0f}, table)) {
        EXPECT_TRUE(o.ended) << table;
        breaking += o.bones > 0;
        bones += o.bones;
    }
    EXPECT_GE(breaking, 2) << table;
    EXPECT_GE(bones, 4) << table;
}

TEST_P(Map0Round, WeakLaunchesOnlyTumble) {
    std::string table;
    int bones = 0;
    for (const Outcome& o : play({0.1f, 0.15f, 0.2f}, table)) {
        EXPECT_TRUE(o.ended || o.reset) << table;
        EXPECT_LT(o.damage, 300) << table;
        bones += o.bones;
    }
    EXPECT_LE(bones, 1) << table;
}

TEST_P(Map0Round, ALaunchAt0ScoresNothingAndResetsItself) {
    Outcome o = playRound(0.0f, GetParam());
    EXPECT_TRUE(o.reset);
    EXPECT_FALSE(o.ended);
    EXPECT_EQ(o.damage, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPose, Map0Round, ::testing::Values(0, 1, 2, 3),
                         [](const auto& testParam) { return "pose" + std::to_string(testParam.param); });

}  // namespace
}  // namespace cc::test
