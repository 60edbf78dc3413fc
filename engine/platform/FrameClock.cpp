/*
 * Turns clock readings into frame steps: a 5 s gap gives 1/60 s after a pause, otherwise 0.1 s,
 * and a backward reading gives zero.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>

namespace cc {

double FrameClock::tick(double nowSeconds) {
    double step = std::max(0.0, nowSeconds - last_);
    last_ = nowSeconds;
    if (resuming_) {
        resuming_ = false;
        return std::min(step, kResumeStep);
    }
    return std::min(step, kMaxStep);
}

}  // namespace cc
