// The figure's round state: air time outside resting areas, the rest countdown and the end of the
// round, take-off and "CheckEnd" joint limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "game/core/BadLogic.h"
#include "game/core/DirectionAddForce.h"
#include "game/ragdoll/CollisionControl.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/ScoreManager.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

constexpr double kFrame = 1.0 / 50;

/// A bare figure: a root body that floats (no gravity) with a PlayerMovement, and, unless told
/// otherwise, the round scene's HUD and score keeper.
class BareFigure {
public:
    // Builds the HUD, score and figure objects inactive and activates them once their fields are
    // set, so that their components wake up fully wired. Without the HUD, countdown and score stay
    // null, so such a test must not call shown() or touch score, and the figure takes itself for
    // the intro's.
    explicit BareFigure(bool withHud = true) {
        if (withHud) {
            countdown = &engine.createObject("Countdown").addBehaviour<Text>();
            GameObject& hud = engine.createObject("HUD");
            hud.setActive(false);
            hud.addBehaviour<GUIManager>().txtCountdown = countdown;
            hud.setActive(true);
            GameObject& scoreObject = engine.createObject("Score");
            scoreObject.setActive(false);
            score = &scoreObject.addBehaviour<ScoreManager>();
            SCORE* rows[] = {&score->CoinEarned, &score->DamageScore, &score->AirTimeScore,
                             &score->FlipScore, &score->BoneBreakingScore, &score->VehicleBreakingScore};
            for (int i = 0; i < 6; ++i) rows[i]->index = i;
            scoreObject.setActive(true);
            engine.frame(kFrame);  // the HUD registers at its first frame
        }
        GameObject& root = engine.createObject("Figure");
        root.setLayer(Layers::indexOf("Player"));
        root.setActive(false);
        body = &root.addBehaviour<Rigidbody>();
        body->setGravityScale(0);
        root.addBehaviour<BoxCollider>().setSize({0.3f, 0.3f});
        figure = &root.addBehaviour<PlayerMovement>();
        figure->rg2d = body;
        root.setActive(true);
        // Runs before the body is released below, because a started figure is kinematic until its
        // launch, as the LaunchedFigure tests check.
        figure->_Start();
        body->setKinematic(false);  // floats and moves by the velocity a test gives it
    }

    // Adds a trigger from x0 to x1, which reports the root without blocking it: 3 and 5 give a box
    // 2 wide centred on 4. It reaches from y = -2 to y = 2, so a root floating along y = 0 can't
    // miss it.
    void area(const std::string& tag, float x0, float x1) {
        GameObject& o = engine.createObject(tag + "Area");
        o.setTag(tag);
        o.transform().setPosition({(x0 + x1) / 2, 0});
        auto& box = o.addBehaviour<BoxCollider>();
        box.setSize({x1 - x0, 4});
        box.setTrigger(true);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Rounds to the nearest whole frame. Without the 0.5, a quotient that lands just under a whole
    // number would lose a frame; 0.56 s is meant to be 28 frames.
    void run(double seconds) { frames(int(seconds / kFrame + 0.5)); }
    /// What the countdown label shows: its text, or "" while it is hidden.
    std::string shown() const { return countdown->enabled() ? countdown->text : ""; }
    /// The root has come to rest: the rest detection runs from now on.
    void rest() {
        // Stands in for a launch that has ended: _ADDFORCE is what sets checking for a launched
        // figure, and these tests skip it.
        body->setVelocity({0, 0});
        figure->checking = true;
    }

    // Must stay declared before engine, whose initializer calls into it. The pointers below refer
    // to objects living in this session's engine and own nothing.
    GameSession session;
    Engine& engine = session.engine();
    Text* countdown = nullptr;
    ScoreManager* score = nullptr;
    Rigidbody* body = nullptr;
    PlayerMovement* figure = nullptr;
};

TEST(PlayerMovement, AirTimeRunsOnlyOutsideRestingAreasOnceTheRootHasLeftOne) {
    struct Area {
        const char* tag;
        float x0, x1;
    };
    // The expected air time is the time spent outside after first leaving a resting area. With two
    // platforms that is 0.57 - 0.23 = 0.34 s between them plus 1.5 - 1.03 = 0.47 s after the
    // second, 0.81 s in all. With the CheckEnd area the clock runs through: 1.5 - 0.23 = 1.27 s.
    struct Case {
        const char* what;
        std::vector<Area> areas;
        double seconds;
        float air;
    };
    // The root (0.3 m wide) starts at x = 0 and moves right at 5 m/s: it leaves [-1, 1] after
    // 0.23 s, is inside [3, 5] from 0.57 s to 1.03 s.
    const Case cases[] = {
        {"never inside a resting area: no air time", {}, 1.5, 0},
        {"the clock starts on leaving one", {{"PLATFORM", -1, 1}}, 1.0, 0.77f},
        {"a second one stops it while inside", {{"PLATFORM", -1, 1}, {"PLATFORM", 3, 5}}, 1.5, 0.81f},
        {"areas of other tags are not resting areas", {{"PLATFORM", -1, 1}, {"CheckEnd", 3, 5}}, 1.5, 1.27f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BareFigure w;
        for (const Area& a : c.areas) w.area(a.tag, a.x0, a.x1);
        w.body->setVelocity({5, 0});
        w.run(c.seconds);
        // The tolerance of 0.05 s is two and a half frames, as entering and leaving are noticed
        // only in whole steps.
        EXPECT_NEAR(w.figure->timerAir, c.air, 0.05f);
    }
}

// Frames of 0.02 s: the root rests from frame 0 on.
TEST(PlayerMovement, TheRestCountdownShows3To1AndEndsTheRound3Point4SecondsAfterSlowing) {
    BareFigure w;
    // Some damage is needed for the end screen: a round with a score of 0 finishes without one, as
    // ARoundWithoutDamageIsNotScored checks.
    w.score->SetScore(120);
    w.rest();
    struct Check {
        double at;  // seconds since the root slowed
        const char* shown;
        bool ended;
    };
    // The checks sit on either side of each change rather than on it, so a frame of rounding
    // doesn't matter. The label stays empty for about 0.4 s, then the digits take 3 s, which puts
    // the end at 3.4 s, between the checks at 3.36 and 3.46.
    const Check checks[] = {{0.40, "", false}, {0.56, "3", false}, {1.40, "3", false}, {1.60, "2", false},
                            {2.40, "2", false}, {2.60, "1", false}, {3.36, "1", false}, {3.46, "", true}};
    double now = 0;
    for (const Check& c : checks) {
        // The times in the table count from the slowdown, so only the difference is run: from 0.40
        // to 0.56 that is 0.16 s, or 8 frames.
        w.run(c.at - now);
        now = c.at;
        EXPECT_EQ(w.shown(), c.shown) << "at " << c.at << " s";
        EXPECT_EQ(BadLogic::pause, c.ended) << "at " << c.at << " s";
    }
    EXPECT_FALSE(w.figure->checking);
    EXPECT_FALSE(w.figure->dame);
    EXPECT_FALSE(BadLogic::playing);
    EXPECT_GT(w.score->totalScore(), 0) << "the round was scored";
}

TEST(PlayerMovement, MovingAgainHidesTheCountdownAndRestartsIt) {
    BareFigure w;
    w.score->SetScore(50);
    w.rest();
    w.run(2.0);
    EXPECT_EQ(w.shown(), "2");
    EXPECT_FALSE(w.figure->dame);

    // One frame at 1.5 m/s is enough to cancel the count: the label clears, timer goes back to its
    // full 3 s and dame, false during the countdown, is true again.
    w.body->setVelocity({1.5f, 0});
    w.frames(1);
    EXPECT_EQ(w.shown(), "");
    EXPECT_FLOAT_EQ(w.figure->timer, 3.0f);
    EXPECT_TRUE(w.figure->dame);

    w.body->setVelocity({0, 0});
    // The 0.4 s before the first digit have to pass again as well. The runs add up to 0.4 + 0.2 +
    // 2.7 = 3.3 s, still short of the end, and the last 0.2 s pass 3.4 s.
    w.run(0.4);
    EXPECT_EQ(w.shown(), "");
    w.run(0.2);
    EXPECT_EQ(w.shown(), "3");
    w.run(2.7);
    EXPECT_FALSE(BadLogic::pause);
    w.run(0.2);
    EXPECT_TRUE(BadLogic::pause) << "3.4 s after the second slowdown";
}

TEST(PlayerMovement, ARoundWithoutDamageIsNotScored) {
    BareFigure w;
    w.rest();
    // Set by hand so that the check below can tell "left as it was" from "cleared": a scored round
    // ends with playing false.
    BadLogic::playing = true;
    w.run(3.5);
    EXPECT_FALSE(w.figure->checking);
    EXPECT_FALSE(BadLogic::pause) << "no end screen";
    EXPECT_TRUE(BadLogic::playing) << "left as it was";
    EXPECT_EQ(w.score->totalScore(), 0);
}

TEST(PlayerMovement, TheIntroFigureNeverCountsDown) {
    // Having no HUD is what makes this an intro figure. The rest detection still runs to its end
    // and clears checking and dame, but no end screen comes up.
    BareFigure w(/*withHud=*/false);
    EXPECT_TRUE(w.figure->intro);
    w.rest();
    w.run(3.5);
    EXPECT_FALSE(w.figure->checking);
    EXPECT_FALSE(w.figure->dame);
    EXPECT_FALSE(BadLogic::pause);
}

TEST(PlayerMovement, AFigureThatNeverSlowsDownNeverEndsTheRound) {
    BareFigure w;
    w.score->SetScore(50);
    w.rest();
    // A speed of exactly 1.0 still counts as moving. The 6 s run is well past the 3.4 s after
    // which a resting figure would have ended the round.
    w.body->setVelocity({1.0f, 0});
    w.run(6);
    EXPECT_TRUE(w.figure->checking);
    EXPECT_EQ(w.shown(), "");
    EXPECT_FALSE(BadLogic::pause);
}

/// The real figure, launched into the empty sky from a marker, with a "CheckEnd" area ahead.
class LaunchedFigure : public ::testing::Test {
protected:
    LaunchedFigure() {
        GameObject& markerObject = engine.createObject("Marker");
        markerObject.setActive(false);
        // The end is a child one unit right and one up from the marker, so the launch goes up and
        // to the right at 45 degrees. posEnd is set before activation because the marker works out
        // its direction when it wakes up.
        markerObject.transform().setPosition({0, -0.1f});
        GameObject& end = engine.createObject("End", &markerObject);
        end.transform().setLocalPosition({1, 1});
        marker = &markerObject.addBehaviour<DirectionAddForce>();
        marker->posEnd = &end;
        markerObject.setActive(true);

        figure = engine.instantiate("figures/Figure").getBehaviour<PlayerMovement>();
        figure->_Start();
        figure->directionI = marker;
        figure->power = 40000;
        engine.frame(kFrame);
    }

    /// The limits every part's hinge has now, against what each part names as jump or normal.
    bool allLimits(bool jump) const {
        for (const auto& part : figure->collisionControl) {
            const std::vector<float>& want = jump ? part->angleOnJump : part->angleNormal;
            JointAngleLimits have = part->hingeJoint2D->limits();
            if (have.min != want[0] || have.max != want[1]) return false;
        }
        return true;
    }

    GameSession session;
    Engine& engine = session.engine();
    DirectionAddForce* marker = nullptr;
    PlayerMovement* figure = nullptr;
};

TEST_F(LaunchedFigure, FrozenUntilLaunchedThenFliesWithJumpLimitsAndLightParts) {
    EXPECT_TRUE(figure->rg2d->isKinematic());
    EXPECT_TRUE(allLimits(false));
    for (const auto& part : figure->rg2dchils) EXPECT_FLOAT_EQ(part->inertia(), 0.34f);

    figure->_ADDFORCE(1.0f);
    EXPECT_TRUE(figure->checking);
    EXPECT_FALSE(figure->jump) << "the push waits for the end of the frame";
    // The switch to jump limits and light parts comes some frames after _ADDFORCE. The loop allows
    // 5 frames, or 0.1 s, and stops at the first one with setOnSidedown, so the checks below see
    // the figure just after take-off.
    for (int i = 0; i < 5 && !figure->setOnSidedown; ++i) engine.frame(kFrame);
    EXPECT_TRUE(figure->jump);
    ASSERT_TRUE(figure->setOnSidedown) << "speed " << figure->rg2d->velocity().length();
    EXPECT_TRUE(allLimits(true));
    for (const auto& part : figure->rg2dchils) EXPECT_FLOAT_EQ(part->inertia(), 0.05f);
    EXPECT_GT(figure->rg2d->velocity().x, 0);
    EXPECT_GT(figure->rg2d->velocity().y, 0);
}

TEST_F(LaunchedFigure, TheCheckEndAreaGivesTheNormalLimitsBackOnce) {
    GameObject& zone = engine.createObject("Zone");
    zone.setTag("CheckEnd");
    zone.transform().setPosition({6, 0});
    auto& box = zone.addBehaviour<BoxCollider>();
    // Covers x from 4 to 8 and y from -20 to 20, tall enough for the flight to cross it whatever
    // the height of its arc.
    box.setSize({4, 40});
    box.setTrigger(true);

    figure->_ADDFORCE(1.0f);
    // Waits up to 2 s and stops in the frame the area is noticed, before later events can alter
    // the limits.
    for (int i = 0; i < 100 && !figure->changeLimit; ++i) engine.frame(kFrame);
    ASSERT_TRUE(figure->changeLimit) << "the figure reached the area";
    EXPECT_TRUE(allLimits(false));

    // Brings the jump limits back and clears changeLimit, which had recorded that the area already
    // gave the normal ones back.
    figure->setAllRgToJump();  // a later seat exit or eject
    EXPECT_FALSE(figure->changeLimit);
    EXPECT_TRUE(allLimits(true));
}

TEST_F(LaunchedFigure, ALaunchAtRatio0DropsTheFigureWithoutAPush) {
    // Even without a push the launch goes through: jump is set and the body is released. The speed
    // check allows 0.5 rather than 0 because a freed body starts falling within that first frame.
    figure->_ADDFORCE(0.0f);
    engine.frame(kFrame);
    EXPECT_TRUE(figure->jump);
    EXPECT_FALSE(figure->rg2d->isKinematic());
    EXPECT_LT(figure->rg2d->velocity().length(), 0.5f) << "only gravity acted";
}

}  // namespace
}  // namespace cc::test
