/*
 * Chooses the part of a replay a clip covers and the replay step each frame shows. defaultClipSpan
 * builds a span around bestMomentStep and clamps it to the round. clipSteps walks the steps of a
 * span, adds up how long each stays on screen, and picks frames at even intervals along that time.
 */
#include "engine/services/clip/ClipTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/services/clip/ClipEncoder.h"

namespace cc {

namespace {

// A step of the round's slowest slow motion still moves on screen.
constexpr double kSlowestTimeScale = 1.0 / 64;
constexpr double kStepTolerance = 1e-4;  // of a step

double roundSeconds(const ReplayRecord& record) { return double(record.header.steps) * record.header.stepSeconds; }

}  // namespace

uint32_t bestMomentStep(const ReplayRecord& record) {
    const ReplayMark* best = nullptr;
    // The strict comparison keeps the earliest of equally hard hits.
    for (const ReplayMark& mark : record.marks)
        if (mark.kind == ReplayMarkKind::Hit && (!best || mark.value > best->value)) best = &mark;
    if (best) return best->step;
    for (auto mark = record.marks.rbegin(); mark != record.marks.rend(); ++mark)
        if (mark->kind != ReplayMarkKind::Launch) return mark->step;
    return record.marks.empty() ? 0 : record.marks.front().step;
}

ClipSpan defaultClipSpan(const ReplayRecord& record) {
    const double best = double(bestMomentStep(record)) * record.header.stepSeconds;
    return clampedClipSpan(record, {best - 1, best + 2, 1});
}

ClipSpan clampedClipSpan(const ReplayRecord& record, ClipSpan span) {
    const double length = roundSeconds(record);
    // from is settled first because it is the lower bound for to; a reversed span becomes an empty
    // one.
    span.from = std::clamp(span.from, 0.0, length);
    span.to = std::clamp(span.to, span.from, length);
    return span;
}

std::vector<uint32_t> clipSteps(ReplayFrames& frames, const ReplayRecord& record, const ClipSpan& span) {
    const double stepSeconds = record.header.stepSeconds;
    // A step length is a float (0.02 is a little less): a second is 50 steps, not 50.000001.
    const uint32_t first = uint32_t(std::floor(span.from / stepSeconds + kStepTolerance));
    // Without the tolerance, ceil would turn 50.000001 into a 51st step.
    const uint32_t end = std::min(frames.stepCount(), uint32_t(std::ceil(span.to / stepSeconds - kStepTolerance)));
    // Real time gives 0.04 s per frame; speed 0.5 gives 0.02, so twice as many frames. speed must
    // be above 0, or nextFrame would not advance.
    const double frameSeconds = span.speed / kClipFps;  // seconds of the round as played, per frame
    std::vector<uint32_t> steps;
    double shown = 0, nextFrame = 0;
    for (uint32_t step = first; step < end; ++step) {
        const double scale = std::max(double(frames.at(step).timeScaleValue()), kSlowestTimeScale);
        shown += stepSeconds / scale;
        // With 0.02 s steps at real time, every second step gets a frame; at time scale 0.25 a
        // step lasts 0.08 s and gets two. The small margin keeps rounding in the sums from adding
        // a frame at a step's end.
        for (; nextFrame < shown - 1e-9; nextFrame += frameSeconds) steps.push_back(step);
    }
    return steps;
}

}  // namespace cc
