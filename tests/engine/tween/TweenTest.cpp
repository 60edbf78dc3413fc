// Rotate-to tweens: the wheel's spin counts every turn, eases out-quad on scaled time, lands on
// its exact end and reports completion once.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace cc {
namespace {

// Gives each test a fresh engine with one object to rotate, the tween system, and a counter that
// completion callbacks raise. The engine has to be declared first: members are initialised in
// order, and the object and the tween system are obtained from it. Time moves only through
// frames(), in steps of a sixtieth of a second, so 60 frames are one second at time scale 1.
struct Wheel {
    Engine engine;
    GameObject& wheel = engine.createObject("Wheel");
    TweenSystem& tweens = TweenSystem::of(engine);
    int completions = 0;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
    }
    float angle() const { return wheel.transform().localRotation(); }
};

TEST(Tween, TenFullTurnsPlus240EndsAtMinus3840WithOutQuadTiming) {
    Wheel w;
    // Three seconds are 180 frames. The end is ten turns of 360 plus 240, and in FullTurns mode
    // none of those turns may be folded away.
    w.tweens.rotateTo(w.wheel, -3840, 3, RotateMode::FullTurns, Ease::OutQuad, [&] { ++w.completions; });
    // Out-quad: half the time covers three quarters of the way.
    w.frames(90);
    EXPECT_NEAR(w.angle(), -3840 * 0.75f, 0.5f);
    // 120 of 180 frames is two thirds of the time; out-quad gives 1 - (1/3)², or 8/9 of the way,
    // about -3413.
    w.frames(30);
    EXPECT_NEAR(w.angle(), -3840 * applyEase(Ease::OutQuad, 2.0f / 3), 0.5f);
    EXPECT_EQ(w.completions, 0);
    w.frames(60);
    // Equality, not nearness: the last step must set the end value itself and not a sum of rounded
    // frame times.
    EXPECT_EQ(w.angle(), -3840.0f);
    EXPECT_EQ(w.completions, 1);
    w.frames(60);
    EXPECT_EQ(w.completions, 1) << "completion runs once";
    EXPECT_EQ(w.tweens.activeCount(), 0u);
}

TEST(Tween, StartAngleTable) {
    // The start is first brought to an equivalent angle, then the mode picks the way to the end.
    // For the third row, -3840 plus eleven turns is 120; the way to -3660 is -3780, three quarters
    // of it -2835, which gives -2715.
    struct Case {
        float start, end;
        RotateMode mode;
        float halfway;  // angle after half the time (out-quad: 3/4 of the way)
    };
    const Case cases[] = {
        {-240, 0, RotateMode::Shortest, 30},           // from 120, the short way (not 240 degrees)
        {350, 10, RotateMode::Shortest, 5},            // across 0, from -10 to 10
        {-3840, -3660, RotateMode::FullTurns, -2715},  // from 120 (within [0, 360)) to -3660
        {30, 30, RotateMode::FullTurns, 30},
    };
    for (const Case& c : cases) {
        Wheel w;
        w.wheel.transform().setLocalRotation(c.start);
        // No easing is passed; the halfway values hold because the default is out-quad.
        w.tweens.rotateTo(w.wheel, c.end, 1, c.mode);
        w.frames(30);
        EXPECT_NEAR(w.angle(), c.halfway, 0.5f) << c.start << " -> " << c.end;
        w.frames(30);
        EXPECT_EQ(w.angle(), c.end);
    }
}

TEST(Tween, StandsStillAtTimeScaleZero) {
    Wheel w;
    w.tweens.rotateTo(w.wheel, -720, 1, RotateMode::FullTurns);
    // A quarter of a second of the one-second tween. The 45 frames after the pause supply the
    // other three quarters, so the 120 frozen frames must count for nothing.
    w.frames(15);
    float at = w.angle();
    w.engine.time().timeScale = 0;
    w.frames(120);
    EXPECT_EQ(w.angle(), at);
    w.engine.time().timeScale = 1;
    w.frames(45);
    EXPECT_EQ(w.angle(), -720.0f);
}

TEST(Tween, OnRealTimeItRunsThroughAnAlmostFrozenGame) {
    Wheel w;
    TweenHandle spin = w.tweens.rotateTo(w.wheel, -720, 1, RotateMode::FullTurns, Ease::OutQuad, [&] { ++w.completions; });
    w.tweens.useRealTime(spin);
    // On scaled time, 60 frames would now amount to a thousandth of a second and the wheel would
    // hardly move. On real time they are the full second.
    w.engine.time().timeScale = 0.001f;
    w.frames(60);
    EXPECT_EQ(w.angle(), -720.0f);
    EXPECT_EQ(w.completions, 1);
}

TEST(Tween, LaterTweenOnTheSameObjectWinsAndBothComplete) {
    // The spin is started right after a short return to 0, as the prize wheel does.
    Wheel w;
    w.wheel.transform().setLocalRotation(-120);
    int back = 0;
    w.tweens.rotateTo(w.wheel, 0, 0.1f, RotateMode::Shortest, Ease::OutQuad, [&] { ++back; });
    w.tweens.rotateTo(w.wheel, -3660, 3, RotateMode::FullTurns, Ease::OutQuad, [&] { ++w.completions; });
    w.frames(3);
    EXPECT_LT(w.angle(), 240.0f) << "the spin, not the return, set the angle";
    // With the 3 frames before, this is 183, three more than the spin needs. The return has long
    // run out by then and must have reported too, although the spin decides the angle.
    w.frames(180);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(w.completions, 1);
    EXPECT_EQ(w.angle(), -3660.0f);
}

TEST(Tween, KilledOrOrphanedTweensNeverComplete) {
    Wheel w;
    TweenHandle h = w.tweens.rotateTo(w.wheel, 90, 1, RotateMode::Shortest, Ease::OutQuad, [&] { ++w.completions; });
    w.frames(10);
    // A plain kill leaves the object at the angle it has reached and drops the completion.
    w.tweens.kill(h);
    float at = w.angle();
    w.frames(60);
    EXPECT_EQ(w.angle(), at);
    EXPECT_FALSE(w.tweens.isActive(h));

    GameObject& other = w.engine.createObject("Other");
    w.tweens.rotateTo(other, 90, 1, RotateMode::Shortest, Ease::OutQuad, [&] { ++w.completions; });
    w.frames(10);
    // The tween's target disappears halfway. Later frames must drop the tween without running its
    // callback.
    w.engine.destroy(&other);
    w.frames(60);
    EXPECT_EQ(w.completions, 0);

    TweenHandle finish = w.tweens.rotateTo(w.wheel, 180, 1, RotateMode::Shortest, Ease::OutQuad, [&] { ++w.completions; });
    // With true, the kill jumps to the end angle and runs the completion at once, with no frame in
    // between. The counter was 0 until here, so the 1 comes from this call.
    w.tweens.kill(finish, true);
    EXPECT_EQ(w.angle(), 180.0f);
    EXPECT_EQ(w.completions, 1);
}

TEST(Tween, CompletionMayStartTheNextTween) {
    Wheel w;
    // The callback adds a tween to the very system that is reporting a completion, so that system
    // has to cope with its set of tweens growing at that moment.
    w.tweens.rotateTo(w.wheel, 90, 0.5f, RotateMode::Shortest, Ease::Linear, [&] {
        ++w.completions;
        w.tweens.rotateTo(w.wheel, 0, 0.5f, RotateMode::Shortest, Ease::Linear, [&] { ++w.completions; });
    });
    w.frames(30);
    EXPECT_EQ(w.completions, 1);
    EXPECT_EQ(w.angle(), 90.0f);
    // Half a second is 30 frames; the extra one leaves room for the second tween, which starts in
    // the middle of a frame.
    w.frames(31);
    EXPECT_EQ(w.completions, 2);
    EXPECT_EQ(w.angle(), 0.0f);
}

}  // namespace
}  // namespace cc
