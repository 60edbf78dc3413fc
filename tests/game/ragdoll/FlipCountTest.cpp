// Flip counting over sequences of root angles, as the figure sees them frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "game/ragdoll/FlipCount.h"

namespace {

// Feeds the angles to countFlip one at a time, as successive frames would, with both state
// variables carried from call to call. A false addFlipTime at the start means the counter is
// armed, so a first angle of 359 already counts.
float flipsOver(const std::vector<float>& rawAngles) {
    bool addFlipTime = false;
    float angleMove = 0;
    for (float raw : rawAngles) countFlip(angleOnCircle(raw), addFlipTime, angleMove);
    return angleMove;
}

TEST(FlipCount, CountsOverAngleSequences) {
    struct Case {
        const char* what;
        std::vector<float> angles;
        float flips;
    };
    // An angle above 358 counts once, then only an angle strictly between 50 and 300 rearms the
    // counter: {359, 50.5, 359} gives 2, {359, 50, 359} gives 1. Going backward, -1 becomes 359
    // and counts at once.
    const Case cases[] = {
        {"standing still", {0, 0, 0}, 0},
        {"one forward turn", {0, 90, 180, 270, 359}, 1},
        {"two forward turns", {0, 90, 180, 270, 359, 370, 450, 540, 630, 719}, 2},
        {"a backward turn counts as soon as it wraps", {0, -1}, 1},
        {"two backward turns", {0, -1, -90, -180, -270, -361}, 2},
        {"staying between 300 and 358 never counts", {300, 320, 340, 358, 330}, 0},
        {"staying below 50 never counts", {0, 20, 49.9f, 10, 35}, 0},
        {"rocking between 40 and 359 counts once", {40, 359, 40, 359, 40, 359, 40}, 1},
        {"lingering above 358 counts once", {359, 359.5f, 358.5f, 359.9f}, 1},
        {"50 itself does not rearm", {359, 50, 359}, 1},
        {"300 itself does not rearm", {359, 300, 359}, 1},
        {"just inside the rearm range does", {359, 50.5f, 359}, 2},
        {"just inside the other end does", {359, 299.5f, 359}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(flipsOver(c.angles), c.flips) << c.what;
}

TEST(FlipCount, AngleOnCircleStaysInsideOneTurn) {
    struct Case { float raw, on; };
    // In float, -1e-7 + 360 rounds to exactly 360, which lies outside the half-open range, so the
    // expected result is 0.
    for (Case c : {Case{0, 0}, Case{359, 359}, Case{360, 0}, Case{-1, 359}, Case{725, 5}, Case{-725, 355},
                   Case{-1e-7f, 0}}) {
        float a = angleOnCircle(c.raw);
        EXPECT_NEAR(a, c.on, 1e-3f) << c.raw;
        EXPECT_GE(a, 0.0f) << c.raw;
        EXPECT_LT(a, 360.0f) << c.raw;
    }
}

}  // namespace
