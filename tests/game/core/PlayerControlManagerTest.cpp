// The launch control on map 0: the power bar's sweep and the ratio it launches with, pose cycling,
// and resets in flight and at the end screen.
#include <gtest/gtest.h>

#include <cmath>

#include "../ragdoll/RoundWorld.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"

namespace cc::test {
namespace {

// Every test gets a world of its own in which the first figure already stands. A test that must
// change the set-up before that first frame cannot use this fixture.
class PlayerControlManagerTest : public ::testing::Test {
protected:
    PlayerControlManagerTest() {
        // A one-second sweep makes each 0.02 s frame worth 0.02 of the bar, which the frame counts
        // in the tests rely on.
        world.control->durationClick = 1.0f;
        world.frames(1);  // the first figure is placed
    }
    RoundWorld world;
};

// One frame is 0.02 s and the bar takes 1 s from empty to full: it rises for 1.16 s (58 frames,
// the first value past 1.15), falls from 1 for another 1.16 s, then rises from 0 again.
TEST_F(PlayerControlManagerTest, TheBarSweepsAndTheReleaseLaunchesWithWhatItShows) {
    struct Case {
        const char* what;
        int framesHeld;
        float shown;   // the bar's fill at the release
        float ratio;   // what the figure is launched with
    };
    // Worked through: 53 frames give 1.06, shown as 1. At 70 the bar has risen for 58 frames and
    // fallen for 12, so 1 - 0.24 = 0.76. At 112 it has fallen for 54, so 1 - 1.08 is below 0 and
    // shows 0. At 125 both turns are past (58 + 58 = 116) and 9 frames of rising give 0.18.
    const Case cases[] = {
        {"a quarter of the way up", 12, 0.24f, 0.24f},
        {"near the top", 40, 0.80f, 0.80f},
        {"past 1 on the way up shows full", 53, 1.0f, 1.0f},
        {"on the way down after the turn", 70, 0.76f, 0.76f},
        {"below 0 on the way down shows empty", 112, 0.0f, 0.0f},
        {"rising again after the bottom turn", 125, 0.18f, 0.18f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has launched its figure. The reset puts a fresh one in place, and the
        // frame after it lets the old one go before the next press.
        world.control->click_Reset();
        world.frames(1);
        float ratio = world.holdAndRelease(c.framesHeld);
        // The tolerance is a little over half of one frame's step of 0.02, so rounding passes but
        // a sweep that is one frame off does not.
        EXPECT_NEAR(world.bar->fillAmount(), c.shown, 0.011f);
        EXPECT_NEAR(ratio, c.ratio, 0.011f);
        // The limits are checked without tolerance, since the near checks above would let a ratio
        // of 1.01 through.
        EXPECT_GE(ratio, 0.0f);
        EXPECT_LE(ratio, 1.0f);
    }
}

TEST_F(PlayerControlManagerTest, TheRawValueTurnsPastTheEndsAndTheBarHoldsItWithin0And1) {
    world.control->OnStartPress();
    // Each extreme starts at the opposite end, so the samples have to move it before the checks
    // can pass.
    float highest = 0, lowest = 1, fillHighest = 0, fillLowest = 1;
    // 130 frames cover the upper turn at frame 58 and the lower one at frame 116, with some to
    // spare.
    for (int i = 0; i < 130; ++i) {
        world.frames(1);
        highest = std::max(highest, world.control->value);
        lowest = std::min(lowest, world.control->value);
        fillHighest = std::max(fillHighest, world.bar->fillAmount());
        fillLowest = std::min(fillLowest, world.bar->fillAmount());
    }
    // The raw value turns only after passing the end by 0.15: it climbs to about 1.16, restarts
    // from 1 and falls to about -0.16. Only the bar's fill is held within 0 and 1.
    EXPECT_GT(highest, 1.15f);
    EXPECT_LT(lowest, -0.15f);
    EXPECT_FLOAT_EQ(fillHighest, 1.0f);
    EXPECT_FLOAT_EQ(fillLowest, 0.0f);
}

TEST_F(PlayerControlManagerTest, TheBarStandsStillWhileTheGameIsHalted) {
    world.control->OnStartPress();
    world.frames(20);
    const float before = world.bar->fillAmount();
    BadLogic::pause = true;  // slow motion leaves the scale alone while halted
    world.engine.time().timeScale = 0;
    world.frames(50);
    EXPECT_FLOAT_EQ(world.bar->fillAmount(), before);
    // The press itself outlasts the halt; only the sweep stops.
    EXPECT_TRUE(world.control->pressing);
}

TEST_F(PlayerControlManagerTest, ReleaseLogsTheRatioAndSwapsPlayForReset) {
    LogCapture log;
    world.control->OnStartPress();
    world.frames(10);
    // Ten frames would leave the bar at 0.2. Overwriting the fill with 0.375 shows that the launch
    // takes its ratio from the bar and not from the raw value.
    world.bar->setFillAmount(0.375f);
    world.control->pressing = false;
    world.control->OnFinishPress();
    EXPECT_TRUE(log.contains("ratio = 0.375"));
    EXPECT_FLOAT_EQ(world.figure()->ratio, 0.375f);
    EXPECT_TRUE(BadLogic::playing);
    EXPECT_FALSE(world.play->activeSelf());
    EXPECT_TRUE(world.reset->activeSelf());
    EXPECT_FALSE(world.view->activeSelf()) << "the overview button goes when charging starts";
}

TEST_F(PlayerControlManagerTest, PosesCycleBothWaysAndOnlyTheCurrentMarkerIsActive) {
    PlayerControlManager& c = *world.control;
    ASSERT_EQ(c.maxIndexPose, 4);
    struct Step {
        bool next;
        int pose;
    };
    // Starting at pose 0, the first step back wraps to 3, and the fourth step, forward from 3,
    // wraps to 0. The steps between them move by one.
    const Step steps[] = {{false, 3}, {false, 2}, {true, 3}, {true, 0}, {true, 1}};
    for (const Step& s : steps) {
        // Kept only to compare addresses. The figure it points to is replaced by the next call and
        // must not be read through it.
        PlayerMovement* before = world.figure();
        s.next ? c.NextPose() : c.PrevPose();
        EXPECT_EQ(c.currentIndexPose, s.pose);
        EXPECT_NE(world.figure(), before) << "a fresh figure for the pose";
        EXPECT_EQ(c.curPlayerPref.name, c.POSE[size_t(s.pose)].playerPref.name);
        EXPECT_EQ(world.figure()->directionI.get(), c.POSE[size_t(s.pose)].directionAddForce.get());
        for (size_t i = 0; i < c.POSE.size(); ++i)
            EXPECT_EQ(c.POSE[i].directionAddForce->gameObject().activeSelf(), int(i) == s.pose) << "marker " << i;
        // The replaced figure is counted out only after a frame has run, so the count of one is
        // not checked straight after the change.
        world.frames(1);
        EXPECT_EQ(world.engine.findAll<PlayerMovement>().size(), 1u) << "the old figure is gone";
    }
}

// Builds its own world instead of using the fixture, because the list of poses has to be cut to
// one before the first frame places a figure.
TEST(PlayerControlManagerOnePose, CyclingRecreatesTheSamePose) {
    RoundWorld world;
    world.control->POSE.resize(1);
    world.frames(1);
    // With one pose, both directions wrap back to index 0, but the figure is still replaced.
    for (bool next : {true, false}) {
        PlayerMovement* before = world.figure();
        next ? world.control->NextPose() : world.control->PrevPose();
        EXPECT_EQ(world.control->currentIndexPose, 0);
        EXPECT_NE(world.figure(), before);
        world.frames(1);
    }
}

TEST_F(PlayerControlManagerTest, TheFigureStandsAtItsPoseMarkerWithThePosePower) {
    // The marker is the single source for where the figure stands and how hard it is launched, so
    // both are compared with the marker's own values, not with fixed numbers.
    const DirectionAddForce& marker = *world.control->POSE[0].directionAddForce;
    PlayerMovement& figure = *world.figure();
    const Vec2 at = figure.transform().position(), start = marker.PosStart->transform().position();
    EXPECT_NEAR(at.x, start.x, 1e-4f);
    EXPECT_NEAR(at.y, start.y, 1e-4f);
    EXPECT_FLOAT_EQ(figure.power, marker.power);
    EXPECT_TRUE(figure.rg2d->isKinematic()) << "frozen until the launch";
    EXPECT_NEAR(marker.Direction.length(), 1.0f, 1e-5f);
    ASSERT_EQ(world.follow->cameraTargets().size(), 1u);
    EXPECT_EQ(world.follow->cameraTargets()[0].target.get(), &figure.gameObject());
}

TEST_F(PlayerControlManagerTest, AResetInFlightReplacesTheFigureAndLeavesTheRoundFlags) {
    world.launch(1.0f);
    world.frames(30);
    PlayerMovement* flying = world.figure();
    // Makes sure the figure is still in flight after 30 frames (0.6 s); otherwise the reset below
    // would test a different case.
    ASSERT_TRUE(flying->checking);
    world.control->click_Reset();
    EXPECT_NE(world.figure(), flying);
    // The reset brings the play button back but does not end the round, so `playing` stays true
    // alongside a visible play button.
    EXPECT_TRUE(BadLogic::playing);
    EXPECT_TRUE(world.play->activeSelf());
    EXPECT_FALSE(world.reset->activeSelf());
    EXPECT_EQ(world.score->curScore, 0);
    world.frames(1);
    EXPECT_EQ(world.engine.findAll<PlayerMovement>().size(), 1u);
}

TEST_F(PlayerControlManagerTest, TheRKeyAtTheEndScreenPlacesAFreshFigureAndLeavesTheHalt) {
    BadLogic::pause = true;
    world.engine.time().timeScale = 0;
    // Ending the game hides the power bar. The R key has to bring it back together with the new
    // figure.
    world.control->_OnEndGame();
    EXPECT_FALSE(world.bar->gameObject().activeSelf());
    PlayerMovement* before = world.figure();
    world.engine.input().pressKey(Key::R);
    // Game time stands still in this frame, yet the key is handled, so the reset must not depend
    // on time passing.
    world.frames(1);
    EXPECT_NE(world.figure(), before);
    EXPECT_TRUE(world.bar->gameObject().activeSelf());
    // The reset touches neither the pause flag nor the time scale; whoever halted the game has to
    // release it.
    EXPECT_TRUE(BadLogic::pause);
    EXPECT_EQ(world.engine.time().timeScale, 0.0f);
}

TEST_F(PlayerControlManagerTest, TheCourseOverviewHidesAndRestoresTheButtons) {
    world.control->ModeReivew(false);
    EXPECT_FALSE(world.play->activeSelf());
    EXPECT_FALSE(world.reset->activeSelf());
    // Leaving the overview shows the play button only. The reset button stays hidden because
    // nothing has been launched yet.
    world.control->ModeReivew(true);
    EXPECT_TRUE(world.play->activeSelf());
    EXPECT_FALSE(world.reset->activeSelf());
}

}  // namespace
}  // namespace cc::test
