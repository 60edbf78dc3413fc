/*
 * Keeps the viewer's place as a fractional count of steps, so short display frames add up to whole
 * steps. advance() adds to it while playing; the other moves go through jumpTo(), which lands on a
 * whole step within the record.
 */
#include "engine/services/replay/ReplayPlayhead.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace cc {

ReplayPlayhead::ReplayPlayhead(const ReplayRecord& record, uint32_t start) : record_(record) { jumpTo(start); }

// A step reached by many frames' worth of small moves is that step, not one short of it.
uint32_t ReplayPlayhead::step() const { return uint32_t(std::floor(position_ + 1e-3)); }

uint32_t ReplayPlayhead::lastStep() const { return record_.header.steps == 0 ? 0 : record_.header.steps - 1; }

void ReplayPlayhead::setSpeed(float speed) {
    // Compares ratios, not differences: 3 is nearer to 4 (a factor of 1.33) than to 2 (1.5).
    speed_ = *std::min_element(std::begin(kSpeeds), std::end(kSpeeds), [speed](float a, float b) {
        return std::abs(std::log2(a / speed)) < std::abs(std::log2(b / speed));
    });
}

void ReplayPlayhead::changeSpeed(int direction) {
    // Exact comparison works because speed_ only ever holds a value from kSpeeds.
    const float* at = std::find(std::begin(kSpeeds), std::end(kSpeeds), speed_);
    const long index = std::clamp<long>(long(at - std::begin(kSpeeds)) + direction, 0, long(std::size(kSpeeds)) - 1);
    speed_ = kSpeeds[index];
}

void ReplayPlayhead::advance(double seconds, float stepTimeScale) {
    if (!playing_ || record_.header.stepSeconds <= 0) return;
    // At 1x and 0.02 seconds a step, 0.01 seconds of viewing is half a step, or a quarter where
    // the round ran at half speed.
    const double steps = seconds * double(speed_) * double(stepTimeScale) / double(record_.header.stepSeconds);
    const double end = double(lastStep());
    position_ += reversed_ ? -steps : steps;
    if (position_ <= 0 || position_ >= end) {
        position_ = std::clamp(position_, 0.0, end);
        playing_ = false;
    }
}

void ReplayPlayhead::stepBy(int steps) {
    playing_ = false;
    // Signed arithmetic lets a step back from 0 clamp to 0 instead of wrapping round.
    jumpTo(uint32_t(std::clamp<long>(long(step()) + steps, 0, long(lastStep()))));
}

void ReplayPlayhead::jumpTo(uint32_t step) { position_ = double(std::min(step, lastStep())); }

bool ReplayPlayhead::jumpToMark(size_t index) {
    if (index >= record_.marks.size()) return false;
    jumpTo(record_.marks[index].step);
    return true;
}

// The first match is the nearest mark only if marks are in step order. A mark on the step shown is
// skipped, so repeated jumps move on.
std::optional<size_t> ReplayPlayhead::markBeside(int direction) const {
    const std::vector<ReplayMark>& marks = record_.marks;
    if (direction > 0) {
        auto after = std::find_if(marks.begin(), marks.end(), [this](const ReplayMark& m) { return m.step > step(); });
        if (after != marks.end()) return size_t(after - marks.begin());
    } else {
        auto before = std::find_if(marks.rbegin(), marks.rend(), [this](const ReplayMark& m) { return m.step < step(); });
        // For marks at 10, 20 and 30 seen from step 25, rend() - before is 2, giving index 1.
        if (before != marks.rend()) return size_t(marks.rend() - before) - 1;
    }
    return std::nullopt;
}

}  // namespace cc
