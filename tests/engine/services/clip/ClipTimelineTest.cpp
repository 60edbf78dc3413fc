// Which step each frame of a clip shows: real time is 25 frames a second of the round, slow motion
// the round ran in stretches the steps it covers, a slower clip shows every step longer; a span is
// kept within the round; the best moment is the hardest hit, else the last moment of another kind.
#include <gtest/gtest.h>

#include "../../physics/PhysicsFixture.h"
#include "engine/services/clip/ClipEncoder.h"
#include "engine/services/clip/ClipTimeline.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayRecorder.h"

namespace cc::test {
namespace {

constexpr float kStepSeconds = 0.02f;

/// A crate falling for 100 steps at real time, then 25 steps at a quarter speed (2.5 s of round).
class ClipTimeline : public PhysicsScene {
protected:
    ClipTimeline() {
        engine.time().setFixedDeltaTime(kStepSeconds);
        ReplayRecorder& recorder = engine.addSystem<ReplayRecorder>(engine);
        recorder.begin();
        box("crate", {0, 6});
        run(100, 1);
        run(25, 0.25f);
        record = recorder.record();
    }
    void run(int stepCount, float scale) {
        engine.time().timeScale = scale;
        for (int i = 0; i < stepCount; ++i) engine.frame(double(kStepSeconds / scale));
    }
    ReplayRecord record;
};

std::vector<uint32_t> everyNth(uint32_t first, uint32_t count, uint32_t n, uint32_t repeat = 1) {
    std::vector<uint32_t> steps;
    for (uint32_t i = 0; i < count; ++i)
        for (uint32_t r = 0; r < repeat; ++r) steps.push_back(first + i * n);
    return steps;
}

TEST_F(ClipTimeline, FramesFollowTheRoundAsThePlayerSawIt) {
    ASSERT_EQ(record.header.steps, 125u);
    ReplayFrames frames(record);
    struct Case {
        const char* what;
        ClipSpan span;
        std::vector<uint32_t> steps;
    };
    const Case cases[] = {
        {"real time: every other step", {0, 1, 1}, everyNth(0, 25, 2)},
        {"half speed: every step", {0, 1, 0.5}, everyNth(0, 50, 1)},
        {"the round's slow motion: every step twice", {2, 2.5, 1}, everyNth(100, 25, 1, 2)},
        {"a span within one step", {0.5, 0.51, 1}, {25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clipSteps(frames, record, c.span), c.steps);
    }
}

TEST_F(ClipTimeline, ASpanIsKeptWithinTheRound) {
    const ClipSpan late = clampedClipSpan(record, {2, 99, 1});
    EXPECT_DOUBLE_EQ(late.to, 125 * double(kStepSeconds));
    const ClipSpan early = clampedClipSpan(record, {-1, 0.5, 1});
    EXPECT_DOUBLE_EQ(early.from, 0);
    const ClipSpan past = clampedClipSpan(record, {10, 20, 1});
    ReplayFrames frames(record);
    EXPECT_TRUE(clipSteps(frames, record, past).empty());
}

TEST(ClipBestMoment, IsTheHardestHitElseTheLastOtherMoment) {
    using K = ReplayMarkKind;
    struct Case {
        const char* what;
        std::vector<ReplayMark> marks;
        uint32_t best;
    };
    const Case cases[] = {
        {"hardest hit",
         {{10, K::Launch}, {40, K::Hit, 300}, {60, K::BoneBreak}, {90, K::Hit, 900}, {95, K::Hit, 50}},
         90},
        {"no hit: the last bone break",
         {{10, K::Launch}, {40, K::BoneBreak}, {70, K::Explosion}, {75, K::BoneBreak}},
         75},
        {"only the launch", {{10, K::Launch}}, 10},
        {"nothing marked", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplayRecord record;
        record.header.steps = 500;
        record.marks = c.marks;
        EXPECT_EQ(bestMomentStep(record), c.best);
    }
    ReplayRecord record;
    record.header.steps = 200;  // 4 s: the span of a hit at 3.9 s stops at the end
    record.marks = {{195, K::Hit, 10}};
    const ClipSpan span = defaultClipSpan(record);
    EXPECT_NEAR(span.from, 2.9, 1e-6);
    EXPECT_NEAR(span.to, 4.0, 1e-6);
}

}  // namespace
}  // namespace cc::test
