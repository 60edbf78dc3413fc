// Real frame steps: normal frames pass through, a long stall is capped, and the first frame after
// a pause (minimised or in the background) is one short step, never the time spent away.
#include <gtest/gtest.h>

#include "engine/platform/FrameClock.h"

namespace cc {
namespace {

TEST(FrameClock, CapsTheFirstStepAfterAPause) {
    FrameClock clock;
    EXPECT_NEAR(clock.tick(100.0), FrameClock::kResumeStep, 1e-12) << "the first frame ever";
    EXPECT_NEAR(clock.tick(100.016), 0.016, 1e-9);
    EXPECT_NEAR(clock.tick(101.016), FrameClock::kMaxStep, 1e-12) << "a one-second stall";
    clock.pause();
    EXPECT_NEAR(clock.tick(400.0), FrameClock::kResumeStep, 1e-12) << "five minutes in the background";
    EXPECT_NEAR(clock.tick(400.008), 0.008, 1e-9);
}

}  // namespace
}  // namespace cc
