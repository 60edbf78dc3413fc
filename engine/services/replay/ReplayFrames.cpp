/*
 * Turns a record's packed step stream into frames by applying each step to the one before it.
 * Construction decodes the whole stream into two throwaway frames to check it, and keeps only the
 * keyframe offsets. Afterwards at() decides whether to carry on from the frame it holds or to
 * restart at a keyframe, and decodeNext() reads one step from one of the two member frames into
 * the other.
 */
#include "engine/services/replay/ReplayFrames.h"

#include <string_view>

#include "engine/scene/Hash.h"
#include "engine/services/replay/ReplayStepCodec.h"

namespace cc {

namespace {

const char* const kStream = "the step stream";

replay_steps::StreamShape shapeOf(const ReplayRecord& record) {
    return {uint32_t(record.bodyNames.size()), uint32_t(record.lookOwners.size()), record.format};
}

}  // namespace

uint64_t ReplayFrames::keyframeHash(const uint8_t* start, size_t size) {
    return fnv1a64(std::string_view(reinterpret_cast<const char*>(start), size));
}

ReplayFrames::ReplayFrames(const ReplayRecord& record) : record_(record) {
    const std::vector<uint8_t>& bytes = record.steps;
    ByteReader in(bytes.data(), bytes.size(), kStream);
    const uint32_t every = record.keyframeSteps;
    const replay_steps::StreamShape shape = shapeOf(record);
    ReplayFrame scratch[2];
    // Rounds up, since a last, partial interval has a keyframe too: 120 steps at an interval of 50
    // need 3, at steps 0, 50 and 100.
    const size_t seconds = every ? (size_t(record.header.steps) + every - 1) / every : 0;
    if (every == 0) in.fail("a keyframe interval of at least one step");
    if (record.secondHashes.size() != seconds)
        in.fail(std::to_string(seconds) + " hashes, one a second, got " + std::to_string(record.secondHashes.size()));
    keyframeOffsets_.reserve(seconds);
    for (uint32_t step = 0; step < record.header.steps; ++step) {
        const size_t start = in.offset();
        const bool scheduled = step % every == 0;
        if (scheduled && (start >= bytes.size() || bytes[start] != replay_steps::kKeyframe))
            in.fail("a keyframe ('K') at step " + std::to_string(step));
        // The two frames swap roles by the step's parity: step 7 is written to scratch[1] from
        // step 6 in scratch[0].
        ReplayFrame& current = scratch[step & 1];
        replay_steps::read(in, step ? &scratch[(step + 1) & 1] : nullptr, current, shape);
        if (!scheduled) continue;
        const uint64_t hash = keyframeHash(bytes.data() + start, in.offset() - start);
        if (hash != record.secondHashes[step / every]) {
            // `in` has already moved past the keyframe, so a second reader makes the error name
            // the byte where it starts.
            ByteReader at(bytes.data(), bytes.size(), kStream, start);
            at.fail("the keyframe of step " + std::to_string(step) + " to match its second's hash");
        }
        keyframeOffsets_.push_back(start);
    }
    in.expectEnd(kStream);
    frames_[0].bodies.reserve(256);
    frames_[1].bodies.reserve(256);
    frames_[0].looks.reserve(record.lookOwners.size());
    frames_[1].looks.reserve(record.lookOwners.size());
}

void ReplayFrames::decodeNext() {
    const std::vector<uint8_t>& bytes = record_.steps;
    ByteReader in(bytes.data() + nextOffset_, bytes.size() - nextOffset_, kStream, nextOffset_);
    // After a restart the held frame is not the step before, so the keyframe is read without one.
    const ReplayFrame* previous = decoded_ ? &frames_[current_] : nullptr;
    ReplayFrame& next = frames_[1 - current_];
    replay_steps::read(in, previous, next, shapeOf(record_));
    next.step = decoded_ ? step_ + 1 : step_;
    nextOffset_ += in.offset();
    current_ = 1 - current_;
    step_ = next.step;
    decoded_ = true;
}

const ReplayFrame& ReplayFrames::at(uint32_t step) {
    if (step >= stepCount())
        throw ReplayError("step " + std::to_string(step) + " is past the replay's last step " +
                          std::to_string(stepCount() == 0 ? 0 : stepCount() - 1));
    const uint32_t every = record_.keyframeSteps;
    // With an interval of 50 and step 70 held, at(90) decodes 20 steps on, at(120) restarts at
    // keyframe 100, and at(60) restarts at 50. Asking for step 70 again decodes nothing.
    if (!decoded_ || step < step_ || step / every > step_ / every) {
        const uint32_t keyframe = step / every;
        nextOffset_ = keyframeOffsets_[keyframe];
        step_ = keyframe * every;
        decoded_ = false;
        decodeNext();
    }
    while (step_ < step) decodeNext();
    return frames_[current_];
}

}  // namespace cc
