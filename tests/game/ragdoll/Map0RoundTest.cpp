// Whole rounds on foot on map 0, in every pose: the tuning of the figure and the course. A
// full-power launch crashes hard enough to break bones, a weak one only tumbles, and a launch at 0
// scores nothing, so the round resets itself.
#include <gtest/gtest.h>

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

class Map0Round : public ::testing::TestWithParam<int> {};

TEST_P(Map0Round, AFullPowerLaunchBreaksBones) {
    Outcome o = playRound(1.0f, GetParam());
    EXPECT_TRUE(o.ended);
    EXPECT_GE(o.bones, 1);
    EXPECT_GT(o.damage, 200);
}

TEST_P(Map0Round, AWeakLaunchOnlyTumbles) {
    Outcome o = playRound(0.15f, GetParam());
    EXPECT_TRUE(o.ended || o.reset);
    EXPECT_EQ(o.bones, 0);
    EXPECT_LT(o.damage, 200);
}

TEST_P(Map0Round, ALaunchAt0ScoresNothingAndResetsItself) {
    Outcome o = playRound(0.0f, GetParam());
    EXPECT_TRUE(o.reset);
    EXPECT_FALSE(o.ended);
    EXPECT_EQ(o.damage, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPose, Map0Round, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "pose" + std::to_string(info.param); });

}  // namespace
}  // namespace cc::test
