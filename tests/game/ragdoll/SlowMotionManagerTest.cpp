// Slow-motion windows: whole windows of real time, extended by requests, silent while halted.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Engine.h"
#include "game/core/BadLogic.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

// Frames of 1/32 s, so a window of 0.5 s is exactly 16 frames of real time.
constexpr double kFrame = 1.0 / 32;
constexpr int kWindowFrames = 16;

class SlowMotionTest : public ::testing::Test {
protected:
    SlowMotionTest() {
        manager = &engine.createObject("SlowMotion").addBehaviour<SlowMotionManager>();
        manager->timeScale = 1.0f;
        manager->timeSacleOnHit = 0.25f;
        manager->realtimeCDOnHit = kWindowFrames * kFrame;
        engine.frame(kFrame);  // first frame: the manager registers
    }

    /// Runs `frames` frames; before frame i a request is made when i is listed. Returns after which
    /// frames slow motion was on, counted from the first request's frame.
    std::set<int> run(const std::set<int>& requests, int frames) {
        std::set<int> slow;
        for (int i = 0; i < frames; ++i) {
            if (requests.count(i)) manager->_SlowOnHit();
            if (manager->slowOnHit()) slow.insert(i);
            engine.frame(kFrame);
        }
        return slow;
    }
    static std::set<int> range(int from, int to) {
        std::set<int> s;
        for (int i = from; i < to; ++i) s.insert(i);
        return s;
    }

    GameSession session;
    Engine& engine = session.engine();
    SlowMotionManager* manager = nullptr;
};

TEST_F(SlowMotionTest, WindowsOfRealTime) {
    struct Case {
        const char* what;
        std::set<int> requests;
        std::set<int> slow;
    };
    auto join = [](std::set<int> a, const std::set<int>& b) { a.insert(b.begin(), b.end()); return a; };
    const Case cases[] = {
        {"one request is one window", {0}, range(0, 16)},
        {"a request in the window adds one more", {0, 10}, range(0, 32)},
        {"two requests in one window still add one", {0, 3, 12}, range(0, 32)},
        {"a request after the end starts afresh", {0, 20}, join(range(0, 16), range(20, 36))},
        {"requests in every window keep it on until a quiet window", {0, 10, 20, 30, 40, 50, 60}, range(0, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.requests, 100), c.slow);
        EXPECT_EQ(manager->countSlowOnHit(), 0);
        EXPECT_EQ(manager->countSlowOnHitLate(), 0);
    }
}

TEST_F(SlowMotionTest, AppliesTheScaleAndScalesTheFixedStepEachFrame) {
    manager->_SlowOnHit();
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.25f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), 0.25f * 0.02f);
    run({}, kWindowFrames);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), 0.02f);
}

TEST_F(SlowMotionTest, RequestsWhilePausedExtendTheWindowButLeaveTheScale) {
    BadLogic::pause = true;  // the end screen halted the game
    engine.time().timeScale = 0;
    EXPECT_EQ(run({0, 10, 20}, 30), range(0, 30));
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f);

    BadLogic::pause = false;  // resumed inside the last window: slow motion takes over again
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.25f);
    run({}, 2 * kWindowFrames);
    EXPECT_FALSE(manager->slowOnHit());
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(SlowMotionTest, TheLatestManagerOwnsTheSlot) {
    EXPECT_EQ(SlowMotionManager::Instance.get(), manager);
    auto& second = engine.createObject("Another").addBehaviour<SlowMotionManager>();
    engine.frame(kFrame);
    EXPECT_EQ(SlowMotionManager::Instance.get(), &second);
    engine.destroy(&second.gameObject());
    engine.frame(kFrame);
    EXPECT_FALSE(SlowMotionManager::Instance) << "a slot whose object is gone reads as empty";
}

}  // namespace
}  // namespace cc::test
