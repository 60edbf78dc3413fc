#pragma once
// The frames of a replay by step index. Built over a record (which it does not own and which must
// outlive it); building walks the whole step stream once, checks every step and notes where each
// keyframe starts, so any step is then reached by decoding at most one keyframe interval, and
// stepping forwards one step at a time decodes one step each.
//
//   ReplayFrames frames(record);
//   for (uint32_t s = 0; s < frames.stepCount(); ++s) draw(frames.at(s));   // forwards
//   const ReplayFrame& f = frames.at(marker);                                // any step
//
// at() returns a frame that stays valid until the next call.
#include <cstdint>
#include <vector>

#include "engine/services/replay/ReplayFrame.h"
#include "engine/services/replay/ReplayRecord.h"

namespace cc {

class ReplayFrames {
public:
    /// Throws ReplayError, naming the byte of the step stream, for a stream that is damaged: a step
    /// that does not decode, a scheduled keyframe that is a delta, fewer or more steps than the
    /// header says, a second's hash that does not match its keyframe.
    explicit ReplayFrames(const ReplayRecord& record);

    uint32_t stepCount() const { return record_.header.steps; }
    /// The frame at `step` (below stepCount()).
    const ReplayFrame& at(uint32_t step);
    /// FNV-1a of the keyframe that starts second `second` (step second * keyframeSteps).
    static uint64_t keyframeHash(const uint8_t* start, size_t size);

private:
    void decodeNext();

    const ReplayRecord& record_;
    std::vector<size_t> keyframeOffsets_;  // where step k * keyframeSteps starts in the stream
    ReplayFrame frames_[2];
    int current_ = 0;
    bool decoded_ = false;  // frames_[current_] holds step `step_`
    uint32_t step_ = 0;
    size_t nextOffset_ = 0;  // where the step after `step_` starts
};

}  // namespace cc
