/*
 * Steps through two records side by side and stops at the first step that differs. Values are
 * compared exactly, with no tolerance.
 */
#include "engine/services/replay/ReplayDivergence.h"

#include <algorithm>

#include "engine/services/replay/ReplayFrames.h"

namespace cc {

namespace {

bool sameStep(const ReplayFrame& fa, const ReplayRecord& a, const ReplayFrame& fb, const ReplayRecord& b) {
    if (fa.timeScale != fb.timeScale || fa.bodies != fb.bodies) return false;
    // A record of the first format holds no looks; against one, the poses alone count.
    if (!fa.looks.empty() && !fb.looks.empty() && fa.looks != fb.looks) return false;
    // The poses are already equal, so one body id serves both records; only its name can still
    // differ.
    for (const BodyPose& pose : fa.bodies)
        if (a.bodyNames[pose.body] != b.bodyNames[pose.body]) return false;
    return true;
}

}  // namespace

std::optional<uint32_t> firstDivergentStep(const ReplayRecord& a, const ReplayRecord& b) {
    ReplayFrames framesA(a), framesB(b);
    const uint32_t common = std::min(framesA.stepCount(), framesB.stepCount());
    for (uint32_t step = 0; step < common; ++step)
        if (!sameStep(framesA.at(step), a, framesB.at(step), b)) return step;
    // With 100 and 120 equal steps the answer is 100, the first step only one record has.
    if (framesA.stepCount() != framesB.stepCount()) return common;
    return std::nullopt;
}

}  // namespace cc
